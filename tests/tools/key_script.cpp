/*
 * Turns the tokens of a key script into steps of key presses. ParseKeyScript tries three readings
 * of each token in a fixed order: a whole key, a burst with its count after a star, then plain
 * typing. KeyOfName serves the first two, and looks in the table of names last. A token that fits
 * no reading fails the whole script, so the caller gets the steps of all tokens or none.
 */
#include "tests/tools/key_script.h"

#include <cstdlib>

#include "console/charset/cp866.h"
#include "console/scan_codes.h"

namespace transport::tools {

namespace {

struct NamedKey {
    const char* name;
    KeyEvent key;
};

// The keys as the program's console reads them from the bytes tmux sends: a key without a
// character code is its PC scan code.
KeyEvent F(int n) { return KeyEvent::Scan(static_cast<uint8_t>(scan::F1 + n - 1)); }  // F1..F10
const NamedKey NamedKeys[] = {
    {"Enter", KeyEvent::Char(key::Enter)}, {"Space", KeyEvent::Char(' ')},  {"BSpace", KeyEvent::Char(key::Backspace)},
    {"Escape", KeyEvent::Char(key::Esc)},  {"Tab", KeyEvent::Char(key::Tab)}, {"Up", KeyEvent::Scan(scan::Up)},
    {"Down", KeyEvent::Scan(scan::Down)},  {"Left", KeyEvent::Scan(scan::Left)}, {"Right", KeyEvent::Scan(scan::Right)},
    {"Home", KeyEvent::Scan(scan::Home)},  {"End", KeyEvent::Scan(scan::End)},   {"F1", F(1)},
    {"F2", F(2)},    {"F3", F(3)},    {"F4", F(4)},    {"F5", F(5)},    {"F6", F(6)},
    {"F7", F(7)},    {"F8", F(8)},    {"F9", F(9)},    {"F10", F(10)},
    {"F11", KeyEvent::Scan(scan::F11)},    {"F12", KeyEvent::Scan(scan::F12)},   {"C-c", KeyEvent::BreakKey()},
};

bool Printable(char c) { return c > ' ' && c < 127; }

// One character of code page 866's upper half written in UTF-8 (a Cyrillic letter): the byte
// the program's console reads for it, or 0.
uint8_t UpperHalfKey(const std::string& name) {
    // A UTF-8 lead byte is 0xC0 or more, so ASCII names such as "Up" leave here and go on to the
    // table.
    if (name.size() < 2 || static_cast<uint8_t>(name[0]) < 0xC0) return 0;
    const std::string bytes = Cp866(name);
    // Two letters give two bytes and are refused. An accepted byte is at least 0x80, which leaves
    // 0 free to mean no key.
    if (bytes.size() != 1 || static_cast<uint8_t>(bytes[0]) < 0x80) return 0;
    return static_cast<uint8_t>(bytes[0]);
}

}  // namespace

std::optional<KeyEvent> KeyOfName(const std::string& name) {
    if (name.size() == 1 && Printable(name[0])) return KeyEvent::Char(static_cast<uint8_t>(name[0]));
    if (const uint8_t key = UpperHalfKey(name); key != 0) return KeyEvent::Char(key);
    for (const NamedKey& named : NamedKeys)
        if (name == named.name) return named.key;
    return std::nullopt;
}

std::optional<std::vector<KeyStep>> ParseKeyScript(const std::vector<std::string>& tokens,
                                                   std::string* error) {
    std::vector<KeyStep> steps;
    for (const std::string& token : tokens) {
        if (const auto key = KeyOfName(token)) {
            steps.push_back({token, 1, *key});
            continue;
        }
        // The last star splits the token, so "**3" is three presses of "*", while "*5" has no name
        // before its star and is typed.
        if (const size_t star = token.rfind('*'); star != std::string::npos && star > 0) {
            const std::string name = token.substr(0, star);
            char* end = nullptr;
            const long count = std::strtol(token.c_str() + star + 1, &end, 10);
            const auto key = KeyOfName(name);
            // A count that fails here is no error: "Up*" reads as 0 presses and falls through to
            // be typed as U, p and *.
            if (key && *end == '\0' && count >= 1 && count <= 100000) {
                steps.push_back({name, static_cast<int>(count), *key});
                continue;
            }
        }
        // An empty token starts as false and so is reported as an error, not skipped.
        bool typed = !token.empty();
        for (char c : token) typed = typed && Printable(c);
        if (!typed) {
            if (error != nullptr) *error = token;
            return std::nullopt;
        }
        for (char c : token) steps.push_back({std::string(1, c), 1, KeyEvent::Char(static_cast<uint8_t>(c))});
    }
    return steps;
}

}  // namespace transport::tools
