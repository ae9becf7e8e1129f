// The first plan, row by row, each supplier serving its consumers by ascending cost.
#pragma once

#include "model/problem_state.h"

namespace transport {

void BuildInitialPlan(ProblemState& state);

// The order in which row i serves its consumers: entries 1..Nb, the cheapest first (the most
// profitable on the maximum, the prohibited routes last), the larger full need first among
// equal costs, as a selection sort with exchanges leaves them.
Vector<int32_t> ConsumerOrder(const Problem& problem, int i);

}  // namespace transport
