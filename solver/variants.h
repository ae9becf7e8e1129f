// The variants of a problem, described once: whether the costs are profits, whether M may stand
// for a cost, whether routes have a capacity, and how the first plan is built. The command line, a problem file and the page set
// it; the run, the method's order, the practice and the reports read it.
#pragma once

#include "model/problem_state.h"
#include "solver/first_plan/first_plan_method.h"

namespace transport {

struct Variants {
    bool maximum = false;     // the costs are profits: F is to be as large as possible (--max, max)
    bool prohibited = false;  // M may stand for a cost: a prohibited route (--prohibited, M)
    bool limits = false;      // some route has a capacity: the bounded method (--limits, a file's limits)
    // (The flags together before start: the variants stay one word, made in one store.)
    FirstPlanMethod start = FirstPlanMethod::Rows;  // the first plan's method (--start)

    // The variants the state of a run carries for the steps that read it (the estimates, F).
    void PutInto(ProblemState& state) const {
        state.Maximum = maximum;
        state.Prohibited = prohibited;
        state.Limited = limits;  // the entry asks for the limits after the costs
    }
};

}  // namespace transport
