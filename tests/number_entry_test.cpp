// The digit field on row 1, the entry of stocks and needs, and the right alignment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/charset/cp866.h"
#include "console/console.h"
#include "console/screen_text.h"
#include "console/scripted_keys.h"
#include "model/problem_state.h"
#include "table/entry/number_entry.h"
#include "table/output.h"
#include "table/table_layout.h"

namespace transport {
namespace {

// A key script: each byte is typed as that character code; "{n}" is a key without a character
// code whose scan code is n.
std::vector<KeyEvent> Script(std::string_view text) {
    std::vector<KeyEvent> keys;
    for (size_t p = 0; p < text.size(); ++p) {
        if (text[p] == '{') {
            const size_t close = text.find('}', p);
            keys.push_back(KeyEvent::Scan(static_cast<uint8_t>(std::stoi(std::string(text.substr(p + 1, close - p - 1))))));
            p = close;
        } else {
            keys.push_back(KeyEvent::Char(static_cast<uint8_t>(text[p])));
        }
    }
    return keys;
}

// Row 1 from column `from` to column `to`, as code page 866 bytes.
std::string Row1(const Console& console, int from, int to = ScreenColumns) {
    std::string text;
    for (int column = from; column <= to; ++column) text.push_back(static_cast<char>(console.At(column, 1).ch));
    return text;
}

std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The warning area, columns 60..80 of row 1: '-' when blank, 'W' when it holds exactly the red
// warning for this limit, '?' for anything else.
char WarningArea(const Console& console, uint8_t limit) {
    const std::string area = Row1(console, 60);
    if (area == std::string(21, ' ')) return '-';
    std::string warning = Cp866("Не более ") + std::string(limit - 1, '9');
    warning.resize(21, ' ');
    if (area != warning) return '?';
    for (int column = 60; column < 60 + 9 + limit - 1; ++column)
        if ((console.At(column, 1).attr & 0x0F) != 4) return '?';
    return 'W';
}

struct FieldCase {
    const char* name;
    const char* keys;
    uint8_t limit;
    int32_t value;
    const char* echo;      // what stands behind the prompt at the end
    const char* warnings;  // the warning area after each key, one mark per key
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class NumberField : public ::testing::TestWithParam<FieldCase> {};

// The field as the program meets it: the table below, the prompt "A1=  " at (32, 1) and a
// leftover text in the warning area, which the first key must clear.
TEST_P(NumberField, ReadsTheScript) {
    const FieldCase& c = GetParam();
    ScriptedKeys keys(Script(c.keys));
    Console console(keys);
    ProblemState state;
    state.Na = 2;
    state.Nb = 2;
    DrawTable(state, console);
    WriteAt(console, 60, 1, "(any key)", 6);
    WriteAt(console, 32, 1, "A1=  ", 3);
    const ScreenCells before = console.Cells();

    std::string warnings;
    keys.OnWait([&](const Console& screen, size_t wait) {
        if (wait > 0) warnings.push_back(WarningArea(screen, c.limit));
    });
    int32_t value = -1;
    ReadNumberField(console, value, c.limit);
    warnings.push_back(WarningArea(console, c.limit));

    EXPECT_EQ(value, c.value);
    EXPECT_EQ(keys.Remaining(), 0u) << "Enter was accepted before the last key";
    EXPECT_EQ(warnings, c.warnings);

    const std::string echo = c.echo;
    const int end = 37 + static_cast<int>(echo.size());
    EXPECT_EQ(Row1(console, 32, 36), "A1=  ");
    EXPECT_EQ(Row1(console, 37, end - 1), echo);
    EXPECT_EQ(Trimmed(Row1(console, end)), "");
    for (int column = 37; column < end; ++column) EXPECT_EQ(console.At(column, 1).attr & 0x0F, 11);
    EXPECT_EQ(console.CursorColumn(), end);
    EXPECT_EQ(console.CursorRow(), 1);
    EXPECT_EQ(console.TextAttribute() & 0x0F, 11);
    for (int cell = Console::Index(1, 2); cell < ScreenColumns * ScreenRows; ++cell)
        ASSERT_EQ(console.Cells()[static_cast<size_t>(cell)], before[static_cast<size_t>(cell)])
            << "the field wrote outside row 1";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, NumberField,
    ::testing::Values(
        FieldCase{"EnterOnEmptyField", "\r", 7, 0, "", "-"},
        FieldCase{"LeadingZerosDropped", "007\r", 7, 7, "007", "----"},
        FieldCase{"SixDigits", "999999\r", 7, 999999, "999999", "-------"},
        FieldCase{"SeventhDigitRefusesEnter", "1234567\r\b\r", 7, 123456, "123456", "------WW--"},
        FieldCase{"WarningStaysUntilBackWithinLimit", "12345678\b\r\b\r", 7, 123456, "123456",
                  "------WWWW--"},
        FieldCase{"LeadingZerosCounted", "0000000\r\b\r", 7, 0, "000000", "------WW--"},
        FieldCase{"BackspaceTakesBackADigit", "12\b3\r", 7, 13, "13", "-----"},
        FieldCase{"BackspaceOnEmptyField", "\b\b5\r", 7, 5, "5", "----"},
        FieldCase{"OtherKeysIgnored", "3aZ-. \x1b" "\t{59}{72}{134}4\r", 7, 34, "34", "-------------"},
        FieldCase{"AltBNMTypeZeroOneTwo", "{48}{49}{50}\r", 7, 12, "012", "----"},
        FieldCase{"CostFieldFourDigits", "9999\r", 5, 9999, "9999", "-----"},
        FieldCase{"CostFieldFifthDigitRefusesEnter", "12345\r\b\r", 5, 1234, "1234", "----WW--"}),
    [](const auto& info) { return std::string(info.param.name); });

// Digits beyond the 255 that the text keeps are echoed and counted, but Backspace takes none
// of the kept ones back until the count is within the text again.
TEST(NumberField, DigitsBeyondTheTextAreCountedButNotKept) {
    std::string typed = "123456" + std::string(254, '8');  // 260 digits
    ScriptedKeys keys(Script(typed + std::string(254, '\b') + "\r"));
    Console console(keys);
    console.MoveCursor(10, 12);
    console.WriteText("table");
    const ScreenCells before = console.Cells();
    console.MoveCursor(37, 1);

    char afterTyping = ' ';
    keys.OnWait([&](const Console& screen, size_t wait) {
        if (wait == 260) afterTyping = WarningArea(screen, 7);
    });
    int32_t value = -1;
    ReadNumberField(console, value, 7);

    EXPECT_EQ(value, 123456);
    EXPECT_EQ(afterTyping, 'W');
    EXPECT_EQ(WarningArea(console, 7), '-');
    EXPECT_EQ(console.CursorRow(), 1);
    for (int cell = Console::Index(1, 2); cell < ScreenColumns * ScreenRows; ++cell)
        ASSERT_EQ(console.Cells()[static_cast<size_t>(cell)], before[static_cast<size_t>(cell)]);
}

// A key held down: the 16-bit digit count stops at its largest value instead of wrapping round
// to a small one, so Enter stays refused until the digits are taken back.
TEST(NumberField, TheDigitCountNeverWrapsRound) {
    const int typed = 32767 + 10;
    ScriptedKeys keys(Script(std::string(typed, '1') + "\r" + std::string(32767 - 3, '\b') + "\r"));
    Console console(keys);
    console.MoveCursor(37, 1);
    int32_t value = -1;
    ReadNumberField(console, value, 7);
    EXPECT_EQ(value, 111);
    EXPECT_EQ(keys.Remaining(), 0u);  // the first Enter was refused
    EXPECT_EQ(console.CursorRow(), 1);
}

struct OffsetCase {
    int64_t value;
    uint8_t offset;
};

class DigitOffsetOf : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(DigitOffsetOf, IsDigitsMinusOne) {
    EXPECT_EQ(DigitOffset(GetParam().value), GetParam().offset) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Values, DigitOffsetOf,
                         ::testing::Values(OffsetCase{0, 0}, OffsetCase{9, 0}, OffsetCase{10, 1},
                                           OffsetCase{999, 2}, OffsetCase{1000, 3},
                                           OffsetCase{999999, 5}, OffsetCase{1000000, 6},
                                           OffsetCase{2147483647, 9}));

// The empty 2x2 table with the phase text on row 1, as the program has it before the entry.
class EnterVectorTest : public ::testing::Test {
protected:
    void Start(std::string_view script) {
        keys = ScriptedKeys(Script(script));
        state.Na = 2;
        state.Nb = 2;
        DrawTable(state, console);
        WriteAt(console, 1, 1, Cp866("Введите количество продукции:"), 3);
        keys.OnWait([this](const Console& screen, size_t) {
            prompts.push_back(Trimmed(Row1(screen, 32)));
            if ((screen.At(32, 1).attr & 0x0F) != 3) promptColourWrong = true;
        });
    }

