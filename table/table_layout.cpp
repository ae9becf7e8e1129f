#include "table/table_layout.h"

#include <cstring>
#include <string>

#include "console/cp866.h"
#include "table/output.h"

namespace transport {

namespace {

// Box-drawing characters of code page 866.
constexpr uint8_t VerticalSingle = 179;  // │
constexpr uint8_t VerticalDouble = 186;  // ║
constexpr uint8_t HorizontalSingle = 196;  // ─
constexpr uint8_t HorizontalDouble = 205;  // ═

constexpr int RulingColour = 1;
constexpr int LabelColour = 9;
constexpr int TitleColour = 14;

constexpr int CellWidth = 7;
constexpr int PotentialWidth = 4;

// A rule line or a cell line is put together first and written in one statement: the same
// bytes at the same places as written one by one. (A line longer than the buffer, which no
// table has, goes out in pieces.)
class LineWriter {
public:
    explicit LineWriter(Console& console) : console_(console) {}

    void Put(uint8_t c, int count = 1) {
        while (count > 0) {
            if (length_ == sizeof bytes_) Flush();
            const size_t room = sizeof bytes_ - length_;
            const size_t n = static_cast<size_t>(count) < room ? static_cast<size_t>(count) : room;
            std::memset(bytes_ + length_, c, n);
            length_ += n;
            count -= static_cast<int>(n);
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

// Rows 5, 8, ..., 3*Na+5: a double rule under the header and under the last supplier, single
// rules between the suppliers.
void DrawBandRules(const ProblemState& state, Console& console) {
    for (int i = 1; i <= state.Na + 1; ++i) {
        console.MoveCursor(1, 3 * i + 2);
        if (i == 1 || i == state.Na + 1)
            DrawRuleLine(state, console, 198, HorizontalDouble, 206, 216, 181);  // ╞ ═ ╬ ╪ ╡
        else
            DrawRuleLine(state, console, 195, HorizontalSingle, 215, 197, 180);  // ├ ─ ╫ ┼ ┤
    }
}

void DrawLabels(const ProblemState& state, Console& console) {
    console.SetTextColour(LabelColour);
    for (int i = 1; i <= state.Na; ++i) {
        console.MoveCursor(5, 3 * i + 3);
        console.WriteChar('A');
        console.WriteInteger(i);
        console.IoCheck();
    }
    for (int j = 1; j <= state.Nb; ++j) {
        console.MoveCursor(8 * j + 5, 3);
        console.WriteChar('B');
        console.WriteInteger(j);
        console.IoCheck();
    }
}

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

    // Cell lines on rows 3..3*Na+6; the last line end leaves the cursor on row 3*Na+7, which
    // is row 25 at most, so the screen never scrolls.
    console.MoveCursor(1, 3);
    for (int line = 1; line <= 3 * state.Na + 4; ++line) DrawCellLine(state, console);

    console.MoveCursor(1, 2);
    DrawRuleLine(state, console, 218, HorizontalSingle, 210, 194, 191);  // ┌ ─ ╥ ┬ ┐
    DrawBandRules(state, console);
    console.MoveCursor(1, 3 * state.Na + 7);
    DrawRuleLine(state, console, 192, HorizontalSingle, 208, 193, 217);  // └ ─ ╨ ┴ ┘

    DrawLabels(state, console);

    state.AlfaColumn = static_cast<uint8_t>(8 * state.Nb + 10);
    state.BettaRow = static_cast<uint8_t>(3 * state.Na + 6);

    WriteAt(console, 4, 3, "\\Bj", LabelColour);
    WriteAt(console, 4, 4, "Ai\\", LabelColour);
    WriteAt(console, 1, 1, Title, TitleColour);
    WriteAt(console, state.AlfaColumn, 4, "alfa", LabelColour);
    WriteAt(console, 3, state.BettaRow, "betta", LabelColour);
}

}  // namespace transport
