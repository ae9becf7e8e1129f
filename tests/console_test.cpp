// The console model: how written bytes land, the cursor, scrolling, the positioned output
// and the pending key code.
#include <gtest/gtest.h>

#include <string>

#include "console/charset/cp866.h"
#include "console/console.h"
#include "console/screen_text.h"
#include "console/scripted_keys.h"
#include "table/output.h"

namespace transport {
namespace {

// Reads the cells from column from to column to, both included and counted from 1. The result
// holds raw code page bytes, not UTF-8, so it compares directly with ASCII literals only; the
// defaults give the whole row.
std::string RowText(const Console& console, int row, int from = 1, int to = ScreenColumns) {
    std::string text;
    for (int column = from; column <= to; ++column) text.push_back(static_cast<char>(console.At(column, row).ch));
    return text;
}

TEST(Console, StartsBlankWithTheAttributeOfTheCellUnderTheCursor) {
    // The console reads from this object and the tests query it afterwards, so it is declared
    // first and outlives the console.
    ScriptedKeys keys;
    Console console(keys);
    EXPECT_EQ(console.TextAttribute(), 0x07);
    EXPECT_EQ(console.CursorColumn(), 1);
    EXPECT_EQ(console.CursorRow(), 1);
    EXPECT_FALSE(console.PendingKeyCode().has_value());
}

// The name serves twice: in failure messages and, with its punctuation replaced, as the name of
// the generated test.
struct CursorCase {
    const char* name;
    int column, row;           // where the cursor is put first
    const char* text;          // then written
    int endColumn, endRow;     // where the cursor ends
};

class ConsoleCursor : public ::testing::TestWithParam<CursorCase> {};

// Each case gets a console of its own, so no case depends on where another left the cursor or on
// its scrolling.
TEST_P(ConsoleCursor, EndsWhereBytesLeaveIt) {
    const CursorCase& c = GetParam();
    ScriptedKeys keys;
    Console console(keys);
    console.MoveCursor(c.column, c.row);
    console.WriteText(c.text);
    EXPECT_EQ(console.CursorColumn(), c.endColumn) << c.name;
    EXPECT_EQ(console.CursorRow(), c.endRow) << c.name;
}

// In "wrap then go on" x lands in column 79 and y in column 80, which wraps to row 6, so z goes
// into column 1 and the cursor ends in column 2. Byte 10 keeps the column: after "ab" from column
// 40 it stays at 42.
INSTANTIATE_TEST_SUITE_P(
    Bytes, ConsoleCursor,
    ::testing::Values(CursorCase{"plain", 10, 5, "abc", 13, 5},
                      CursorCase{"column 80 wraps", 80, 5, "x", 1, 6},
                      CursorCase{"wrap then go on", 79, 5, "xyz", 2, 6},
                      CursorCase{"13 to column 1", 40, 5, "ab\r", 1, 5},
                      CursorCase{"10 one row down", 40, 5, "ab\n", 42, 6},
                      CursorCase{"8 one left", 40, 5, "ab\b", 41, 5},
                      CursorCase{"8 stops at column 1", 1, 5, "\b\b", 1, 5},
                      CursorCase{"7 does not move", 40, 5, "\a", 40, 5},
                      CursorCase{"10 on row 25 scrolls", 3, 25, "\n", 3, 25}),
    [](const auto& info) {
        std::string name = info.param.name;
        // GoogleTest takes only letters, digits and underscores in these names, so "column 80
        // wraps" becomes column_80_wraps. Names must stay distinct after the replacement.
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(Console, ControlBytesWriteNothing) {
    ScriptedKeys keys;
    Console console(keys);
    console.MoveCursor(10, 3);
    // a and b fill columns 10 and 11, 8 steps back onto the b without erasing it, 7 rings, and 13
    // with 10 lead to column 1 of row 4.
    console.WriteText("ab\b\a\r\n");
    EXPECT_EQ(RowText(console, 3, 10, 12), "ab ");
    EXPECT_EQ(RowText(console, 4, 1, 3), "   ");
    EXPECT_EQ(console.BellCount(), 1u);
    // 8 moves back but erases nothing.
    console.MoveCursor(20, 3);
    // The cursor stands at 22 after "xy", 8 takes it to 21, and z replaces the y.
    console.WriteText("xy\bz");
    EXPECT_EQ(RowText(console, 3, 20, 21), "xz");
}

TEST(Console, WritingIntoColumn80OfRow25ScrollsTheScreenUp) {
    ScriptedKeys keys;
    Console console(keys);
    console.SetTextColour(14);
    console.MoveCursor(1, 1);
    console.WriteText("first");
    console.MoveCursor(1, 2);
    console.WriteText("second");
    console.MoveCursor(1, 25);
    console.WriteText("last");
    // A colour other than that of the earlier text shows which attribute the row opened by the
    // scroll is filled with.
    console.SetTextColour(3);
    console.MoveCursor(80, 25);
    // The character is stored at column 80 of row 25 first; the wrap then scrolls, so it is found
    // in row 24 below.
    console.WriteChar('!');
    EXPECT_EQ(RowText(console, 1, 1, 6), "second");  // row 1 is gone, row 2 moved up
    EXPECT_EQ(RowText(console, 24, 1, 4), "last");
    EXPECT_EQ(console.At(80, 24).ch, '!');
    EXPECT_EQ(console.At(80, 24).attr, 3);
    EXPECT_EQ(RowText(console, 25), std::string(80, ' '));
    EXPECT_EQ(console.At(1, 25).attr, 3);  // the new row is blank in the current attribute
    EXPECT_EQ(console.CursorColumn(), 1);
    EXPECT_EQ(console.CursorRow(), 25);
}

TEST(Console, MoveCursorOutsideTheScreenDoesNothing) {
    const int bad[][2] = {{0, 5}, {81, 5}, {5, 0}, {5, 26}, {0, 0}, {81, 26}};
    for (const auto& place : bad) {
        ScriptedKeys keys;
        Console console(keys);
        console.MoveCursor(7, 9);
        // A refused move must leave the earlier position whole, not take over the one coordinate
        // that is valid; the q landing at column 7, row 9 proves both.
        console.MoveCursor(place[0], place[1]);
        console.WriteChar('q');
        EXPECT_EQ(console.At(7, 9).ch, 'q') << place[0] << "," << place[1];
        EXPECT_EQ(console.CursorColumn(), 8);
    }
}

TEST(Console, ClearScreenAndClearLineEndUseTheCurrentAttribute) {
    ScriptedKeys keys;
    Console console(keys);
    console.SetTextColour(5);
    console.WriteText("abcdef");
    console.ClearScreen();
    EXPECT_EQ(console.At(1, 1), (Cell{' ', 5}));
    EXPECT_EQ(console.At(80, 25), (Cell{' ', 5}));
    EXPECT_EQ(console.CursorColumn(), 1);
    console.SetTextColour(2);
    console.WriteText("abcdef");
    console.MoveCursor(3, 1);
    console.ClearLineEnd();
    EXPECT_EQ(RowText(console, 1, 1, 6), "ab    ");
    // ClearScreen left attribute 5 in this cell, so a 2 shows that the clearing reached the last
    // column.
    EXPECT_EQ(console.At(80, 1).attr, 2);
    EXPECT_EQ(console.CursorColumn(), 3);  // the cursor stays
}

TEST(Console, SetTextColourKeepsTheBackgroundAndClearsBlink) {
    ScriptedKeys keys;
    Console console(keys);
    console.SetTextColour(12);
    EXPECT_EQ(console.TextAttribute(), 0x0C);
    // 17 mod 16 is 1, and the blink bit 0x80 makes it 0x81. The next call, with 3, must drop that
    // bit again.
    console.SetTextColour(17);  // above 15: colour mod 16, blinking
    EXPECT_EQ(console.TextAttribute(), 0x81);
    console.SetTextColour(3);
    EXPECT_EQ(console.TextAttribute(), 0x03);
}

TEST(Console, WriteCharTextAndIntegerPadToTheirWidth) {
    ScriptedKeys keys;
    Console console(keys);
    console.WriteChar('x', 4);
    console.WriteText("ab", 5);
    console.WriteInteger(-42, 5);
    console.WriteInteger(123456, 2);
    console.WriteInteger(-9000000000LL);
    // The fields are 4, 5 and 5 columns wide, padded on the left. 123456 is wider than its 2 and
    // is written whole, and the last value, which doesn't fit in 32 bits, takes 11, so 31 columns
    // are used and 4 stay blank.
    EXPECT_EQ(RowText(console, 1, 1, 35), "   x   ab  -42123456-9000000000    ");
}

struct NumberAtCase {
    int width;
    int64_t value;
    const char* expected;  // columns 10..19 after writing over "##########"
};

class WriteNumberAtWidths : public ::testing::TestWithParam<NumberAtCase> {};

// The field is blanked first and the number then starts at its left edge: width 3 with 4 gives "4
// " before the remaining marks. A longer number runs on past the field, so 123456 in width 3
// overwrites six marks.
TEST_P(WriteNumberAtWidths, BlanksTheFieldThenWritesFromItsStart) {
    const NumberAtCase& c = GetParam();
    ScriptedKeys keys;
    Console console(keys);
    console.MoveCursor(10, 4);
    console.WriteText("##########");
    WriteNumberAt(console, 10, 4, c.width, c.value, 11);
    EXPECT_EQ(RowText(console, 4, 10, 19), c.expected) << "width " << c.width << " value " << c.value;
    // The cursor ends behind the number, not behind the field: -1 in width 6 leaves it at column
    // 12, not 16.
    const int length = static_cast<int>(std::to_string(c.value).size());
    EXPECT_EQ(console.CursorColumn(), 10 + length);
    EXPECT_EQ(console.At(10, 4).attr, 11);
    EXPECT_EQ(console.TextAttribute(), 11);
}

INSTANTIATE_TEST_SUITE_P(Widths, WriteNumberAtWidths,
                         ::testing::Values(NumberAtCase{0, 7, "7#########"},
                                           NumberAtCase{0, 1234, "1234######"},
                                           NumberAtCase{1, -5, "-5########"},
                                           NumberAtCase{1, 5, "5#########"},
                                           NumberAtCase{3, 4, "4  #######"},
                                           NumberAtCase{3, -12, "-12#######"},
                                           NumberAtCase{3, 123456, "123456####"},
                                           NumberAtCase{6, -1, "-1    ####"},
                                           NumberAtCase{6, 12345678, "12345678##"}));

TEST(Console, WriteAtLeavesColourAndCursorBehindTheText) {
    ScriptedKeys keys;
    Console console(keys);
    WriteAt(console, 20, 1, Cp866("Закрытая задача"), 7);
    // The text is 15 bytes in code page 866, so 20 + 15 gives 35; written as UTF-8 it would have
    // taken 29 cells.
    EXPECT_EQ(console.CursorColumn(), 35);
    EXPECT_EQ(console.TextAttribute(), 7);
    // ScreenText gives the rows as UTF-8 separated by newlines, so the part before the first
    // newline is row 1, here without trailing blanks.
    EXPECT_EQ(ScreenText(console).substr(0, ScreenText(console).find('\n')),
              std::string(19, ' ') + "Закрытая задача");
}

TEST(Console, KeyWithoutCharacterCodeGivesZeroThenItsScanCode) {
    ScriptedKeys keys;
    keys.Add(KeyEvent::Scan(72)).Type("a");
    Console console(keys);
    EXPECT_EQ(console.ReadKeyCode(), 0);
    EXPECT_EQ(console.PendingKeyCode(), std::optional<uint8_t>(72));
    EXPECT_EQ(console.ReadKeyCode(), 72);
    EXPECT_FALSE(console.PendingKeyCode().has_value());
    EXPECT_EQ(console.ReadKeyCode(), 'a');
    // Three codes were read with two waits.
    EXPECT_EQ(keys.Waits(), 2u);  // the scan code came without a wait
}

TEST(Console, WaitForKeyPromptsThenBlanksRowOneFromColumn40) {
    ScriptedKeys keys;
    std::string shown;
    keys.Type("z");
    // The prompt is erased before WaitForKey returns, so the screen has to be captured while the
    // console is waiting.
    keys.OnWait([&](const Console& c, size_t) { shown = ScreenText(c); });
    Console console(keys);
    console.MoveCursor(70, 1);
    console.WriteText("tail");
    WaitForKey(console);
    // The prompt's 21 characters fill columns 40 to 60, and 9 blanks reach up to "tail" at column
    // 70.
    EXPECT_EQ(shown.substr(0, shown.find('\n')), std::string(39, ' ') + "Нажмите любую клавишу" +
                                                     std::string(9, ' ') + "tail");
    // The blanking runs to column 80, so "tail" goes as well as the prompt.
    EXPECT_EQ(RowText(console, 1, 40, 80), std::string(41, ' '));
    EXPECT_EQ(console.CursorColumn(), 40);
    EXPECT_EQ(console.TextAttribute(), 6);
}

TEST(Console, KeyWithoutCharacterCodeAtAWaitEndsTheNextWaitToo) {
    ScriptedKeys keys;
    keys.Add(KeyEvent::Scan(59));
    Console console(keys);
    // This wait takes only the 0 that stands for a key without a character and leaves 59 pending.
    WaitForKey(console);
    WaitForKey(console);  // ends at once on the pending 59
    EXPECT_EQ(keys.Waits(), 1u);
}

TEST(Console, BreakWritesCaretCAtTheCursorAndEndsWith255) {
    ScriptedKeys keys;
    keys.Add(KeyEvent::BreakKey()).Type("123");
    Console console(keys);
    console.MoveCursor(5, 3);
    console.SetTextColour(10);
    // RunUntilExit hands back the exit code instead of ending the test program, so the screen and
    // the keys can still be examined.
    const int code = RunUntilExit([&] { console.ReadKeyCode(); });
    EXPECT_EQ(code, ExitBreak);
    EXPECT_EQ(RowText(console, 3, 5, 6), "^C");
    EXPECT_EQ(console.At(5, 3).attr, 10);
    // After "^C" the cursor goes to the start of the next row.
    EXPECT_EQ(console.CursorColumn(), 1);
    EXPECT_EQ(console.CursorRow(), 4);
    EXPECT_EQ(keys.Remaining(), 0u);  // the keys typed after it are discarded
}

TEST(Console, RaisedBreakEndsTheRunAtTheNextWrite) {
    ScriptedKeys keys;
    Console console(keys);
    // The break is only noted here; the write below acts on it before its own text, so "^C" stands
    // where "never" would have begun.
    console.RaiseBreak();
    const int code = RunUntilExit([&] { console.WriteText("never"); });
    EXPECT_EQ(code, ExitBreak);
    EXPECT_EQ(RowText(console, 1, 1, 5), "^C   ");
}

TEST(Console, EndOfInputEndsTheRun) {
    ScriptedKeys keys;
    Console console(keys);
    // With no keys scripted the read must end the run with its own code, distinct from a break,
    // rather than wait forever.
    EXPECT_EQ(RunUntilExit([&] { console.ReadKeyCode(); }), ExitInputEnded);
}

}  // namespace
}  // namespace transport
