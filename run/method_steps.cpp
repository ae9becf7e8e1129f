/*
 * Shows the preparation's results on the console, with BalanceProblem computing the balance itself
 * and PreparationOnScreen receiving one already made, both drawing it through the same routine.
 */
#include "run/method_steps.h"

#include "console/shown_counts.h"
#include "table/limits_drawing.h"
#include "table/method_drawing.h"

namespace transport {

namespace {

// What balance did to the problem, on the screen (see BalanceProblem).
void ShowBalance(ProblemState& state, Console& console, const StepObserver& observer, const Balance& balance) {
    ShowProblemKind(console, balance, state.Maximum);
    if (observer) observer({RunStep::Balanced, state, &balance});
    // A closed problem gained no row or column, so it gets neither the pause nor the redraw.
    if (balance.kind == BalanceKind::Closed) return;
    console.ReadKeyCode();
    ShowBalancedTable(state, console);
}

}  // namespace

Balance BalanceProblem(ProblemState& state, Console& console, const StepObserver& observer) {
    const Balance balance = MakeBalanced(state);
    ShowBalance(state, console, observer, balance);
    return balance;
}

Go PreparationOnScreen::Balanced(ProblemState& state, const Balance& balance) {
    ShowBalance(state, console_, observer_, balance);
    return Go::On;
}

Go PreparationOnScreen::Artificial(ProblemState& state, const Balance& balance) {
    // Counts equal to MaxDim are still drawn; either one past it stops the preparation.
    if (state.Na > MaxDim || state.Nb > MaxDim) {
        RefuseArtificialTable(console_);
        return Go::Stop;
    }
    ShowArtificialTable(state, console_, balance);
    return Go::On;
}

}  // namespace transport