    std::string TableRow(int row, int from, int to) const {
        std::string text;
        for (int column = from; column <= to; ++column) text.push_back(static_cast<char>(console.At(column, row).ch));
        return text;
    }

    void ExpectYellow(int row, int from, int to) const {
        for (int column = from; column <= to; ++column)
            EXPECT_EQ(console.At(column, row).attr & 0x0F, 14) << "column " << column;
    }

    ScriptedKeys keys;
    Console console{keys};
    ProblemState state;
    std::vector<std::string> prompts;
    bool promptColourWrong = false;
};

TEST_F(EnterVectorTest, StocksEndInColumnSevenOfTheirSecondLine) {
    Start("999999\r007\r");
    state.A[3] = 77;

    EnterVector(console, state.A, 2, 'A');

    EXPECT_EQ(state.A[1], 999999);
    EXPECT_EQ(state.A[2], 7);
    EXPECT_EQ(state.A[3], 77);
    // 999999 fills columns 2..7 of row 7; 7 stands alone in column 7 of row 10.
    EXPECT_EQ(TableRow(7, 1, 9), "\xB3" "999999 \xBA");
    ExpectYellow(7, 2, 7);
    EXPECT_EQ(TableRow(10, 1, 9), "\xB3" "     7 \xBA");
    ExpectYellow(10, 7, 7);

    // Each element's prompt replaces the last one with its digits; the phase text stays.
    const std::vector<std::string> expected = {"A1=", "A1=  9", "A1=  99", "A1=  999", "A1=  9999",
                                               "A1=  99999", "A1=  999999", "A2=", "A2=  0",
                                               "A2=  00", "A2=  007"};
    EXPECT_EQ(prompts, expected);
    EXPECT_FALSE(promptColourWrong);
    EXPECT_EQ(Trimmed(Row1(console, 1, 31)), Cp866("Введите количество продукции:"));
}

TEST_F(EnterVectorTest, NeedsEndInColumnEightKPlusSevenOfRowFour) {
    Start("\r1000\r");

    EnterVector(console, state.B, 2, 'B');

    EXPECT_EQ(state.B[1], 0);
    EXPECT_EQ(state.B[2], 1000);
    // The empty field gives 0 in column 15; 1000 takes columns 20..23.
    EXPECT_EQ(Utf8FromCp866(TableRow(4, 1, 30)), "│  Ai\\  ║     0 │  1000 ║alfa│");
    ExpectYellow(4, 15, 15);
    ExpectYellow(4, 20, 23);
    const std::vector<std::string> expected = {"B1=", "B2=", "B2=  1", "B2=  10", "B2=  100",
                                               "B2=  1000"};
    EXPECT_EQ(prompts, expected);
    EXPECT_FALSE(promptColourWrong);
    EXPECT_EQ(state.A[1], 0);  // the other vector is left alone
}

}  // namespace
}  // namespace transport
