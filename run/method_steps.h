// The balancing, which comes before the method's order: computed in solver/, drawn in table/.
// The method's steps themselves go through the order (solver/method_order.h) and its screen
// hand (run/screen_hand.h).
#pragma once

#include "console/console.h"
#include "model/problem_state.h"
#include "run/run_step.h"
#include "solver/balance.h"

namespace transport {

// Tells observer of a step, when there is one to tell. (Where a run passes often, the steps
// write "if (observer) observer(report)" instead: the report is then made only when told.)
inline void Tell(const StepObserver& observer, const StepReport& report) {
    if (observer) observer(report);
}

// "Закрытая задача"; or, for an open problem, its fictitious row or column added, "Открытая
// задача (Нажмите любую клавишу)", a key, and the table drawn again with all values. The
// observer hears of Balanced before the key.
Balance BalanceProblem(ProblemState& state, Console& console, const StepObserver& observer = NoObserver);

}  // namespace transport
