#include "solver/balance.h"

#include "console/cp866.h"
#include "table/cells.h"
#include "table/geometry.h"
#include "table/output.h"
#include "table/table_layout.h"

namespace transport {

namespace {

// The redrawn table shows every typed value where and how the entry left it.
void ShowProblemValues(ProblemState& state, Console& console) {
    const int na = RowCount(state);
    const int nb = ColumnCount(state);
    for (int i = 1; i <= na; ++i)
        for (int j = 1; j <= nb; ++j) ShowCost(console, i, j, state.Cost[i][j]);
    for (int i = 1; i <= na; ++i) ShowStock(console, i, state.A[i]);
    for (int j = 1; j <= nb; ++j) ShowNeed(console, j, state.B[j]);
}

}  // namespace

void BalanceProblem(ProblemState& state, Console& console) {
    static const std::string closed = Cp866("Закрытая задача");
    static const std::string open = Cp866("Открытая задача");
    static const std::string openAndKey = Cp866("Открытая задача (Нажмите любую клавишу)");
    if (state.SumA == state.SumB) {
        WriteAt(console, ProblemKindColumn, StatusRow, closed, ProblemKindColour);
        return;
    }

    WriteAt(console, ProblemKindColumn, StatusRow, openAndKey, ProblemKindColour);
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
    WriteAt(console, ProblemKindColumn, StatusRow, open, ProblemKindColour);
}

}  // namespace transport
