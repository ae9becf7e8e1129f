/*
 * Reads the student's keys one at a time and turns them into a typed number or a choice of cell.
 * Each key that changes the number rebuilds a text kept in memory, and the whole text is then
 * drawn again at its place, so the screen never serves as the source of the value. The caller owns
 * the widest width written at a place and passes it to every echo and entry there, which lets a
 * shorter text blank out a longer one. Extended keys arrive as a zero followed by a scan code, and
 * both readers take the two together.
 */
#include "table/entry/practice_entry.h"

#include <algorithm>

#include "console/scan_codes.h"
#include "table/entry/number_entry.h"
#include "table/output.h"

namespace transport {

namespace {

// The column where before begins for a number of length characters. Right-aligned at column 20
// with "(" and ")" around three digits, the width is 5 and the result 16.
int FirstColumn(const EntryPlace& place, size_t length) {
    const int width = static_cast<int>(place.before.size() + length + place.after.size());
    return place.rightAligned ? place.column - width + 1 : place.column;
}

// The echo, over blanks where a longer one stood; the cursor behind the number. Within a field
// the blanks stay inside it, the echo is moved into it (or shows its end behind the scroll
// mark), and whatever an earlier echo left in the field goes.
void Echo(Console& console, const EntryPlace& place, std::string_view text, size_t& widest, int colour) {
    const size_t width = place.before.size() + text.size() + place.after.size();
    if (width > widest) widest = width;
    if (static_cast<size_t>(place.width) > widest) widest = static_cast<size_t>(place.width);
    const bool field = place.fieldLast > 0;
    console.SetTextColour(colour);
    // FirstColumn adds before and after itself, so they are taken off here. The subtraction cannot
    // wrap, because widest is by now at least the width of this echo, which includes both.
    int blankFirst = FirstColumn(place, widest - place.before.size() - place.after.size());
    int blankLast = blankFirst + static_cast<int>(widest) - 1;
    if (field) {
        blankFirst = std::max(blankFirst, place.fieldFirst);
        blankLast = std::min(blankLast, place.fieldLast);
    }
    if (blankLast >= blankFirst) {
        console.MoveCursor(blankFirst, place.row);
        console.WriteChar(' ', blankLast - blankFirst + 1);
    }
    std::string shown(text);
    int column = FirstColumn(place, text.size());
    if (field) {
        const int room = place.fieldLast - place.fieldFirst + 1;
        const int around = static_cast<int>(place.before.size() + place.after.size());
        if (static_cast<int>(width) > room) {
            // One column goes to the scroll mark. In a field of 6 columns with nothing around the
            // number, "-1234567" keeps its last 5 characters and shows as "<34567".
            const size_t kept = static_cast<size_t>(std::max(room - around - 1, 0));
            shown = EntryScrollMark;
            shown += text.substr(text.size() > kept ? text.size() - kept : 0);
            column = place.fieldFirst;
        } else if (column < place.fieldFirst) {
            column = place.fieldFirst;
        } else if (column + static_cast<int>(width) - 1 > place.fieldLast) {
            column = place.fieldLast - static_cast<int>(width) + 1;
        }
    }
    console.MoveCursor(column, place.row);
    console.WriteText(place.before);
    console.WriteText(shown);
    // Taken before after is written, so that the cursor ends between the number and a closing ")".
    const uint8_t cursor = console.CursorColumn();
    console.WriteText(place.after);
    const int end = console.CursorColumn() - 1;
    if (field)
        for (int c = place.fieldFirst; c <= place.fieldLast; ++c)
            if ((c < column || c > end) && console.At(c, place.row).ch != ' ') {
                // An echo moved into the field can lie outside the range blanked above, which is
                // reckoned from the usual place, so leftovers on both sides of the new echo are
                // cleared one by one.
                console.MoveCursor(c, place.row);
                console.WriteChar(' ');
            }
    console.IoCheck();
    console.MoveCursor(cursor, place.row);
}

// The sign is skipped in the loop and applied at the end: "-120" runs through 1, 12 and 120 and
// gives -120. An empty text or a lone '-' gives 0, so the caller checks for digits first.
int64_t ValueOf(const std::string& text) {
    int64_t value = 0;
    for (const char c : text)
        if (c != '-') value = value * 10 + (c - '0');
    return !text.empty() && text[0] == '-' ? -value : value;
}

// The text with key added, where a value in M may be typed: empty when the key adds nothing.
std::string WithKeyInM(const std::string& text, uint8_t key, const EntryPlace& place) {
    const bool digit = key >= '0' && key <= '9';
    // The digits of the part being typed: the coefficient before M, or the number after it.
    size_t digits = 0;
    // Counting from the end stops at the first character that is no digit: "12M+5" counts 1, so
    // the number after M has the full maxDigits of its own.
    for (auto c = text.rbegin(); c != text.rend() && *c >= '0' && *c <= '9'; ++c) ++digits;
    if (digit && digits >= place.maxDigits) return {};
    if (!digit && key != '-' && key != '+' && !IsLetterM(key)) return {};
    // Only a leading '-' depends on place.negative; after M it is an operator and StartsMNumber
    // judges it.
    if (key == '-' && !place.negative && text.empty()) return {};
    std::string longer = text;
    longer.push_back(IsLetterM(key) ? 'M' : static_cast<char>(key));
    return StartsMNumber(longer) ? longer : std::string();
}

}  // namespace

void ShowEntry(Console& console, const EntryPlace& place, std::string_view text, int colour, size_t& widest) {
    Echo(console, place, text, widest, colour);
}

// The text starts empty whatever stands on the screen, and every return hands it back as typed so
// far. Only EntryEnd::Value carries a number; the other ends leave the value at its default.
EntryResult ReadSignedEntry(Console& console, const EntryPlace& place, int colour, size_t& widest,
                            const std::function<void()>& turn) {
    const TypingScope typing(console);
    std::string text;
    // Nothing is blanked yet, only the cursor moves. Right-aligned at column 20 between "(" and
    // ")", it goes to column 20, behind the bracket at 19.
    console.MoveCursor(FirstColumn(place, 0) + static_cast<int>(place.before.size()), place.row);
    for (;;) {
        const uint8_t key = console.ReadKeyCode();
        if (key == 0) {
            const uint8_t scanCode = console.ReadKeyCode();
            if (scanCode == scan::F1) return {EntryEnd::Hint, {}, text};
            if (scanCode == scan::PageDown && turn) {
                const int column = console.CursorColumn();
                const int row = console.CursorRow();
                turn();
                // With nothing typed, an echo would blank what still stands at the place, so only
                // the cursor goes back.
                if (text.empty()) console.MoveCursor(column, row);
                else Echo(console, place, text, widest, colour);
            }
            continue;
        }
        // In a field with M this branch consumes all keys but Backspace, Enter and Esc, so the
        // digit and '-' branches below serve plain numbers alone.
        if (place.withM && key != key::Backspace && key != key::Enter && key != key::Esc) {
            std::string longer = WithKeyInM(text, key, place);
            if (longer.empty()) continue;
            text = std::move(longer);
            Echo(console, place, text, widest, colour);
            continue;
        }
        // The sign does not use up a digit: "-12" counts 2.
        const size_t digits = text.size() - (!text.empty() && text[0] == '-' ? 1 : 0);
        if (key >= '0' && key <= '9' && digits < place.maxDigits) {
            text.push_back(static_cast<char>(key));
        } else if (key == '-' && place.negative && text.empty()) {
            text.push_back('-');
        } else if (key == key::Backspace && !text.empty()) {
            text.pop_back();
        } else if (key == key::Enter) {
            if (text.empty()) return {EntryEnd::Empty, {}, text};
            if (place.withM) {
                // A text that ReadMNumber does not take as a number leaves the entry open, with
                // the text unchanged.
                if (const auto value = ReadMNumber(text)) return {EntryEnd::Value, *value, text};
                continue;
            }
            // A lone '-' has no digits, and Enter on it is ignored.
            if (digits > 0) return {EntryEnd::Value, MNumber::Whole(ValueOf(text)), text};
            continue;
        } else if (key == key::Esc) {
            return {EntryEnd::Rest, {}, text};
        } else {
            continue;
        }
        // Reached only when the text has changed; ignored keys go round the loop without touching
        // the screen.
        Echo(console, place, text, widest, colour);
    }
}

// Both scopes last for this one call, including the second read of an extended key. An unknown key
// comes back as Other rather than being waited out, so the caller decides whether to ask again.
ChoiceKey ReadChoiceKey(Console& console) {
    const TypingScope typing(console);
    const PointingScope pointing(console);
    const uint8_t key = console.ReadKeyCode();
    switch (key) {
    case 0:
        switch (console.ReadKeyCode()) {
        case scan::Up: return ChoiceKey::Up;
        case scan::Down: return ChoiceKey::Down;
        case scan::Left: return ChoiceKey::Left;
        case scan::Right: return ChoiceKey::Right;
        case scan::F1: return ChoiceKey::Hint;
        case scan::PageDown: return ChoiceKey::Turn;
        case scan::Pointed: return ChoiceKey::Point;
        default: return ChoiceKey::Other;
        }
    case key::Enter: return ChoiceKey::Choose;
    case ' ': return ChoiceKey::Finish;
    case key::Esc: return ChoiceKey::Rest;
    case '+': return ChoiceKey::Plus;
    case '-': return ChoiceKey::Minus;
    default: return ChoiceKey::Other;
    }
}

}  // namespace transport
