/*
 * Redraws the potentials and wipes the cycle signs of the table on the console. Each potential
 * goes through WriteInField, whose result decides whether its whole value leaves the notes or is
 * listed there. EraseSigns blanks first and then restores the costs that the signs had cut into.
 */
#include "table/cells.h"

#include <algorithm>

namespace transport {

bool WriteInField(Console& console, int row, int first, int last, int usual, int width, std::string_view text,
                  int colour) {
    console.SetTextColour(colour);
    console.MoveCursor(usual, row);
    console.WriteChar(' ', width);
    for (int column = first; column <= last; ++column) {
        if (column >= usual && column < usual + width) continue;
        // The screen itself is read to find what a longer value left, so nothing has to remember
        // the previous text's length.
        if (console.At(column, row).ch == ' ') continue;
        console.MoveCursor(column, row);
        console.WriteChar(' ');
    }
    // With a field of columns 10 to 14 and a usual start of 11, four characters start at 11, five
    // move back to 10, and six give 0, so the mark is written instead.
    const int start = FittedStart(usual, static_cast<int>(text.size()), first, last);
    console.MoveCursor(start != 0 ? start : usual, row);
    if (start != 0) console.WriteText(text);
    else console.WriteChar(static_cast<uint8_t>(WholeValueMark));
    console.IoCheck();
    return start != 0;
}

namespace {

// A potential written into its field; listed whole in notes when it does not fit.
void ShowPotential(Console& console, WholeValues& notes, WholeValueKind kind, int index, int row, int first, int last,
                   int usual, int width, std::string_view text, std::string_view name) {
    // A value that fits now also removes the entry an earlier, longer one may have left under the
    // same kind and index.
    if (WriteInField(console, row, first, last, usual, width, text, PotentialColour))
        notes.Clear(kind, index);
    else
        notes.Set(kind, index, 0, WholeValueText(std::string(name) + std::to_string(index), text), PotentialColour);
}

}  // namespace

void ShowPotentials(const ProblemState& state, Console& console, WholeValues& notes) {
    const int na = RowCount(state);
    const int nb = ColumnCount(state);
    const int potentialColumn = PotentialColumn(state);
    const int alfaColumn = AlfaValueColumn(potentialColumn);
    const int bettaRow = PotentialRow(state);
    for (int i = 1; i <= na; ++i) {
        // Without prohibited routes the propagation does not write alfaM, so the potential is
        // taken from alfa alone as a whole number.
        const MNumber alfa = state.Prohibited ? AlfaValue(state, i) : MNumber::Whole(state.alfa.InlineAt(i));
        const MNumberText text = WriteMNumber(alfa);
        ShowPotential(console, notes, WholeValueKind::Alfa, i, CostRow(i), AlfaFieldFirst(potentialColumn),
                      AlfaFieldLast(potentialColumn), alfaColumn, AlfaWidth,
                      std::string_view(text.text, static_cast<size_t>(text.length)), "alfa");
    }
    for (int j = 1; j <= nb; ++j) {
        const MNumber betta = state.Prohibited ? BettaValue(state, j) : MNumber::Whole(state.betta.InlineAt(j));
        const MNumberText text = WriteMNumber(betta);
        ShowPotential(console, notes, WholeValueKind::Betta, j, bettaRow, CellLeft(j), CellRight(j), CostColumn(j),
                      BettaWidth, std::string_view(text.text, static_cast<size_t>(text.length)), "betta");
    }
}

// Three blanks in yellow over every sign, a row's signs in one write: the colour is set once,
// as setting it again for every cell changes nothing.
void EraseSigns(const ProblemState& state, Console& console) {
    const int na = RowCount(state);
    const int nb = ColumnCount(state);
    console.SetTextColour(ValueColour);
    for (int i = 1; i <= na; ++i) {
        console.MoveCursor(SignColumn(1), CostRow(i));
        console.FillFields(nb, SignWidth, CellPitch);
        console.IoCheck();
    }
    // This pass follows the blanking, which would otherwise wipe the last digit of a cost just
    // redrawn.
    for (int i = 1; i <= na; ++i)
        for (int j = 1; j <= nb; ++j)
            if (state.Cost.InlineRow(i)[j] >= LeastCostUnderSign) ShowCellCost(console, state, i, j);
    // Set whether or not a cost was redrawn, so the caller finds the same colour either way.
    console.SetTextColour(TitleColour);
}

}  // namespace transport
