// Balancing: a closed problem is reported; an open one gets a fictitious supplier or
// consumer with zero costs, after a key, and the table is drawn again with all values.
#pragma once

#include "model/problem_state.h"
#include "console/console.h"

namespace transport {

void BalanceProblem(ProblemState& state, Console& console);

}  // namespace transport
