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
// Its multiple of M, in a run with prohibited routes.
inline int32_t EstimateMOf(const ProblemState& state, int i, int j) {
    return state.CostM[i][j] - state.alfaM[i] - state.bettaM[j];
}

// Which cells are free: those that get an estimate.
CellMask FreeCells(const ProblemState& state);

// The estimates of a table: that of every free cell (row by row, left to right), and the first
// free cell with the least estimate. least is 0 when the table has no free cell; the plan is
// optimal when least >= 0, and otherwise entering is the cell that enters the basis.
// On the maximum the signs are turned: least is the largest estimate (the first free cell with
// it), and the plan is optimal when it is <= 0. With prohibited routes every estimate has its
// multiple of M in valueM (leastM for least); Value and leastM give 0 for it otherwise.
struct Estimates {
    int rows = 0;     // the table's Na and Nb
    int columns = 0;
    Matrix<int32_t, false> value;  // set on the free cells only
    CellMask free;
    RowBitSets freeInRow;  // the same by rows, rows 1..rows
    TableCell entering{};  // row 0 when there is no free cell
    int32_t least = 0;
    int32_t leastM = 0;
    bool maximum = false;
    bool withM = false;  // valueM set (on the free cells): a run on the maximum or with prohibited routes
    Matrix<int32_t, false> valueM;
    MNumber Value(int i, int j) const { return MNumber{withM ? valueM[i][j] : 0, value[i][j]}; }
    MNumber Least() const { return MNumber{leastM, least}; }
    // Whether the entering cell improves the plan: the least estimate negative (positive on the
    // maximum).
    bool Improves() const { return maximum ? Least() > MNumber{} : Least() < MNumber{}; }
    bool Optimal() const { return maximum || leastM != 0 ? !Improves() : least >= 0; }
};

Estimates EstimatesOf(const ProblemState& state);
// The same into estimates: a new one, or the one of an earlier table of the same run (the same
// counts), every entry of the table written again.
void EstimatesOf(const ProblemState& state, Estimates& estimates);

}  // namespace transport
