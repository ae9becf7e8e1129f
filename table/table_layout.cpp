#include "table/table_layout.h"

#include <string>

#include "console/cp866.h"
#include "table/geometry.h"
#include "table/output.h"

namespace transport {

namespace {

// Box-drawing characters of code page 866.
constexpr uint8_t VerticalSingle = 179;  // │
constexpr uint8_t VerticalDouble = 186;  // ║
constexpr uint8_t HorizontalSingle = 196;  // ─
constexpr uint8_t HorizontalDouble = 205;  // ═

// A rule line or a cell line is put together first and written in one statement: the same
// bytes at the same places as written one by one. (A line longer than the buffer, which no
// table has, goes out in pieces.)
class LineWriter {
public:
    explicit LineWriter(Console& console) : console_(console) {}

    void Put(uint8_t c, int count = 1) {
        for (int k = 0; k < count; ++k) {
            if (length_ == sizeof bytes_) Flush();
            bytes_[length_++] = static_cast<char>(c);
        }
    }
    void Flush() {
        console_.WriteText(std::string_view(bytes_, length_));
        console_.IoCheck();
        length_ = 0;
    }

private:
    Console& console_;
    char bytes_[ScreenColumns];
    size_t length_ = 0;
};

// The rules above every supplier and under the last: a double rule under the header and under
// the last supplier, single rules between the suppliers.
void DrawBandRules(const ProblemState& state, Console& console) {
    for (int i = 1; i <= state.Na + 1; ++i) {
        console.MoveCursor(LeftBorderColumn, RuleRowAbove(i));
        if (i == 1 || i == state.Na + 1)
            DrawRuleLine(state, console, 198, HorizontalDouble, 206, 216, 181);  // ╞ ═ ╬ ╪ ╡
        else
            DrawRuleLine(state, console, 195, HorizontalSingle, 215, 197, 180);  // ├ ─ ╫ ┼ ┤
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
    LineWriter line(console);
    line.Put(left);
    line.Put(fill, CellWidth);
    line.Put(doubleBar);
    for (int j = 1; j <= state.Nb; ++j) {
        line.Put(fill, CellWidth);
        line.Put(j == state.Nb ? doubleBar : singleBar);
    }
    line.Put(fill, PotentialWidth);
    line.Put(right);
    line.Flush();
}

void DrawCellLine(const ProblemState& state, Console& console) {
    LineWriter line(console);
    line.Put(VerticalSingle);
    line.Put(' ', CellWidth);
    line.Put(VerticalDouble);
    for (int j = 1; j < state.Nb; ++j) {
        line.Put(' ', CellWidth);
        line.Put(VerticalSingle);
    }
    line.Put(' ', CellWidth);
    line.Put(VerticalDouble);
    line.Put(' ', PotentialWidth);
    line.Put(VerticalSingle);
    line.Flush();
    console.WriteLineEnd();
    console.IoCheck();
}

void DrawTable(ProblemState& state, Console& console) {
    static const std::string Title = Cp866("Таблица N1");

    console.ClearScreen();
    console.SetTextColour(RulingColour);

    // Cell lines from the header row on; the last line end leaves the cursor on the bottom
    // rule's row, which is row 25 at most, so the screen never scrolls.
    console.MoveCursor(LeftBorderColumn, HeaderRow);
    for (int line = 1; line <= CellLineCount(state.Na); ++line) DrawCellLine(state, console);

    console.MoveCursor(LeftBorderColumn, TopRuleRow);
    DrawRuleLine(state, console, 218, HorizontalSingle, 210, 194, 191);  // ┌ ─ ╥ ┬ ┐
    DrawBandRules(state, console);
    console.MoveCursor(LeftBorderColumn, BottomRuleRow(state.Na));
    DrawRuleLine(state, console, 192, HorizontalSingle, 208, 193, 217);  // └ ─ ╨ ┴ ┘

    DrawLabels(state, console);

    state.AlfaColumn = static_cast<uint8_t>(PotentialColumnOf(state.Nb));
    state.BettaRow = static_cast<uint8_t>(PotentialRowOf(state.Na));

    WriteAt(console, CornerColumn, HeaderRow, "\\Bj", LabelColour);
    WriteAt(console, CornerColumn, NeedRow, "Ai\\", LabelColour);
    WriteAt(console, TitleColumn, StatusRow, Title, TitleColour);
    WriteAt(console, state.AlfaColumn, NeedRow, "alfa", LabelColour);
    WriteAt(console, BettaLabelColumn, state.BettaRow, "betta", LabelColour);
}

}  // namespace transport
