// The browser's keyboard events as the console's keys: the same codes the terminal front end
// delivers for the same keys (character codes in code page 866, PC scan codes for the keys
// without one, Ctrl-C as the break key). It does no I/O.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "console/key_source.h"

namespace transport {

// One keydown as the browser reports it: key is KeyboardEvent.key (the character in the
// current layout, or a name such as "ArrowUp"), code is KeyboardEvent.code (the physical key,
// such as "KeyC", the same in every layout).
struct BrowserKeyEvent {
    std::string_view key;
    std::string_view code;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
};

// The console's key for the event, or nothing when the event is no key of the program (it is
// then left to the browser: Ctrl and Meta shortcuts, modifiers alone, characters outside code
// page 866).
std::optional<KeyEvent> KeyOfBrowserEvent(const BrowserKeyEvent& event);

// A key packed into one integer for the page's queue (kind << 16 | code << 8 | scan), and back.
int32_t PackKey(KeyEvent key);
KeyEvent UnpackKey(int32_t packed);

}  // namespace transport
