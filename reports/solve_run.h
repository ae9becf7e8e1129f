// A whole run of a problem without a terminal: the program runs on the in-memory console as an
// interactive run would, the problem typed in for the user and a key pressed at every pause;
// the screen of every pause after the entry is kept.
#pragma once

#include <string>
#include <vector>

#include "console/console.h"
#include "model/problem_state.h"
#include "model/typed_problem.h"
#include "run/run_options.h"

namespace transport {

// A screen the user looks at while the program waits: the heading that names it (the table
// and its step), its cells, its text as the transcript keeps it, and the line in words that
// explains its step (see step_explanation.h), empty where the step has none.
struct ShownScreen {
    std::string heading;
    ScreenCells cells;
    std::string text;
    std::string step;
    int table = 0;         // the number of the table it shows
    bool onPaper = true;   // false for a table's earlier pause: the next screen shows the
                           // same table with more on it (the estimates and the cycle, or the
                           // optimum), so paper takes that one only
};

struct SolvedRun {
    int code = 0;                      // the exit code the run ended with
    std::vector<ShownScreen> screens;  // every pause after the entry, then the final screen
                                       // when it differs from the last of them
    ProblemState state;                // the state at the end: the optimal plan and potentials
};

// No run of a problem of the typed sizes comes near this many pauses; a run that would is cut
// off (exit code ExitInputEnded).
inline constexpr size_t MaxPauses = 1000;

SolvedRun SolveProblem(const TypedProblem& problem, const RunOptions& options = {}, bool keepScreens = true);

}  // namespace transport
