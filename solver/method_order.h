// The method of potentials in its one order, from the balanced problem to its end: the first
// plan by the variants' method; then table after table its basis completed with its potentials
// and F, the estimates of the free cells, and, while one improves the plan, the cycle of the
// entering cell and the shift along it. Each step's result is handed to a hand, which draws
// it, asks the student for it, checks it or passes it over; the order itself draws nothing and
// keeps nothing but the state.
//
// Which cell enters and how the basis is held are the order's policies, objects handed to
// RunTables and RunMethodOf: the console's record priced by the estimates of every free cell
// with its basis in the plan (or the bounded form of solver/bounded.h), a problem of any size
// priced by block search with its basis a spanning tree (solver/large/spanning_tree.h), in the
// same order. The first plan is the basis policy's too: the bounded form's respects the limits.
#pragma once

#include <cstdint>

#include "model/problem_state.h"
#include "solver/cycle.h"
#include "solver/estimates.h"
#include "solver/first_plan/first_plan_methods.h"
#include "solver/hand_answer.h"
#include "solver/objective.h"
#include "solver/potentials.h"
#include "solver/record_steps.h"
#include "solver/variants.h"

namespace transport {

// How the method ends.
enum class MethodEnd {
    Optimal,           // no estimate improves the plan
    NoAdmissiblePlan,  // optimal, but the plan ships on a prohibited route
    NoCycle,           // the entering cell closes no cycle
    Stopped,           // the hand stopped the order before its end
};

// Whom the order hands each step's result, in this order: FirstPlan once; then for every table
// Table and Estimated; then either End, or CycleFound and Shifted (and the next table). The
// state is the run's, with the step's values in it (Plan, alfa, betta, EnterRow and EnterCol,
// TableNo); the results hold only during the call. Each step but the end answers Go: at
// Go::Stop the order returns MethodEnd::Stopped at once, End not called.
class MethodHand {
public:
    virtual ~MethodHand() = default;
    // The first plan in Plan (its basis not yet completed), TableNo 1.
    virtual Go FirstPlan(ProblemState& state) = 0;
    // The table's basis completed (the zero cells added in completion), its potentials and F.
    virtual Go Table(ProblemState& state, const BasisCompletion& completion, const TableObjective& f) = 0;
    // The estimates of the free cells; the entering cell in EnterRow and EnterCol when one improves.
    virtual Go Estimated(ProblemState& state, const Estimates& estimates) = 0;
    // The cycle of the entering cell, the plan not yet shifted.
    virtual Go CycleFound(ProblemState& state, const Estimates& estimates, const Cycle& cycle) = 0;
    // The plan shifted along the cycle by theta; TableNo still the table's own.
    virtual Go Shifted(ProblemState& state, const Estimates& estimates, const Cycle& cycle) = 0;
    // The end, with the last table's estimates; the order returns end after it.
    virtual void End(ProblemState& state, MethodEnd end, const Estimates& estimates) = 0;
};

// The hand that does nothing: the order alone, as values.
class SilentHand final : public MethodHand {
public:
    Go FirstPlan(ProblemState&) override { return Go::On; }
    Go Table(ProblemState&, const BasisCompletion&, const TableObjective&) override { return Go::On; }
    Go Estimated(ProblemState&, const Estimates&) override { return Go::On; }
    Go CycleFound(ProblemState&, const Estimates&, const Cycle&) override { return Go::On; }
    Go Shifted(ProblemState&, const Estimates&, const Cycle&) override { return Go::On; }
    void End(ProblemState&, MethodEnd, const Estimates&) override {}
};

// The entering cell as the program has always chosen it: the estimates of every free cell, the
// first (row by row) with the least one (the largest on the maximum).
struct LeastEstimatePricing {
    using EstimatesType = Estimates;
    static void Price(const ProblemState& state, Estimates& estimates) { EstimatesOf(state, estimates); }
};

// The basis held in the plan itself: a basic cell holds its amount (0 included), a free cell
// FreeCell; the first plan by the variants' method, completed with its potentials by
// CompleteBasis, its cycles traced over the plan.
struct PlanBasis : RecordSteps {
    static void FirstPlan(ProblemState& state, FirstPlanMethod method) { BuildFirstPlan(state, method); }
    static void Complete(ProblemState& state, BasisCompletion& completion) { CompleteBasis(state, completion); }
    static void CycleOf(ProblemState& state, Cycle& cycle) { FindCycle(state, cycle); }
    static void Shift(ProblemState& state, const Cycle& cycle) { ShiftPlan(state, cycle); }
};

// The order itself, from the plan in state (the first plan, or any plan of the balanced
// problem) to the end: its tables, from the completion of the plan's basis on. The policies are
// objects, as a pivot rule is an object of the one simplex: the basis holds the run's record
// (Complete, CycleOf, Shift, Enter, Objective, ShipsProhibited, NextTable; its step
// results Basis::Completion and Basis::CycleType) and the pricing chooses the entering cell into
// its Pricing::EstimatesType (Price; entering.row 0 and Optimal() when none improves). A policy
// without state of its own (the console's) is an empty object whose functions are static.
template <typename Pricing, typename Basis, typename Hand, typename State>
MethodEnd RunTables(State& state, const Variants& variants, Hand& hand, Pricing& pricing, Basis& basis) {
    // The steps' results, made once a run and written again for every table.
    typename Basis::Completion completion;
    typename Pricing::EstimatesType estimates;
    typename Basis::CycleType cycle;
    for (;;) {
        basis.Complete(state, completion);
        if (hand.Table(state, completion, basis.Objective(state, variants.prohibited)) == Go::Stop)
            return MethodEnd::Stopped;

        pricing.Price(state, estimates);
        basis.Enter(state, estimates);
        if (hand.Estimated(state, estimates) == Go::Stop) return MethodEnd::Stopped;
        if (estimates.Optimal()) {
            const MethodEnd end =
                variants.prohibited && basis.ShipsProhibited(state) ? MethodEnd::NoAdmissiblePlan : MethodEnd::Optimal;
            hand.End(state, end, estimates);
            return end;
        }
        basis.CycleOf(state, cycle);
        if (!cycle.found) {
            hand.End(state, MethodEnd::NoCycle, estimates);
            return MethodEnd::NoCycle;
        }
        if (hand.CycleFound(state, estimates, cycle) == Go::Stop) return MethodEnd::Stopped;
        basis.Shift(state, cycle);
        if (hand.Shifted(state, estimates, cycle) == Go::Stop) return MethodEnd::Stopped;
        basis.NextTable(state);
    }
}

// The whole order: from the balanced problem in state (TableNo 1), its first plan by
// variants.start, to the end.
template <typename Pricing, typename Basis, typename Hand, typename State>
MethodEnd RunMethodOf(State& state, const Variants& variants, Hand& hand, Pricing& pricing, Basis& basis) {
    basis.FirstPlan(state, variants.start);
    if (hand.FirstPlan(state) == Go::Stop) return MethodEnd::Stopped;
    return RunTables(state, variants, hand, pricing, basis);
}

// The order with the policies of the console's record, as types.
template <typename Pricing, typename Basis, typename Hand = MethodHand>
MethodEnd RunTablesWith(ProblemState& state, const Variants& variants, Hand& hand) {
    Pricing pricing;
    Basis basis;
    return RunTables(state, variants, hand, pricing, basis);
}

template <typename Pricing, typename Basis, typename Hand = MethodHand>
MethodEnd RunMethodWith(ProblemState& state, const Variants& variants, Hand& hand) {
    Pricing pricing;
    Basis basis;
    return RunMethodOf(state, variants, hand, pricing, basis);
}

// The hand that does nothing with the steps of any basis: the order alone, as values.
struct QuietHand {
    template <typename... Step>
    Go FirstPlan(Step&&...) { return Go::On; }
    template <typename... Step>
    Go Table(Step&&...) { return Go::On; }
    template <typename... Step>
    Go Estimated(Step&&...) { return Go::On; }
    template <typename... Step>
    Go CycleFound(Step&&...) { return Go::On; }
    template <typename... Step>
    Go Shifted(Step&&...) { return Go::On; }
    template <typename... Step>
    void End(Step&&...) {}
};

// The order with the program's policies: a problem with limits (variants.limits) by the bounded
// form (solver/bounded.h), in the arithmetic of M, which its artificial row and column may need.
// (Given a hand of a final class as Hand, the order calls it directly: the program's screen run
// does, see SolveOnScreen.)
MethodEnd RunMethod(ProblemState& state, const Variants& variants, MethodHand& hand);

}  // namespace transport
