/*
 * Pauses the program on the status row, with the mid-run pause and the ending one sharing a single
 * key loop; the ending is split into showing and reading, so a caller can act between the two.
 */
#include "table/output.h"

#include "console/scan_codes.h"

#include "table/geometry.h"
#include "table/screen_texts.h"
#include "table/status_places.h"

namespace transport {

namespace {

// One key; PgDn (the key's two codes) turns instead, while there is a turn.
void ReadPauseKey(Console& console, const std::function<void()>& turn) {
    // The key is read before turn is tested, so a pause without turn still takes one code; a
    // nonzero code ends it at once.
    while (console.ReadKeyCode() == 0 && turn) {
        if (console.ReadKeyCode() != scan::PageDown) return;
        turn();
    }
}

}  // namespace

void WaitForKey(Console& console, const std::function<void()>& turn) {
    const std::string& prompt = ScreenText<texts::Id::PressAnyKey>();
    console.SetTextColour(KeyPromptColour);
    WriteOnStatusRow(console, StatusMessageColumn(), prompt);
    console.IoCheck();
    ReadPauseKey(console, turn);
    // Writing the prompt moved the cursor past it, and ClearLineEnd blanks only from the cursor
    // on.
    console.MoveCursor(StatusMessageColumn(), StatusRow);
    console.ClearLineEnd();
}

void ShowEndingMessage(Console& console, std::string_view message) {
    WriteAt(console, StatusMessageColumn(), StatusRow, message, MarkColour);
    WriteAt(console, EndKeyColumn(), StatusRow, ScreenText<texts::Id::AnyKey>(), KeyPromptColour);
}

void ReadEndingKey(Console& console, const std::function<void()>& turn) {
    console.MoveCursor(StatusMessageColumn(), StatusRow);
    ReadPauseKey(console, turn);
}

}  // namespace transport
