/*
 * The steps work on one ProblemState and build on each other: ShowPlan completes the plan and
 * fills the potentials, FindEnteringCell records the entering cell, and ShiftAlongCycle changes
 * Plan along that cell's cycle.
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
    WholeValues notes;
    // With Prohibited set the screen gets PlanValue, while the returned number is still PlanCost.
    if (state.Prohibited)
        ShowObjective(console, state.TableNo, PlanValue(state), notes);
    else
        ShowObjective(console, state.TableNo, f, notes);
    return f;
}

Estimates FindEnteringCell(ProblemState& state, Console& console, WholeValues* notes) {
    const Estimates estimates = EstimatesOf(state);
    // Row 0 means no entering cell; EnterRow and EnterCol then keep their earlier values.
    if (estimates.entering.row != 0) {
        state.EnterRow = estimates.entering.row;
        state.EnterCol = estimates.entering.column;
    }
    WholeValues unused;
    ShowEstimates(state, console, estimates, notes != nullptr ? *notes : unused);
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
