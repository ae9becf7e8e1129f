// The estimates of the free cells and the entering cell.
#pragma once

#include <cstdint>

#include "model/problem_state.h"
#include "console/console.h"

namespace transport {

// Writes the estimate of every free cell, stores the first cell with the least estimate in
// row and column, marks it "X" when that estimate is negative, and returns the estimate.
int32_t FindEnteringCell(ProblemState& state, Console& console, uint8_t& row, uint8_t& column);

}  // namespace transport
