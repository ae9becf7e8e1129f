#include "table/output.h"

#include "table/geometry.h"
#include "table/texts.h"

namespace transport {

void WaitForKey(Console& console) {
    const std::string& prompt = texts::PressAnyKey();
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
    WriteAt(console, WarningColumn, StatusRow, texts::AnyKey, KeyPromptColour);
}

void ReadEndingKey(Console& console) {
    console.MoveCursor(MessageColumn, StatusRow);
    console.ReadKeyCode();
}

}  // namespace transport
