/*
 * Takes single steps of the method: each function computes from the state through the solver,
 * draws on the console and returns the result, and a cycle can be sought only once the entering
 * cell is in the state.
 */
#include "tests/step_screens.h"

#include "solver/objective.h"
#include "table/method_drawing.h"

namespace transport {

BasisCompletion ShowPlan(ProblemState& state, Console& console) {
    const BasisCompletion completion = CompleteBasis(state);
    ShowPlanOfTable(state, console, completion);
    return completion;
}

int64_t ComputeObjective(ProblemState& state, Console& console) {
    const int64_t f = PlanCost(state);
    // With Prohibited set the line shows PlanValue, while the return value stays PlanCost.
    if (state.Prohibited)
        ShowObjective(console, state.TableNo, PlanValue(state));
    else
        ShowObjective(console, state.TableNo, f);
    return f;
}

Estimates FindEnteringCell(ProblemState& state, Console& console, std::unique_ptr<PlanLinesBefore>* kept) {
    const Estimates estimates = EstimatesOf(state);
    // Row 0 means no entering cell; EnterRow and EnterCol then keep their old values.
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
