// A problem solved into its record, at every size: up to 12 x 12 by the one order with the
// recording hand, every table kept, from the problem prepared as the console's run prepares it
// (balanced, the artificial row and column of a run with limits); past that by the solver for
// any size (solver/large/), which tells the first plan and its F, the number of tables and the
// last table: its basis, potentials and F.
#pragma once

#include "model/typed_problem.h"
#include "record/solution_record.h"
#include "solver/variants.h"

namespace transport::record {

// The problem's variants as a run takes them: asked's first plan and its --max and --prohibited,
// the problem's word max, its M and its limits.
SolutionRecord RecordSolution(const TypedProblem& problem, const Variants& asked);
// The same for a problem the caller lets go: past 12 x 12 its costs are freed once the solver's
// problem holds them, so that the two are not kept side by side while it solves.
SolutionRecord RecordSolution(TypedProblem&& problem, const Variants& asked);

// The typed problem's values (its costs only up to the kept size).
TypedValues TypedValuesOf(const TypedProblem& problem, bool withCosts);

}  // namespace transport::record
