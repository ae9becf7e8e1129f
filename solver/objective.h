// The objective value F of a plan.
#pragma once

#include <cstdint>

#include "model/problem_state.h"

namespace transport {

// The cost of the plan: the sum of Plan * Cost over the cells that ship something.
int64_t PlanCost(const ProblemState& state);

}  // namespace transport
