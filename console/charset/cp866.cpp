/*
 * Converts text between UTF-8 and the one-byte CP866 character set, going through Unicode code
 * points. One table indexed by byte serves both directions: read directly one way, searched the
 * other.
 */
#include "console/charset/cp866.h"

#include <array>

#include "console/charset/utf8.h"

namespace transport {

namespace {

constexpr std::array<char32_t, 256> Table = {
#include "console/charset/cp866_table.inc"
};

}  // namespace

char32_t Cp866ToUnicode(uint8_t byte) { return Table[byte]; }

// Returns 0 when CP866 has no such character, which is also the answer for code 0, so callers must
// tell the two apart. The search covers only the upper half, as codes below 128 map to themselves.
uint8_t UnicodeToCp866(char32_t code) {
    if (code < 128) return static_cast<uint8_t>(code);
    for (int b = 128; b < 256; ++b)
        if (Table[static_cast<size_t>(b)] == code) return static_cast<uint8_t>(b);
    return 0;
}

// The lead byte tells the length and each further byte carries six bits: U+0410 becomes D0 90.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

std::string Cp866(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const Utf8Character character = DecodeUtf8(utf8);
        utf8.remove_prefix(character.length);
        const uint8_t byte = character.valid ? UnicodeToCp866(character.code) : 0;
        // A real NUL is kept; malformed input and characters without a counterpart become '?'.
        out.push_back(static_cast<char>(byte == 0 && !(character.valid && character.code == 0) ? '?' : byte));
    }
    return out;
}

std::string Utf8FromCp866(std::string_view bytes) {
    std::string out;
    // Two bytes suit Cyrillic; box-drawing characters take three, so the string may still grow.
    out.reserve(bytes.size() * 2);
    for (char c : bytes) AppendUtf8(out, Table[static_cast<uint8_t>(c)]);
    return out;
}

}  // namespace transport
