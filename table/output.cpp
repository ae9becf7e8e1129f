#include "table/output.h"

#include "console/cp866.h"

namespace transport {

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
