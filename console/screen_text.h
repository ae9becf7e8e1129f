// The console's screen as text: for tests, golden screens and the transcript.
#pragma once

#include <string>

#include "console/console.h"

namespace transport {

// The 25 rows in UTF-8, trailing blanks of each row trimmed, each row ended by '\n'.
std::string ScreenText(const Console& console);

// ScreenText without the blank rows at the screen's end (row 1 is always kept): a screen as
// the transcript and the text of --solve keep it.
std::string UsedRowsText(const Console& console);

// The whole screen as the tests keep it: a line "cursor COLUMN ROW", then ScreenText, then
// ColourMap.
std::string ScreenRecord(const Console& console);

// The 25 rows of foreground colours, one hex digit (0..f) per cell, 80 per row, each row
// ended by '\n'.
std::string ColourMap(const Console& console);

}  // namespace transport
