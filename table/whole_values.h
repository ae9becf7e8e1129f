// Values that do not fit their place in the table: the place shows the mark "*" ("(*)" for an
// estimate, "F2=*" for an objective line) and the value stands whole in a list beside the
// table, "name=value" in the value's colour: "alfa4=-1140", "betta1=-2M+1296", "A2B3 d=-2M-201",
// "F1=1999996M+19998". A value that shows in its place but loses a digit to a mark drawn over it
// (the entering cell's "X" over an estimate, a cycle sign over a four-digit cost) is listed too
// ("A5B3 d=-2321", "A1B1 c=9999"), its place kept as it is.
//
// The list stands under the table (rows below its bottom rule, columns 1..63, left of the
// objective lines), entry after entry two blanks apart, row after row; what does not fit there
// goes right of the table under the objective lines (from two columns right of its border to
// column 79, down to the table's bottom rule).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace transport {

// The mark that stands in the place of a value that does not fit it.
inline constexpr char WholeValueMark = '*';

enum class WholeValueKind : uint8_t { Objective, Alfa, Betta, Estimate, Cost };

// One entry of the list: what it names (the table number of an objective line, the row of an
// alfa, the column of a betta, the cell of an estimate or a cost) and its text.
struct WholeValue {
    WholeValueKind kind = WholeValueKind::Alfa;
    int first = 0;
    int second = 0;
    std::string text;  // code page 866, "name=value"
    int colour = 7;
};

// Where one entry stands on the screen.
struct WholeValuePlace {
    int column = 0;
    int row = 0;
};

// Columns column..column + length - 1 of a row: what the list wrote there, for whatever else
// is put beside the table while the list stands (a practice's message) to leave alone.
struct ScreenSpan {
    int column = 0;
    int row = 0;
    int length = 0;
};

// The places of the entries in the list's order for a table of na x nb cells whose objective
// lines reach table tableNo; an entry that fits no place gets column 0.
std::vector<WholeValuePlace> LayWholeValues(const std::vector<WholeValue>& entries, int na, int nb, int tableNo);

class WholeValues {
public:
    // Lists or replaces the entry for (kind, first, second).
    void Set(WholeValueKind kind, int first, int second, std::string text, int colour);
    // Takes the entry out, if listed.
    void Clear(WholeValueKind kind, int first, int second = 0);
    // Takes out every entry of a kind.
    void ClearKind(WholeValueKind kind);
    // Takes out the objective lines of the tables up to tableNo (scrolled off the screen).
    void ClearObjectivesUpTo(int tableNo);
    // Everything forgotten, nothing drawn: the screen was cleared.
    void Forget();

    const std::vector<WholeValue>& Entries() const { return entries_; }
    // Where the last drawing wrote its entries, one span a line of an entry.
    const std::vector<ScreenSpan>& Drawn() const { return drawn_; }

    // The list drawn for a table of na x nb cells at table tableNo: what the last drawing wrote
    // and still stands is blanked, then every entry is written at its place. The cursor and the
    // colour are put back as they were.
    void Draw(Console& console, int na, int nb, int tableNo);

private:
    std::vector<WholeValue> entries_;
    struct Written {
        int column;
        int row;
        Cell cell;    // what the list wrote there
        Cell before;  // what stood there before
    };
    std::vector<Written> written_;
    std::vector<ScreenSpan> drawn_;
};

// The text of an entry: the name, then the value ("alfa4", "-114"); an estimate and a cost are
// named by their cell and a letter ("A2B3 d", "A1B1 c").
std::string WholeValueText(std::string_view name, std::string_view value);
std::string CellValueName(int i, int j, char letter);

}  // namespace transport
