// The terminal's character set: how each code page 866 byte of the console is shown on the
// terminal, and which bytes the terminal's keyboard sends for the characters above ASCII.
// Both come from the C library's iconv, for the character set of the locale. Where the set
// lacks a character, the terminal shows a readable ASCII stand-in of the same width: Russian
// letters in a Latin transliteration, box drawing as + - | =.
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
    // A message of the program's own, written in UTF-8 (the help, an error), in the bytes of
    // this set: each character of code page 866 as Show shows it (so Russian letters are
    // transliterated where the set has none), any other character as iconv converts it, or
    // else '?'. ASCII, line ends and tabs included, is kept; so are bytes that are not UTF-8,
    // which are taken as the locale's own already (a file name typed in KOI8-R, say).
    std::string Message(std::string_view utf8) const;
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

// A message of the program's own (UTF-8) in the locale's character set: LocaleCharset's
// Message. Every text the program writes outside the screen goes through it, so that it comes
// out as the screen does: as is in UTF-8, in the set's own bytes in KOI8-R or CP1251, and
// transliterated in an ASCII locale.
std::string MessageForLocale(std::string_view utf8);

// The ASCII stand-in for a code page 866 byte: the Russian (and Ukrainian and Belarusian)
// letters in the transliteration below, + - | = for the box drawing, # for the blocks, a blank
// for control bytes, '?' for the other signs.
//
// The transliteration is the scientific one of ISO 9 with its diacritics left out, one Latin
// letter for each Cyrillic letter so that the screen keeps its layout:
//   А Б В Г Д Е Ё Ж З И Й К Л М Н О П Р С Т У Ф Х Ц Ч Ш Щ Ъ Ы Ь Э Ю Я
//   A B V G D E E Z Z I J K L M N O P R S T U F H C C S S " Y ' E U A
// and the same in small letters (а → a ... я → a; ъ and ь have no case); Є → E, Ї → I, Ў → U.
char AsciiStandIn(uint8_t byte);

}  // namespace transport
