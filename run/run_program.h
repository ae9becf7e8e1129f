// The flow of a run, from the first question to the last key.
#pragma once

#include <string>

#include "console/console.h"
#include "model/problem_state.h"
#include "run/count_dialogue.h"
#include "run/run_options.h"
#include "run/run_step.h"

namespace transport {

// The whole run, its problem and first plan by options.variants, its steps handed to
// options.hand (the screen hand when none). Returns its exit code after the end's last key;
// a run interrupted from outside (Ctrl-C or a signal, the end of the input, a run-time error)
// ends by the console's RunInterrupted instead.
int RunProgram(ProblemState& state, Console& console, const RunOptions& options = {});

// Stocks, needs and costs typed into the table.
void EnterProblem(ProblemState& state, Console& console);

// SumA and SumB of the stocks and needs as typed.
void FormSums(ProblemState& state);

// From the balanced problem to the method's end on the screen (see ScreenHand): the first plan
// by variants.start, then table after table; returns after the end's last key.
MethodEnd SolveOnScreen(ProblemState& state, Console& console, const Variants& variants = {},
                        const StepObserver& observer = NoObserver);

// Runs the whole program on the console and returns its exit code, an interrupted run's
// included; report receives the text for standard output.
int RunToExit(ProblemState& state, Console& console, std::string* report = nullptr, const RunOptions& options = {});

}  // namespace transport
