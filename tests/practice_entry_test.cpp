// A value typed in the practice's fields: a whole number, or where the field takes M, a number
// in M typed as a cost is; the keys the form does not allow at that point are passed over.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "console/console.h"
#include "console/scan_codes.h"
#include "console/scripted_keys.h"
#include "table/entry/practice_entry.h"

namespace transport {
namespace {

struct EntryCase {
    const char* name;
    const char* keys;  // code page 866 bytes; \r is Enter, \b Backspace
    bool withM;
    uint8_t maxDigits;
    const char* text;  // as typed, and as echoed
    MNumber value;
};

TEST(PracticeEntry, AValueInMIsTypedAsACostIs) {
    const EntryCase cases[] = {
        {"coefficient and a plus", "2M+5\r", true, 6, "2M+5", {2, 5}},
        {"Cyrillic small m, minus after it", "\xAC-3\r", true, 6, "M-3", {1, -3}},
        {"Cyrillic capital, a sign first", "-\x8C+4\r", true, 6, "-M+4", {-1, 4}},
        {"Latin small m", "m\r", true, 6, "M", {1, 0}},
        {"digits right after M passed over", "M5-3\r", true, 6, "M-3", {1, -3}},
        {"a plus first passed over", "+M\r", true, 6, "M", {1, 0}},
        {"a second M passed over", "MM+1\r", true, 6, "M+1", {1, 1}},
        {"Enter refused while the sign waits for digits", "2M+\r1\r", true, 6, "2M+1", {2, 1}},
        {"at most maxDigits digits on each side of M", "12345M+12345\r", true, 3, "123M+123", {123, 123}},
        {"a whole number at most maxDigits digits", "-12345\r", true, 3, "-123", {0, -123}},
        {"Backspace takes M back", "M\b7\r", true, 6, "7", {0, 7}},
        {"a whole number as before", "-42\r", true, 6, "-42", {0, -42}},
        {"without M the letter is passed over", "M7\r", false, 6, "7", {0, 7}},
        {"without M no plus", "+5\r", false, 6, "5", {0, 5}},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedKeys keys;
        keys.Type(c.keys);
        Console console(keys);
        EntryPlace place;
        place.column = 20;
        place.row = 5;
        place.maxDigits = c.maxDigits;
        place.width = 6;
        place.withM = c.withM;
        size_t widest = 0;
        const EntryResult typed = ReadSignedEntry(console, place, 14, widest);
        EXPECT_EQ(typed.end, EntryEnd::Value);
        EXPECT_EQ(typed.text, c.text);
        EXPECT_EQ(typed.value, c.value);
        std::string echo;
        for (size_t k = 0; k < typed.text.size(); ++k)
            echo.push_back(static_cast<char>(console.At(20 + static_cast<int>(k), 5).ch));
        EXPECT_EQ(echo, c.text);
        EXPECT_EQ(keys.Remaining(), 0u);
    }
}

// An echo keeps within its field, the bars either side of it untouched: at its usual place while
// it fits there, moved into the field where it fits the field, else its end behind the scroll
// mark; what a longer echo left goes with the next one, and the cursor stands behind the text.
struct FieldCase {
    const char* name;
    int column;  // the usual place
    int fieldFirst, fieldLast;
    const char* before;
    const char* after;
    int width;
    bool withM;
    uint8_t maxDigits;
    const char* keys;   // code page 866; \b Backspace, no Enter: the echo as it stands
    const char* field;  // fieldFirst..fieldLast
    int cursor;
};

TEST(PracticeEntry, TheEchoKeepsWithinItsField) {
    const FieldCase cases[] = {
        {"alfa at its place", 31, 30, 33, "", "", 3, true, 6, "-11", " -11", 34},
        {"alfa of four moved to the first column", 31, 30, 33, "", "", 3, true, 6, "-114", "-114", 34},
        {"alfa of five: its end", 31, 30, 33, "", "", 3, true, 6, "-1140", "<140", 34},
        {"alfa back to four: the mark goes", 31, 30, 33, "", "", 3, true, 6, "-1140\b", "-114", 34},
        {"alfa back to two after five", 31, 30, 33, "", "", 3, true, 6, "-1140\b\b\b", " -1 ", 33},
        {"betta of seven moved", 21, 20, 26, "", "", 6, true, 6, "-2M+100", "-2M+100", 27},
        {"betta in M longer than the cell", 21, 20, 26, "", "", 6, true, 6, "-M+10000", "<+10000", 27},
        {"estimate longer than the cell", 20, 20, 26, "(", ")", 7, true, 7, "-12345", "(<2345)", 26},
        {"estimate that fits", 20, 20, 26, "(", ")", 7, true, 7, "-123", "(-123) ", 25},
        {"F to column 79", 68, 68, 79, "", "", 1, true, 12, "1234567890123", "123456789012", 80},
        {"F in M longer than its columns", 68, 68, 79, "", "", 1, true, 12, "12M+1234567890", "<+1234567890", 80},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedKeys keys;
        keys.Type(c.keys).Add(KeyEvent::Char(key::Esc));
        Console console(keys);
        console.MoveCursor(c.fieldFirst - 1, 5);
        console.WriteChar('|');
        console.MoveCursor(c.fieldLast + 1, 5);
        if (c.fieldLast + 1 < ScreenColumns) console.WriteChar('|');
        EntryPlace place;
        place.column = c.column;
        place.row = 5;
        place.maxDigits = c.maxDigits;
        place.before = c.before;
        place.after = c.after;
        place.width = c.width;
        place.withM = c.withM;
        place.fieldFirst = c.fieldFirst;
        place.fieldLast = c.fieldLast;
        size_t widest = 0;
        const EntryResult typed = ReadSignedEntry(console, place, 14, widest);
        EXPECT_EQ(typed.end, EntryEnd::Rest);
        std::string field;
        for (int column = c.fieldFirst; column <= c.fieldLast; ++column)
            field.push_back(static_cast<char>(console.At(column, 5).ch));
        EXPECT_EQ(field, c.field);
        EXPECT_EQ(console.At(c.fieldFirst - 1, 5).ch, '|');
        if (c.fieldLast + 1 < ScreenColumns) {
            EXPECT_EQ(console.At(c.fieldLast + 1, 5).ch, '|');
        }
        EXPECT_EQ(console.At(ScreenColumns, 5).ch, ' ');
        EXPECT_EQ(console.CursorColumn(), c.cursor);
        EXPECT_EQ(console.CursorRow(), 5);
    }
}

// PgDn turns the practice's text to its next part and the entry goes on: the number typed
// before it stays, echoed again where the turn wrote over its row, and counts with the digits
// after it; without a turn PgDn is passed over. In a choice of cells it is the key Turn.
TEST(PracticeEntry, PgDnTurnsTheTextAndTheEntryGoesOn) {
    for (const bool withTurn : {true, false})
        for (const bool thenEsc : {true, false}) {
            SCOPED_TRACE(std::string(withTurn ? "with a turn" : "without") + (thenEsc ? ", then Esc" : ", then 3"));
            ScriptedKeys keys;
            keys.Type("12").Add(KeyEvent::Scan(scan::PageDown));
            if (thenEsc) keys.Add(KeyEvent::Char(key::Esc));
            else keys.Type("3\r");
            Console console(keys);
            EntryPlace place;
            place.column = 20;
            place.row = 1;
            place.width = 6;
            size_t widest = 0;
            int turns = 0;
            const std::function<void()> turn = [&] {
                ++turns;
                console.MoveCursor(1, 1);
                console.ClearLineEnd();  // as the practice writes row 1 again
            };
            const EntryResult typed = ReadSignedEntry(console, place, 14, widest, withTurn ? turn : std::function<void()>{});
            EXPECT_EQ(turns, withTurn ? 1 : 0);
            EXPECT_EQ(typed.end, thenEsc ? EntryEnd::Rest : EntryEnd::Value);
            if (!thenEsc) {
                EXPECT_EQ(typed.value, MNumber::Whole(123));
            }
            const std::string expected = thenEsc ? "12" : "123";
            std::string echo;
            for (size_t k = 0; k < expected.size(); ++k) echo.push_back(static_cast<char>(console.At(20 + static_cast<int>(k), 1).ch));
            EXPECT_EQ(echo, expected);
            EXPECT_EQ(console.CursorColumn(), 20 + static_cast<int>(expected.size()));
        }
    ScriptedKeys keys;
    keys.Add(KeyEvent::Scan(scan::PageDown));
    Console console(keys);
    EXPECT_EQ(ReadChoiceKey(console), ChoiceKey::Turn);
}

}  // namespace
}  // namespace transport
