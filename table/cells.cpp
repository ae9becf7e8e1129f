/*
 * Draws the potentials into the table on the screen and later wipes the cycle signs from it,
 * reading the problem state and changing only the console.
 */
#include "table/cells.h"

#include <algorithm>

namespace transport {

void ShowPotentials(const ProblemState& state, Console& console) {
    const int na = RowCount(state);
    const int nb = ColumnCount(state);
    const int alfaColumn = AlfaValueColumn(PotentialColumn(state));
    const int bettaRow = PotentialRow(state);
    // With prohibited routes a potential can carry a multiple of M, which a plain integer write
    // cannot show, so both vectors go out as text and the numeric loops are skipped.
    if (state.Prohibited) {
        for (int i = 1; i <= na; ++i)
            WriteTextOverField(console, alfaColumn, CostRow(i), AlfaWidth, MNumberString(AlfaValue(state, i)),
                               PotentialColour);
        for (int j = 1; j <= nb; ++j)
            WriteTextOverField(console, CostColumn(j), bettaRow, BettaWidth, MNumberString(BettaValue(state, j)),
                               PotentialColour);
        return;
    }
    for (int i = 1; i <= na; ++i)
        WriteNumberAt(console, alfaColumn, CostRow(i), AlfaWidth, state.alfa.InlineAt(i), PotentialColour);
    for (int j = 1; j <= nb; ++j)
        WriteNumberAt(console, CostColumn(j), bettaRow, BettaWidth, state.betta.InlineAt(j), PotentialColour);
}

// Three blanks in yellow over every sign, a row's signs in one write: the colour is set once,
// as setting it again for every cell changes nothing.
void EraseSigns(const ProblemState& state, Console& console) {
    const int na = RowCount(state);
    const int nb = ColumnCount(state);
    console.SetTextColour(ValueColour);
    for (int i = 1; i <= na; ++i) {
        console.MoveCursor(SignColumn(1), CostRow(i));
        // One call blanks the whole row: nb fields of SignWidth characters, CellPitch apart,
        // starting from the first sign.
        console.FillFields(nb, SignWidth, CellPitch);
        console.IoCheck();
    }
    // Must follow the blanking, which would otherwise wipe the restored last digit again; smaller
    // costs end before the sign and stay untouched.
    for (int i = 1; i <= na; ++i)
        for (int j = 1; j <= nb; ++j)
            if (state.Cost.InlineRow(i)[j] >= LeastCostUnderSign) ShowCellCost(console, state, i, j);
    console.SetTextColour(TitleColour);
}

}  // namespace transport
