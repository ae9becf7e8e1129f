#include "table/entry/practice_marks.h"

#include "table/output.h"

namespace transport {

namespace {

void Recolour(Console& console, int column, int row, int colour) {
    Cell cell = console.At(column, row);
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

void Unhighlight(Console& console, const ScreenCells& before, int i, int j) {
    for (int row = FrameTop(i); row <= FrameBottom(i); ++row)
        for (int column = CellBar(j - 1); column <= CellBar(j); ++column)
            if (OnFrame(i, j, column, row))
                console.RestoreCell(column, row, before[static_cast<size_t>(Console::Index(column, row))]);
}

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

std::vector<std::string> WrapWords(std::string_view text, int width) {
    std::vector<std::string> lines;
    const size_t room = static_cast<size_t>(width > 0 ? width : 1);
    std::string line;
    size_t k = 0;
    while (k < text.size()) {
        while (k < text.size() && text[k] == ' ') ++k;
        size_t end = text.find(' ', k);
        if (end == std::string_view::npos) end = text.size();
        std::string_view word = text.substr(k, end - k);
        k = end;
        if (word.empty()) break;
        if (!line.empty() && line.size() + 1 + word.size() > room) {
            lines.push_back(line);
            line.clear();
        }
        while (line.empty() && word.size() > room) {
            lines.emplace_back(word.substr(0, room));
            word.remove_prefix(room);
        }
        if (!line.empty()) line += ' ';
        line.append(word);
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

PracticeBox PracticeBoxFor(std::string_view text, int na, int nb, int tableNo) {
    // Column 80 is never written.
    const PracticeBox below{TitleColumn, BottomRuleRow(na) + 1, ScreenColumns - 1, ScreenRows};
    if (!below.Empty() && static_cast<int>(WrapWords(text, below.Width()).size()) <= below.Height()) return below;
    const int lastObjective = ObjectiveRow(tableNo) < ScreenRows ? ObjectiveRow(tableNo) : ScreenRows;
    const PracticeBox right{TableWidth(nb) + 2, lastObjective + 2, ScreenColumns - 1, ScreenRows};
    if (!right.Empty() && static_cast<int>(WrapWords(text, right.Width()).size()) <= right.Height()) return right;
    return {};
}

PracticeBox ShowPracticeLine(Console& console, std::string_view question, std::string_view message, int colour, int na,
                             int nb, int tableNo) {
    console.SetTextColour(PracticeAskColour);
    console.MoveCursor(TitleColumn, StatusRow);
    console.ClearLineEnd();
    const size_t room = ScreenColumns - 1;  // the cursor never passes column 80
    const std::string_view shownQuestion = question.substr(0, room);
    console.WriteText(shownQuestion);
    console.IoCheck();
    const uint8_t back = console.CursorColumn();
    PracticeBox box;
    const bool onRow1 = shownQuestion.size() + 1 + message.size() <= room;
    if (!message.empty() && !onRow1) box = PracticeBoxFor(message, na, nb, tableNo);
    if (!box.Empty()) {
        console.SetTextColour(colour);
        int row = box.top;
        for (const std::string& line : WrapWords(message, box.Width())) {
            console.MoveCursor(box.left, row++);
            console.WriteText(line);
        }
        console.IoCheck();
    } else if (!message.empty() && shownQuestion.size() + 2 < room) {
        console.WriteText(" ");
        console.SetTextColour(colour);
        console.WriteText(message.substr(0, room - shownQuestion.size() - 1));
        console.IoCheck();
    }
    console.MoveCursor(back, StatusRow);
    return box;
}

void RestoreBox(Console& console, const ScreenCells& cells, const PracticeBox& box) {
    if (box.Empty()) return;
    for (int row = box.top; row <= box.bottom; ++row)
        for (int column = box.left; column <= box.right; ++column)
            console.RestoreCell(column, row, cells[static_cast<size_t>(Console::Index(column, row))]);
}

}  // namespace transport
