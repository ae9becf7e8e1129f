#include "table/table_layout.h"

#include <cstring>
#include <string>
#include <string_view>

#include "console/shown_counts.h"
#include "table/geometry.h"
#include "table/output.h"
#include "table/screen_texts.h"

namespace transport {

namespace {

// Box-drawing characters of code page 866.
constexpr uint8_t VerticalSingle = 179;  // │
constexpr uint8_t VerticalDouble = 186;  // ║
constexpr uint8_t HorizontalSingle = 196;  // ─
constexpr uint8_t HorizontalDouble = 205;  // ═

// A rule line or a cell line, put together before it is written in one statement: the same
// bytes at the same places as written one by one. A table draws its cell lines and most of its
// rule lines alike, so each kind is put together once and written as often as the table has it.
struct LineText {
    char bytes[ScreenColumns];
    size_t length;
    std::string_view View() const { return {bytes, length}; }
};

// The whole width of a table of nb consumers in fill, with left and right at its ends, the
// double bar right of the labels and of the last consumer, and single bars between. (A table
// has at most MaxDim consumers, and its lines fit in a row.)
LineText LineOf(int nb, uint8_t left, uint8_t fill, uint8_t doubleBar, uint8_t singleBar, uint8_t right) {
    nb = nb < MaxDim ? nb : MaxDim;
    LineText line;
    line.length = static_cast<size_t>(TableWidth(nb) - LeftBorderColumn + 1);
    std::memset(line.bytes, fill, line.length);
    line.bytes[0] = static_cast<char>(left);
    for (int j = 0; j <= nb; ++j)
        line.bytes[CellBar(j) - LeftBorderColumn] = static_cast<char>(j == 0 || j == nb ? doubleBar : singleBar);
    line.bytes[line.length - 1] = static_cast<char>(right);
    return line;
}

LineText CellLineOf(int nb) { return LineOf(nb, VerticalSingle, ' ', VerticalDouble, VerticalSingle, VerticalSingle); }

void WriteLine(Console& console, const LineText& line) {
    console.WriteText(line.View());
    console.IoCheck();
}

void WriteCellLine(Console& console, const LineText& line) {
    WriteLine(console, line);
    console.WriteLineEnd();
    console.IoCheck();
}

// The rules above every supplier and under the last: a double rule under the header and under
// the last supplier, single rules between the suppliers.
void DrawBandRules(const ProblemState& state, Console& console) {
    const LineText doubleRule = LineOf(state.Nb, 198, HorizontalDouble, 206, 216, 181);  // ╞ ═ ╬ ╪ ╡
    const LineText singleRule = LineOf(state.Nb, 195, HorizontalSingle, 215, 197, 180);  // ├ ─ ╫ ┼ ┤
    for (int i = 1; i <= state.Na + 1; ++i) {
        console.MoveCursor(LeftBorderColumn, RuleRowAbove(i));
        WriteLine(console, i == 1 || i == state.Na + 1 ? doubleRule : singleRule);
    }
}

void DrawLabels(const ProblemState& state, Console& console) {
    console.SetTextColour(LabelColour);
    for (int i = 1; i <= state.Na; ++i) {
        console.MoveCursor(RowLabelColumn, CostRow(i));
        console.WriteChar('A');
        console.WriteInteger(i);
        console.IoCheck();
    }
    for (int j = 1; j <= state.Nb; ++j) {
        console.MoveCursor(ColumnLabelColumn(j), HeaderRow);
        console.WriteChar('B');
        console.WriteInteger(j);
        console.IoCheck();
    }
}

// The lines are written character by character from the left border; these are the columns
// that the rest of the program finds the cells and bars at (table/geometry.h).
static_assert(LeftBorderColumn + 1 == CellLeft(0) && CellLeft(0) + CellWidth == CellBar(0));
static_assert(CellBar(0) + 1 == CellLeft(1) && CellBar(1) - CellBar(0) == CellPitch);
static_assert(TableWidth(MaxDim) <= ScreenColumns && BottomRuleRow(MaxDim) <= ScreenRows);

}  // namespace

void DrawRuleLine(const ProblemState& state, Console& console, uint8_t left, uint8_t fill,
                  uint8_t doubleBar, uint8_t singleBar, uint8_t right) {
    WriteLine(console, LineOf(state.Nb, left, fill, doubleBar, singleBar, right));
}

void DrawCellLine(const ProblemState& state, Console& console) { WriteCellLine(console, CellLineOf(state.Nb)); }

void DrawTable(const ProblemState& state, Console& console) {
    const std::string& Title = ScreenTextWith<texts::Id::TableTitle, 1>();

    console.ClearScreen();
    console.SetTextColour(RulingColour);

    // Cell lines from the header row on; the last line end leaves the cursor on the bottom
    // rule's row, which is row 25 at most, so the screen never scrolls.
    console.MoveCursor(LeftBorderColumn, HeaderRow);
    console.WriteTextLines(CellLineOf(state.Nb).View(), CellLineCount(state.Na));
    console.IoCheck();

    console.MoveCursor(LeftBorderColumn, TopRuleRow);
    DrawRuleLine(state, console, 218, HorizontalSingle, 210, 194, 191);  // ┌ ─ ╥ ┬ ┐
    DrawBandRules(state, console);
    console.MoveCursor(LeftBorderColumn, BottomRuleRow(state.Na));
    DrawRuleLine(state, console, 192, HorizontalSingle, 208, 193, 217);  // └ ─ ╨ ┴ ┘

    DrawLabels(state, console);

    WriteAt(console, CornerColumn, HeaderRow, "\\Bj", LabelColour);
    WriteAt(console, CornerColumn, NeedRow, "Ai\\", LabelColour);
    WriteAt(console, TitleColumn, StatusRow, Title, TitleColour);
    WriteAt(console, PotentialColumnOf(state.Nb), NeedRow, "alfa", LabelColour);
    WriteAt(console, BettaLabelColumn, PotentialRowOf(state.Na), "betta", LabelColour);
}

}  // namespace transport
