// What a run is told by its command line besides the problem: the variants of the problem,
// whom to tell once the problem is entered and as each step is shown, and who takes the
// method's steps when they are not the screen's alone.
#pragma once

#include <functional>
#include <memory>

#include "model/problem_state.h"
#include "run/run_step.h"
#include "solver/method_order.h"
#include "solver/variants.h"

namespace transport {

class Console;
class ScreenHand;

// The hand the method's steps go to, made once the problem is balanced from the run's state,
// console, variants and screen hand (which it may hand each step on to); the screen hand itself
// when there is none.
using HandChoice =
    std::function<std::unique_ptr<MethodHand>(ProblemState&, Console&, const Variants&, ScreenHand&)>;

struct RunOptions {
    Variants variants;  // --max, --prohibited, --limits, --start, and a problem file's max, M and limits
    // Told once the problem is entered (its last cost, or with limits its last limit), before balancing: the problem as typed is in the state.
    std::function<void(const ProblemState&)> entered;
    // Told of every step of the run (see RunStep); may be empty.
    StepObserver step;
    HandChoice hand;  // may be empty: the screen hand alone
};

}  // namespace transport
