// What transport --solve writes for each problem file: its screens and its summary, as text
// or as one HTML page. A problem of the console's sizes is run on the console and shown by its
// screens; a larger one up to 12 x 12 by plain tables (plain_tables.h).
#pragma once

#include <string>

#include "explain/summary.h"
#include "model/problem_sizes.h"
#include "model/typed_problem.h"
#include "reports/plain_run.h"
#include "reports/solve_run.h"

namespace transport {

struct SolvedFile {
    std::string name;
    TypedProblem problem;
    SolvedRun run;    // the exit code and the state at the end; the screens of a console run
    Summary summary;  // when the run ended at the optimum (code 0)
    SizeClass size = SizeClass::Console;  // how the problem is shown
    PlainRun plain;   // the tables of a run of SizeClass::Tables
};

// The problem run to its end, and its summary when it ended at the optimum; the screens (or
// the plain tables) are kept only when asked for.
SolvedFile SolveFile(const std::string& name, const TypedProblem& problem, const RunOptions& options = {},
                     bool keepScreens = true);

// The line over a file's part of the text.
std::string FileHeadingText(const std::string& name);

// The screens in the transcript's text form (the rows up to the last one that holds a
// character, trailing blanks trimmed, a line of 80 dashes between screens), each screen whose
// step is explained followed by a line of dashes and its line in words; then, for a run that
// ended at the optimum, a line of dashes and the summary. A problem of SizeClass::Tables
// has its plain tables instead of the screens (PlainTablesText).
std::string SolvedText(const SolvedFile& file);

}  // namespace transport
