// The ruled table: frame, labels, title, colours and the two screen values it leaves.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "console/charset/cp866.h"
#include "console/console.h"
#include "console/screen_text.h"
#include "console/scripted_keys.h"
#include "model/problem_state.h"
#include "table/cells.h"
#include "table/table_layout.h"

namespace transport {
namespace {

// One screen row in UTF-8, trailing blanks trimmed.
std::string Row(const Console& console, int row) {
    // ScreenText ends each screen row with a line end, so the loop steps over row - 1 of them to
    // reach the start of the wanted row. For row 1 it does not run and the text is taken from
    // position 0.
    const std::string text = ScreenText(console);
    size_t begin = 0;
    for (int r = 1; r < row; ++r) begin = text.find('\n', begin) + 1;
    return text.substr(begin, text.find('\n', begin) - begin);
}

// ColourMap gives one digit for each screen column and a line end after each row, so a row begins
// every 81 characters: row 2 starts at 81.
std::string ColourRow(const Console& console, int row) {
    return ColourMap(console).substr(static_cast<size_t>(row - 1) * (ScreenColumns + 1), ScreenColumns);
}

ProblemState Counts(int na, int nb) {
    ProblemState state;
    state.Na = static_cast<uint8_t>(na);
    state.Nb = static_cast<uint8_t>(nb);
    return state;
}

TEST(DrawTable, EmptyTwoByTwoTable) {
    ScriptedKeys keys;
    Console console(keys);
    // This place lies outside the 30 by 13 table, so the text can vanish only by clearing and not
    // by being drawn over. It also leaves the cursor away from the corner where the title must
    // begin.
    console.MoveCursor(70, 20);
    console.WriteText("left over");  // the table starts on a cleared screen
    ProblemState state = Counts(2, 2);

    DrawTable(state, console);

    const std::string expected =
        "Таблица N1\n"
        "┌───────╥───────┬───────╥────┐\n"
        "│  \\Bj  ║   B1  │   B2  ║    │\n"
        "│  Ai\\  ║       │       ║alfa│\n"
        "╞═══════╬═══════╪═══════╬════╡\n"
        "│   A1  ║       │       ║    │\n"
        "│       ║       │       ║    │\n"
        "├───────╫───────┼───────╫────┤\n"
        "│   A2  ║       │       ║    │\n"
        "│       ║       │       ║    │\n"
        "╞═══════╬═══════╪═══════╬════╡\n"
        "│ betta ║       │       ║    │\n"
        "└───────╨───────┴───────╨────┘\n";
    // The table fills 13 rows, and the other 12 of the 25 must be there as empty lines.
    EXPECT_EQ(ScreenText(console), expected + std::string(12, '\n'));

    // Ruling blue (1), labels light blue (9), title yellow (e); the rest of the screen keeps
    // the colour it had (7).
    const char* const colours[] = {
        "eeeeeeeeee77777777777777777777",  // 1
        "111111111111111111111111111111",  // 2
        "111999111111991111119911111111",  // 3  \Bj B1 B2
        "111999111111111111111111199991",  // 4  Ai\ alfa
        "111111111111111111111111111111",  // 5
        "111199111111111111111111111111",  // 6  A1
        "111111111111111111111111111111",  // 7
        "111111111111111111111111111111",  // 8
        "111199111111111111111111111111",  // 9  A2
        "111111111111111111111111111111",  // 10
        "111111111111111111111111111111",  // 11
        "119999911111111111111111111111",  // 12 betta
        "111111111111111111111111111111",  // 13
    };
    // All 25 rows are compared, so a colour that spills below row 13 or right of column 30 is
    // found too.
    for (int row = 1; row <= ScreenRows; ++row) {
        const std::string table = row <= 13 ? colours[row - 1] : std::string(30, '7');
        // Guards the expected data: a colour string of the wrong length would shift the 50 columns
        // appended to it and make the comparison misleading.
        ASSERT_EQ(table.size(), 30u);
        EXPECT_EQ(ColourRow(console, row), table + std::string(50, '7')) << "row " << row;
    }

    // Column 26 is where "alfa" begins, right after the double bar in column 25, and row 12 is the
    // row of "betta".
    EXPECT_EQ(PotentialColumn(state), 26);
    EXPECT_EQ(PotentialRow(state), 12);
    // Left behind "betta" in its colour.
    EXPECT_EQ(console.CursorColumn(), 8);
    // "betta" takes columns 3 to 7, so the cursor stands in column 8 of the same row.
    EXPECT_EQ(console.CursorRow(), 12);
    // The low four bits are the text colour; the background bits are masked off and not checked.
    EXPECT_EQ(console.TextAttribute() & 0x0F, 9);
}

// One table size with its expected places. Rows holds just the screen rows worth spelling out; a
// row missing from the map is not compared as text.
struct LargeTableCase {
    const char* name;
    int na, nb;
    int alfaColumn, bettaRow;
    std::map<int, std::string> rows;  // row number -> its whole text
};

class DrawLargeTable : public ::testing::TestWithParam<LargeTableCase> {};

// Takes the table to six in one direction at a time. The potentials follow the counts: alfa stands
// in column 8 * nb + 10 and betta in row 3 * na + 6, so 6 suppliers and 5 consumers give column 50
// and row 24.
TEST_P(DrawLargeTable, LastRowsAndColumnsFitTheScreen) {
    const LargeTableCase& c = GetParam();
    ScriptedKeys keys;
    Console console(keys);
    ProblemState state = Counts(c.na, c.nb);

    DrawTable(state, console);

    for (const auto& [row, text] : c.rows) EXPECT_EQ(Row(console, row), text) << "row " << row;
    EXPECT_EQ(PotentialColumn(state), c.alfaColumn);
    EXPECT_EQ(PotentialRow(state), c.bettaRow);

    // The bottom rule is all ruling colour, and nothing lies right of the border.
    const int width = 8 * c.nb + 14;
    // Three rows for each supplier and seven for the rest: 6 suppliers give 25, the last row of
    // the screen, and 5 give 22. The width works likewise, 62 columns for 6 consumers.
    const int bottom = 3 * c.na + 7;
    EXPECT_EQ(ColourRow(console, bottom), std::string(width, '1') + std::string(80 - width, '7'));
    // Starts at row 2 because the title in row 1 stands above the frame.
    for (int row = 2; row <= bottom; ++row)
        EXPECT_EQ(console.At(width + 1, row).ch, ' ') << "row " << row;
}

// The first size fills the screen to its last row; the second is the wider one, and its empty row
// 23 shows that nothing follows the frame. The case names become parts of the test names, so they
// must be unique and hold no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Sizes, DrawLargeTable,
    ::testing::Values(
        LargeTableCase{"SixSuppliers", 6, 5, 50, 24,
                       {{1, "Таблица N1"},
                        {2, "┌───────╥───────┬───────┬───────┬───────┬───────╥────┐"},
                        {3, "│  \\Bj  ║   B1  │   B2  │   B3  │   B4  │   B5  ║    │"},
                        {4, "│  Ai\\  ║       │       │       │       │       ║alfa│"},
                        {20, "├───────╫───────┼───────┼───────┼───────┼───────╫────┤"},
                        {21, "│   A6  ║       │       │       │       │       ║    │"},
                        {22, "│       ║       │       │       │       │       ║    │"},
                        {23, "╞═══════╬═══════╪═══════╪═══════╪═══════╪═══════╬════╡"},
                        {24, "│ betta ║       │       │       │       │       ║    │"},
                        {25, "└───────╨───────┴───────┴───────┴───────┴───────╨────┘"}}},
        LargeTableCase{
            "SixConsumers", 5, 6, 58, 21,
            {{1, "Таблица N1"},
             {2, "┌───────╥───────┬───────┬───────┬───────┬───────┬───────╥────┐"},
             {3, "│  \\Bj  ║   B1  │   B2  │   B3  │   B4  │   B5  │   B6  ║    │"},
             {4, "│  Ai\\  ║       │       │       │       │       │       ║alfa│"},
             {18, "│   A5  ║       │       │       │       │       │       ║    │"},
             {20, "╞═══════╬═══════╪═══════╪═══════╪═══════╪═══════╪═══════╬════╡"},
             {21, "│ betta ║       │       │       │       │       │       ║    │"},
             {22, "└───────╨───────┴───────┴───────┴───────┴───────┴───────╨────┘"},
             {23, ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The line functions draw from wherever the cursor stands, here column 3, and differ in how they
// leave it.
TEST(DrawTable, RuleAndCellLinesStartAtTheCursor) {
    ScriptedKeys keys;
    Console console(keys);
    const ProblemState state = Counts(2, 3);
    console.MoveCursor(3, 10);

    // A different letter for each part shows where it lands: left end, fill, double bar, single
    // bar, right end. With three consumers the double bar comes after the labels and after the
    // last cell, the single one twice between.
    DrawRuleLine(state, console, 'L', '-', 'D', 'S', 'R');
    EXPECT_EQ(Row(console, 10), "  L-------D-------S-------S-------D----R");
    // 38 columns drawn from column 3 leave the cursor in column 41.
    EXPECT_EQ(console.CursorColumn(), 41);  // no line end
    EXPECT_EQ(console.CursorRow(), 10);

    console.MoveCursor(3, 11);
    DrawCellLine(state, console);
    EXPECT_EQ(Row(console, 11), "  │       ║       │       │       ║    │");
    EXPECT_EQ(console.CursorColumn(), 1);  // ended by a line end
    EXPECT_EQ(console.CursorRow(), 12);
}

}  // namespace
}  // namespace transport
