#include "table/cells.h"

namespace transport {

void ShowPotentials(const ProblemState& state, Console& console) {
    for (int i = 1; i <= state.Na; ++i)
        WriteNumberAt(console, AlfaValueColumn(state.AlfaColumn), CostRow(i), AlfaWidth, state.alfa[i], PotentialColour);
    for (int j = 1; j <= state.Nb; ++j)
        WriteNumberAt(console, CostColumn(j), state.BettaRow, BettaWidth, state.betta[j], PotentialColour);
}

void EraseSigns(const ProblemState& state, Console& console) {
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j) WriteAt(console, SignColumn(j), CostRow(i), "   ", ValueColour);
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j)
            if (state.Cost[i][j] >= LeastCostUnderSign) ShowCost(console, i, j, state.Cost[i][j]);
    console.SetTextColour(TitleColour);
}

}  // namespace transport
