#include "run/method_steps.h"

#include "solver/objective.h"
#include "table/method_drawing.h"

namespace transport {

Balance BalanceProblem(ProblemState& state, Console& console, const StepObserver& observer) {
    const Balance balance = BalanceOf(state);
    if (balance.kind != BalanceKind::Closed) ApplyBalance(state, balance);
    ShowProblemKind(console, balance, state.Maximum);
    if (observer) observer({RunStep::Balanced, state, &balance});
    if (balance.kind == BalanceKind::Closed) return balance;
    console.ReadKeyCode();
    ShowBalancedTable(state, console);
    return balance;
}

BasisCompletion ShowPlan(ProblemState& state, Console& console) {
    const BasisCompletion completion = CompleteBasis(state);
    ShowPlanOfTable(state, console, completion);
    return completion;
}

int64_t ComputeObjective(ProblemState& state, Console& console) {
    const int64_t f = PlanCost(state);
    if (state.Prohibited)
        ShowObjective(console, state.TableNo, PlanValue(state));
    else
        ShowObjective(console, state.TableNo, f);
    return f;
}

Estimates FindEnteringCell(ProblemState& state, Console& console, std::unique_ptr<PlanLinesBefore>* kept) {
    const Estimates estimates = EstimatesOf(state);
    if (estimates.entering.row != 0) {
        state.EnterRow = estimates.entering.row;
        state.EnterCol = estimates.entering.column;
    }
    ShowEstimates(state, console, estimates, kept);
    return estimates;
}

Cycle ShiftAlongCycle(ProblemState& state, Console& console) {
    const Cycle cycle = FindCycle(state);
    if (!cycle.found) return cycle;
    MarkCycle(console, cycle);
    ShiftPlan(state, cycle);
    return cycle;
}

}  // namespace transport
