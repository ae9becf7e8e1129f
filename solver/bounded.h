// The bounded form of the method of potentials, for routes with a capacity: the policies of the
// method's order (solver/method_order.h) for a problem with limits. A cell is basic, empty
// (ships nothing, not basic) or saturated (ships its limit, not basic); a basic cell may stand
// at 0 or at its limit.
//
// - The potentials come from the basic cells, as in the ordinary problem. Where the basic cells
//   do not join every row and column, the first empty cell in row order that joins two parts
//   becomes a zero basic cell; with none, the first saturated one, which becomes basic at its
//   limit.
// - Every empty and every saturated cell has its estimate. The plan is optimal when every empty
//   cell's estimate is >= 0 and every saturated cell's <= 0 (the other way round on the
//   maximum). The entering cell is the one that breaks the rule most: an empty cell enters with
//   "+", a saturated one with "-" (the cycle's signs turned); ties: the first in row order.
// - theta is the least of the "-" cells' amounts, the "+" cells' room to their limits, and the
//   entering cell's own room (its limit entering from empty, its amount entering from
//   saturated). When the entering cell's own room is the least (a tie included), it only turns
//   from empty to saturated or back, the basis staying (a flip); otherwise the cell that
//   reaches theta leaves, the first in ring order among equal ones: a "-" cell leaves empty,
//   a "+" cell saturated.
#pragma once

#include "model/problem_state.h"
#include "model/typed_problem.h"
#include "solver/cycle.h"
#include "solver/first_plan/first_plan_method.h"
#include "solver/estimates.h"
#include "solver/potentials.h"
#include "solver/record_steps.h"
#include "solver/variants.h"

namespace transport {

// Whether place of the cycle gains theta: the odd places, unless the entering cell enters from
// saturated (state.EnterSaturated), when the even ones do.
inline bool GainsOnCycle(const Solution& state, int place) { return Cycle::Plus(place) != state.EnterSaturated; }

// How far cell (i, j)'s estimate d breaks the bounded rule: positive when it does (an empty cell
// with d < 0, a saturated one with d > 0; turned on the maximum).
MNumber BreaksBy(const ProblemState& state, int i, int j, MNumber d);

// The entering cell by the bounded rule. The estimates as EstimatesOf gives them; then entering
// is the cell that breaks the rule most (row 0 when none does, or there is no free cell) and
// least (with leastM) is how far it breaks it, negated (kept as it is on the maximum), so that
// Optimal and Improves read it as they read the least estimate: for an empty entering cell it is
// its estimate, for a saturated one its estimate with its sign turned.
struct BoundedPricing {
    using EstimatesType = Estimates;
    static void Price(const ProblemState& state, Estimates& estimates);
};

// The basis with its saturated cells (Solution::Saturated): completed as above; the cycle of the
// entering cell traced over the basic cells as in the ordinary problem, its theta and leaving
// cell by the bounded rule (leaving 1 and state.Flip for a flip); the shift as above.
struct BoundedBasis : RecordSteps {
    static void FirstPlan(ProblemState& state, FirstPlanMethod method);
    static void Complete(ProblemState& state, BasisCompletion& completion);
    static void CycleOf(ProblemState& state, Cycle& cycle);
    static void Shift(ProblemState& state, const Cycle& cycle);
};

}  // namespace transport
