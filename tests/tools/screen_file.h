// One screen of the console model kept in a file for the tmux tests: the cursor, the 25 rows
// as text (UTF-8, the glyphs of code page 866) and the foreground colour of every cell.
//
//   cursor COLUMN ROW
//   25 rows of text, trailing blanks trimmed
//   25 rows of 80 hex digits, the colour of each cell
#pragma once

#include <array>
#include <optional>
#include <string>

#include "console/console.h"

namespace transport::tools {

struct ModelScreen {
    int cursorColumn = 1;
    int cursorRow = 1;
    std::array<std::u32string, ScreenRows> text;  // each row exactly 80 characters
    std::array<std::string, ScreenRows> colours;  // each row 80 digits 0..f

    char32_t Glyph(int column, int row) const { return text[row - 1][column - 1]; }
    int Colour(int column, int row) const;
};

// Reads a screen file; error receives what is wrong with it.
std::optional<ModelScreen> ReadScreenFile(const std::string& path, std::string* error);

// The code points of a UTF-8 text; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(const std::string& text);

}  // namespace transport::tools
