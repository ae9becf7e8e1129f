// The hand of a run with limits on the console: the run's own hand (the screen's, or the one a
// front end chose) with every route's limit and every saturated cell drawn into the table before
// each table's steps (table/limits_drawing.h).
#pragma once

#include "console/console.h"
#include "solver/method_order.h"
#include "table/limits_drawing.h"

namespace transport {

class LimitsOnScreen final : public MethodHand {
public:
    LimitsOnScreen(Console& console, MethodHand& hand) : console_(console), hand_(hand) {}
    Go FirstPlan(ProblemState& state) override { return hand_.FirstPlan(state); }
    Go Table(ProblemState& state, const BasisCompletion& completion, const TableObjective& f) override {
        ShowLimits(state, console_);
        return hand_.Table(state, completion, f);
    }
    Go Estimated(ProblemState& state, const Estimates& estimates) override { return hand_.Estimated(state, estimates); }
    Go CycleFound(ProblemState& state, const Estimates& estimates, const Cycle& cycle) override {
        if (hand_.CycleFound(state, estimates, cycle) == Go::Stop) return Go::Stop;
        if (state.EnterSaturated) MarkBoundedCycle(state, console_, cycle);
        return Go::On;
    }
    Go Shifted(ProblemState& state, const Estimates& estimates, const Cycle& cycle) override {
        return hand_.Shifted(state, estimates, cycle);
    }
    void End(ProblemState& state, MethodEnd end, const Estimates& estimates) override {
        ShowLimits(state, console_);
        hand_.End(state, end, estimates);
    }

private:
    Console& console_;
    MethodHand& hand_;
};

}  // namespace transport
