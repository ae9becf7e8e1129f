// The practice (--practice): after the entry and the balancing, the student does each step of
// the method in the table's own places, and the program checks it:
//   table 1 only, the first plan, cell by cell row by row (Enter alone: the cell ships nothing);
//   the potentials alfa2..alfaNa, then betta1..bettaNb (alfa1 = 0 stands); F;
//   the table's first pause; the estimates of the free cells row by row; the entering cell,
//   chosen with a highlight moved by the arrows and Enter; the cycle, its cells marked with
//   Enter (again: unmarked), the signs alternating in the order of marking, Space to end;
//   the table's second pause; theta; then the next table from its potentials.
// A wrong value is marked in its colour with a short reason on row 1, and asked again; after a
// second wrong try the right one is shown. F1 gives a hint, Esc shows the rest of the step.
//
// The program's own run is drawn alongside on a second console, step by step with the same
// calls; at the end of each step the screen is made the same as that one's, so at every pause
// the screen is exactly the program's own.
#pragma once

#include "console/console.h"
#include "model/problem_state.h"
#include "practice/practice_score.h"
#include "run/run_options.h"

namespace transport {

// From the balanced problem (the state and the screen as BalanceProblem leaves them) to the
// optimum's last key; the score and the attempts go to record.
void RunPractice(ProblemState& state, Console& console, const RunOptions& options, PracticeRecord& record);

}  // namespace transport
