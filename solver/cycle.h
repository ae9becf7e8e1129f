// The cycle of the entering cell and the shift of the plan along it: trace the cycle, choose
// the leaving cell, mark the cycle, shift the plan.
#pragma once

#include <cstdint>

#include "model/problem_state.h"
#include "console/console.h"

namespace transport {

void CellOfNumber(const ProblemState& state, uint8_t number, uint8_t& row, uint8_t& column);

// Depth-first search of the cycle from cell (row, column); records it in CycleNext.
void TraceCycle(ProblemState& state, uint8_t row, uint8_t column, bool& found, uint8_t& direction);

// The cycle of (EnterRow, EnterCol) traced afresh into CycleNext; false when none closes.
bool TraceEnteringCycle(ProblemState& state);

// Calls visit(position, row, column) for every cell of the traced cycle in ring order, from the
// entering cell at position 0: the even positions are the plus cells, the odd ones the minus
// cells.
template <typename Visit>
void WalkCycle(const ProblemState& state, Visit&& visit) {
    const uint8_t entering = CellNumber(state, state.EnterRow, state.EnterCol);
    uint8_t number = entering;
    int position = 0;
    do {
        uint8_t row = 0;
        uint8_t column = 0;
        CellOfNumber(state, number, row, column);
        visit(position, row, column);
        number = state.CycleNext[number];
        ++position;
    } while (number != entering);
}

// The leaving cell: the minus cell with the least value, the first in ring order among equal
// values.
void ChooseLeavingCell(const ProblemState& state, uint8_t& row, uint8_t& column);

// "(+)" on the plus cells and "(-)" on the minus cells, in ring order.
void MarkCycle(const ProblemState& state, Console& console);

// Plus cells gain theta, the leaving cell's value, minus cells lose it; the entering cell
// becomes basic with exactly theta and the leaving cell free.
void ShiftPlan(ProblemState& state, uint8_t leaveRow, uint8_t leaveColumn);

// Traces the cycle of (EnterRow, EnterCol), marks it "(+)"/"(-)" and shifts the plan.
// Returns false, with Plan and the screen untouched, when no cycle closes.
bool ShiftAlongCycle(ProblemState& state, Console& console);

}  // namespace transport
