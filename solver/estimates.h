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

// The estimate of one free cell.
struct CellEstimate {
    TableCell cell;
    int32_t value;
};

// The estimates of a table: those of the free cells, row by row and left to right (entries
// 1..count), and the first free cell with the least estimate. least is 0 when the table has no
// free cell; the plan is optimal when least >= 0, and otherwise entering is the cell that
// enters the basis.
struct Estimates {
    CellEstimate estimate[MaxDim * MaxDim + 1];  // from 1; only entries 1..count are set
    int count = 0;
    TableCell entering{};  // row 0 when there is no free cell
    int32_t least = 0;

    bool Optimal() const { return least >= 0; }
    const CellEstimate& operator[](int k) const { return estimate[k]; }
    // The estimate of free cell (i, j); nothing for a basic cell.
    const CellEstimate* Of(int i, int j) const {
        for (int k = 1; k <= count; ++k)
            if (estimate[k].cell.row == i && estimate[k].cell.column == j) return &estimate[k];
        return nullptr;
    }
};

Estimates EstimatesOf(const ProblemState& state);

}  // namespace transport
