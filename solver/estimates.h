// The estimates of the free cells and the entering cell.
#pragma once

#include <cstdint>

#include "model/problem_state.h"
#include "console/console.h"
#include "table/plan_lines.h"

namespace transport {

// The estimate of cell (i, j) under the current potentials: its cost less alfa and betta.
inline int32_t EstimateOf(const ProblemState& state, int i, int j) {
    return state.Cost[i][j] - state.alfa[i] - state.betta[j];
}

// Whether the estimate text of some free cell will be wider than its cell (EstimateRunsOver).
bool AnyWideEstimate(const ProblemState& state);

// Which cells are free: those that get an estimate.
CellMask FreeCells(const ProblemState& state);

// Writes the estimate of every free cell, stores the first cell with the least estimate in
// row and column, marks it "X" when that estimate is negative, and returns the estimate.
int32_t FindEnteringCell(ProblemState& state, Console& console, uint8_t& row, uint8_t& column);

}  // namespace transport
