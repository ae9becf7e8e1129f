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
//
// A list that does not fit those places (many long values of a table of six rows, whose
// objective lines fill the column right of it) takes, besides the rows under the table, the
// whole width right of the table from row 2 down to the bottom rule, but the row of the table's
// own objective line: the earlier objective lines give up their rows while it stands, as lines
// that scroll off do. An entry wider than its place is broken at its '=' or at the sign behind
// its M (else at the place's width), each piece on a row of its own under the one before. What
// still does not fit is shown in parts: every part but the last ends in the mark of the key
// that turns to the next (PgDn at a pause; after the last part, the first again).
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

// One line of an entry as laid out: the piece text[from, from + length) at (column, row).
struct WholeValueLine {
    size_t entry = 0;
    size_t from = 0;
    size_t length = 0;
    int column = 0;
    int row = 0;
};

struct WholeValueLayout {
    std::vector<std::vector<WholeValueLine>> parts;  // at least one
    std::vector<WholeValuePlace> marks;              // where each part's mark stands (column 0: none)
    bool yields = false;  // the objective lines above the table's own give their rows to the list
};

// The layout of the entries in the list's order for a table of na x nb cells whose objective
// lines reach table tableNo, a part's mark markLength characters long. Every entry stands in
// one part, whole or in pieces, for any table the console shows (2..6 rows and columns).
WholeValueLayout LayWholeValues(const std::vector<WholeValue>& entries, int na, int nb, int tableNo, int markLength);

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
    // and still stands is put back, then every entry of the part shown is written at its place
    // (the part kept while the list is laid out as before, else the first). The cursor and the
    // colour are put back as they were.
    void Draw(Console& console, int na, int nb, int tableNo);
    // What the last drawing wrote and still stands put back, nothing drawn: before the objective
    // lines scroll or get a new one while they yield their rows.
    void Lift(Console& console);
    // The parts of the last drawing, and whether its objective lines yield.
    int Parts() const { return static_cast<int>(layout_.parts.size()); }
    bool Yields() const { return layout_.yields; }
    // The next part drawn (after the last, the first again).
    void Turn(Console& console);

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
    WholeValueLayout layout_;
    std::vector<std::string> laidOut_;  // the texts layout_ was made for
    int na_ = 0, nb_ = 0, tableNo_ = 0;
    size_t part_ = 0;
    void Write(Console& console, int column, int row, Cell cell);
};

// Whether the screen shows the list's mark of a further part (PgDn at the pause turns to it).
bool ShowsFurtherPart(const Console& console);

// The text of an entry: the name, then the value ("alfa4", "-114"); an estimate and a cost are
// named by their cell and a letter ("A2B3 d", "A1B1 c").
std::string WholeValueText(std::string_view name, std::string_view value);
std::string CellValueName(int i, int j, char letter);

}  // namespace transport
