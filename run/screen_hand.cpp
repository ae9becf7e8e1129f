/*
 * Draws each step of the method into the console's table, tells the observer and waits for a key
 * where the run pauses. Estimated fills before_ with the plan lines it is about to overwrite, and
 * ShiftDrawn and End pass them on to the drawing afterwards, so for each table it has to come
 * before them.
 */
#include "run/screen_hand.h"

#include "model/program_exit.h"
#include "table/cells.h"
#include "table/method_drawing.h"
#include "table/output.h"
#include "table/screen_texts.h"

namespace transport {

void ScreenHand::TablePlan(ProblemState& state, const BasisCompletion& completion) {
    // The title of table 1 was already written by EnterProblem.
    if (state.TableNo > 1) ShowTableTitle(console_, state.TableNo);
    ShowPlanOfTable(state, console_, completion);
}

void ScreenHand::TableRest(ProblemState& state, const BasisCompletion& completion, const TableObjective& f) {
    // F with its multiple of M where the run has prohibited routes (or limits, whose saturated
    // cells only the value counts): its whole part is the cost.
    int64_t cost = 0;
    // For a value of 2M + 150 the screen receives both parts, while cost, and so the observer's
    // objective, is 150 alone.
    if (variants_.prohibited) {
        const MNumber value = f.Value();
        cost = value.n;
        ShowObjective(console_, state.TableNo, value);
    } else {
        cost = f.Cost();
        ShowObjective(console_, state.TableNo, cost);
    }
    ShowPotentials(state, console_);
    if (observer_)
        observer_({.step = RunStep::TableShown, .state = state, .completion = &completion, .objective = cost});
    WaitForKey(console_);
}

void ScreenHand::Estimated(ProblemState& state, const Estimates& estimates) {
    // Dropped first, so that lines kept for the previous table are not drawn into this one. It
    // stays null when nothing is kept.
    before_.reset();
    ShowEstimates(state, console_, estimates, &before_);
    if (observer_) observer_({.step = RunStep::EstimatesShown, .state = state, .estimates = &estimates});
}

// Neither pauses nor tells the observer: ShiftPause does both, which lets a wrapping hand such as
// LimitsOnScreen add its marks first.
void ScreenHand::CycleFound(ProblemState&, const Estimates&, const Cycle& cycle) { MarkCycle(console_, cycle); }

void ScreenHand::ShiftPause(ProblemState& state, const Estimates& estimates, const Cycle& cycle) {
    if (observer_)
        observer_({.step = RunStep::CycleShown, .state = state, .estimates = &estimates, .cycle = &cycle});
    WaitForKey(console_);
}

// Called after the pause of ShiftPause, so the cycle's signs stay visible until the key.
void ScreenHand::ShiftDrawn(ProblemState& state) {
    EraseSigns(state, console_);
    MendPlanLines(state, console_, before_.get());
}

void ScreenHand::End(ProblemState& state, MethodEnd end, const Estimates& estimates) {
    RunStep step = RunStep::Optimal;
    switch (end) {
    case MethodEnd::Optimal: ShowOptimum(state, console_, before_.get()); break;
    case MethodEnd::NoAdmissiblePlan:
        ShowNoAdmissiblePlan(state, console_, before_.get());
        step = RunStep::NoAdmissiblePlan;
        break;
    case MethodEnd::NoCycle:
        ShowEndingMessage(console_, ScreenText<texts::Id::NoCycle>());
        step = RunStep::NoCycle;
        break;
    }
    if (observer_) observer_({.step = step, .state = state, .estimates = &estimates});
    ReadEndingKey(console_);
}

int ExitCodeOf(MethodEnd end) {
    switch (end) {
    case MethodEnd::Optimal: return ExitNormal;
    case MethodEnd::NoAdmissiblePlan: return ExitNoAdmissiblePlan;
    case MethodEnd::NoCycle: return ExitNoCycle;
    }
    // Reached only by a value other than the ends named above, since each of those returns.
    return ExitNormal;
}

}  // namespace transport
