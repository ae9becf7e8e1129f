// What a run is told by its command line besides the problem: the method of the first plan,
// and whom to tell once the problem is entered and as each step is shown.
#pragma once

#include <functional>

#include "control/practice_score.h"
#include "control/run_step.h"
#include "model/problem_state.h"
#include "solver/first_plan_method.h"

namespace transport {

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
    // ---- end of practice ----
};

}  // namespace transport
