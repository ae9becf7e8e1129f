// Single steps of the method taken alone, for the tests of one step's screen: each computes
// its result in solver/ and draws it in table/ as the screen hand does, and returns it. The
// program itself takes its steps only through the order (solver/method_order.h).
#pragma once

#include <cstdint>

#include "console/console.h"
#include "model/problem_state.h"
#include "solver/cycle.h"
#include "solver/estimates.h"
#include "solver/potentials.h"
#include "table/whole_values.h"

namespace transport {

// The plan of the table with its basis completed, and alfa and betta as its potentials.
BasisCompletion ShowPlan(ProblemState& state, Console& console);

// The objective line of the table on screen; returns its value.
int64_t ComputeObjective(ProblemState& state, Console& console);

// The estimates of the free cells on screen, "X" on the entering cell when the least is
// negative; the entering cell is kept in EnterRow and EnterCol. The values that do not stand
// whole in their places are listed in notes when given (they are not drawn).
Estimates FindEnteringCell(ProblemState& state, Console& console, WholeValues* notes = nullptr);

// The cycle of the entering cell marked "(+)"/"(-)" and the plan shifted along it; with Plan and
// the screen untouched when no cycle closes (found is false).
Cycle ShiftAlongCycle(ProblemState& state, Console& console);

}  // namespace transport
