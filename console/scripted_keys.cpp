/*
 * Plays back a list of key events, one per wait, and answers each wait past the end of the list
 * with the end-of-input event.
 */
#include "console/scripted_keys.h"

namespace transport {

ScriptedKeys& ScriptedKeys::Type(std::string_view text) {
    for (char c : text) script_.push_back(KeyEvent::Char(static_cast<uint8_t>(c)));
    return *this;
}

ScriptedKeys& ScriptedKeys::Add(KeyEvent key) {
    script_.push_back(key);
    return *this;
}

KeyEvent ScriptedKeys::NextKey(const Console& console) {
    // The hook gets the count of earlier waits, so 0 at the first.
    if (hook_) hook_(console, waits_);
    ++waits_;
    if (next_ >= script_.size()) return KeyEvent::End();
    return script_[next_++];
}

}  // namespace transport
