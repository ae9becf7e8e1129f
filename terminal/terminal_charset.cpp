#include "terminal/terminal_charset.h"

#include <iconv.h>
#include <langinfo.h>

#include <clocale>
#include <cstring>

#include "console/cp866.h"

namespace transport {

namespace {

// Converts one character with an open descriptor; false when the target set lacks it.
bool Convert(iconv_t cd, const std::string& utf8, std::string& out) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // initial shift state
    std::string input = utf8;
    char buffer[16];
    char* in = input.data();
    size_t inLeft = input.size();
    char* target = buffer;
    size_t outLeft = sizeof buffer;
    if (iconv(cd, &in, &inLeft, &target, &outLeft) == static_cast<size_t>(-1) || inLeft != 0)
        return false;
    if (iconv(cd, nullptr, nullptr, &target, &outLeft) == static_cast<size_t>(-1)) return false;
    out.assign(buffer, static_cast<size_t>(target - buffer));
    return !out.empty();
}

bool IsControl(uint8_t byte) { return byte < 32 || byte == 127; }

}  // namespace

char AsciiStandIn(uint8_t byte) {
    if (IsControl(byte)) return ' ';
    if (byte < 128) return static_cast<char>(byte);
    const char32_t code = Cp866ToUnicode(byte);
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
    return '?';
}

std::string TerminalCharset::Show(std::string_view cp866) const {
    std::string out;
    out.reserve(cp866.size() * 2);
    for (char c : cp866) out += glyphs[static_cast<uint8_t>(c)];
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
    if (current == nullptr || std::strcmp(current, "C") == 0 || std::strcmp(current, "POSIX") == 0)
        std::setlocale(LC_ALL, "");
    return BuildCharset(nl_langinfo(CODESET));
}

}  // namespace transport
