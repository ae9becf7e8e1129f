/*
 * Runs the key loop for picking one table cell: highlight, prompt, wait for a key, take the
 * highlight off, then move or return. i and j belong to the caller, so a question asked again
 * starts from the cell where the last choice ended.
 */
#include "practice/questions/cell_choice.h"

#include "table/entry/practice_marks.h"
#include "table/geometry.h"

namespace transport {

ChoiceKey ChooseCell(PracticeLine& line, const std::string& question, const ScreenCells& plain, bool onSign, int& i,
                     int& j) {
    Console& console = line.Screen();
    const int na = line.State().Na;
    const int nb = line.State().Nb;
    for (;;) {
        HighlightCell(console, i, j);
        line.Show(question);
        if (onSign) console.MoveCursor(SignColumn(j) + 1, CostRow(i));
        else console.MoveCursor(ValueEndColumn(j), PlanRow(i));
        const ChoiceKey key = ReadChoiceKey(console);
        // Done before the switch, while i and j still name the highlighted cell; after a move it
        // would work on the wrong one.
        Unhighlight(console, plain, i, j);
        switch (key) {
        case ChoiceKey::Up: i = i > 1 ? i - 1 : i; break;
        case ChoiceKey::Down: i = i < na ? i + 1 : i; break;
        case ChoiceKey::Left: j = j > 1 ? j - 1 : j; break;
        case ChoiceKey::Right: j = j < nb ? j + 1 : j; break;
        case ChoiceKey::Turn: line.NextPart(); break;
        case ChoiceKey::Point: {
            const Console::PointedCell at = console.Pointed();
            if (CellAtPosition(at.column, at.row, na, nb, i, j)) return ChoiceKey::Choose;
            break;
        }
        case ChoiceKey::Other:
        case ChoiceKey::Plus:
        case ChoiceKey::Minus: break;
        default: return key;
        }
    }
}

}  // namespace transport
