// The start of a run and the dialogue of the two counts.
#pragma once

#include "console/console.h"
#include "console/shown_counts.h"
#include "model/problem_state.h"

namespace transport {

// Start: potentials cleared, table number 1, screen cleared, colour light green.
void StartRun(ProblemState& state, Console& console);

// Asks for the two counts until both lie in 2..MaxCount; a count line that is not a whole
// number ends the run with the run-time error report.
void AskCounts(ProblemState& state, Console& console);

}  // namespace transport
