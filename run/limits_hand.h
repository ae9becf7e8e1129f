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
    void FirstPlan(ProblemState& state) override { hand_.FirstPlan(state); }
    void Table(ProblemState& state, const BasisCompletion& completion, const TableObjective& f) override {
        ShowLimits(state, console_);
        hand_.Table(state, completion, f);
    }
    void Estimated(ProblemState& state, const Estimates& estimates) override { hand_.Estimated(state, estimates); }
    void CycleFound(ProblemState& state, const Estimates& estimates, const Cycle& cycle) override {
        hand_.CycleFound(state, estimates, cycle);
        if (state.EnterSaturated) MarkBoundedCycle(state, console_, cycle);
    }
    void Shifted(ProblemState& state, const Estimates& estimates, const Cycle& cycle) override {
        hand_.Shifted(state, estimates, cycle);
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
