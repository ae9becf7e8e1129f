#include "run/screen_hand.h"

#include "model/program_exit.h"
#include "table/cells.h"
#include "table/geometry.h"
#include "table/method_drawing.h"
#include "table/output.h"
#include "table/screen_texts.h"

namespace transport {

void ScreenHand::TablePlan(ProblemState& state, const BasisCompletion& completion) {
    if (state.TableNo > 1) ShowTableTitle(console_, state.TableNo);
    ShowPlanOfTable(state, console_, completion);
    // The last table's estimates are gone with its plan lines, and its potentials are about to
    // be replaced (a practice asks for them first).
    for (const WholeValueKind kind : {WholeValueKind::Estimate, WholeValueKind::Alfa, WholeValueKind::Betta, WholeValueKind::Cost})
        notes_.ClearKind(kind);
    DrawNotes(state);
}

void ScreenHand::TableRest(ProblemState& state, const BasisCompletion& completion, const TableObjective& f) {
    // F with its multiple of M where the run has prohibited routes (or limits, whose saturated
    // cells only the value counts): its whole part is the cost.
    int64_t cost = 0;
    // The objective lines take back the rows they yielded before they get the new line.
    if (notes_.Yields()) notes_.Lift(console_);
    if (variants_.prohibited) {
        const MNumber value = f.Value();
        cost = value.n;
        ShowObjective(console_, state.TableNo, value, notes_);
    } else {
        cost = f.Cost();
        ShowObjective(console_, state.TableNo, cost, notes_);
    }
    ShowPotentials(state, console_, notes_);
    DrawNotes(state);
    if (observer_)
        observer_({.step = RunStep::TableShown, .state = state, .completion = &completion, .objective = cost});
    Pause(false);
}

void ScreenHand::DrawEstimates(ProblemState& state, const Estimates& estimates) {
    ShowEstimates(state, console_, estimates, notes_);
    DrawNotes(state);
    if (observer_) observer_({.step = RunStep::EstimatesShown, .state = state, .estimates = &estimates});
}

void ScreenHand::DrawCycle(ProblemState& state, const Cycle& cycle) {
    MarkCycle(console_, cycle);
    // A four-digit cost loses its last digit to the sign over it while the cycle is shown.
    for (int place = 1; place <= cycle.length; ++place) {
        const TableCell cell = cycle.cell.InlineAt(place);
        if (IsProhibited(state, cell.row, cell.column) || state.Cost[cell.row][cell.column] < LeastCostUnderSign) continue;
        notes_.Set(WholeValueKind::Cost, cell.row, cell.column,
                   WholeValueText(CellValueName(cell.row, cell.column, 'c'), std::to_string(state.Cost[cell.row][cell.column])),
                   CostColour);
    }
    DrawNotes(state);
}

void ScreenHand::ShiftPause(ProblemState& state, const Estimates& estimates, const Cycle& cycle) {
    if (observer_)
        observer_({.step = RunStep::CycleShown, .state = state, .estimates = &estimates, .cycle = &cycle});
    Pause(false);
}

void ScreenHand::ShiftDrawn(ProblemState& state) {
    EraseSigns(state, console_);
    notes_.ClearKind(WholeValueKind::Cost);
}

void ScreenHand::End(ProblemState& state, MethodEnd end, const Estimates& estimates) {
    RunStep step = RunStep::Optimal;
    switch (end) {
    case MethodEnd::Optimal:
        ShowOptimum(state, console_);
        notes_.ClearKind(WholeValueKind::Estimate);
        break;
    case MethodEnd::NoAdmissiblePlan:
        ShowNoAdmissiblePlan(state, console_);
        notes_.ClearKind(WholeValueKind::Estimate);
        step = RunStep::NoAdmissiblePlan;
        break;
    case MethodEnd::NoCycle:
        ShowEndingMessage(console_, ScreenText<texts::Id::NoCycle>());
        step = RunStep::NoCycle;
        break;
    case MethodEnd::Stopped: return;  // not an end of the method: the order does not hand it over
    }
    DrawNotes(state);
    if (observer_) observer_({.step = step, .state = state, .estimates = &estimates});
    Pause(true);
}

void ScreenHand::Pause(bool ending) {
    std::function<void()> turn;
    if (notes_.Parts() > 1) turn = [this] { notes_.Turn(console_); };
    if (ending) ReadEndingKey(console_, turn);
    else WaitForKey(console_, turn);
}

int ExitCodeOf(MethodEnd end) {
    switch (end) {
    case MethodEnd::Optimal: return ExitNormal;
    case MethodEnd::NoAdmissiblePlan: return ExitNoAdmissiblePlan;
    case MethodEnd::NoCycle: return ExitNoCycle;
    case MethodEnd::Stopped: return ExitInputEnded;
    }
    return ExitNormal;
}

}  // namespace transport
