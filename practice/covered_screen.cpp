/*
 * Redraws the stored rows, then gives the console back its stored text colour and cursor position.
 */
#include "practice/covered_screen.h"

#include "table/entry/practice_marks.h"

namespace transport {

namespace {

// Bit 7 becomes 16: 0x8E gives 30.
int ForegroundOf(uint8_t attribute) { return (attribute & 0x0F) | ((attribute & 0x80) != 0 ? 16 : 0); }

}  // namespace

void CoveredScreen::PutBack(Console& console) const {
    RestoreRows(console, cells_, 1, ScreenRows);
    console.SetTextColour(ForegroundOf(attribute_));
    console.MoveCursor(column_, row_);
}

}  // namespace transport
