// The variants of a problem, described once: whether the costs are profits, whether M may stand
// for a cost, whether routes have a capacity, and how the first plan is built. The command line, a problem file and the page set
// it; the run, the method's order, the practice and the reports read it.
#pragma once

#include "model/problem_state.h"
#include "solver/first_plan/first_plan_method.h"

namespace transport {

struct Variants {
    // The flags are bits of one byte, so that the variants stay two stores to make (a run
    // makes them each time).
    bool maximum : 1 = false;     // the costs are profits: F is to be as large as possible (--max, max)
    bool prohibited : 1 = false;  // M may stand for a cost: a prohibited route (--prohibited, M)
    bool limits : 1 = false;      // some route has a capacity: the bounded method (--limits, a file's limits)
    FirstPlanMethod start = FirstPlanMethod::Rows;  // the first plan's method (--start)

    // The variants the state of a run carries for the steps that read it (the estimates, F).
    void PutInto(ProblemState& state) const {
        state.Maximum = maximum;
        state.Prohibited = prohibited;
        state.Limited = limits;  // the entry asks for the limits after the costs
    }
};

}  // namespace transport
