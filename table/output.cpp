#include "table/output.h"

#include "console/cp866.h"
#include "table/geometry.h"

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
    console.SetTextColour(KeyPromptColour);
    console.MoveCursor(MessageColumn, StatusRow);
    console.WriteText(prompt);
    console.IoCheck();
    console.ReadKeyCode();
    console.MoveCursor(MessageColumn, StatusRow);
    console.ClearLineEnd();
}

void ShowEndingMessage(Console& console, std::string_view message) {
    WriteAt(console, MessageColumn, StatusRow, message, MarkColour);
    WriteAt(console, WarningColumn, StatusRow, "(any key)", KeyPromptColour);
}

void ReadEndingKey(Console& console) {
    console.MoveCursor(MessageColumn, StatusRow);
    console.ReadKeyCode();
}

}  // namespace transport
