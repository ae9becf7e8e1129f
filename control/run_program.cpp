/*
 * Plays the whole dialogue on the console: entry of the problem, balancing, the first plan, then
 * table after table until the estimates show an optimum. ProblemState carries the data between the
 * stages, and each stage expects the ones before it to have run. A run finishes through
 * Console::EndProgram with an exit code, and RunToExit gives that code to its caller as a return
 * value.
 */
#include "control/run_program.h"

#include <memory>

#include "console/cp866.h"
#include "table/cells.h"
#include "table/geometry.h"
#include "table/number_entry.h"
#include "table/output.h"
#include "table/plan_lines.h"
#include "table/table_layout.h"
#include "solver/balance.h"
#include "solver/basis.h"
#include "solver/cycle.h"
#include "solver/estimates.h"
#include "solver/first_plan_methods.h"
#include "solver/objective.h"
#include "solver/potentials.h"

namespace transport {

namespace {

// Waits for a key before ending, so the message can be read. Being noreturn, it lets callers go on
// without handling the failed case further.
[[noreturn]] void EndWithMessage(Console& console, const std::string& message, int code) {
    ShowEndingMessage(console, message);
    ReadEndingKey(console);
    console.EndProgram(code);
}

// The optimal end: the message, the free cells' estimates blanked, the ruling mended, a key.
void EndAtOptimum(ProblemState& state, Console& console, const PlanLinesBefore* before) {
    static const std::string optimal = Cp866("Решение оптимально");
    ShowEndingMessage(console, optimal);
    const int na = RowCount(state);
    const int nb = ColumnCount(state);
    // The estimates were written over the plan lines of the free cells, so those are blanked first
    // and MendPlanLines repairs the ruling afterwards.
    for (int i = 1; i <= na; ++i)
        for (int j = 1; j <= nb; ++j)
            if (IsFree(state, i, j)) BlankPlanLine(console, i, j);
    MendPlanLines(state, console, before);
    ReadEndingKey(console);
}

}  // namespace

// The quantities come before the costs, and the status row is reused for each prompt in turn.
void EnterProblem(ProblemState& state, Console& console) {
    DrawTable(state, console);

    WriteAt(console, TitleColumn, StatusRow, Cp866("Введите количество продукции:"), PromptColour);
    EnterVector(console, state.A, state.Na, 'A');
    EnterVector(console, state.B, state.Nb, 'B');

    console.SetTextColour(PromptColour);
    console.MoveCursor(TitleColumn, StatusRow);
    // The earlier prompt has 29 characters and the new one 27, so without clearing its last two
    // would stay on the screen.
    console.ClearLineEnd();
    console.WriteText(Cp866("Введите стоимость перевозки"));
    console.IoCheck();
    EnterCosts(state, console);

    console.MoveCursor(TitleColumn, StatusRow);
    console.ClearLineEnd();
    console.SetTextColour(TitleColour);
    console.WriteText(Cp866("Таблица N1"));
    console.IoCheck();
}

// Ends in a pause, so whatever the caller does next happens after the user has seen the plan, F
// and the potentials.
void ShowTable(ProblemState& state, Console& console) {
    ShowPlan(state, console);
    ComputeObjective(state, console);
    ShowPotentials(state, console);
    WaitForKey(console);
}

void IterateToOptimum(ProblemState& state, Console& console) {
    // Made only when kept: an optional of this size is cleared whole, 4 KB, where it is declared.
    std::unique_ptr<PlanLinesBefore> before;
    for (;;) {
        // Drops what was kept for the previous table, so MendPlanLines cannot be given outdated
        // lines.
        before.reset();
        const int32_t least = FindEnteringCell(state, console, state.EnterRow, state.EnterCol, &before);
        // A least estimate of 0 or more ends the search; with -3 the cell left in EnterRow and
        // EnterCol starts a cycle.
        if (least >= 0) {
            EndAtOptimum(state, console, before.get());
            return;
        }
        if (!ShiftAlongCycle(state, console))
            EndWithMessage(console, Cp866("Цикл не найден"), ExitNoCycle);
        WaitForKey(console);
        // The signs stay until the key is pressed; they must be gone and the lines mended before
        // ShowTable draws the new plan.
        EraseSigns(state, console);
        MendPlanLines(state, console, before.get());

        // Raised before ShowTable, whose pause already belongs to the new table; the screen
        // headings in solve_run.cpp read this number.
        ++state.TableNo;
        console.MoveCursor(TitleColumn, StatusRow);
        static const std::string title = Cp866("Таблица N");
        console.WriteText(title);
        console.WriteInteger(state.TableNo);
        console.IoCheck();
        ShowTable(state, console);
    }
}

// Has to run before BalanceProblem, while Na and Nb still count the typed suppliers and consumers.
// The totals are reset first, so a second call does not add to them.
void FormSums(ProblemState& state) {
    state.SumA = 0;
    state.SumB = 0;
    for (int i = 1; i <= state.Na; ++i) state.SumA += state.A[i];
    for (int j = 1; j <= state.Nb; ++j) state.SumB += state.B[j];
}

void RunProgram(ProblemState& state, Console& console, const RunOptions& options) {
    StartRun(state, console);
    AskCounts(state, console);
    EnterProblem(state, console);
    // Called before the sums and the balancing, so the listener sees the problem without any added
    // row or column.
    if (options.entered) options.entered(state);

    FormSums(state);
    BalanceProblem(state, console);
    BuildFirstPlan(state, options.start);

    ShowTable(state, console);
    IterateToOptimum(state, console);
    console.EndProgram(ExitNormal);
}

int RunToExit(ProblemState& state, Console& console, std::string* report, const RunOptions& options) {
    return RunUntilExit([&] { RunProgram(state, console, options); }, report);
}

}  // namespace transport
