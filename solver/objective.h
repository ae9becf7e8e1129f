// The objective value F of a plan.
#pragma once

#include <cstdint>

#include "model/problem_state.h"

namespace transport {

// The cost of the plan: the sum of Plan * Cost over the cells that ship something.
int64_t PlanCost(const ProblemState& state);

// The same with the multiples of M of the prohibited routes: F of a run with prohibited routes,
// and of a run with limits, whose saturated cells it counts too.
MNumber PlanValue(const ProblemState& state);

// Whether the plan ships anything on a prohibited route: then the problem has no admissible plan
// once the plan is optimal.
bool UsesProhibitedRoute(const ProblemState& state);

}  // namespace transport
