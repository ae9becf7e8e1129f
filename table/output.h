// The program's own positioned output on top of the console operations, and its pauses.
#pragma once

#include <functional>

#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "table/geometry.h"
#include "table/status_places.h"

namespace transport {

// Colour, cursor to (column, row), the text; the cursor is left behind the text. (Inline:
// most places and texts are known where it is called, and the console's writes fold with them.)
// A text of the status line stays on it (WriteOnStatusRow).
inline void WriteAt(Console& console, int column, int row, std::string_view text, int colour) {
    console.SetTextColour(colour);
    if (row == StatusRow) {
        WriteOnStatusRow(console, column, text);
    } else {
        console.MoveCursor(column, row);
        console.WriteText(text);
    }
    console.IoCheck();
}

// Blanks width cells from (column, row), then writes text from there: a value of a run with
// prohibited routes ("M-3"), which runs on past the field as a long number does.
// What a longer value of the last table left beyond the field (its digits, M and signs in the
// same colour) is blanked too, up to the objective column.
inline void WriteTextOverField(Console& console, int column, int row, int width, std::string_view text, int colour) {
    console.SetTextColour(colour);
    console.MoveCursor(column, row);
    int end = column + width;
    auto leftOver = [&](int c) {
        if (c >= ObjectiveColumn || c > ScreenColumns) return false;
        const Cell cell = console.At(c, row);
        const bool sign = (cell.ch >= '0' && cell.ch <= '9') || cell.ch == 'M' || cell.ch == '+' || cell.ch == '-';
        return sign && cell.attr == console.TextAttribute();
    };
    while (leftOver(end)) ++end;
    console.WriteChar(' ', end - column);
    console.IoCheck();
    console.MoveCursor(column, row);
    console.WriteText(text);
    console.IoCheck();
}

// Blanks width cells (one when width is 0) from (column, row), then writes value from there.
inline void WriteNumberAt(Console& console, int column, int row, int width, int64_t value, int colour) {
    console.SetTextColour(colour);
    console.MoveCursor(column, row);
    if (Console::OnScreen(column, row)) {
        console.WriteIntegerOverField(value, width);
        console.IoCheck();
        return;
    }
    // Off the screen the cursor stays where it was, and the number follows the blanks.
    console.WriteChar(' ', width);
    console.IoCheck();
    console.MoveCursor(column, row);
    console.WriteInteger(value);
    console.IoCheck();
}

// PressAnyKey at (40, 1) in brown, one key, then row 1 blanked from column 40. With turn, PgDn
// calls it and the pause goes on (the list of whole values turned to its next part).
void WaitForKey(Console& console, const std::function<void()>& turn = {});

// The last pause of a run: message at (40, 1) in light red and "(any key)" at (60, 1) in
// brown. ReadEndingKey puts the cursor on the message and reads the key; the screen stays.
void ShowEndingMessage(Console& console, std::string_view message);
void ReadEndingKey(Console& console, const std::function<void()>& turn = {});

}  // namespace transport
