#include "table/output.h"

#include "console/cp866.h"

namespace transport {

void WriteAt(Console& console, int column, int row, std::string_view text, int colour) {
    console.SetTextColour(colour);
    console.MoveCursor(column, row);
    console.WriteText(text);
    console.IoCheck();
}

void WriteNumberAt(Console& console, int column, int row, int width, int64_t value, int colour) {
    console.SetTextColour(colour);
    console.MoveCursor(column, row);
    console.WriteChar(' ', width);
    console.IoCheck();
    console.MoveCursor(column, row);
    console.WriteInteger(value);
    console.IoCheck();
}

void WaitForKey(Console& console) {
    static const std::string prompt = Cp866("Нажмите любую клавишу");
    console.SetTextColour(6);
    console.MoveCursor(40, 1);
    console.WriteText(prompt);
    console.IoCheck();
    console.ReadKeyCode();
    console.MoveCursor(40, 1);
    console.ClearLineEnd();
}

}  // namespace transport
