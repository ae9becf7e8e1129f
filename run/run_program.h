// The flow of a run, from the first question to the last key.
#pragma once

#include <string>

#include "console/console.h"
#include "model/problem_state.h"
#include "run/count_dialogue.h"
#include "run/run_options.h"
#include "run/run_step.h"

namespace transport {

// The whole run, its first plan by options.start. Ends by throwing ProgramExit (see
// Console::EndProgram).
void RunProgram(ProblemState& state, Console& console, const RunOptions& options = {});

// Stocks, needs and costs typed into the table.
void EnterProblem(ProblemState& state, Console& console);

// SumA and SumB of the stocks and needs as typed.
void FormSums(ProblemState& state);

// One table: the plan, its objective line, the potentials, then a key; returns F.
int64_t ShowTable(ProblemState& state, Console& console, const StepObserver& observer = NoObserver);

// From the estimates of the table on screen, table after table, to "Решение
// оптимально"; returns after the last key. Each iteration computes a step in solver/, draws it
// in table/, tells the observer, then waits.
void IterateToOptimum(ProblemState& state, Console& console, const StepObserver& observer = NoObserver);

// Runs the whole program on the console and returns its exit code; report receives the text
// for standard output.
int RunToExit(ProblemState& state, Console& console, std::string* report = nullptr, const RunOptions& options = {});

}  // namespace transport
