#include "run/run_program.h"

#include <memory>

#include "run/method_steps.h"
#include "solver/first_plan_methods.h"
#include "solver/objective.h"
#include "table/cells.h"
#include "table/geometry.h"
#include "table/method_drawing.h"
#include "table/number_entry.h"
#include "table/output.h"
#include "table/plan_lines.h"
#include "table/table_layout.h"
#include "table/texts.h"

namespace transport {

void EnterProblem(ProblemState& state, Console& console) {
    DrawTable(state, console);

    WriteAt(console, TitleColumn, StatusRow, texts::EnterAmounts(), PromptColour);
    EnterVector(console, state.A, state.Na, 'A');
    EnterVector(console, state.B, state.Nb, 'B');

    console.SetTextColour(PromptColour);
    console.MoveCursor(TitleColumn, StatusRow);
    console.ClearLineEnd();
    console.WriteText(texts::EnterCosts());
    console.IoCheck();
    EnterCosts(state, console);

    console.MoveCursor(TitleColumn, StatusRow);
    console.ClearLineEnd();
    console.SetTextColour(TitleColour);
    console.WriteText(texts::FirstTableTitle());
    console.IoCheck();
}

int64_t ShowTable(ProblemState& state, Console& console, const StepObserver& observer) {
    const BasisCompletion completion = ShowPlan(state, console);
    const int64_t f = ComputeObjective(state, console);
    ShowPotentials(state, console);
    if (observer) observer({.step = RunStep::TableShown, .state = state, .completion = &completion, .objective = f});
    WaitForKey(console);
    return f;
}

void IterateToOptimum(ProblemState& state, Console& console, const StepObserver& observer) {
    // Made only when kept: an optional of this size is cleared whole, 4 KB, where it is declared.
    std::unique_ptr<PlanLinesBefore> before;
    for (;;) {
        // Compute, draw, tell, wait: the estimates and the entering cell, then its cycle.
        before.reset();
        const Estimates estimates = FindEnteringCell(state, console, &before);
        if (observer) observer({.step = RunStep::EstimatesShown, .state = state, .estimates = &estimates});
        if (estimates.Optimal() && state.Prohibited && UsesProhibitedRoute(state)) {
            ShowNoAdmissiblePlan(state, console, before.get());
            if (observer) observer({.step = RunStep::NoAdmissiblePlan, .state = state, .estimates = &estimates});
            ReadEndingKey(console);
            console.EndProgram(ExitNoAdmissiblePlan);
        }
        if (estimates.Optimal()) {
            ShowOptimum(state, console, before.get());
            if (observer) observer({.step = RunStep::Optimal, .state = state, .estimates = &estimates});
            ReadEndingKey(console);
            return;
        }
        const Cycle cycle = ShiftAlongCycle(state, console);
        if (!cycle.found) {
            ShowEndingMessage(console, texts::NoCycle());
            if (observer) observer({.step = RunStep::NoCycle, .state = state, .estimates = &estimates});
            ReadEndingKey(console);
            console.EndProgram(ExitNoCycle);
        }
        if (observer) observer({.step = RunStep::CycleShown, .state = state, .estimates = &estimates, .cycle = &cycle});
        WaitForKey(console);
        EraseSigns(state, console);
        MendPlanLines(state, console, before.get());

        // The next table: its title, then its plan, F and potentials.
        ++state.TableNo;
        ShowTableTitle(console, state.TableNo);
        ShowTable(state, console, observer);
    }
}

void FormSums(ProblemState& state) {
    state.SumA = 0;
    state.SumB = 0;
    for (int i = 1; i <= state.Na; ++i) state.SumA += state.A[i];
    for (int j = 1; j <= state.Nb; ++j) state.SumB += state.B[j];
}

void RunProgram(ProblemState& state, Console& console, const RunOptions& options) {
    StartRun(state, console);
    state.Maximum = options.maximum;
    state.Prohibited = options.prohibited;
    AskCounts(state, console);
    EnterProblem(state, console);
    if (options.entered) options.entered(state);
    Tell(options.step, {RunStep::EntryDone, state});

    FormSums(state);
    BalanceProblem(state, console, options.step);
    if (options.practice != nullptr && options.practise != nullptr) {
        options.practise(state, console, options, *options.practice);
        console.EndProgram(ExitNormal);
    }
    BuildFirstPlan(state, options.start);

    ShowTable(state, console, options.step);
    IterateToOptimum(state, console, options.step);
    console.EndProgram(ExitNormal);
}

int RunToExit(ProblemState& state, Console& console, std::string* report, const RunOptions& options) {
    return RunUntilExit([&] { RunProgram(state, console, options); }, report);
}

}  // namespace transport
