// The plan of a table on the screen, the completion of a degenerate basis and the
// potentials alfa and betta.
#pragma once

#include "model/problem_state.h"
#include "console/console.h"

namespace transport {

// Shows the plan, completes the basis, leaves alfa and betta as its potentials.
void ShowPlan(ProblemState& state, Console& console);

// Computes the potentials from the basic cells (the propagation from alfa[1] = 0); when they
// do not reach every row and column, the completion makes one free cell a zero basic cell
// (shown as a grey 0) and returns true: the caller must call again.
bool ComputePotentials(ProblemState& state, Console& console);

}  // namespace transport
