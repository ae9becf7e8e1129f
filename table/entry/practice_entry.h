// What the student types in the practice: a whole number with an optional leading '-' at its
// place in the table, or, where the value may hold M, a number in M typed as a cost is (see
// ReadMNumber: "M", "-M", "2M+5", "M-3"); and the keys that choose a cell.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "model/m_number.h"

namespace transport {

// Where a typed number stands: from column (left-aligned), or ending at column (right-aligned,
// as a plan value), between the texts before and after it ("(" and ")" of an estimate).
struct EntryPlace {
    int column = 1;
    int row = 1;
    bool rightAligned = false;
    uint8_t maxDigits = 6;
    bool negative = true;  // a leading '-' is taken
    std::string_view before{};
    std::string_view after{};
    int width = 1;  // the columns blanked before an echo, at the least
    bool withM = false;  // the letter M is taken (echoed "M"), then '+' or '-' and digits
    // The field the echo keeps within (fieldLast 0: none, the echo stands where it falls). A
    // text that does not fit at its usual place is moved into the field; one longer than the
    // field shows its end, the mark EntryScrollMark in the field's first column after before.
    int fieldFirst = 0;
    int fieldLast = 0;
};

// The mark of an echo whose beginning the field does not show.
inline constexpr char EntryScrollMark = '<';

enum class EntryEnd {
    Value,  // Enter after a number
    Empty,  // Enter on an empty field
    Hint,   // F1
    Rest,   // Esc
};

struct EntryResult {
    EntryEnd end = EntryEnd::Empty;
    MNumber value;
    std::string text;  // the number as typed (its M the Latin capital)
};

// Reads the digits (a '-' first where place.negative), Backspace and Enter, echoing the number
// at its place in colour; where place.withM, the letter M and what may follow it as well, at
// most maxDigits digits before M and as many after it, and Enter taken once the text is a
// number; F1 and Esc end the entry at once. PgDn calls turn (when given: the
// practice's text turned to its next part) and the entry goes on, the number typed so far
// echoed again. Other keys are ignored. What stands
// at the place stays until the first key that changes the number. Before each echo the field is
// blanked as far as widest, the widest text written there (kept up to date).
EntryResult ReadSignedEntry(Console& console, const EntryPlace& place, int colour, size_t& widest,
                            const std::function<void()>& turn = {});

// The text written at its place as ReadSignedEntry echoes it.
void ShowEntry(Console& console, const EntryPlace& place, std::string_view text, int colour, size_t& widest);

enum class ChoiceKey { Up, Down, Left, Right, Choose, Finish, Hint, Rest, Turn, Point, Plus, Minus, Other };

// One key of a choice of cells: the arrows, Enter (Choose), Space (Finish), F1, Esc, PgDn
// (Turn: the practice's text to its next part), '+' and '-' (the sign of an entering cell with
// limits), and a cell of the screen pointed at (Point: its place in console.Pointed()), which
// counts only here.
ChoiceKey ReadChoiceKey(Console& console);

}  // namespace transport
