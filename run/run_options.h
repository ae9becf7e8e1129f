// What a run is told by its command line besides the problem: the method of the first plan,
// and whom to tell once the problem is entered and as each step is shown.
#pragma once

#include <functional>

#include "model/problem_state.h"
#include "run/run_step.h"
#include "solver/first_plan_method.h"

namespace transport {

class Console;
struct PracticeRecord;  // practice's score and attempts (practice/practice_score.h)
struct RunOptions;

// What takes over from the balanced problem when the student does the steps: set by whoever
// asks for practice, so that the run itself knows nothing of it.
using PracticeRunner = void (*)(ProblemState& state, Console& console, const RunOptions& options, PracticeRecord& record);

struct RunOptions {
    FirstPlanMethod start = FirstPlanMethod::Rows;  // --start METHOD
    // --- The variants of the problem ---
    bool maximum = false;     // --max, or the word max in a problem file: the costs are profits
    bool prohibited = false;  // --prohibited, or an M in a problem file: M may stand for a cost
    // --- end of the variants ---
    // Told once the last cost is entered, before balancing: the problem as typed is in the state.
    std::function<void(const ProblemState&)> entered;
    // Told of every step of the run (see RunStep); may be empty.
    StepObserver step;
    // ---- practice ----
    // --practice: the student does every step, the program checks it; the score and the
    // attempts go here (null: the program's own run).
    PracticeRecord* practice = nullptr;
    PracticeRunner practise = nullptr;  // with practice: the run of practice (RunPractice)
    // ---- end of practice ----
};

}  // namespace transport
