#include "solver/potentials.h"

#include <cstdint>

#include "table/number_entry.h"
#include "table/output.h"

namespace transport {

namespace {

bool IsBasic(const ProblemState& state, int i, int j) { return state.Plan[i][j] > FreeCell; }

int FirstWithFlag(const Vector6& flags, int count, int32_t flag) {
    for (int k = 1; k <= count; ++k)
        if (flags[k] == flag) return k;
    return 0;
}

}  // namespace

bool ComputePotentials(ProblemState& state, Console& console) {
    Vector6 rowKnown;
    Vector6 columnKnown;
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

    if (!noProgress) return false;

    // The basic cells leave some rows and columns unconnected to row 1: one free cell joins
    // a pending group to the known one. The first pending row with the first known column is
    // free, or its row would have become known; without such a pair (a row 1 without a basic
    // cell, or only columns pending) the first known row with the first pending column is
    // free, or its column would have become known.
    int i = FirstWithFlag(rowKnown, state.Na, 0);
    int j = FirstWithFlag(columnKnown, state.Nb, 1);
    if (i == 0 || j == 0) {
        i = FirstWithFlag(rowKnown, state.Na, 1);
        j = FirstWithFlag(columnKnown, state.Nb, 0);
    }
    state.Plan[i][j] = 0;
    WriteNumberAt(console, 8 * j + 7, 3 * i + 4, 1, 0, 7);
    return true;
}

void ShowPlan(ProblemState& state, Console& console) {
    uint8_t k = 0;
    for (int i = 1; i <= state.Na; ++i) {
        for (int j = 1; j <= state.Nb; ++j) {
            console.MoveCursor(8 * j + 2, 3 * i + 4);
            console.WriteChar(' ', 7);
            console.IoCheck();
            const int32_t value = state.Plan[i][j];
            if (value > 0) {
                ++k;
                WriteNumberAt(console, 8 * j + 7 - DigitOffset(value), 3 * i + 4, 1, value, 14);
            } else if (value == 0) {
                WriteNumberAt(console, 8 * j + 7, 3 * i + 4, 1, 0, 14);
                ++k;
            }
        }
    }
    while (ComputePotentials(state, console)) ++k;
    if (k > state.Na + state.Nb - 1) WriteAt(console, 40, 1, "k > n+m-1", 12);
}

}  // namespace transport
