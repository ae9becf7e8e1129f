/*
 * Marks cells of the practice table on the screen and finds room for the practice's text around
 * it. Marks change only colours in place, and they are undone by copying characters and colours
 * back from a full-screen copy the caller took beforehand. A text goes behind the question on row
 * 1 if it fits there, else whole into a free box below or to the right of the table, else in parts
 * that the caller steps through. ShowPracticeLine returns the box it used, which RestoreBox needs
 * later to bring back what stood under the text.
 */
#include "table/entry/practice_marks.h"

#include "console/charset/cp866.h"
#include "table/output.h"
#include "texts/catalogue.h"

namespace transport {

namespace {

// The high half of the attribute, the background, stays and the low half takes the colour: 0x1F
// recoloured with 0x0A becomes 0x1A.
void Recolour(Console& console, int column, int row, int colour) {
    Cell cell = console.At(column, row);
    cell.attr = static_cast<uint8_t>((cell.attr & 0xF0) | (colour & 0x0F));
    console.RestoreCell(column, row, cell);
}

// Tests the row and the column separately, so it holds only for positions already inside the
// cell's rectangle, as both callers' loops ensure.
bool OnFrame(int i, int j, int column, int row) {
    return row == FrameTop(i) || row == FrameBottom(i) || column == CellBar(j - 1) || column == CellBar(j);
}

}  // namespace

// The bar on the right of column j is also the left bar of column j + 1, so highlighting a cell
// recolours part of its neighbour's frame.
void HighlightCell(Console& console, int i, int j, int colour) {
    for (int row = FrameTop(i); row <= FrameBottom(i); ++row)
        for (int column = CellBar(j - 1); column <= CellBar(j); ++column)
            if (OnFrame(i, j, column, row)) Recolour(console, column, row, colour);
}

// before must be a full screen taken while the frame had its usual look. As side bars are shared,
// restoring one cell also takes the highlight off the bar of a marked neighbour; restore the old
// cell first, then highlight the new one.
void Unhighlight(Console& console, const ScreenCells& before, int i, int j) {
    for (int row = FrameTop(i); row <= FrameBottom(i); ++row)
        for (int column = CellBar(j - 1); column <= CellBar(j); ++column)
            if (OnFrame(i, j, column, row))
                console.RestoreCell(column, row, before[static_cast<size_t>(Console::Index(column, row))]);
}

// Only the cost and plan rows between the bars count. On a frame or outside the table the result
// is false and i and j keep their values.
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

// Covers the inside of the cost and plan rows, leaving the frame to HighlightCell, so the two
// marks can stand together.
void TintCell(Console& console, int i, int j, int colour) {
    for (const int row : {CostRow(i), PlanRow(i)})
        for (int column = CellLeft(j); column <= CellRight(j); ++column) Recolour(console, column, row, colour);
}

void RestoreRows(Console& console, const ScreenCells& cells, int first, int last) {
    for (int row = first; row <= last; ++row)
        for (int column = 1; column <= ScreenColumns; ++column)
            console.RestoreCell(column, row, cells[static_cast<size_t>(Console::Index(column, row))]);
}

// Fills each line with as many words as fit and reduces runs of blanks to one. An empty or blank
// text gives no lines.
std::vector<std::string> WrapWords(std::string_view text, int width) {
    std::vector<std::string> lines;
    // At least one column, or the cutting of long words below would never advance.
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
        // The 1 is the blank between words: in 10 columns "abcde" and "fghi" share a line, while
        // "abcde" and "fghij" would need 11.
        if (!line.empty() && line.size() + 1 + word.size() > room) {
            lines.push_back(line);
            line.clear();
        }
        // A word longer than a line always meets an empty line here, since the test above has just
        // ended any line begun. In 4 columns "abcdefghij" gives "abcd" and "efgh", and "ij" begins
        // a line that later words may join.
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

namespace {

// The views point into text, which must outlive them.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    size_t k = 0;
    while (k < text.size()) {
        while (k < text.size() && text[k] == ' ') ++k;
        size_t end = text.find(' ', k);
        if (end == std::string_view::npos) end = text.size();
        if (end > k) words.push_back(text.substr(k, end - k));
        k = end;
    }
    return words;
}

// The text's lines fit the box, every word whole on its line.
bool FitsWhole(std::string_view text, const PracticeBox& box) {
    // The words are checked one by one because WrapWords would cut a long one and still return few
    // enough lines.
    if (box.Empty()) return false;
    for (const std::string_view word : Words(text))
        if (static_cast<int>(word.size()) > box.Width()) return false;
    return static_cast<int>(WrapWords(text, box.Width()).size()) <= box.Height();
}

// The parts of the words in box, each whole there, every one but the last with the mark
// behind it; none when a word does not fit with the mark.
std::vector<std::string> Parts(const std::vector<std::string_view>& words, const PracticeBox& box, std::string_view mark) {
    // With a mark "..." and one row of 10 columns, "aaa bbb ccc ddd" gives "aaa ...", "bbb ..."
    // and "ccc ddd": "aaa bbb ..." would take 11 columns, and the last part needs no mark.
    std::vector<std::string> parts;
    size_t k = 0;
    while (k < words.size()) {
        std::string rest;
        for (size_t n = k; n < words.size(); ++n) rest.append(n > k ? " " : "").append(words[n]);
        if (FitsWhole(rest, box)) {
            parts.push_back(std::move(rest));
            return parts;
        }
        std::string part;
        size_t n = k;
        for (; n < words.size(); ++n) {
            std::string longer = part;
            longer.append(n > k ? " " : "").append(words[n]);
            if (!FitsWhole(longer + " " + std::string(mark), box)) break;
            part = std::move(longer);
        }
        // Not even one word fits with the mark. The parts already made are dropped too, so the
        // caller passes over this place.
        if (n == k) return {};
        parts.push_back(part.append(" ").append(mark));
        k = n;
    }
    return parts;
}

// The box begun on the row under the last of kept that lies in it.
PracticeBox Below(PracticeBox box, std::span<const ScreenSpan> kept) {
    // box.top stays as it was during the loop, so the order of kept does not matter. A span on the
    // bottom row moves the top past it and leaves no row.
    int top = box.top;
    for (const ScreenSpan& span : kept)
        if (span.row >= box.top && span.row <= box.bottom && span.column <= box.right &&
            span.column + span.length - 1 >= box.left && span.row + 1 > top)
            top = span.row + 1;
    box.top = top;
    return box;
}

PracticeBox BelowTable(int na, std::span<const ScreenSpan> kept) {
    return Below({TitleColumn, BottomRuleRow(na) + 1, ScreenColumns - 1, ScreenRows}, kept);
}

PracticeBox RightOfTable(int nb, int tableNo, std::span<const ScreenSpan> kept) {
    // Held to the last screen row; the box then starts below the screen and so has no room.
    const int lastObjective = ObjectiveRow(tableNo) < ScreenRows ? ObjectiveRow(tableNo) : ScreenRows;
    return Below({TableWidth(nb) + 2, lastObjective + 2, ScreenColumns - 1, ScreenRows}, kept);
}

constexpr size_t RowRoom = ScreenColumns - 1;  // the cursor never passes column 80

}  // namespace

// Tries below the table first, then to its right, for the whole text only. An empty box means that
// neither place holds it.
PracticeBox PracticeBoxFor(std::string_view text, int na, int nb, int tableNo, std::span<const ScreenSpan> kept) {
    // Column 80 is never written.
    for (const PracticeBox& box : {BelowTable(na, kept), RightOfTable(nb, tableNo, kept)})
        if (FitsWhole(text, box)) return box;
    return {};
}

// Converted to code page 866, where a character is one byte, so that its size counts screen
// columns.
std::string PracticeMoreMark() { return Cp866(texts::Text(texts::Id::PracticeMore)); }

// An empty box in the result stands for row 1. There is always at least one part, even for an
// empty message, and ShowPracticeLine relies on that when it divides by their number.
PracticeLayout LayPracticeText(std::string_view question, std::string_view message, int na, int nb, int tableNo,
                               std::span<const ScreenSpan> kept) {
    const size_t asked = question.size() < RowRoom ? question.size() : RowRoom;
    // With 79 columns to use, a question of 30 characters leaves room for a message of 48 behind
    // one blank.
    if (message.empty() || asked + 1 + message.size() <= RowRoom) return {{}, {std::string(message)}};
    if (const PracticeBox box = PracticeBoxFor(message, na, nb, tableNo, kept); !box.Empty()) return {box, {std::string(message)}};
    // Row 1 behind the question first: of places that need as many parts, the one the text
    // stands in when it is short.
    const PracticeBox row1{static_cast<int>(asked) + 2, StatusRow, static_cast<int>(RowRoom), StatusRow};
    const std::vector<std::string_view> words = Words(message);
    const std::string mark = PracticeMoreMark();
    PracticeLayout best;
    for (const PracticeBox& place : {row1, BelowTable(na, kept), RightOfTable(nb, tableNo, kept)}) {
        std::vector<std::string> parts = Parts(words, place, mark);
        // Only fewer parts displace an earlier place: with 3 parts on row 1 and 2 in each box, the
        // box below the table wins.
        if (parts.empty() || (!best.parts.empty() && parts.size() >= best.parts.size())) continue;
        best = {place.top == StatusRow ? PracticeBox{} : place, std::move(parts)};
    }
    // No place can hold even parts, so the message stays whole for row 1, where ShowPracticeLine
    // cuts it at the edge.
    if (best.parts.empty()) return {{}, {std::string(message)}};
    return best;
}

PracticeBox ShowPracticeLine(Console& console, std::string_view question, std::string_view message, int colour, int na,
                             int nb, int tableNo, size_t part, std::span<const ScreenSpan> kept) {
    console.SetTextColour(PracticeAskColour);
    console.MoveCursor(TitleColumn, StatusRow);
    console.ClearLineEnd();
    const std::string_view shownQuestion = question.substr(0, RowRoom);
    console.WriteText(shownQuestion);
    console.IoCheck();
    // The message moves the cursor on, so the place behind the question is kept for the end.
    const uint8_t back = console.CursorColumn();
    const PracticeLayout layout = LayPracticeText(shownQuestion, message, na, nb, tableNo, kept);
    // The part number wraps round, so a caller may simply count up: with 3 parts, number 3 shows
    // the first again.
    const std::string& shown = layout.parts[part % layout.parts.size()];
    if (!layout.box.Empty()) {
        console.SetTextColour(colour);
        int row = layout.box.top;
        // Wrapped at the width the fit was tested with, so the lines stay within the box's height.
        for (const std::string& line : WrapWords(shown, layout.box.Width())) {
            console.MoveCursor(layout.box.left, row++);
            console.WriteText(line);
        }
        console.IoCheck();
    } else if (!shown.empty() && shownQuestion.size() + 2 < RowRoom) {
        console.WriteText(" ");
        console.SetTextColour(colour);
        console.WriteText(std::string_view(shown).substr(0, RowRoom - shownQuestion.size() - 1));
        console.IoCheck();
    }
    console.MoveCursor(back, StatusRow);
    return layout.box;
}

// cells must be the screen from before the text was drawn. An empty box means the text stood on
// row 1, which the next ShowPracticeLine clears itself.
void RestoreBox(Console& console, const ScreenCells& cells, const PracticeBox& box) {
    if (box.Empty()) return;
    for (int row = box.top; row <= box.bottom; ++row)
        for (int column = box.left; column <= box.right; ++column)
            console.RestoreCell(column, row, cells[static_cast<size_t>(Console::Index(column, row))]);
}

}  // namespace transport
