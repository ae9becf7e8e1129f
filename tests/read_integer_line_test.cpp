// Reading a whole number from typed lines, as the count questions do.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/screen_text.h"
#include "console/scripted_keys.h"

namespace transport {
namespace {

// One typed line with the number and the I/O result it must give. A refused line expects value 0
// together with 106, so a half-converted number would fail the case as surely as a missing error
// code.
struct LineCase {
    const char* name;
    std::string typed;
    int32_t value;
    uint16_t ioResult;
};

class ReadIntegerLineCases : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReadIntegerLineCases, ConvertsTheFirstWordOfTheLine) {
    const LineCase& c = GetParam();
    ScriptedKeys keys;
    keys.Type(c.typed);
    Console console(keys);
    const int32_t value = console.ReadIntegerLine();
    EXPECT_EQ(value, c.value) << c.name;
    EXPECT_EQ(console.IoResult(), c.ioResult) << c.name;
    EXPECT_EQ(keys.Remaining(), 0u) << c.name;  // the whole script was one line
}

// A word ends at a blank, so "3 4" gives 3 and the 4 is used up with its line. A hex word is a
// 32-bit pattern: $FFFFFFFF is -1, while decimal 2147483648, one above INT32_MAX, is refused. A
// minus applies to the hex value: -$ff is -(15 * 16 + 15) = -255. The names become test names, so
// they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadIntegerLineCases,
    ::testing::Values(LineCase{"digit", "3\r", 3, 0}, LineCase{"blanks_first", "  3\r", 3, 0},
                      LineCase{"second_number_lost", "3 4\r", 3, 0}, LineCase{"plus", "+3\r", 3, 0},
                      LineCase{"hex", "$A\r", 10, 0}, LineCase{"hex_lower_negated", "-$ff\r", -255, 0},
                      LineCase{"hex_pattern", "$FFFFFFFF\r", -1, 0}, LineCase{"minus", "-5\r", -5, 0},
                      LineCase{"tab_before", "\t7\r", 7, 0}, LineCase{"largest", "2147483647\r", 2147483647, 0},
                      LineCase{"smallest", "-2147483648\r", INT32_MIN, 0},
                      LineCase{"digit_then_letter", "3a\r", 0, 106}, LineCase{"letters", "abc\r", 0, 106},
                      LineCase{"decimal_point", "2.5\r", 0, 106}, LineCase{"sign_alone", "+\r", 0, 106},
                      LineCase{"dollar_alone", "$\r", 0, 106}, LineCase{"eleven_nines", "99999999999\r", 0, 106},
                      LineCase{"just_above_range", "2147483648\r", 0, 106},
                      LineCase{"nine_hex_digits", "$123456789\r", 0, 106},
                      LineCase{"hex_digit_wrong", "$1G\r", 0, 106}),
    [](const auto& info) { return std::string(info.param.name); });

// The first Enter moves from row 1 to row 2, the blank line's Enter to row 3, where the 4 is
// echoed; its own Enter leaves the cursor at the start of row 4. The passed-over lines leave no
// error code behind.
TEST(ReadIntegerLine, EmptyAndBlankLinesArePassedOverOnTheNextRows) {
    ScriptedKeys keys;
    keys.Type("\r   \r4\r");
    Console console(keys);
    console.SetTextColour(10);
    console.WriteText("Q ");
    EXPECT_EQ(console.ReadIntegerLine(), 4);
    EXPECT_EQ(console.IoResult(), 0);
    const std::string screen = ScreenText(console);
    EXPECT_EQ(screen.substr(0, 12), "Q\n\n4\n\n\n\n\n\n\n\n");  // trailing blanks trimmed
    EXPECT_EQ(console.CursorRow(), 4);
    EXPECT_EQ(console.CursorColumn(), 1);
    EXPECT_EQ(console.At(1, 3).attr, 10);  // the echo takes the current colour
}

TEST(ReadIntegerLine, BackspaceAndEscEditTheLineAndItsEcho) {
    ScriptedKeys keys;
    keys.Type("12\b5");      // 15
    keys.Type("\x1b");       // all gone
    keys.Type("\b\b");       // nothing left to remove
    keys.Type("8x\b\r");     // 8
    Console console(keys);
    // Starting in column 10 leaves room to the left: if the two surplus Backspaces moved the
    // cursor, the 8 would land in column 8 instead. Column 11 held the 5 and later the x, so its
    // blank shows that the echo was erased too.
    console.MoveCursor(10, 2);
    EXPECT_EQ(console.ReadIntegerLine(), 8);
    EXPECT_EQ(console.IoResult(), 0);
    EXPECT_EQ(console.At(10, 2).ch, '8');
    EXPECT_EQ(console.At(11, 2).ch, ' ');
    EXPECT_EQ(console.At(9, 2).ch, ' ');  // Backspace on an empty line did not go back
}

TEST(ReadIntegerLine, KeysWithoutCharacterCodeAndControlCodesAreIgnored) {
    ScriptedKeys keys;
    // The literal is split after \x01 because a hex escape takes in every hex digit that follows;
    // "\x015" would be a single character.
    keys.Add(KeyEvent::Scan(72)).Type("2").Add(KeyEvent::Scan(48)).Type("\x01" "5\r");
    Console console(keys);
    EXPECT_EQ(console.ReadIntegerLine(), 25);
    EXPECT_FALSE(console.PendingKeyCode().has_value());
}

TEST(ReadIntegerLine, ALineHoldsAtMost126Characters) {
    ScriptedKeys keys;
    // The 7 is character 126, the last that fits. Had the line taken the rest, the result would be
    // 789.
    keys.Type(std::string(125, ' ') + "7" + "89\r");  // 8 and 9 do not fit
    Console console(keys);
    EXPECT_EQ(console.ReadIntegerLine(), 7);
    EXPECT_EQ(console.IoResult(), 0);
    // 126 characters echoed from (1, 1): 80 on row 1, 46 on row 2, the 7 in column 46.
    EXPECT_EQ(console.At(46, 2).ch, '7');
    EXPECT_EQ(console.At(47, 2).ch, ' ');
    EXPECT_EQ(console.CursorRow(), 3);
}

TEST(ReadIntegerLine, AFullLineStillTakesBackspace) {
    ScriptedKeys keys;
    // If a full line dropped editing keys along with characters, the ones would stay and make a
    // number far out of range instead of 6.
    keys.Type(std::string(126, '1') + "\b\b" + "\x1b" + "6\r");
    Console console(keys);
    EXPECT_EQ(console.ReadIntegerLine(), 6);
}

TEST(ReadIntegerLine, OnlyThe32FirstCharactersOfAWordAreConverted) {
    ScriptedKeys keys;
    // The sign and 31 zeros fill the 32 characters. What follows is dropped without an error,
    // hence 0 with result 0 and not 5.
    keys.Type("+" + std::string(31, '0') + "5\r");  // the 5 is the 33rd character
    Console console(keys);
    EXPECT_EQ(console.ReadIntegerLine(), 0);
    EXPECT_EQ(console.IoResult(), 0);
}

}  // namespace
}  // namespace transport
