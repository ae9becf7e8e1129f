// What transport --solve writes for each problem file: its screens and its summary, as text
// or as one HTML page. A problem of the console's sizes is run on the console and shown by its
// screens; a larger one up to 12 x 12 by plain tables (plain_tables.h).
#pragma once

#include <optional>
#include <string>

#include "explain/summary.h"
#include "files/admission.h"
#include "model/problem_sizes.h"
#include "model/typed_problem.h"
#include "reports/first_plan_words.h"
#include "reports/large_report.h"
#include "reports/plain_run.h"
#include "reports/solve_run.h"

namespace transport {

struct SolvedFile {
    std::string name;
    TypedProblem problem;  // past 12 x 12 its counts and its maximum only: the report needs no more
    SolvedRun run;         // the exit code and the state at the end; the screens of a console run; past 12 x 12 its code alone
    Summary summary;  // when the run ended at the optimum (code 0)
    SizeClass size = SizeClass::Console;  // how the problem is shown
    LargeSummary large;  // past 12 x 12: the summary alone, from the solver for any size
    PlainRun plain;      // the tables of a run of SizeClass::Tables
    // Of the console's sizes, when the screens are kept: the first plan's construction, from the
    // problem's record (the plain tables write theirs from their run).
    std::optional<FirstPlanConstruction> firstPlan;
};

// The screen before which a console run's report writes the first plan's construction: the
// first after the balancing's screens (the open problem before its fictitious row or column),
// the first of table 1; the number of screens when the run shows none of it.
size_t FirstPlanScreen(const SolvedRun& run);

// The problem run to its end, and its summary when it ended at the optimum; the screens (or
// the plain tables) are kept only when asked for. Past 12 x 12 the problem is solved by the
// solver for any size and only its summary is kept (code 4 when it has no admissible plan, as
// a run ends).
SolvedFile SolveFile(const std::string& name, const TypedProblem& problem, const RunOptions& options = {},
                     bool keepScreens = true);
// The same for a problem the caller lets go: past 12 x 12 its costs are freed once the solver's
// problem holds them, so that the two are not kept side by side while it solves.
SolvedFile SolveFile(const std::string& name, TypedProblem&& problem, const RunOptions& options = {},
                     bool keepScreens = true);

// The line over a file's part of the text.
std::string FileHeadingText(const std::string& name);

// The screens in the transcript's text form (the rows up to the last one that holds a
// character, trailing blanks trimmed, a line of 80 dashes between screens), each screen whose
// step is explained followed by a line of dashes and its line in words, the first plan's
// construction in words between the balancing's screens and table 1's (FirstPlanScreen), a
// line of dashes after it; then, for a run that
// ended at the optimum, a line of dashes and the summary. A problem of SizeClass::Tables
// has its plain tables instead of the screens (PlainTablesText).
std::string SolvedText(const SolvedFile& file);

}  // namespace transport
