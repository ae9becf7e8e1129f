/*
 * Renders the console's cells as text, reading them by 1-based column and row and leaving the
 * console unchanged. The trimmed text and the full record both build on the same UTF-8 rows.
 * Colours go into a separate map of full-width rows, so cells trimmed from the text still show
 * theirs.
 */
#include "console/screen_text.h"

#include <string>

#include "console/charset/cp866.h"

namespace transport {

std::string ScreenText(const Console& console) {
    std::string out;
    for (int row = 1; row <= ScreenRows; ++row) {
        // Falls to 0 on a blank row, which then adds only its '\n'.
        int last = ScreenColumns;
        while (last >= 1 && console.At(last, row).ch == ' ') --last;
        for (int column = 1; column <= last; ++column)
            AppendUtf8(out, Cp866ToUnicode(console.At(column, row).ch));
        out.push_back('\n');
    }
    return out;
}

std::string UsedRowsText(const Console& console) {
    // A blank row is a lone '\n', so each one dropped from a closing pair removes one row.
    std::string text = ScreenText(console);
    while (text.size() >= 2 && text.compare(text.size() - 2, 2, "\n\n") == 0) text.pop_back();
    return text;
}

std::string ScreenRecord(const Console& console) {
    return "cursor " + std::to_string(console.CursorColumn()) + " " + std::to_string(console.CursorRow()) + "\n" +
           ScreenText(console) + ColourMap(console);
}

std::string ColourMap(const Console& console) {
    static const char Hex[] = "0123456789abcdef";
    std::string out;
    out.reserve((ScreenColumns + 1) * ScreenRows);
    for (int row = 1; row <= ScreenRows; ++row) {
        for (int column = 1; column <= ScreenColumns; ++column)
            out.push_back(Hex[console.At(column, row).attr & 0x0F]);
        out.push_back('\n');
    }
    return out;
}

}  // namespace transport
