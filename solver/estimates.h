// The estimates of the free cells and the entering cell.
#pragma once

#include <cstdint>
#include <memory>

#include "model/problem_state.h"
#include "console/console.h"
#include "table/plan_lines.h"

namespace transport {

// The estimate of cell (i, j) under the current potentials: its cost less alfa and betta.
inline int32_t EstimateOf(const ProblemState& state, int i, int j) {
    return state.Cost[i][j] - state.alfa[i] - state.betta[j];
}

// Which cells are free: those that get an estimate.
CellMask FreeCells(const ProblemState& state);

// Writes the estimate of every free cell, stores the first cell with the least estimate in
// row and column, marks it "X" when that estimate is negative, and returns the estimate.
// Given kept, it keeps the plan lines there (if kept holds none) just before the first
// estimate wider than its cell (EstimateRunsOver): the estimates written before it lie inside
// free cells, which MendPlanLines does not put back, so that is as good as keeping them
// before all estimates, and nothing is kept when no estimate is wide.
int32_t FindEnteringCell(ProblemState& state, Console& console, uint8_t& row, uint8_t& column,
                         std::unique_ptr<PlanLinesBefore>* kept = nullptr);

}  // namespace transport
