// The browser's keyboard events as the console's keys: the same codes the terminal front end
// decodes for the same keys.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "console/charset/cp866.h"
#include "web/browser_keys.h"

namespace transport {
namespace {

// One browser event and the key it must turn into. The rows fill these fields by position, and
// ctrl, alt and meta are neighbours of the same type, so swapping two of them would compile and
// quietly test another combination.
struct Case {
    const char* key;
    const char* code;
    bool ctrl, alt, meta;
    // Empty means the event must give no key, which is an expected result like the others.
    std::optional<KeyEvent> want;
};

// Builds the text for a failed row. Values come out in decimal and the kind as its enumerator's
// number, so я reads as code 239, not 0xEF. The empty case returns first because the fields below
// can't be read without a key.
std::string Show(const std::optional<KeyEvent>& key) {
    if (!key) return "none";
    return "kind " + std::to_string(static_cast<int>(key->kind)) + " code " + std::to_string(key->code) + " scan " +
           std::to_string(key->scan);
}

TEST(BrowserKeys, EventsGiveTheTerminalsCodes) {
    // Both helpers return an optional, so their results have the same type as none and fit the
    // want field directly.
    const auto ch = [](uint8_t c) { return std::optional<KeyEvent>(KeyEvent::Char(c)); };
    const auto sc = [](uint8_t s) { return std::optional<KeyEvent>(KeyEvent::Scan(s)); };
    const std::optional<KeyEvent> none;
    const Case cases[] = {
        {"7", "Digit7", false, false, false, ch('7')},
        {"7", "Numpad7", false, false, false, ch('7')},
        {"x", "KeyX", false, false, false, ch('x')},
        {"X", "KeyX", false, false, false, ch('X')},
        {" ", "Space", false, false, false, ch(' ')},
        {"~", "Backquote", false, false, false, ch('~')},
        // Russian letters in code page 866: А 0x80, я 0xEF, ё 0xF1, Ё 0xF0.
        {"А", "KeyF", false, false, false, ch(0x80)},
        {"я", "KeyZ", false, false, false, ch(0xEF)},
        {"ж", "Semicolon", false, false, false, ch(0xA6)},
        {"ё", "Backquote", false, false, false, ch(0xF1)},
        {"Ё", "Backquote", false, false, false, ch(0xF0)},
        {"№", "Digit3", false, false, false, ch(0xFC)},
        {"€", "KeyE", false, false, false, none},  // not in the code page
        {"Enter", "Enter", false, false, false, ch(13)},
        {"Enter", "NumpadEnter", false, false, false, ch(13)},
        {"Backspace", "Backspace", false, false, false, ch(8)},
        {"Escape", "Escape", false, false, false, ch(27)},
        {"ArrowUp", "ArrowUp", false, false, false, sc(72)},
        {"ArrowDown", "ArrowDown", false, false, false, sc(80)},
        {"ArrowLeft", "ArrowLeft", false, false, false, sc(75)},
        {"ArrowRight", "ArrowRight", false, false, false, sc(77)},
        {"Home", "Home", false, false, false, sc(71)},
        {"End", "End", false, false, false, sc(79)},
        {"PageUp", "PageUp", false, false, false, sc(73)},
        {"PageDown", "PageDown", false, false, false, sc(81)},
        {"Insert", "Insert", false, false, false, sc(82)},
        {"Delete", "Delete", false, false, false, sc(83)},
        {"F1", "F1", false, false, false, sc(59)},
        {"F10", "F10", false, false, false, sc(68)},
        {"F11", "F11", false, false, false, sc(133)},
        {"F12", "F12", false, false, false, sc(134)},
        {"F13", "F13", false, false, false, none},
        {"F", "KeyF", false, false, false, ch('F')},
        // Ctrl-C in both layouts is the break key; other Ctrl and Meta keys stay the browser's.
        {"c", "KeyC", true, false, false, KeyEvent::BreakKey()},
        {"с", "KeyC", true, false, false, KeyEvent::BreakKey()},
        {"v", "KeyV", true, false, false, none},
        {"c", "KeyC", false, false, true, none},
        // Alt with a letter or a digit: the physical key's scan code, as from Esc and the key.
        {"q", "KeyQ", false, true, false, sc(16)},
        {"й", "KeyQ", false, true, false, sc(16)},
        {"m", "KeyM", false, true, false, sc(50)},
        {"1", "Digit1", false, true, false, sc(120)},
        {"0", "Digit0", false, true, false, sc(129)},
        {",", "Comma", false, true, false, none},
        // AltGr (Ctrl with Alt) gives its character.
        {"@", "KeyQ", true, true, false, ch('@')},
        // Keys that are not the program's.
        {"Tab", "Tab", false, false, false, none},
        {"Shift", "ShiftLeft", false, false, false, none},
        {"Control", "ControlLeft", true, false, false, none},
        {"Dead", "BracketLeft", false, false, false, none},
        {"Unidentified", "", false, false, false, none},
        {"", "", false, false, false, none},
        {"ab", "KeyA", false, false, false, none},
        {"\x7f", "", false, false, false, none},
    };
    for (const Case& c : cases) {
        const auto got = KeyOfBrowserEvent({c.key, c.code, c.ctrl, c.alt, c.meta});
        // Presence is compared first: when only one side holds a key the && stops before anything
        // is dereferenced, and when both are empty !got makes the row pass. Kind, code and scan
        // are compared only when there are two keys.
        const bool same = got.has_value() == c.want.has_value() &&
                          (!got || (got->kind == c.want->kind && got->code == c.want->code && got->scan == c.want->scan));
        // EXPECT lets the remaining rows run after a failure, so the message has to name the row
        // by its key and code.
        EXPECT_TRUE(same) << c.key << " " << c.code << ": " << Show(got) << ", expected " << Show(c.want);
    }
}

TEST(BrowserKeys, EveryRussianLetterIsItsCodePageByte) {
    const std::string letters = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя";
    const std::string bytes = Cp866(letters);
    size_t k = 0;
    // A Russian letter takes two bytes in UTF-8 and one in code page 866, so at moves by 2 while k
    // moves by 1: at 2 is Б, matched with bytes[1], 0x81.
    for (size_t at = 0; at < letters.size(); at += 2, ++k) {
        // The physical code is the same for all the letters, so the differing bytes can come only
        // from the character.
        const auto key = KeyOfBrowserEvent({std::string_view(letters).substr(at, 2), "KeyA", false, false, false});
        ASSERT_TRUE(key.has_value()) << letters.substr(at, 2);
        // Where char is signed, 0x80 without the cast would compare as -128 and fail.
        EXPECT_EQ(key->code, static_cast<uint8_t>(bytes[k])) << letters.substr(at, 2);
        EXPECT_EQ(key->scan, 0);
    }
    // 33 letters in two cases. If the literal were stored with one byte per letter, the loop would
    // stop at 33.
    EXPECT_EQ(k, 66u);
}

TEST(BrowserKeys, PackedKeysComeBackTheSame) {
    // The samples are characters, a scan code and the break key; 0xEF and 134 are above 127, so a
    // trip through a signed byte would show.
    for (const KeyEvent key : {KeyEvent::Char(0xEF), KeyEvent::Scan(134), KeyEvent::BreakKey(), KeyEvent::Char(13)}) {
        const KeyEvent back = UnpackKey(PackKey(key));
        EXPECT_EQ(back.kind, key.kind);
        EXPECT_EQ(back.code, key.code);
        EXPECT_EQ(back.scan, key.scan);
        EXPECT_GE(PackKey(key), 0);  // -1 is the page's "no key"
    }
}

}  // namespace
}  // namespace transport
