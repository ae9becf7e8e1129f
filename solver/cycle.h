// The cycle of the entering cell and the shift of the plan along it.
#pragma once

#include <cstdint>

#include "model/problem_state.h"
#include "solver/basis.h"

namespace transport {

// The cell of a number as CellNumber gives it (row 0 for number 0).
TableCell CellOfNumber(const Problem& problem, int number);

// The cycle of the entering cell: its cells in ring order from the entering cell, which is
// cell[1]; the odd places are the plus cells "(+)", the even ones the minus cells "(-)". theta is
// the least value on a minus cell, the first such in ring order (leaving) leaves the basis.
struct Cycle {
    bool found = false;
    int length = 0;
    Vector<TableCell, false, InlineCells> cell;  // cell[1..length]
    int leaving = 0;  // the place of the leaving cell in cell[]
    int32_t theta = 0;
    static bool Plus(int place) { return place % 2 == 1; }
};

// Traces the cycle of (EnterRow, EnterCol) depth-first over the basic cells, first along the
// entering cell's column, turning at every corner, and reads it out; found is false when no
// cycle closes.
Cycle FindCycle(const ProblemState& state);
// The same into cycle: a new one, or the one of an earlier table of the same run.
void FindCycle(const ProblemState& state, Cycle& cycle);

// Plus cells gain theta, minus cells lose it; the entering cell becomes basic with exactly
// theta, and the leaving cell free.
void ShiftPlan(Solution& state, const Cycle& cycle);

}  // namespace transport
