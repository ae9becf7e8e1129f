// The preparation, which comes before the method's order: computed in solver/
// (solver/preparation.h), drawn in table/. The method's steps themselves go through the order
// (solver/method_order.h) and its screen hand (run/screen_hand.h).
#pragma once

#include "console/console.h"
#include "model/problem_state.h"
#include "run/run_step.h"
#include "solver/balance.h"
#include "solver/preparation.h"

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

// The preparation shown on the console as it is made: the balance as BalanceProblem shows it;
// the artificial row and column's table, or, past the console's MaxDim x MaxDim, the refusal
// on the status line and a key, which stops the preparation (the run's exit code 2).
class PreparationOnScreen final : public PreparationHand {
public:
    PreparationOnScreen(Console& console, const StepObserver& observer) : console_(console), observer_(observer) {}
    Go Balanced(ProblemState& state, const Balance& balance) override;
    Go Artificial(ProblemState& state, const Balance& balance) override;

private:
    Console& console_;
    const StepObserver& observer_;
};

}  // namespace transport
