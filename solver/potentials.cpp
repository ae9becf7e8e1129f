#include "solver/potentials.h"

#include <cstdint>

#include "solver/basis.h"
#include "table/cells.h"
#include "table/geometry.h"
#include "table/output.h"

namespace transport {

namespace {

int FirstWithFlag(const Vector6& flags, int count, int32_t flag) {
    for (int k = 1; k <= count; ++k)
        if (flags[k] == flag) return k;
    return 0;
}

// From alfa[1] = 0, each basic cell gives the potential of its row or column from the other:
// alfa[i] + betta[j] = Cost[i][j]. Marks the known rows and columns (1, others 0); true when
// the basic cells reach every row and column.
bool PropagatePotentials(ProblemState& state, Vector6& rowKnown, Vector6& columnKnown) {
    ClearVector(rowKnown);
    ClearVector(columnKnown);
    state.alfa[1] = 0;
    rowKnown[1] = 1;
    uint8_t knownCount = 1;
    const int all = state.Na + state.Nb;
    bool noProgress = false;
    do {
        noProgress = true;
        for (int i = 1; i <= state.Na; ++i) {
            if (rowKnown[i] != 1) continue;
            for (int j = 1; j <= state.Nb; ++j) {
                if (IsBasic(state, i, j) && columnKnown[j] == 0) {
                    columnKnown[j] = 1;
                    state.betta[j] = state.Cost[i][j] - state.alfa[i];
                    ++knownCount;
                    noProgress = false;
                }
            }
        }
        for (int j = 1; j <= state.Nb; ++j) {
            if (columnKnown[j] != 1) continue;
            for (int i = 1; i <= state.Na; ++i) {
                if (IsBasic(state, i, j) && rowKnown[i] == 0) {
                    rowKnown[i] = 1;
                    state.alfa[i] = state.Cost[i][j] - state.betta[j];
                    ++knownCount;
                    noProgress = false;
                }
            }
        }
    } while (knownCount != all && !noProgress);
    return !noProgress;
}

// The free cell that joins a pending group to the known one, to become a zero basic cell. The
// first pending row with the first known column is free, or its row would have become known;
// without such a pair (a row 1 without a basic cell, or only columns pending) the first known
// row with the first pending column is free, or its column would have become known.
void CompletionCell(const ProblemState& state, const Vector6& rowKnown, const Vector6& columnKnown, int& i,
                    int& j) {
    i = FirstWithFlag(rowKnown, state.Na, 0);
    j = FirstWithFlag(columnKnown, state.Nb, 1);
    if (i == 0 || j == 0) {
        i = FirstWithFlag(rowKnown, state.Na, 1);
        j = FirstWithFlag(columnKnown, state.Nb, 0);
    }
}

}  // namespace

bool ComputePotentials(ProblemState& state, Console& console) {
    Vector6 rowKnown;
    Vector6 columnKnown;
    if (PropagatePotentials(state, rowKnown, columnKnown)) return false;
    int i = 0;
    int j = 0;
    CompletionCell(state, rowKnown, columnKnown, i, j);
    state.Plan[i][j] = 0;
    ShowPlanValue(console, i, j, 0, CompletionColour);
    return true;
}

void ShowPlan(ProblemState& state, Console& console) {
    uint8_t k = 0;
    for (int i = 1; i <= state.Na; ++i) {
        for (int j = 1; j <= state.Nb; ++j) {
            BlankPlanLine(console, i, j);
            const int32_t value = state.Plan[i][j];
            if (IsBasic(state, i, j)) {
                ++k;
                ShowPlanValue(console, i, j, value, ValueColour);
            }
        }
    }
    while (ComputePotentials(state, console)) ++k;
    if (k > state.Na + state.Nb - 1) WriteAt(console, MessageColumn, StatusRow, "k > n+m-1", MarkColour);
}

}  // namespace transport
