/*
 * Holds the pauses of a run: WaitForKey wipes its prompt once a key is read, while the ending pair
 * leaves its message standing.
 */
#include "table/output.h"

#include "table/geometry.h"
#include "table/screen_texts.h"

namespace transport {

void WaitForKey(Console& console) {
    const std::string& prompt = ScreenText<texts::Id::PressAnyKey>();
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
    WriteAt(console, WarningColumn, StatusRow, ScreenText<texts::Id::AnyKey>(), KeyPromptColour);
}

// Meant to follow ShowEndingMessage, which leaves the cursor behind the key prompt; it goes back
// to the message before the wait.
void ReadEndingKey(Console& console) {
    console.MoveCursor(MessageColumn, StatusRow);
    console.ReadKeyCode();
}

}  // namespace transport
