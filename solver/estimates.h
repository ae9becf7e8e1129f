// The estimates of the free cells and the entering cell.
#pragma once

#include <cstdint>

#include "model/problem_state.h"
#include "solver/basis.h"

namespace transport {

// The estimate of cell (i, j) under the current potentials: its cost less alfa and betta.
inline int32_t EstimateOf(const ProblemState& state, int i, int j) {
    return state.Cost[i][j] - state.alfa[i] - state.betta[j];
}

// Which cells are free: those that get an estimate.
CellMask FreeCells(const ProblemState& state);

// The estimates of a table: that of every free cell (row by row, left to right), and the first
// free cell with the least estimate. least is 0 when the table has no free cell; the plan is
// optimal when least >= 0, and otherwise entering is the cell that enters the basis.
struct Estimates {
    OneBased<OneBased<int32_t, MaxDim>, MaxDim> value;  // set on the free cells only
    CellMask free;
    TableCell entering;  // row 0 when there is no free cell
    int32_t least = 0;
    bool Optimal() const { return least >= 0; }
};

Estimates EstimatesOf(const ProblemState& state);

}  // namespace transport
