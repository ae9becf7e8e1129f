// The program's own positioned output on top of the console operations, and its pauses.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/console.h"

namespace transport {

// Colour, cursor to (column, row), the text; the cursor is left behind the text.
void WriteAt(Console& console, int column, int row, std::string_view text, int colour);

// Blanks width cells (one when width is 0) from (column, row), then writes value from there.
void WriteNumberAt(Console& console, int column, int row, int width, int64_t value, int colour);

// "Нажмите любую клавишу" at (40, 1) in brown, one key, then row 1 blanked from column 40.
void WaitForKey(Console& console);

// The last pause of a run: message at (40, 1) in light red and "(any key)" at (60, 1) in
// brown. ReadEndingKey puts the cursor on the message and reads the key; the screen stays.
void ShowEndingMessage(Console& console, std::string_view message);
void ReadEndingKey(Console& console);

}  // namespace transport
