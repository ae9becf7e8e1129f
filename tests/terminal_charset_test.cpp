#include "terminal/terminal_charset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <string>

#include "console/charset/cp866.h"

namespace transport {
namespace {

// Bytes and code must match in the same entry; the bytes listed under another code do not count.
bool HasInput(const TerminalCharset& charset, const std::string& bytes, uint8_t code) {
    return std::find(charset.input.begin(), charset.input.end(), InputCharacter{bytes, code}) !=
           charset.input.end();
}

TEST(TerminalCharsetTest, Utf8ShowsBoxDrawingAndRussianLetters) {
    const TerminalCharset charset = BuildCharset("UTF-8");
    const std::pair<uint8_t, const char*> glyphs[] = {
        {218, "┌"}, {205, "═"}, {196, "─"}, {179, "│"}, {186, "║"}, {206, "╬"}, {217, "┘"},
        {128, "А"}, {134, "Ж"}, {159, "Я"}, {160, "а"}, {175, "п"}, {224, "р"}, {239, "я"},
        {240, "Ё"}, {241, "ё"}, {252, "№"}, {'A', "A"}, {'9', "9"}, {' ', " "}};
    for (const auto& [byte, glyph] : glyphs) EXPECT_EQ(charset.glyphs[byte], glyph) << int(byte);
    EXPECT_TRUE(charset.ShowsCyrillic());
    // The argument is code page text: 0x80 is byte 128 and 0xAF is byte 175, the two letters
    // expected.
    EXPECT_EQ(charset.Show("\x80\xAF"), "Ап");
}

// The UTF-8 table is made without iconv; through iconv (the same set under another name) it
// comes out the same, glyph for glyph, with the same keyboard input.
TEST(TerminalCharsetTest, Utf8TableEqualsTheConvertedOne) {
    const TerminalCharset direct = BuildCharset("UTF-8");
    const TerminalCharset converted = BuildCharset("UTF8");
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(direct.glyphs[static_cast<size_t>(b)], converted.glyphs[static_cast<size_t>(b)]) << b;
        EXPECT_EQ(direct.exact[static_cast<size_t>(b)], converted.exact[static_cast<size_t>(b)]) << b;
    }
    EXPECT_EQ(direct.input, converted.input);
    // Fixes the size as well, since two empty lists would also be equal.
    EXPECT_EQ(direct.input.size(), 128u);
}

TEST(TerminalCharsetTest, ControlBytesShowAsBlanks) {
    const TerminalCharset charset = BuildCharset("UTF-8");
    // A control byte sent as it is would move the cursor or ring the bell; a blank keeps its one
    // column on the screen.
    for (uint8_t byte : {0, 7, 8, 10, 13, 27, 31, 127}) EXPECT_EQ(charset.glyphs[byte], " ") << int(byte);
}

TEST(TerminalCharsetTest, Utf8KeyboardInputMapsBackToTheCodePage) {
    const TerminalCharset charset = BuildCharset("UTF-8");
    EXPECT_TRUE(HasInput(charset, "Ж", 134));
    EXPECT_TRUE(HasInput(charset, "я", 239));
    EXPECT_TRUE(HasInput(charset, "ё", 241));
    EXPECT_EQ(charset.input.size(), 128u);  // every byte above ASCII can be typed
}

TEST(TerminalCharsetTest, AsciiLocaleFallsBackToReadableStandIns) {
    for (const char* codeset : {"ANSI_X3.4-1968", "NO-SUCH-CHARSET"}) {
        SCOPED_TRACE(codeset);
        const TerminalCharset charset = BuildCharset(codeset);
        const std::pair<uint8_t, const char*> glyphs[] = {
            {218, "+"}, {191, "+"}, {197, "+"}, {206, "+"}, {210, "+"}, {196, "-"}, {205, "="},
            {179, "|"}, {186, "|"}, {219, "#"}, {176, "#"}, {128, "A"}, {239, "a"}, {241, "e"},
            {252, "N"}, {251, "?"}, {255, " "}, {'A', "A"}, {'~', "~"}, {5, " "}};
        for (const auto& [byte, glyph] : glyphs) EXPECT_EQ(charset.glyphs[byte], glyph) << int(byte);
        // No byte above ASCII can be typed in such a set, so there is nothing to map back.
        EXPECT_TRUE(charset.input.empty());
        EXPECT_FALSE(charset.ShowsCyrillic());
    }
}

TEST(TerminalCharsetTest, EightBitCyrillicSetUsesItsOwnBytes) {
    // KOI8-R holds the letters and the box drawing, at other places than code page 866.
    const TerminalCharset charset = BuildCharset("KOI8-R");
    EXPECT_EQ(charset.glyphs[134], "\xF6");  // Ж
    EXPECT_EQ(charset.glyphs[239], "\xD1");  // я
    EXPECT_EQ(charset.glyphs[218], "\x82");  // ┌
    // The same pair as in the glyph table, read the other way: the byte shown for a letter is also
    // the byte that types it.
    EXPECT_TRUE(HasInput(charset, "\xF6", 134));
    EXPECT_TRUE(charset.ShowsCyrillic());
}

// Every one of the 66 Russian letters has its Latin letter, one byte for one, in every set that
// has no Cyrillic.
TEST(TerminalCharsetTest, RussianLettersAreTransliteratedOneForOne) {
    // Cp866 turns the UTF-8 source text into code page bytes, which is what Show expects.
    const std::string capitals = Cp866("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    const std::string smalls = Cp866("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    for (const char* codeset : {"ANSI_X3.4-1968", "ISO-8859-1", "NO-SUCH-CHARSET"}) {
        SCOPED_TRACE(codeset);
        const TerminalCharset charset = BuildCharset(codeset);
        // One letter for one means that some fall together: both the eighth and the ninth letter
        // give Z, so the text cannot be turned back.
        EXPECT_EQ(charset.Show(capitals), "ABVGDEEZZIJKLMNOPRSTUFHCCSS\"Y'EUA");
        EXPECT_EQ(charset.Show(smalls), "abvgdeezzijklmnoprstufhccss\"y'eua");
        EXPECT_EQ(charset.Show(Cp866("ЄєЇїЎў")), "EeIiUu");
        EXPECT_FALSE(charset.ShowsCyrillic());
        // The program's texts keep their length, and so the screen its layout.
        EXPECT_EQ(charset.Show(Cp866("Введите количество поставщиков (2<=Na<=5)")),
                  "Vvedite kolicestvo postavsikov (2<=Na<=5)");
        EXPECT_EQ(charset.Show(Cp866("Решение оптимально")), "Resenie optimal'no");
        EXPECT_EQ(charset.Show(Cp866("Таблица N1 ╔═╤╗ Объём")), "Tablica N1 +=++ Ob\"em");
        for (int b = 0; b < 256; ++b) EXPECT_EQ(charset.glyphs[static_cast<size_t>(b)].size(), 1u) << b;
    }
}

TEST(TerminalCharsetTest, Cp1251HasTheLettersButNoBoxDrawing) {
    const TerminalCharset charset = BuildCharset("CP1251");
    EXPECT_EQ(charset.glyphs[134], "\xC6");  // Ж
    EXPECT_EQ(charset.glyphs[239], "\xFF");  // я
    EXPECT_EQ(charset.glyphs[240], "\xA8");  // Ё
    EXPECT_EQ(charset.glyphs[218], "+");     // ┌
    EXPECT_EQ(charset.glyphs[205], "=");     // ═
    EXPECT_TRUE(HasInput(charset, "\xFF", 239));
    EXPECT_TRUE(charset.ShowsCyrillic());
}

// A message in UTF-8 and the exact bytes expected for it in the named set.
struct MessageCase {
    const char* codeset;
    std::string utf8;
    std::string bytes;
};

// The program's messages come out in the set's own bytes, as the screen does.
TEST(TerminalCharsetTest, MessagesInTheSetsBytes) {
    const MessageCase cases[] = {
        {"UTF-8", "transport: неизвестный параметр --x\n", "transport: неизвестный параметр --x\n"},
        {"UTF-8", "«цикл» — ≤ 5\t€", "«цикл» — ≤ 5\t€"},  // outside code page 866 too
        {"KOI8-R", "Коды выхода: 0 решение\n", "\xEB\xCF\xC4\xD9 \xD7\xD9\xC8\xCF\xC4\xC1: 0 "
                                                "\xD2\xC5\xDB\xC5\xCE\xC9\xC5\n"},
        {"KOI8-R", "ёЁ│ ≤€", "\xA3\xB3\x81 \x98?"},
        {"CP1251", "не удаётся", "\xED\xE5 \xF3\xE4\xE0\xB8\xF2\xF1\xFF"},
        {"CP1251", "«│»", "\xAB|\xBB"},
        {"ANSI_X3.4-1968", "transport: не удаётся создать файл\n",
         "transport: ne udaetsa sozdat' fajl\n"},
        {"ANSI_X3.4-1968", "Использование: transport [--transcript ФАЙЛ]",
         "Ispol'zovanie: transport [--transcript FAJL]"},
        {"ANSI_X3.4-1968", "«x» — №1 €", "?x? ? N1 ?"},
        // Bytes that are not UTF-8 (a file name in the locale's own set) are kept as they are.
        {"KOI8-R", "файл \xC6\xC1\xCA\xCC", "\xC6\xC1\xCA\xCC \xC6\xC1\xCA\xCC"},
        {"ANSI_X3.4-1968", "\xFF\xD0x\xE2\x82", "\xFF\xD0x\xE2\x82"},
        {"ANSI_X3.4-1968", "\xC0\xAF\xED\xA0\x80\xF5\x80\x80\x80я", "\xC0\xAF\xED\xA0\x80\xF5\x80\x80\x80" "a"},
    };
    for (const MessageCase& c : cases) {
        // Names the set and the text in a failure, as all cases share one check.
        SCOPED_TRACE(std::string(c.codeset) + ": " + c.utf8);
        EXPECT_EQ(BuildCharset(c.codeset).Message(c.utf8), c.bytes);
    }
}

// MessageForLocale follows the locale that the environment names.
TEST(TerminalCharsetTest, MessageForLocaleFollowsTheEnvironment) {
    const char* saved = std::getenv("LC_ALL");
    // A copy is needed because setenv may invalidate what getenv returned; from here on the
    // pointer only tells whether the variable was set.
    const std::string before = saved != nullptr ? saved : "";
    const char* const locales[][2] = {{"C.UTF-8", "Решение оптимально"}, {"C", "Resenie optimal'no"},
                                      {"xx_NO.SUCH", "Resenie optimal'no"}};
    for (const auto& [locale, shown] : locales) {
        SCOPED_TRACE(locale);
        setenv("LC_ALL", locale, 1);
        // Back to "C" before each call, so that the result has to come from LC_ALL and not from a
        // locale left over from the round before.
        std::setlocale(LC_ALL, "C");
        EXPECT_EQ(MessageForLocale("Решение оптимально"), shown);
    }
    // Unset and empty are different states of the variable, so one that was not set is removed
    // again instead of being set to an empty text.
    if (saved != nullptr) setenv("LC_ALL", before.c_str(), 1);
    else unsetenv("LC_ALL");
    std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace transport
