#include "terminal/terminal_charset.h"

#include <iconv.h>
#include <langinfo.h>

#include <clocale>
#include <cstring>

#include "console/charset/cp866.h"
#include "console/charset/utf8.h"

namespace transport {

namespace {

// Converts one character with an open descriptor; false when the target set lacks it.
bool Convert(iconv_t cd, const std::string& utf8, std::string& out) {
    // One descriptor converts many characters in turn, so the state left by an earlier or failed
    // conversion must not leak into this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // initial shift state
    std::string input = utf8;
    char buffer[16];
    char* in = input.data();
    size_t inLeft = input.size();
    char* target = buffer;
    size_t outLeft = sizeof buffer;
    if (iconv(cd, &in, &inLeft, &target, &outLeft) == static_cast<size_t>(-1) || inLeft != 0)
        return false;
    // In a stateful character set this appends the return to the initial state, so that the result
    // can be joined to other glyphs in any order.
    if (iconv(cd, nullptr, nullptr, &target, &outLeft) == static_cast<size_t>(-1)) return false;
    out.assign(buffer, static_cast<size_t>(target - buffer));
    return !out.empty();
}

bool IsControl(uint8_t byte) { return byte < 32 || byte == 127; }

// The Latin letters of the Russian ones in code page 866 order: А..Я at 0x80..0x9F, а..п at
// 0xA0..0xAF, р..я at 0xE0..0xEF.
constexpr char CapitalLetters[] = "ABVGDEZZIJKLMNOPRSTUFHCCSS\"Y'EUA";
constexpr char SmallLetters[] = "abvgdezzijklmnoprstufhccss\"y'eua";
// 32 letters and the terminating NUL; a letter missing from either string would shift all those
// after it.
static_assert(sizeof CapitalLetters == 33 && sizeof SmallLetters == 33);

// The Latin letter of a letter of code page 866, or 0 for any other byte.
char Transliteration(uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F) return CapitalLetters[byte - 0x80];
    if (byte >= 0xA0 && byte <= 0xAF) return SmallLetters[byte - 0xA0];
    // The small letters are split in two in the code page, so the second run continues at index
    // 16: 0xE0 gives 'r', 0xEF gives index 31, 'a'.
    if (byte >= 0xE0 && byte <= 0xEF) return SmallLetters[byte - 0xE0 + 16];
    switch (byte) {
    case 0xF0: case 0xF2: return 'E';  // Ё Є
    case 0xF1: case 0xF3: return 'e';  // ё є
    case 0xF4: return 'I';             // Ї
    case 0xF5: return 'i';             // ї
    case 0xF6: return 'U';             // Ў
    case 0xF7: return 'u';             // ў
    default: return 0;
    }
}

}  // namespace

char AsciiStandIn(uint8_t byte) {
    if (IsControl(byte)) return ' ';
    if (byte < 128) return static_cast<char>(byte);
    const char32_t code = Cp866ToUnicode(byte);
    // The single cases come before the range tests: 0x2500 and 0x2550 lie inside the first range
    // and would otherwise become '+'.
    switch (code) {
    case 0x2500: return '-';  // ─
    case 0x2550: return '=';  // ═
    case 0x2502:              // │
    case 0x2551: return '|';  // ║
    case 0x00A0: return ' ';  // no-break space
    case 0x00B7:              // ·
    case 0x2219: return '.';  // ∙
    case 0x2116: return 'N';  // №
    case 0x25A0: return '#';  // ■
    default: break;
    }
    if (code >= 0x2500 && code <= 0x257F) return '+';  // corners, tees and crossings
    if (code >= 0x2580 && code <= 0x259F) return '#';  // blocks and shades
    if (const char letter = Transliteration(byte); letter != 0) return letter;
    return '?';
}

std::string TerminalCharset::Show(std::string_view cp866) const {
    std::string out;
    out.reserve(cp866.size() * 2);
    // The cast matters where char is signed: byte 0x80 would otherwise be a negative index.
    for (char c : cp866) out += glyphs[static_cast<uint8_t>(c)];
    return out;
}

std::string TerminalCharset::Message(std::string_view utf8) const {
    std::string out;
    out.reserve(utf8.size());
    iconv_t cd = reinterpret_cast<iconv_t>(-1);
    // Kept apart from cd so that a failed iconv_open is not tried again for every further
    // character.
    bool opened = false;
    while (!utf8.empty()) {
        const Utf8Character decoded = DecodeUtf8(utf8);
        const char32_t code = decoded.code;
        const size_t length = decoded.length;
        if (!decoded.valid) {  // not UTF-8: the locale's own byte
            out.push_back(utf8[0]);
            // Only one byte is skipped, so decoding resumes at the very next byte.
            utf8.remove_prefix(1);
            continue;
        }
        const std::string_view character = utf8.substr(0, length);
        utf8.remove_prefix(length);
        if (code < 0x80) {
            out += character;
        } else if (const uint8_t byte = UnicodeToCp866(code); byte != 0) {
            out += glyphs[byte];
        } else {
            if (!opened) {
                cd = iconv_open(codeset.c_str(), "UTF-8");
                opened = true;
            }
            std::string shown;
            if (cd != reinterpret_cast<iconv_t>(-1) && Convert(cd, std::string(character), shown)) out += shown;
            else out += '?';
        }
    }
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    return out;
}

TerminalCharset BuildCharset(std::string_view codeset) {
    TerminalCharset charset;
    charset.codeset = std::string(codeset);
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<uint8_t>(b);
        charset.glyphs[byte] = std::string(1, AsciiStandIn(byte));
        charset.exact[byte] = b >= 32 && b < 127;
    }
    if (charset.codeset == "UTF-8") {
        // Every character of the code page is its own UTF-8 form: no conversion to ask for.
        for (int b = 128; b < 256; ++b) {
            const auto byte = static_cast<uint8_t>(b);
            std::string shown;
            AppendUtf8(shown, Cp866ToUnicode(byte));
            charset.glyphs[byte] = shown;
            charset.exact[byte] = true;
            charset.input.emplace_back(shown, byte);
        }
        return charset;
    }
    const iconv_t cd = iconv_open(charset.codeset.c_str(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return charset;
    for (int b = 128; b < 256; ++b) {
        const auto byte = static_cast<uint8_t>(b);
        std::string utf8;
        AppendUtf8(utf8, Cp866ToUnicode(byte));
        std::string shown;
        if (!Convert(cd, utf8, shown)) continue;
        charset.glyphs[byte] = shown;
        charset.exact[byte] = true;
        charset.input.emplace_back(shown, byte);
    }
    iconv_close(cd);
    return charset;
}

TerminalCharset LocaleCharset() {
    const char* current = std::setlocale(LC_ALL, nullptr);
    // A null second argument only queries the locale; one the program has already chosen, other
    // than "C" or "POSIX", is kept.
    if (current == nullptr || std::strcmp(current, "C") == 0 || std::strcmp(current, "POSIX") == 0)
        std::setlocale(LC_ALL, "");
    return BuildCharset(nl_langinfo(CODESET));
}

// The whole table is built anew on each call; code that translates many texts can keep a
// TerminalCharset and call its Message.
std::string MessageForLocale(std::string_view utf8) { return LocaleCharset().Message(utf8); }

}  // namespace transport
