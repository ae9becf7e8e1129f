/*
 * Finds whether the problem is closed or open, balances an open one in the state and shows the
 * outcome.
 */
#include "run/method_steps.h"

#include "table/method_drawing.h"

namespace transport {

Balance BalanceProblem(ProblemState& state, Console& console, const StepObserver& observer) {
    const Balance balance = BalanceOf(state);
    if (balance.kind != BalanceKind::Closed) ApplyBalance(state, balance);
    ShowProblemKind(console, balance, state.Maximum);
    if (observer) observer({RunStep::Balanced, state, &balance});
    // A closed problem gained no row or column, so its table stands and no key is awaited.
    if (balance.kind == BalanceKind::Closed) return balance;
    console.ReadKeyCode();
    ShowBalancedTable(state, console);
    return balance;
}

}  // namespace transport
