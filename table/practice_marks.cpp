/*
 * Marks cells for practice by changing colours on the screen and putting saved cells back, and
 * turns a screen position into a route. HighlightCell colours the frame and TintCell the two text
 * rows inside it, so the two marks do not overlap. Unhighlight and RestoreRows need a copy of the
 * screen taken before the marks.
 */
#include "table/practice_marks.h"

#include "table/output.h"

namespace transport {

namespace {

void Recolour(Console& console, int column, int row, int colour) {
    Cell cell = console.At(column, row);
    // The high half of the attribute, the background, stays and only the text colour changes: 0x1F
    // with colour 12 becomes 0x1C.
    cell.attr = static_cast<uint8_t>((cell.attr & 0xF0) | (colour & 0x0F));
    console.RestoreCell(column, row, cell);
}

bool OnFrame(int i, int j, int column, int row) {
    return row == FrameTop(i) || row == FrameBottom(i) || column == CellBar(j - 1) || column == CellBar(j);
}

}  // namespace

void HighlightCell(Console& console, int i, int j, int colour) {
    for (int row = FrameTop(i); row <= FrameBottom(i); ++row)
        for (int column = CellBar(j - 1); column <= CellBar(j); ++column)
            if (OnFrame(i, j, column, row)) Recolour(console, column, row, colour);
}

// Puts back characters as well as colours. A bar belongs to the cells on both its sides, so a
// highlighted neighbour loses its colour on the shared edge too.
void Unhighlight(Console& console, const ScreenCells& before, int i, int j) {
    for (int row = FrameTop(i); row <= FrameBottom(i); ++row)
        for (int column = CellBar(j - 1); column <= CellBar(j); ++column)
            if (OnFrame(i, j, column, row))
                console.RestoreCell(column, row, before[static_cast<size_t>(Console::Index(column, row))]);
}

// Only the cost and plan rows between the bars count as a cell; anywhere else the result is false
// and i and j keep their values.
bool CellAtPosition(int column, int row, int na, int nb, int& i, int& j) {
    for (int r = 1; r <= na; ++r)
        for (int c = 1; c <= nb; ++c)
            if ((row == CostRow(r) || row == PlanRow(r)) && column >= CellLeft(c) && column <= CellRight(c)) {
                i = r;
                j = c;
                return true;
            }
    return false;
}

void TintCell(Console& console, int i, int j, int colour) {
    for (const int row : {CostRow(i), PlanRow(i)})
        for (int column = CellLeft(j); column <= CellRight(j); ++column) Recolour(console, column, row, colour);
}

void RestoreRows(Console& console, const ScreenCells& cells, int first, int last) {
    for (int row = first; row <= last; ++row)
        for (int column = 1; column <= ScreenColumns; ++column)
            console.RestoreCell(column, row, cells[static_cast<size_t>(Console::Index(column, row))]);
}

void ShowPracticeLine(Console& console, std::string_view question, std::string_view message, int colour) {
    console.SetTextColour(PracticeAskColour);
    console.MoveCursor(TitleColumn, StatusRow);
    console.ClearLineEnd();
    const size_t room = ScreenColumns - 1;  // the cursor never passes column 80
    const std::string_view shownQuestion = question.substr(0, room);
    console.WriteText(shownQuestion);
    console.IoCheck();
    const uint8_t back = console.CursorColumn();
    // The message needs a blank and at least two characters of room: with room 79, a question of
    // 76 leaves 2 for it, and one of 77 drops it.
    if (!message.empty() && shownQuestion.size() + 2 < room) {
        console.WriteText(" ");
        console.SetTextColour(colour);
        console.WriteText(message.substr(0, room - shownQuestion.size() - 1));
        console.IoCheck();
    }
    // The cursor returns to just behind the question, so the message does not displace it.
    console.MoveCursor(back, StatusRow);
}

}  // namespace transport
