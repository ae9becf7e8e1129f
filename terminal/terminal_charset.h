// The terminal's character set: how each code page 866 byte of the console is shown on the
// terminal, and which bytes the terminal's keyboard sends for the characters above ASCII.
// Both come from the C library's iconv, for the character set of the locale.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace transport {

// One character of the locale as the keyboard sends it, and the code page 866 byte it stands
// for.
using InputCharacter = std::pair<std::string, uint8_t>;

struct TerminalCharset {
    std::string codeset;                      // the locale's character set, e.g. "UTF-8"
    std::array<std::string, 256> glyphs;      // the bytes that show each code page 866 byte
    std::array<bool, 256> exact{};            // the glyph is the character itself, no stand-in
    std::vector<InputCharacter> input;        // the characters above ASCII the keyboard can send

    // Code page 866 bytes as the terminal shows them.
    std::string Show(std::string_view cp866) const;
    // Whether Russian letters can be shown at all (not in a plain ASCII locale).
    bool ShowsCyrillic() const { return exact[0x80] && exact[0xEF]; }
};

// The table for a character set named as iconv knows it ("UTF-8", "KOI8-R",
// "ANSI_X3.4-1968"). A character the set cannot hold gets a readable ASCII stand-in; a set that
// iconv does not know gives the ASCII table.
TerminalCharset BuildCharset(std::string_view codeset);

// The table for the locale's character set. Takes the locale from the environment first when
// the program still runs in the "C" locale.
TerminalCharset LocaleCharset();

// The ASCII stand-in for a code page 866 byte: + - | = for the box drawing, # for the blocks,
// a blank for control bytes, '?' for letters and other signs.
char AsciiStandIn(uint8_t byte);

}  // namespace transport
