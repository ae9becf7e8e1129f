// The marks of the practice on the table: the highlight of the cell being chosen, the colours of
// a right, a wrong and a shown value, and the practice's line on row 1. None of them stays: once
// a step is done the table is drawn as the program's own run has it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "table/geometry.h"
#include "table/whole_values.h"

namespace transport {

inline constexpr int PracticeRightColour = 10;  // light green: a value typed right
inline constexpr int PracticeWrongColour = 12;  // light red: a wrong value or choice
inline constexpr int PracticeShownColour = 13;  // light magenta: a right value the program shows
inline constexpr int PracticeAskColour = 3;     // cyan: what the student is asked for
inline constexpr int HighlightColour = 15;      // white: the frame of the highlighted cell

// Cell (i, j) of the table with its frame: the rule lines above and below it and its two bars.
inline constexpr int FrameTop(int i) { return RuleRowAbove(i); }
inline constexpr int FrameBottom(int i) { return RuleRowAbove(i + 1); }

// The frame of cell (i, j) recoloured (its characters kept): the highlight, which any console
// of 16 colours can show; Unhighlight puts the frame back as it stands in before.
void HighlightCell(Console& console, int i, int j, int colour = HighlightColour);
void Unhighlight(Console& console, const ScreenCells& before, int i, int j);

// The cell (i, j) of a table of na x nb cells whose interior (both its lines) holds the
// console's column and row; false when no cell's does (a rule, a bar, outside the table).
bool CellAtPosition(int column, int row, int na, int nb, int& i, int& j);

// The interior of cell (i, j), both lines, recoloured: a wrong or shown choice of a cell.
void TintCell(Console& console, int i, int j, int colour);

// Rows first..last put back as they stand in cells.
void RestoreRows(Console& console, const ScreenCells& cells, int first, int last);

// Where a practice text goes that does not fit row 1 behind its question: a box of blank
// columns and rows beside the table, the text wrapped at its blanks into the box's lines.
struct PracticeBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = -1;  // empty while bottom < top
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
    bool Empty() const { return bottom < top || right < left; }
};

// The lines of text (one byte a character) at most width long, broken at blanks; a word
// longer than a line is broken inside.
std::vector<std::string> WrapWords(std::string_view text, int width);

// The box for a text of the table of na x nb cells at table tableNo (its objective lines at
// the right): the rows under the table when the text's lines fit there, else the columns right
// of the table under its objective lines; empty when the text fits neither whole (every word
// whole on its line). Each place begins below whatever of kept (the list of whole values
// standing beside the table) lies in it, so that a text never covers the list.
PracticeBox PracticeBoxFor(std::string_view text, int na, int nb, int tableNo, std::span<const ScreenSpan> kept = {});

// Where a message stands behind its question and in which parts. On row 1 behind the question
// when it fits there (box empty), else in the box PracticeBoxFor gives, in one part. A message
// that fits whole in none of the places the screen has (row 1 behind the question, the rows
// under the table, the columns right of it) is split at its blanks into parts shown in turn in
// the place that needs the fewest, each part whole there, every part but the last ending in
// the mark of the key that turns to the next (PracticeMoreMark). Code page 866, one byte a
// character.
struct PracticeLayout {
    PracticeBox box;                 // empty: row 1, a blank after the question
    std::vector<std::string> parts;  // at least one
};
PracticeLayout LayPracticeText(std::string_view question, std::string_view message, int na, int nb, int tableNo,
                               std::span<const ScreenSpan> kept = {});

// The mark behind a part that another follows, in code page 866: "(PgDn - ...)".
std::string PracticeMoreMark();

// Row 1: the question from column 1 in cyan, then part `part` (counted round: the part after
// the last is the first) of the message as LayPracticeText lays it, in its colour, on row 1 or
// in its box (clear of kept); a message that fits no place even in parts (none of the program's)
// stands on row 1 as far as it holds. The cursor is left behind the question. Returns the box
// written (empty when none): it is put back before the next text.
PracticeBox ShowPracticeLine(Console& console, std::string_view question, std::string_view message, int colour, int na,
                             int nb, int tableNo, size_t part = 0, std::span<const ScreenSpan> kept = {});

// The box's cells put back as they stand in cells.
void RestoreBox(Console& console, const ScreenCells& cells, const PracticeBox& box);

}  // namespace transport
