#include "table/output.h"

#include "table/geometry.h"
#include "table/screen_texts.h"
#include "table/status_places.h"

namespace transport {

void WaitForKey(Console& console) {
    const std::string& prompt = ScreenText<texts::Id::PressAnyKey>();
    console.SetTextColour(KeyPromptColour);
    WriteOnStatusRow(console, StatusMessageColumn(), prompt);
    console.IoCheck();
    console.ReadKeyCode();
    console.MoveCursor(StatusMessageColumn(), StatusRow);
    console.ClearLineEnd();
}

void ShowEndingMessage(Console& console, std::string_view message) {
    WriteAt(console, StatusMessageColumn(), StatusRow, message, MarkColour);
    WriteAt(console, EndKeyColumn(), StatusRow, ScreenText<texts::Id::AnyKey>(), KeyPromptColour);
}

void ReadEndingKey(Console& console) {
    console.MoveCursor(StatusMessageColumn(), StatusRow);
    console.ReadKeyCode();
}

}  // namespace transport
