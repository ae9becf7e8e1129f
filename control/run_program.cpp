#include "control/run_program.h"

#include <optional>

#include "console/cp866.h"
#include "table/number_entry.h"
#include "table/output.h"
#include "table/table_layout.h"
#include "solver/balance.h"
#include "solver/cycle.h"
#include "solver/estimates.h"
#include "solver/initial_plan.h"
#include "solver/objective.h"
#include "solver/potentials.h"

namespace transport {

namespace {

// Which cells were free when the estimates were written into the table.
using FreeMask = OneBased<OneBased<bool, MaxDim>, MaxDim>;

FreeMask FreeCells(const ProblemState& state) {
    FreeMask mask;
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j) mask[i][j] = state.Plan[i][j] == FreeCell;
    return mask;
}

// Whether the estimate text "(d)" of some free cell is wider than the cell's seven columns:
// d of six characters or more.
bool AnyWideEstimate(const ProblemState& state) {
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j) {
            if (state.Plan[i][j] != FreeCell) continue;
            const int32_t d = state.Cost[i][j] - state.alfa[i] - state.betta[j];
            if (d >= 100000 || d <= -10000) return true;
        }
    return false;
}

// The plan lines as they stand before the estimates are written, kept only when some
// estimate will run over its cell.
struct PlanLinesBefore {
    ScreenCells cells;
    FreeMask freeCells;
};

// An estimate wider than its cell runs on over the bar to its right and beyond. Once the
// estimates have served, every cell of the plan lines outside the free cells' interiors is
// put back as it stood before the estimates were written, so the ruling stays intact. From
// column 10 on a plan line is the interior of cell j (8j+2..8j+8) and its right bar (8j+9),
// cell after cell, then the potential column and the rest of the row.
void MendPlanLines(const ProblemState& state, Console& console, const std::optional<PlanLinesBefore>& kept) {
    if (!kept) return;
    const ScreenCells& before = kept->cells;
    const FreeMask& freeCells = kept->freeCells;
    auto restore = [&](int first, int last, int row) {
        for (int column = first; column <= last; ++column)
            console.RestoreCell(column, row, before[static_cast<size_t>(Console::Index(column, row))]);
    };
    for (int i = 1; i <= state.Na; ++i) {
        const int row = 3 * i + 4;
        for (int j = 1; j <= state.Nb; ++j) {
            if (!freeCells[i][j]) restore(8 * j + 2, 8 * j + 8, row);
            restore(8 * j + 9, 8 * j + 9, row);
        }
        restore(8 * state.Nb + 10, ScreenColumns, row);
    }
}

// The cycle signs are erased in every cell; a four-digit cost, whose last digit the signs
// covered, is shown whole again.
void EraseSigns(ProblemState& state, Console& console) {
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j) WriteAt(console, 8 * j + 6, 3 * i + 3, "   ", 14);
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j)
            if (state.Cost[i][j] >= 1000) WriteNumberAt(console, 8 * j + 3, 3 * i + 3, 1, state.Cost[i][j], 11);
    console.SetTextColour(14);
}

[[noreturn]] void EndWithMessage(Console& console, const std::string& message, int code) {
    WriteAt(console, 40, 1, message, 12);
    WriteAt(console, 60, 1, "(any key)", 6);
    console.MoveCursor(40, 1);
    console.ReadKeyCode();
    console.EndProgram(code);
}

}  // namespace

void EnterProblem(ProblemState& state, Console& console) {
    DrawTable(state, console);

    WriteAt(console, 1, 1, Cp866("Введите количество продукции:"), 3);
    EnterVector(console, state.A, state.Na, 'A');
    EnterVector(console, state.B, state.Nb, 'B');

    console.SetTextColour(3);
    console.MoveCursor(1, 1);
    console.ClearLineEnd();
    console.WriteText(Cp866("Введите стоимость перевозки"));
    console.IoCheck();
    for (int i = 1; i <= state.Na; ++i) {
        for (int j = 1; j <= state.Nb; ++j) {
            console.SetTextColour(3);
            console.MoveCursor(29, 1);
            console.ClearLineEnd();
            console.WriteChar('A');
            console.WriteInteger(i);
            console.WriteText(" - B");
            console.WriteInteger(j);
            console.WriteText("  ");
            console.IoCheck();
            ReadNumberField(console, state.Cost[i][j], 5);
            WriteNumberAt(console, 8 * j + 3, 3 * i + 3, 1, state.Cost[i][j], 11);
        }
    }
    console.MoveCursor(1, 1);
    console.ClearLineEnd();
    console.SetTextColour(14);
    console.WriteText(Cp866("Таблица N1"));
    console.IoCheck();
}

void ShowPotentials(ProblemState& state, Console& console) {
    for (int i = 1; i <= state.Na; ++i) WriteNumberAt(console, state.AlfaColumn + 1, 3 * i + 3, 3, state.alfa[i], 11);
    for (int j = 1; j <= state.Nb; ++j) WriteNumberAt(console, 8 * j + 3, state.BettaRow, 6, state.betta[j], 11);
}

void ShowTable(ProblemState& state, Console& console) {
    ShowPlan(state, console);
    ComputeObjective(state, console);
    ShowPotentials(state, console);
    WaitForKey(console);
}

void IterateToOptimum(ProblemState& state, Console& console) {
    for (;;) {
        std::optional<PlanLinesBefore> before;
        if (AnyWideEstimate(state)) before = PlanLinesBefore{console.Cells(), FreeCells(state)};
        const int32_t least = FindEnteringCell(state, console, state.EnterRow, state.EnterCol);
        if (least >= 0) {
            static const std::string optimal = Cp866("Решение оптимально");
            WriteAt(console, 40, 1, optimal, 12);
            WriteAt(console, 60, 1, "(any key)", 6);
            for (int i = 1; i <= state.Na; ++i) {
                for (int j = 1; j <= state.Nb; ++j) {
                    if (state.Plan[i][j] != FreeCell) continue;
                    console.MoveCursor(8 * j + 2, 3 * i + 4);
                    console.WriteChar(' ', 7);
                    console.IoCheck();
                }
            }
            MendPlanLines(state, console, before);
            console.MoveCursor(40, 1);
            console.ReadKeyCode();
            return;
        }
        if (!ShiftAlongCycle(state, console))
            EndWithMessage(console, Cp866("Цикл не найден"), ExitNoCycle);
        WaitForKey(console);
        EraseSigns(state, console);
        MendPlanLines(state, console, before);

        ++state.TableNo;
        console.MoveCursor(1, 1);
        static const std::string title = Cp866("Таблица N");
        console.WriteText(title);
        console.WriteInteger(state.TableNo);
        console.IoCheck();
        ShowTable(state, console);
    }
}

void FormSums(ProblemState& state) {
    state.SumA = 0;
    state.SumB = 0;
    for (int i = 1; i <= state.Na; ++i) state.SumA += state.A[i];
    for (int j = 1; j <= state.Nb; ++j) state.SumB += state.B[j];
}

void RunProgram(ProblemState& state, Console& console, const EntryDone& entered) {
    StartRun(state, console);
    AskCounts(state, console);
    EnterProblem(state, console);
    if (entered) entered(state);

    FormSums(state);
    BalanceProblem(state, console);
    BuildInitialPlan(state);

    ShowTable(state, console);
    IterateToOptimum(state, console);
    console.EndProgram(ExitNormal);
}

int RunToExit(ProblemState& state, Console& console, std::string* report, const EntryDone& entered) {
    return RunUntilExit([&] { RunProgram(state, console, entered); }, report);
}

}  // namespace transport
