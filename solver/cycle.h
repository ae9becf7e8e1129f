// The cycle of the entering cell and the shift of the plan along it.
#pragma once

#include <cstdint>

#include "model/problem_state.h"
#include "console/console.h"

namespace transport {

void CellOfNumber(const ProblemState& state, uint8_t number, uint8_t& row, uint8_t& column);

// Depth-first search of the cycle from cell (row, column); records it in CycleNext.
void TraceCycle(ProblemState& state, uint8_t row, uint8_t column, bool& found, uint8_t& direction);

// The shift of one table, in the method's steps: trace the cycle of (EnterRow, EnterCol),
// choose the leaving cell (the least minus cell), mark the cycle "(+)"/"(-)", shift the plan.
// Returns false, with Plan and the screen untouched, when no cycle closes.
bool ShiftAlongCycle(ProblemState& state, Console& console);

}  // namespace transport
