#include "web/browser_keys.h"

#include <string>

#include "console/charset/cp866.h"
#include "console/charset/utf8.h"
#include "console/scan_codes.h"

namespace transport {

namespace {

struct NamedKey {
    std::string_view name;
    KeyEvent key;
};

// The keys with a name rather than a character, as the terminal front end decodes them.
const NamedKey NamedKeys[] = {
    {"Enter", KeyEvent::Char(key::Enter)},         {"Backspace", KeyEvent::Char(key::Backspace)},
    {"Escape", KeyEvent::Char(key::Esc)},
    {"ArrowUp", KeyEvent::Scan(scan::Up)},         {"ArrowDown", KeyEvent::Scan(scan::Down)},
    {"ArrowLeft", KeyEvent::Scan(scan::Left)},     {"ArrowRight", KeyEvent::Scan(scan::Right)},
    {"Home", KeyEvent::Scan(scan::Home)},          {"End", KeyEvent::Scan(scan::End)},
    {"PageUp", KeyEvent::Scan(scan::PageUp)},      {"PageDown", KeyEvent::Scan(scan::PageDown)},
    {"Insert", KeyEvent::Scan(scan::Insert)},      {"Delete", KeyEvent::Scan(scan::Delete)},
    {"F11", KeyEvent::Scan(scan::F11)},            {"F12", KeyEvent::Scan(scan::F12)},
};

// The one code point of a UTF-8 text, or 0 when the text is not exactly one character.
char32_t SingleCharacter(std::string_view text) {
    if (text.empty()) return 0;
    const Utf8Character character = DecodeUtf8(text);
    return character.valid && character.length == text.size() ? character.code : 0;
}

// Alt with a letter or a digit: the scan code the terminal gives for Esc and the character,
// taken from the physical key so that it is the same in both layouts.
std::optional<KeyEvent> AltKey(std::string_view code) {
    if (code.size() == 4 && code.substr(0, 3) == "Key") {
        const char letter = static_cast<char>(code[3] - 'A' + 'a');
        if (const uint8_t scan = LetterScanCode(static_cast<uint8_t>(letter)); scan != 0) return KeyEvent::Scan(scan);
    }
    if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9') {
        const int digit = code[5] - '0';
        return KeyEvent::Scan(digit == 0 ? scan::AltDigit0 : static_cast<uint8_t>(scan::AltDigit1 + digit - 1));
    }
    return std::nullopt;
}

}  // namespace

std::optional<KeyEvent> KeyOfBrowserEvent(const BrowserKeyEvent& event) {
    if (event.meta) return std::nullopt;
    if (event.ctrl && !event.alt) {
        // Ctrl-C in either layout; other shortcuts stay the browser's.
        if (event.code == "KeyC") return KeyEvent::BreakKey();
        return std::nullopt;
    }
    if (event.alt && !event.ctrl) return AltKey(event.code);
    // Ctrl with Alt is AltGr on many layouts: the character it gives counts.
    for (const NamedKey& named : NamedKeys)
        if (event.key == named.name) return named.key;
    if (event.key.size() >= 2 && event.key[0] == 'F') {
        const std::string number(event.key.substr(1));
        if (number.find_first_not_of("0123456789") == std::string::npos && number.size() <= 2) {
            const int n = std::stoi(number);
            if (n >= 1 && n <= 10) return KeyEvent::Scan(static_cast<uint8_t>(scan::F1 + n - 1));
        }
    }
    const char32_t character = SingleCharacter(event.key);
    if (character == 0) return std::nullopt;
    if (character >= 0x20 && character < 0x7F) return KeyEvent::Char(static_cast<uint8_t>(character));
    if (character < 0x80) return std::nullopt;
    const uint8_t byte = UnicodeToCp866(character);
    if (byte < 0x80) return std::nullopt;  // outside the code page (or mapped onto ASCII)
    return KeyEvent::Char(byte);
}

int32_t PackKey(KeyEvent key) {
    return static_cast<int32_t>(static_cast<uint32_t>(key.kind) << 16 | static_cast<uint32_t>(key.code) << 8 | key.scan);
}

KeyEvent UnpackKey(int32_t packed) {
    const auto bits = static_cast<uint32_t>(packed);
    return {static_cast<KeyEvent::Kind>((bits >> 16) & 0xFF), static_cast<uint8_t>((bits >> 8) & 0xFF),
            static_cast<uint8_t>(bits & 0xFF)};
}

}  // namespace transport
