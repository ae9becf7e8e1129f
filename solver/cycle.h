// The cycle of the entering cell and the shift of the plan along it.
#pragma once

#include <cstdint>

#include "model/problem_state.h"
#include "solver/basis.h"

namespace transport {

void CellOfNumber(const ProblemState& state, uint8_t number, uint8_t& row, uint8_t& column);

// Depth-first search of the cycle from cell (row, column); records it in CycleNext.
void TraceCycle(ProblemState& state, uint8_t row, uint8_t column, bool& found, uint8_t& direction);

// The cycle of the entering cell: its cells in ring order from the entering cell, which is
// cell[1]; the odd places are the plus cells "(+)", the even ones the minus cells "(-)". theta is
// the least value on a minus cell, the first such in ring order (leaving) leaves the basis.
struct Cycle {
    bool found = false;
    int length = 0;
    OneBasedUncleared<TableCell, MaxDim * MaxDim> cell;  // cell[1..length]
    int leaving = 0;  // the place of the leaving cell in cell[]
    int32_t theta = 0;
    static bool Plus(int place) { return place % 2 == 1; }
};

// Traces the cycle of (EnterRow, EnterCol) afresh into CycleNext and reads it out; found is
// false, with Plan untouched, when no cycle closes.
Cycle FindCycle(ProblemState& state);

// Plus cells gain theta, minus cells lose it; the entering cell becomes basic with exactly
// theta, and the leaving cell free.
void ShiftPlan(ProblemState& state, const Cycle& cycle);

}  // namespace transport
