// The first plan, row by row, each supplier serving its consumers by ascending cost.
#pragma once

#include "model/problem_state.h"

namespace transport {

void BuildInitialPlan(ProblemState& state);

}  // namespace transport
