// Keys as the keyboard delivers them, and the sources they come from.
#pragma once

#include <cstdint>

namespace transport {

// One key as the keyboard delivers it. A key with a character code has code != 0; a key
// without one (function keys, cursor keys, Alt with a letter) has code 0 and its scan code.
// A cell of the screen pointed at (a click or a tap on the page) is a Point, its column in
// code and its row in scan; it counts only where a choice of cells takes it (Console::Pointing).
struct KeyEvent {
    enum class Kind : uint8_t { Key, Break, EndOfInput, Point };
    Kind kind = Kind::Key;
    uint8_t code = 0;
    uint8_t scan = 0;

    static KeyEvent Char(uint8_t code) { return {Kind::Key, code, 0}; }
    static KeyEvent Scan(uint8_t scan) { return {Kind::Key, 0, scan}; }
    static KeyEvent BreakKey() { return {Kind::Break, 0, 0}; }
    static KeyEvent End() { return {Kind::EndOfInput, 0, 0}; }
    static KeyEvent PointAt(uint8_t column, uint8_t row) { return {Kind::Point, column, row}; }
};

class Console;

// Where keys come from: the terminal front end, or a script in tests.
class KeySource {
public:
    virtual ~KeySource() = default;
    // Blocks until the next key. The console is passed so that the source can show the
    // screen to the user before it waits.
    virtual KeyEvent NextKey(const Console& console) = 0;
    // Drops every key typed but not yet read.
    virtual void DiscardPending() {}
};

}  // namespace transport
