// Kept beside the rows rule of allocation_rules.h for the run's budget: through it a 2x2 run costs 6,248 instructions, not 4,009.
// The first plan, row by row, each supplier serving its consumers by ascending cost (among
// equal costs the larger full need first; among equal cost and need the order that a selection
// sort with exchange leaves). Each row serves its consumers in that order, each with the
// smaller of its remaining need and the stock the supplier still holds.
#pragma once

#include "model/problem_state.h"
#include "solver/first_plan/first_plan_steps.h"

namespace transport {

// The plan into state.Plan; the positive allocations also into steps, in the order they are
// made, when steps is given.
void BuildInitialPlan(ProblemState& state, FirstPlanSteps* steps = nullptr);

// The order in which row i serves its consumers: entries 1..Nb, the cheapest first (the most
// profitable on the maximum, the prohibited routes last), the larger full need first among
// equal costs, as a selection sort with exchanges leaves them.
Vector<int32_t> ConsumerOrder(const Problem& problem, int i);

}  // namespace transport
