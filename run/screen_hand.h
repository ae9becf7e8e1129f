// The screen hand: the method's steps as the program shows them on the console. Each result the
// order hands over is drawn into the table (table/), the observer is told of it, and the run
// pauses where the program pauses: the table's first pause after its plan, F and potentials, the
// second after its cycle, and the end's key.
//
// Its calls are also split into the parts a hand that goes before it draws between: TablePlan
// and TableRest make Table, ShiftPause and ShiftDrawn make Shifted.
#pragma once

#include "console/console.h"
#include "model/problem_state.h"
#include "run/run_step.h"
#include "solver/method_order.h"
#include "table/whole_values.h"

namespace transport {

class ScreenHand final : public MethodHand {
public:
    ScreenHand(Console& console, const Variants& variants, const StepObserver& observer = NoObserver)
        : console_(console), variants_(variants), observer_(observer) {}

    // It always goes on: a run on the console is only cut short from outside (the console
    // interrupts it, see RunInterrupted).
    Go FirstPlan(ProblemState&) override { return Go::On; }
    Go Table(ProblemState& state, const BasisCompletion& completion, const TableObjective& f) override {
        TablePlan(state, completion);
        TableRest(state, completion, f);
        return Go::On;
    }
    Go Estimated(ProblemState& state, const Estimates& estimates) override {
        DrawEstimates(state, estimates);
        return Go::On;
    }
    Go CycleFound(ProblemState& state, const Estimates&, const Cycle& cycle) override {
        DrawCycle(state, cycle);
        return Go::On;
    }
    Go Shifted(ProblemState& state, const Estimates& estimates, const Cycle& cycle) override {
        ShiftPause(state, estimates, cycle);
        ShiftDrawn(state);
        return Go::On;
    }
    // The end's screen, the observer told, the last key.
    void End(ProblemState& state, MethodEnd end, const Estimates& estimates) override;

    // The table's title (from the second table on) and its plan.
    void TablePlan(ProblemState& state, const BasisCompletion& completion);
    // Its objective line and potentials, the observer told, the first pause.
    void TableRest(ProblemState& state, const BasisCompletion& completion, const TableObjective& f);
    // The observer told of the cycle, the second pause.
    void ShiftPause(ProblemState& state, const Estimates& estimates, const Cycle& cycle);
    // The cycle's signs erased, the shifted plan not yet shown.
    void ShiftDrawn(ProblemState& state);

    // The values listed whole beside the table (table/whole_values.h).
    const WholeValues& Notes() const { return notes_; }

private:
    // The steps' drawing, apart from their answers: a run given the hand's type sees that it
    // always goes on.
    void DrawEstimates(ProblemState& state, const Estimates& estimates);
    void DrawCycle(ProblemState& state, const Cycle& cycle);

    Console& console_;
    const Variants variants_;
    const StepObserver& observer_;  // outlives the hand: the run's, or NoObserver
    // The values that do not stand whole in their places, listed beside the table.
    WholeValues notes_;
    void DrawNotes(const ProblemState& state) { notes_.Draw(console_, state.Na, state.Nb, state.TableNo); }
    // A pause (the end's last key when ending): PgDn turns the list while it has parts.
    void Pause(bool ending);
};

// The exit code of an end: 0 for the optimum; a run its hand stopped ends as one whose input
// ended.
int ExitCodeOf(MethodEnd end);

}  // namespace transport
