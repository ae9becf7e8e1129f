#include "terminal/terminal_charset.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace transport {
namespace {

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
    EXPECT_EQ(charset.Show("\x80\xAF"), "Ап");
}

TEST(TerminalCharsetTest, ControlBytesShowAsBlanks) {
    const TerminalCharset charset = BuildCharset("UTF-8");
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
            {179, "|"}, {186, "|"}, {219, "#"}, {176, "#"}, {128, "?"}, {239, "?"}, {241, "?"},
            {255, " "}, {'A', "A"}, {'~', "~"}, {5, " "}};
        for (const auto& [byte, glyph] : glyphs) EXPECT_EQ(charset.glyphs[byte], glyph) << int(byte);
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
    EXPECT_TRUE(HasInput(charset, "\xF6", 134));
    EXPECT_TRUE(charset.ShowsCyrillic());
}

}  // namespace
}  // namespace transport
