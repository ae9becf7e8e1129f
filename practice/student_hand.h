// The student hand (--practice): after the entry and the balancing, the student does each step
// of the method in the table's own places, and the program checks it:
//   table 1 only, the first plan, cell by cell row by row (Enter alone: the cell ships nothing);
//   the potentials alfa2..alfaNa, then betta1..bettaNb (alfa1 = 0 stands); F;
//   the table's first pause; the estimates of the free cells row by row; the entering cell,
//   chosen with a highlight moved by the arrows and Enter; the cycle, its cells marked with
//   Enter (again: unmarked), the signs alternating in the order of marking, Space to end;
//   the table's second pause; theta; then the next table from its potentials.
// A wrong value is marked in its colour with a short reason on row 1, and asked again; after a
// second wrong try the right one is shown. F1 gives a hint, Esc shows the rest of the step, PgDn
// turns a text too long for every place beside the table to its next part. A
// value that may hold M (with prohibited routes) is typed as a cost is: "M", "-M", "2M+5".
//
// It is handed each result of the method's order, asks the student for its values and marks
// them; then it puts back the screen its questions covered and lets the screen hand draw the
// step, so at every pause the screen is exactly the program's own. Every problem the program
// solves is practised: the maximum, prohibited routes, and the end without an admissible plan.
#pragma once

#include <memory>

#include "console/console.h"
#include "model/problem_state.h"
#include "practice/practice_score.h"
#include "run/run_options.h"
#include "run/screen_hand.h"
#include "solver/method_order.h"

namespace transport {

// The student hand of a run, before screen; the score and the attempts go to record.
std::unique_ptr<MethodHand> MakeStudentHand(ProblemState& state, Console& console, const Variants& variants,
                                            ScreenHand& screen, PracticeRecord& record);

// The run's choice of hand for practice with record.
HandChoice PracticeHand(PracticeRecord& record);

}  // namespace transport
