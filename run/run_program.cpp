/*
 * Carries one problem from the typed counts to the method's exit code, with every stage working on
 * the same ProblemState and Console. The entry fills the state, the sums are formed from it, and
 * the preparation may then enlarge it or stop the run. What remains goes to the method, whose
 * results pass through a chain of hands that draw them and wait for keys.
 */
#include "run/run_program.h"

#include <memory>

#include "model/program_exit.h"
#include "run/limits_hand.h"
#include "run/method_steps.h"
#include "run/screen_hand.h"
#include "table/cells.h"
#include "table/entry/number_entry.h"
#include "table/geometry.h"
#include "table/output.h"
#include "table/screen_texts.h"
#include "table/table_layout.h"

namespace transport {

void EnterProblem(ProblemState& state, Console& console) {
    DrawTable(state, console);

    WriteAt(console, TitleColumn, StatusRow, ScreenText<texts::Id::EnterAmounts>(), PromptColour);
    EnterVector(console, state.A, state.Na, 'A');
    EnterVector(console, state.B, state.Nb, 'B');

    console.SetTextColour(PromptColour);
    console.MoveCursor(TitleColumn, StatusRow);
    console.ClearLineEnd();
    console.WriteText(ScreenText<texts::Id::EnterCosts>());
    console.IoCheck();
    EnterCosts(state, console);
    if (state.Limited) EnterLimits(state, console);

    // The title takes the prompt's place on the status row, so the rest of the prompt is cleared
    // first. Number 1 is fixed here because ScreenHand::TablePlan writes a title only when TableNo
    // is above 1.
    console.MoveCursor(TitleColumn, StatusRow);
    console.ClearLineEnd();
    console.SetTextColour(TitleColour);
    console.WriteText(ScreenTextWith<texts::Id::TableTitle, 1>());
    console.IoCheck();
}

MethodEnd SolveOnScreen(ProblemState& state, Console& console, const Variants& variants, const StepObserver& observer) {
    ScreenHand screen(console, variants, observer);
    return RunMethodWith<LeastEstimatePricing, PlanBasis, ScreenHand>(state, variants, screen);
}

void FormSums(ProblemState& state) {
    state.SumA = 0;
    state.SumB = 0;
    for (int i = 1; i <= state.Na; ++i) state.SumA += state.A[i];
    for (int j = 1; j <= state.Nb; ++j) state.SumB += state.B[j];
}

int RunProgram(ProblemState& state, Console& console, const RunOptions& options) {
    StartRun(state, console);
    // Must precede EnterProblem, which reads state.Limited to decide whether limits are asked for.
    options.variants.PutInto(state);
    AskCounts(state, console);
    EnterProblem(state, console);
    if (options.entered) options.entered(state);
    Tell(options.step, {RunStep::EntryDone, state});

    FormSums(state);
    // Balanced, in M with limits, and the artificial row and column, each shown as it is made.
    PreparationOnScreen shown(console, options.step);
    const Prepared prepared = Prepare(state, options.variants, shown);
    if (prepared.stopped) return ExitUsage;  // the artificial table refused: larger than the console's
    // From here on the variants are those the preparation returned, not the ones in options.
    const Variants& variants = prepared.variants;
    ScreenHand screen(console, variants, options.step);
    // Declared after screen, so a chosen hand that forwards to it is destroyed first.
    const std::unique_ptr<MethodHand> chosen = options.hand ? options.hand(state, console, variants, screen) : nullptr;
    MethodHand& hand = chosen ? *chosen : static_cast<MethodHand&>(screen);
    // Wraps whichever hand was picked, so limits are drawn for a chosen hand too; it is passed to
    // the method only when state.Limited is set.
    LimitsOnScreen limits(console, hand);
    return ExitCodeOf(RunMethod(state, variants, state.Limited ? static_cast<MethodHand&>(limits) : hand));
}

int RunToExit(ProblemState& state, Console& console, std::string* report, const RunOptions& options) {
    return RunUntilExit([&] { return RunProgram(state, console, options); }, report);
}

}  // namespace transport
