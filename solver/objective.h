// The objective line "F", table number, "=", value, at column 65 of row TableNo + 2.
#pragma once

#include <cstdint>

#include "model/problem_state.h"
#include "console/console.h"

namespace transport {

// The cost of the plan: the sum of Plan * Cost over the cells that ship something.
int64_t PlanCost(const ProblemState& state);

// Writes the objective line of the table on screen and returns its value.
int64_t ComputeObjective(ProblemState& state, Console& console);

}  // namespace transport
