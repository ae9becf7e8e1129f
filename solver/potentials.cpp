#include "solver/potentials.h"

#include <bit>
#include <cstdint>

#include "table/number_entry.h"
#include "table/output.h"

namespace transport {

namespace {

bool IsBasic(const ProblemState& state, int i, int j) { return state.Plan[i][j] > FreeCell; }

}  // namespace

bool ComputePotentials(ProblemState& state, Console& console) {
    // The basic cells as bit sets: bit j of inRow[i], bit i of inColumn[j].
    unsigned inRow[MaxDim + 1] = {};
    unsigned inColumn[MaxDim + 1] = {};
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j)
            if (IsBasic(state, i, j)) {
                inRow[i] |= 1u << j;
                inColumn[j] |= 1u << i;
            }
    state.alfa[1] = 0;
    unsigned knownRows = 1u << 1, knownColumns = 0;
    // Rows (columns) that became known since the last look along them: only they can make
    // others known, in the same order as looking along every known row (column) again.
    unsigned freshRows = knownRows, freshColumns = 0;
    const unsigned allRows = ((1u << state.Na) - 1) << 1, allColumns = ((1u << state.Nb) - 1) << 1;
    bool noProgress = false;
    do {
        noProgress = true;
        for (unsigned rows = freshRows; rows != 0; rows &= rows - 1) {
            const int i = std::countr_zero(rows);
            for (unsigned found = inRow[i] & ~knownColumns; found != 0; found &= found - 1) {
                const int j = std::countr_zero(found);
                state.betta[j] = state.Cost[i][j] - state.alfa[i];
                noProgress = false;
            }
            freshColumns |= inRow[i] & ~knownColumns;
            knownColumns |= inRow[i];
        }
        freshRows = 0;
        for (unsigned columns = freshColumns; columns != 0; columns &= columns - 1) {
            const int j = std::countr_zero(columns);
            for (unsigned found = inColumn[j] & ~knownRows; found != 0; found &= found - 1) {
                const int i = std::countr_zero(found);
                state.alfa[i] = state.Cost[i][j] - state.betta[j];
                noProgress = false;
            }
            freshRows |= inColumn[j] & ~knownRows;
            knownRows |= inColumn[j];
        }
        freshColumns = 0;
    } while ((knownRows != allRows || knownColumns != allColumns) && !noProgress);

    if (!noProgress) return false;

    // The basic cells leave some rows and columns unconnected to row 1: one free cell joins
    // a pending group to the known one. The first pending row with the first known column is
    // free, or its row would have become known; without such a pair (a row 1 without a basic
    // cell, or only columns pending) the first known row with the first pending column is
    // free, or its column would have become known.
    auto first = [](unsigned set) { return set == 0 ? 0 : std::countr_zero(set); };
    int i = first(~knownRows & allRows);
    int j = first(knownColumns);
    if (i == 0 || j == 0) {
        i = first(knownRows);
        j = first(~knownColumns & allColumns);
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
