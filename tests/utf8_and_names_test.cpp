// The one UTF-8 decoder (only well-formed UTF-8 is a character), names and system errors shown
// safely, and the problem file's reading of ill-formed UTF-8 and of CR line ends.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "console/charset/utf8.h"
#include "files/problem_file.h"
#include "files/shown_name.h"

namespace transport {
namespace {

struct Decoded {
    std::string bytes;
    bool valid;
    char32_t code;
    size_t length;
};

TEST(Utf8, OnlyWellFormedSequencesAreCharacters) {
    const Decoded cases[] = {
        {"A", true, 'A', 1},
        {"\xD0\xAF", true, 0x42F, 2},
        {"\xE2\x88\x92", true, 0x2212, 3},
        {"\xF4\x8F\xBF\xBF", true, 0x10FFFF, 4},
        {"\xF4\x90\x80\x80", false, 0, 4},  // above U+10FFFF
        {"\xED\xA0\x80", false, 0, 3},      // a surrogate
        {"\xC0\xAF", false, 0, 2},          // an overlong "/"
        {"\xE0\x80\xAF", false, 0, 3},      // another
        {"\xF0\x80\x80\xAF", false, 0, 4},  // and another
        {"\x80", false, 0, 1},              // a stray continuation byte
        {"\xFF", false, 0, 1},
        {"\xE2\x88", false, 0, 2},          // cut short
        {"\xE2(", false, 0, 1},
    };
    for (const Decoded& c : cases) {
        const Utf8Character got = DecodeUtf8(c.bytes);
        EXPECT_EQ(got.valid, c.valid) << c.bytes;
        EXPECT_EQ(got.length, c.length) << c.bytes;
        if (c.valid) {
            EXPECT_EQ(got.code, c.code) << c.bytes;
        }
    }
    EXPECT_TRUE(IsValidUtf8("задача 1.txt"));
    EXPECT_FALSE(IsValidUtf8("bad\xFF.txt"));
}

TEST(ShownNames, ControlAndInvalidBytesAreEscapedTheShellsWay) {
    const std::pair<std::string, std::string> cases[] = {
        {"p.txt", "p.txt"},
        {"задачи/вариант 1.txt", "задачи/вариант 1.txt"},
        {"x\x1B]52;c;cHduZWQ=\a\x1B[2J.txt", "$'x\\033]52;c;cHduZWQ=\\a\\033[2J.txt'"},
        {"a\n=== b ===", "$'a\\n=== b ==='"},
        {"bad\xFF.txt", "$'bad\\377.txt'"},
        {"it's\tme\\", "$'it\\'s\\tme\\\\'"},
        {"c1\xC2\x9B" "2J", "$'c1\\302\\2332J'"},            // CSI as a C1 character
        {"rtl\xE2\x80\xAEtxt.exe", "$'rtl\\342\\200\\256txt.exe'"},  // a bidirectional override
        {"\xED\xA0\x80", "$'\\355\\240\\200'"},
        {"a\xE2\x80\x8B" "b.txt", "$'a\\342\\200\\213b.txt'"},      // a zero-width space
        {"\xEF\xBB\xBFp.txt", "$'\\357\\273\\277p.txt'"},            // a byte-order mark
        {"so\xC2\xAD" "ft.txt", "$'so\\302\\255ft.txt'"},              // a soft hyphen
        {"caf\xC3\xA9.txt", "caf\xC3\xA9.txt"},                        // a letter stays itself
    };
    for (const auto& [name, shown] : cases) {
        EXPECT_EQ(ShownName(name), shown);
        EXPECT_TRUE(IsValidUtf8(ShownName(name)));
    }
}

// A lead byte cut short, by a line end, a blank, a letter or the end of the file, is an invalid
// sequence whatever its length; a byte that begins no character makes the file not text.
TEST(ProblemFileUtf8, ASequenceCutShortIsInvalidUtf8WhateverItsLength) {
    const std::string expected = "ожидается запас A1, целое число от 0 до 999999";
    const std::pair<std::string, std::string> cases[] = {
        {"2 2 \xC3\n", "p.txt:1:5: неверная последовательность UTF-8 (байт 0xC3): " + expected},
        {"2 2 \xC3", "p.txt:1:5: неверная последовательность UTF-8 (байт 0xC3): " + expected},
        {"2 2 \xC3\r\n1", "p.txt:1:5: неверная последовательность UTF-8 (байт 0xC3): " + expected},
        {"2 2 \xD0 1", "p.txt:1:5: неверная последовательность UTF-8 (байт 0xD0): " + expected},
        {"2 2 \xD0x", "p.txt:1:5: неверная последовательность UTF-8 (байт 0xD0): " + expected},
        {"2 2 \xE2\n", "p.txt:1:5: неверная последовательность UTF-8 (байт 0xE2): " + expected},
        {"2 2 \xF0\x9F\x98", "p.txt:1:5: неверная последовательность UTF-8 (байты 0xF0 0x9F 0x98): " + expected},
        {"2 2 \xC1\n", "p.txt:1:5: файл не текстовый (байт 0xC1)"},
        {"2 2 \x80", "p.txt:1:5: файл не текстовый (байт 0x80)"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(ParseProblemText("p.txt", text, error)) << text;
        EXPECT_EQ(error, message) << text;
    }
}

// A character that a terminal or the layout acts on, or that shows nothing, is named by its
// code point only: the message never holds it.
TEST(ProblemFileUtf8, AHiddenCharacterIsNamedByItsCodePoint) {
    const std::string expected = ": ожидается запас A1, целое число от 0 до 999999";
    const std::pair<std::string, std::string> cases[] = {
        {"\xC2\x9B", "U+009B"},  // CSI as a C1 control
        {"\xC2\x85", "U+0085"},  // the next line of C1
        {"\xC2\x9D", "U+009D"},  // OSC
        {"\xE2\x80\xAE", "U+202E"},  // the right-to-left override
        {"\xE2\x81\xA6", "U+2066"},  // a bidirectional isolate
        {"\xE2\x80\x8F", "U+200F"},  // the right-to-left mark
        {"\xE2\x80\xA8", "U+2028"},  // the line separator
        {"\xE2\x80\xA9", "U+2029"},  // the paragraph separator
        {"\xE2\x80\x8B", "U+200B"},  // the zero-width space
        {"\xEF\xBB\xBF", "U+FEFF"},  // a byte order mark inside the file
        {"\xC2\xAD", "U+00AD"},  // the soft hyphen
        {"\xCC\x81", "U+0301"},  // a combining accent, which would sit on the quotation mark
        {"\xD2\x83", "U+0483"},  // a combining Cyrillic titlo
    };
    for (const auto& [character, code] : cases) {
        std::string error;
        EXPECT_FALSE(ParseProblemText("p.txt", "2 2 " + character + "1", error)) << code;
        EXPECT_EQ(error, "p.txt:1:5: символ " + code + expected) << code;
    }
    // Those shown as themselves stay so, with their code point.
    std::string error;
    EXPECT_FALSE(ParseProblemText("p.txt", "2 2 \xE2\x82\xAC", error));
    EXPECT_EQ(error, "p.txt:1:5: символ «€» (U+20AC)" + expected);
    EXPECT_FALSE(ParseProblemText("p.txt", "2 2 \xD0\x96", error));
    EXPECT_EQ(error, "p.txt:1:5: буква «Ж» (U+0416)" + expected);
}

// The faults a user meets with files have their reasons in the messages' Russian, whatever the
// C library says; any other keeps the library's text.
TEST(SystemReasons, AreRussianForTheFaultsOfFilesAndTheLibrarysForTheRest) {
    const std::pair<int, const char*> russian[] = {
        {ENOENT, "нет такого файла или каталога"}, {EACCES, "доступ запрещён"},
        {EISDIR, "это каталог"},                    {ENOSPC, "на устройстве не осталось места"},
        {EFBIG, "файл слишком велик"},              {EROFS, "файловая система только для чтения"},
        {EEXIST, "файл уже существует"},            {ENAMETOOLONG, "слишком длинное имя файла"},
        {EMLINK, "слишком много ссылок"},           {ELOOP, "слишком много уровней символьных ссылок"},
        {EPERM, "операция не разрешена"},           {ENOTDIR, "не является каталогом"},
        {EDQUOT, "превышена дисковая квота"}};
    for (const auto& [fault, text] : russian) EXPECT_EQ(SystemReason(fault), text) << fault;
    for (int fault : {EPIPE, EIO, EBADF, 0}) EXPECT_EQ(SystemReason(fault), std::strerror(fault)) << fault;
}

TEST(ProblemFileUtf8, IllFormedSequencesAreNamedByTheirBytesAndCrEndsLines) {
    const std::pair<std::string, std::string> cases[] = {
        {"2 2 \xF4\x90\x80\x80",
         "p.txt:1:5: неверная последовательность UTF-8 (байты 0xF4 0x90 0x80 0x80): ожидается запас A1, целое число "
         "от 0 до 999999"},
        {"2 2\n1 \xED\xA0\x80",
         "p.txt:2:3: неверная последовательность UTF-8 (байты 0xED 0xA0 0x80): ожидается запас A2, целое число от 0 "
         "до 999999"},
        {"2 2 \xC0\xAF",
         "p.txt:1:5: неверная последовательность UTF-8 (байты 0xC0 0xAF): ожидается запас A1, целое число от 0 до "
         "999999"},
        {"2 2 \xE2\x88 1",
         "p.txt:1:5: неверная последовательность UTF-8 (байты 0xE2 0x88): ожидается запас A1, целое число от 0 до "
         "999999"},
        // CR alone ends a line (and a comment), as LF and CR LF do
        {"# c\r2 2\r1 x", "p.txt:3:3: буква «x»: ожидается запас A2, целое число от 0 до 999999"},
        {"# c\r\n2 2\r\n1 x", "p.txt:3:3: буква «x»: ожидается запас A2, целое число от 0 до 999999"},
        {"2 2\r\r1 x", "p.txt:3:3: буква «x»: ожидается запас A2, целое число от 0 до 999999"},
        // the file's name itself is shown safely
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(ParseProblemText("p.txt", text, error)) << text;
        EXPECT_EQ(error, message) << text;
    }
    std::string error;
    const auto problem = ParseProblemText("p.txt", "# c\r2 2\r1 2\r3 4\r5 6 7 8\r", error);
    ASSERT_TRUE(problem) << error;
    EXPECT_EQ(problem->Cost[2][2], 8);
    EXPECT_FALSE(ParseProblemText("x\x1B[2J\n.txt", "2", error));
    EXPECT_EQ(error, "$'x\\033[2J\\n.txt':1:2: файл кончился: ожидается число потребителей Nb, целое число от 1 до 3000 "
                     "(чисел прочитано 1)");
}

}  // namespace
}  // namespace transport
