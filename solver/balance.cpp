#include "solver/balance.h"

#include "console/cp866.h"
#include "table/number_entry.h"
#include "table/output.h"
#include "table/table_layout.h"

namespace transport {

namespace {

// The redrawn table shows every typed value where and how the entry left it.
void ShowProblemValues(ProblemState& state, Console& console) {
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j)
            WriteNumberAt(console, 8 * j + 3, 3 * i + 3, 1, state.Cost[i][j], 11);
    for (int i = 1; i <= state.Na; ++i)
        WriteNumberAt(console, 7 - DigitOffset(state.A[i]), 3 * i + 4, 1, state.A[i], 14);
    for (int j = 1; j <= state.Nb; ++j)
        WriteNumberAt(console, 8 * j + 7 - DigitOffset(state.B[j]), 4, 1, state.B[j], 14);
}

}  // namespace

void BalanceProblem(ProblemState& state, Console& console) {
    static const std::string closed = Cp866("Закрытая задача");
    static const std::string open = Cp866("Открытая задача");
    static const std::string openAndKey = Cp866("Открытая задача (Нажмите любую клавишу)");
    if (state.SumA == state.SumB) {
        WriteAt(console, 20, 1, closed, 7);
        return;
    }

    WriteAt(console, 20, 1, openAndKey, 7);
    console.ReadKeyCode();

    if (state.SumA > state.SumB) {
        // Surplus stock: a fictitious consumer takes it at no cost.
        ++state.Nb;
        state.B[state.Nb] = state.SumA - state.SumB;
        for (int i = 1; i <= state.Na; ++i) state.Cost[i][state.Nb] = 0;
    } else {
        // Surplus need: a fictitious supplier covers it at no cost.
        ++state.Na;
        state.A[state.Na] = state.SumB - state.SumA;
        for (int j = 1; j <= state.Nb; ++j) state.Cost[state.Na][j] = 0;
    }

    DrawTable(state, console);
    ShowProblemValues(state, console);
    WriteAt(console, 20, 1, open, 7);
}

}  // namespace transport
