// The problem file: what a good file gives, the exact message of every kind of wrong file,
// the written form read back, and the save that writes a file whole or not at all.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/problem_file.h"
#include "files/problem_writer.h"
#include "texts/catalogue.h"

namespace transport {
namespace {

namespace fs = std::filesystem;

const char Example[] =
    "# three suppliers, four consumers\n"
    "3 4\n"
    "120 80 100\n"
    "70 90 60 80\n"
    "4 6 9 5\n"
    "7 3 8 6\n"
    "5 9 2 7\n";

std::string Values(const TypedProblem& p) {
    std::string text = std::to_string(p.Na) + "x" + std::to_string(p.Nb) + " A";
    auto add = [&text](int32_t value) {
        text.push_back(' ');
        text += std::to_string(value);
    };
    for (int i = 1; i <= p.Na; ++i) add(p.A[i]);
    text += " B";
    for (int j = 1; j <= p.Nb; ++j) add(p.B[j]);
    text += " C";
    for (int i = 1; i <= p.Na; ++i)
        for (int j = 1; j <= p.Nb; ++j) add(p.Cost[i][j]);
    return text;
}

struct Good {
    const char* text;
    const char* values;
};

TEST(ProblemFile, GoodFilesInAnyLayout) {
    const Good cases[] = {
        {Example, "3x4 A 120 80 100 B 70 90 60 80 C 4 6 9 5 7 3 8 6 5 9 2 7"},
        // one line, tabs, CR LF, a comment after numbers and one without a line end
        {"2\t2 1 2 3 4 5 6 7 8", "2x2 A 1 2 B 3 4 C 5 6 7 8"},
        {"2 2\r\n0 0\r\n0 0\r\n0 0 0 0\r\n", "2x2 A 0 0 B 0 0 C 0 0 0 0"},
        {"2 2 # counts\n1 2#stocks\n3 4\n5 6 7 8 # костов нет, ошибок нет", "2x2 A 1 2 B 3 4 C 5 6 7 8"},
        // the largest values, leading zeros, a byte order mark
        {"\xEF\xBB\xBF" "5 5 999999 0 1 2 3 999999 0 1 2 3 9999 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0009",
         "5x5 A 999999 0 1 2 3 B 999999 0 1 2 3 C 9999 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 9"},
    };
    for (const Good& c : cases) {
        std::string error;
        const auto problem = ParseProblemText("p.txt", c.text, error);
        ASSERT_TRUE(problem) << c.text << ": " << error;
        EXPECT_EQ(Values(*problem), c.values) << c.text;
    }
}

// Files past the console: a 7x4 and a 1x3 read as they are written.
TEST(ProblemFile, FilesOfEveryCountAreRead) {
    const Good cases[] = {
        {"7 4\n1 2 3 4 5 6 7\n8 9 10 1\n"
         "1 2 3 4\n5 6 7 8\n9 10 11 12\n13 14 15 16\n17 18 19 20\n21 22 23 24\n25 26 27 9999\n",
         "7x4 A 1 2 3 4 5 6 7 B 8 9 10 1 C 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 9999"},
        {"1 3 # one supplier\n10\n3 3 4\n7 8 9", "1x3 A 10 B 3 3 4 C 7 8 9"},
        {"1 1 5 5 0", "1x1 A 5 B 5 C 0"},
    };
    for (const Good& c : cases) {
        std::string error;
        const auto problem = ParseProblemText("p.txt", c.text, error);
        ASSERT_TRUE(problem) << c.text << ": " << error;
        EXPECT_EQ(Values(*problem), c.values) << c.text;
    }
}

// The largest file, made in memory and fed as the reader gets a file, 64 KiB at a time (a
// smaller one where the build checks every index: the sanitizers' build is many times slower).
TEST(ProblemFile, TheLargestFileIsReadPieceByPiece) {
#ifdef TRANSPORT_INDEX_CHECKS
    const int n = 500;
#else
    const int n = FileMaxCount;
#endif
    auto cost = [](int i, int j) { return (i * 7919 + j * 104729) % (MaxCost + 1); };
    std::string text = "# the largest\n" + std::to_string(n) + " " + std::to_string(n) + "\n";
    text.reserve(static_cast<size_t>(n) * n * 5 + 100000);
    for (int k = 1; k <= 2 * n; ++k) text += std::to_string(k * 331 % (MaxQuantity + 1)) + (k % n == 0 ? "\r\n" : " ");
    int64_t sum = 0;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            if (i == j) {
                text += "M ";
            } else {
                text += std::to_string(cost(i, j)) + ' ';
                sum += cost(i, j);
            }
        }
        text += "# row " + std::to_string(i) + "\n";
    }
    ASSERT_LT(text.size(), ProblemFileLimit(n, n));
    ProblemParser parser("big.txt");
    const std::string_view all(text);
    bool good = parser.CheckHead(all.substr(0, HeadBytes));
    for (size_t at = 0; good && at < all.size(); at += 65536) good = parser.Feed(all.substr(at, 65536));
    ASSERT_TRUE(good && parser.Finish()) << parser.Error();
    const TypedProblem& p = parser.Problem();
    ASSERT_EQ(p.Na, n);
    ASSERT_EQ(p.Nb, n);
    EXPECT_EQ(p.A[n], n * 331 % (MaxQuantity + 1));
    EXPECT_EQ(p.B[n], 2 * n * 331 % (MaxQuantity + 1));
    int64_t read = 0;
    int prohibited = 0;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            read += p.Cost[i][j];
            prohibited += p.prohibited[i][j];
        }
    EXPECT_EQ(read, sum);
    EXPECT_EQ(prohibited, n);
    EXPECT_EQ(p.prohibited[n][n], 1);
    EXPECT_EQ(p.Cost[n][n - 1], cost(n, n - 1));
}

struct Bad {
    std::string text;
    const char* message;
};

TEST(ProblemFile, EveryFaultHasItsPlaceAndItsMessage) {
    const Bad cases[] = {
        {"", "p.txt:1:1: в файле нет чисел: ожидается число поставщиков Na, целое число от 1 до 3000"},
        {"# nothing\n\n", "p.txt:3:1: в файле нет чисел: ожидается число поставщиков Na, целое число от 1 до 3000"},
        {"3 -4", "p.txt:1:3: знак «-»: ожидается число потребителей Nb, целое число от 1 до 3000 без знака"},
        {"2 2\n+5", "p.txt:2:1: знак «+»: ожидается запас A1, целое число от 0 до 999999 без знака"},
        {"2 2 1 2\n3 −4", "p.txt:2:3: знак «−»: ожидается потребность B2, целое число от 0 до 999999 без знака"},
        {"2 2 1.5", "p.txt:1:6: дробное число: ожидается запас A1, целое число от 0 до 999999"},
        {"2 2 1 2 3 4 1/2", "p.txt:1:14: дробное число: ожидается стоимость A1 - B1, целое число от 0 до 9999"},
        {"2 2 1,5", "p.txt:1:6: запятая: числа разделяются пробелами или переводами строк, дробные числа "
                    "недопустимы; ожидается запас A1, целое число от 0 до 999999"},
        {"2 2\n1 2 3 x", "p.txt:2:7: буква «x»: ожидается потребность B2, целое число от 0 до 999999"},
        {"2 2 1e5", "p.txt:1:6: буква «e»: ожидается запас A1, целое число от 0 до 999999"},
        {"# счёт\n2 2 пять", "p.txt:2:5: буква «п» (U+043F): ожидается запас A1, целое число от 0 до 999999"},
        {"2 2 1 2 3 4 5 6 7 %", "p.txt:1:19: символ «%»: ожидается стоимость A2 - B2, целое число от 0 до 9999"},
        {"2 2 1\xC2\xA0" "2", "p.txt:1:6: символ «\xC2\xA0» (U+00A0): ожидается запас A1, целое число от 0 до 999999"},
        {"0 3", "p.txt:1:1: число 0 вне пределов: ожидается число поставщиков Na, целое число от 1 до 3000"},
        {"3001 3", "p.txt:1:1: число 3001 вне пределов: ожидается число поставщиков Na, целое число от 1 до 3000"},
        {"2 3001", "p.txt:1:3: число 3001 вне пределов: ожидается число потребителей Nb, целое число от 1 до 3000"},
        {"7 4 1 2 3 4 5 6 7 8 9 10 11 12 x",
         "p.txt:1:32: буква «x»: ожидается стоимость A1 - B2, целое число от 0 до 9999"},
        {"1 3 5 1 2 3 M M M", "p.txt:1:15: у потребителя B2 все маршруты запрещены (M): ему не от кого получить"},
        {"12 12 1",
         "p.txt:1:8: файл кончился: ожидается запас A2, целое число от 0 до 999999 (чисел прочитано 3 из 170)"},
        {"3000 3000 1 2",
         "p.txt:1:14: файл кончился: ожидается запас A3, целое число от 0 до 999999 (чисел прочитано 4 из 9006002)"},
        {"2 2 1000000 1", "p.txt:1:5: число 1000000 вне пределов: ожидается запас A1, целое число от 0 до 999999"},
        {"2 2 1 2 3 4\n5 6\n7 10000",
         "p.txt:3:3: число 10000 вне пределов: ожидается стоимость A2 - B2, целое число от 0 до 9999"},
        {"2 2 123456789012345678901234567890",
         "p.txt:1:5: число 12345678901234567890… вне пределов: ожидается запас A1, целое число от 0 до 999999"},
        {"2 2\n1 2\n3 4\n5 6 7\n",
         "p.txt:5:1: файл кончился: ожидается стоимость A2 - B2, целое число от 0 до 9999 (чисел прочитано 9 из 10)"},
        {"3", "p.txt:1:2: файл кончился: ожидается число потребителей Nb, целое число от 1 до 3000 (чисел прочитано 1)"},
        {"2 2 1 2 3 4 5 6 7 8\n9", "p.txt:2:1: лишнее число: в задаче 2x2 чисел должно быть 10 (2 + 2 + 2 + 2·2)"},
        {"2 2 1 2 3 4 5 6 7 8 x",
         "p.txt:1:21: буква «x»: после последнего числа (стоимость A2 - B2) допустимы только пробелы и комментарии"},
        // not text: a NUL byte, wherever it stands in the piece, or a byte that begins no character
        {std::string("2 2 x\0", 6), "p.txt:1:6: файл не текстовый (байт 0x00)"},
        {"\x7F" "ELF", "p.txt:1:1: файл не текстовый (байт 0x7F)"},
        {"\xEF\xBB\xBF" "2\x01", "p.txt:1:2: файл не текстовый (байт 0x01)"},
        {"2 2 1 2 3 4 x\n\x1B", "p.txt:2:1: файл не текстовый (байт 0x1B)"},
        {"2 2 \x89PNG", "p.txt:1:5: файл не текстовый (байт 0x89)"},
        {"2 2 \xC0\n", "p.txt:1:5: файл не текстовый (байт 0xC0)"},
        {"2 2 \xF5", "p.txt:1:5: файл не текстовый (байт 0xF5)"},
        // a text in UTF-16 or UTF-32: at its byte order mark, not at the first NUL of its characters
        {std::string("\xFF\xFE" "2\0 \0" "2\0", 8),
         "p.txt:1:1: файл в кодировке UTF-16LE (метка порядка байтов FF FE), а задача читается в UTF-8 или ASCII: сохраните файл в UTF-8"},
        {std::string("\xFE\xFF\0" "2\0 \0" "2", 8),
         "p.txt:1:1: файл в кодировке UTF-16BE (метка порядка байтов FE FF), а задача читается в UTF-8 или ASCII: сохраните файл в UTF-8"},
        {std::string("\xFF\xFE\0\0" "2\0\0\0", 8),
         "p.txt:1:1: файл в кодировке UTF-32LE (метка порядка байтов FF FE 00 00), а задача читается в UTF-8 или ASCII: сохраните файл в UTF-8"},
        {std::string("\0\0\xFE\xFF\0\0\0" "2", 8),
         "p.txt:1:1: файл в кодировке UTF-32BE (метка порядка байтов 00 00 FE FF), а задача читается в UTF-8 или ASCII: сохраните файл в UTF-8"},
        {"\xFF" "2 2", "p.txt:1:1: файл не текстовый (байт 0xFF)"},  // one byte of a mark is no mark
    };
    for (const Bad& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseProblemText("p.txt", c.text, error)) << c.text;
        EXPECT_EQ(error, c.message) << c.text;
    }
}

// Routes with a capacity: the block limits after the costs, one entry a route, a whole number or
// - (none); with max and M; every fault of the block at its entry, as the transit block's.
TEST(ProblemFile, TheLimitsBlock) {
    std::string error;
    const auto p = ParseProblemText("p.txt", "max 2 2\n10 10\n10 10\nM 1\n2 3\nLimits # the capacities\n- 0\n999999 4\n", error);
    ASSERT_TRUE(p) << error;
    EXPECT_TRUE(p->maximum);
    ASSERT_TRUE(p->limited);
    EXPECT_EQ(p->limit[1][1], NoLimit);
    EXPECT_EQ(p->limit[1][2], 0);
    EXPECT_EQ(p->limit[2][1], 999999);
    EXPECT_EQ(p->limit[2][2], 4);
    const auto plain = ParseProblemText("p.txt", "2 2 1 2 3 4 5 6 7 8", error);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->limited);

    const std::string costs = "2 2\n1 2\n3 0\n5 6\nM 8\n";  // route A2 - B1 prohibited
    const Bad cases[] = {
        {costs + "limits 1 2 -",
         "p.txt:6:13: файл кончился: ожидается предел маршрута A2 - B2: целое число от 0 до 999999 или «-» (без "
         "предела) (записей прочитано 3 из 4)"},
        {costs + "limits\n", "p.txt:7:1: файл кончился: ожидается предел маршрута A1 - B1: целое число от 0 до 999999 "
                              "или «-» (без предела) (записей прочитано 0 из 4)"},
        {costs + "limits 1 -3", "p.txt:6:10: «-3»: предел не может быть отрицательным; ожидается предел маршрута A1 - "
                                "B2: целое число от 0 до 999999 или «-» (без предела)"},
        {costs + "limits 1000000", "p.txt:6:8: «1000000»: ожидается предел маршрута A1 - B1: целое число от 0 до "
                                   "999999 или «-» (без предела)"},
        {costs + "limits x", "p.txt:6:8: «x»: ожидается предел маршрута A1 - B1: целое число от 0 до 999999 или «-» "
                             "(без предела)"},
        {costs + "limits 1 2.5", "p.txt:6:10: «2.5»: ожидается предел маршрута A1 - B2: целое число от 0 до 999999 "
                                 "или «-» (без предела)"},
        {costs + "limits - 2 7 -", "p.txt:6:12: «7»: маршрут A2 - B1 запрещён (M), на его месте ожидается «-»"},
        {costs + "limits 1 2 - 3\n4", "p.txt:7:1: лишнее «4»: после пределов 2x2 маршрутов допустимы только пробелы и "
                                      "комментарии"},
        // the word stands after the last cost, and nowhere else
        {"2 2 1 2 3 4 5 6 7 limits", "p.txt:1:19: буква «l»: ожидается стоимость A2 - B2, целое число от 0 до 9999"},
        {"limits 2 2", "p.txt:1:1: буква «l»: ожидается число поставщиков Na, целое число от 1 до 3000"},
        {"2 2 1 2 3 4 5 6 7 8 lim 1", "p.txt:1:21: буква «l»: после последнего числа (стоимость A2 - B2) допустимы "
                                      "только пробелы и комментарии"},
    };
    for (const Bad& c : cases) {
        EXPECT_FALSE(ParseProblemText("p.txt", c.text, error)) << c.text;
        EXPECT_EQ(error, c.message) << c.text;
    }
}

// The variants of the problem: the word max before the numbers, M (Latin or Cyrillic, either
// case) for a cost; every other use of a letter is refused as before, and a supplier or
// consumer left without a route is refused at the M that takes its last one.
TEST(ProblemFile, TheWordMaxAndProhibitedRoutes) {
    std::string error;
    const auto p = ParseProblemText("p.txt", "# profits\nMAX 2 2\n10 10\n10 10\nM 1\n2 \xD0\xBC\n", error);
    ASSERT_TRUE(p) << error;
    EXPECT_TRUE(p->maximum);
    EXPECT_EQ(p->prohibited[1][1], 1);
    EXPECT_EQ(p->prohibited[1][2], 0);
    EXPECT_EQ(p->prohibited[2][2], 1);
    EXPECT_EQ(p->Cost[1][2], 1);
    EXPECT_EQ(p->Cost[1][1], 0);
    const auto q = ParseProblemText("p.txt", "2 2 1 1 1 1 m 3 4 \xD0\x9C#c", error);
    ASSERT_TRUE(q) << error;
    EXPECT_FALSE(q->maximum);
    EXPECT_EQ(q->prohibited[1][1] + q->prohibited[2][2], 2);
    // Written and read back the same.
    const auto again = ParseProblemText("again", ProblemFileText(*p), error);
    ASSERT_TRUE(again) << error;
    EXPECT_TRUE(again->maximum);
    EXPECT_EQ(again->prohibited[2][2], 1);

    const Bad cases[] = {
        {"2 2 M", "p.txt:1:5: буква «M»: ожидается запас A1, целое число от 0 до 999999"},
        {"2 max 2", "p.txt:1:3: буква «m»: ожидается число потребителей Nb, целое число от 1 до 3000"},
        {"ma 2 2", "p.txt:1:1: буква «m»: ожидается число поставщиков Na, целое число от 1 до 3000"},
        {"max max", "p.txt:1:5: буква «m»: ожидается число поставщиков Na, целое число от 1 до 3000"},
        {"2 2 1 1 1 1 M5", "p.txt:1:13: буква «M»: ожидается стоимость A1 - B1, целое число от 0 до 9999"},
        {"2 2 1 1 1 1 Mx", "p.txt:1:13: буква «M»: ожидается стоимость A1 - B1, целое число от 0 до 9999"},
        {"2 2 1 1 1 1 5M", "p.txt:1:14: буква «M»: ожидается стоимость A1 - B1, целое число от 0 до 9999"},
        {"2 2 1 1 1 1\nM M\n1 2", "p.txt:2:3: у поставщика A1 все маршруты запрещены (M): ему некуда везти"},
        {"2 2 1 1 1 1\nM 1\n\xD0\x9C 2", "p.txt:3:1: у потребителя B1 все маршруты запрещены (M): ему не от кого получить"},
        {"2 2 1 1 1 1 1 2 3 4 M",
         "p.txt:1:21: буква «M»: после последнего числа (стоимость A2 - B2) допустимы только пробелы и комментарии"},
        // more stock than the fictitious consumer takes, more need than the fictitious supplier gives
        {"2 2 32 20 10 11 M M 1 2", "p.txt:1:19: у поставщика A1 все маршруты запрещены (M): ему некуда везти"},
        {"2 2 10 10 5 30 1 M 2 M", "p.txt:1:22: у потребителя B2 все маршруты запрещены (M): ему не от кого получить"},
    };
    for (const Bad& c : cases) {
        EXPECT_FALSE(ParseProblemText("p.txt", c.text, error)) << c.text;
        EXPECT_EQ(error, c.message) << c.text;
    }
}

// A supplier (a consumer) without a route that is not prohibited is refused only where it has
// something to ship (to receive) and no fictitious consumer (supplier) that balancing adds can
// take it: each of these has an admissible plan, or nothing on the stranded row or column.
TEST(ProblemFile, ARowOfMIsTakenWhereTheBalanceServesIt) {
    for (const char* text : {"2 2 30 20 10 10 M M 1 2",    // the fictitious consumer takes A1's 30
                             "2 2 20 0 10 10 1 2 M M",     // A2 has nothing to ship
                             "2 2 10 10 20 0 1 M 2 M",     // B2 needs nothing
                             "2 2 10 10 20 30 1 M 2 M",    // the fictitious supplier gives B2 its 30
                             "max 3 2 5 0 5 5 5 1 M M M M 2"}) {  // A2, stock 0
        std::string error;
        EXPECT_TRUE(ParseProblemText("p.txt", text, error)) << text << ": " << error;
    }
}

// The parser takes a file in pieces as they are read: a character or a number split between
// two pieces is read as in one piece, and so is a byte order mark (a file may be no longer than
// a mark's first bytes).
TEST(ProblemFile, PiecesGiveTheSameAsTheWhole) {
    for (const std::string& text :
         {std::string(Example), std::string("2 2\n1 2 3 x пять"), "\xEF\xBB\xBF" + std::string(Example),
          std::string("\xEF\xBB\xBF\r2 2\r1 2\r3 4\r5 6 \x83 8\r"), std::string("\xEF\xBB"), std::string("\xEF\xBB" "2 2")}) {
        ProblemParser parser("p.txt");
        bool good = parser.CheckHead(text);
        for (char c : text) good = good && parser.Feed(std::string_view(&c, 1));
        good = good && parser.Finish();
        std::string error;
        const auto whole = ParseProblemText("p.txt", text, error);
        EXPECT_EQ(good, whole.has_value());
        if (whole) EXPECT_EQ(Values(parser.Problem()), Values(*whole));
        else EXPECT_EQ(parser.Error(), error);
    }
}

// Everything a problem holds, its variants included.
std::string AllOf(const TypedProblem& p) {
    std::string text = Values(p);
    auto add = [&text](std::string_view part, int32_t value) {
        text += part;
        text += std::to_string(value);
    };
    if (p.maximum) text += " max";
    add(" points ", p.transit.points);
    text += " M";
    for (int i = 1; i <= p.Na; ++i)
        for (int j = 1; j <= p.Nb; ++j)
            if (p.prohibited[i][j] != 0) {
                add(" ", i);
                add(",", j);
            }
    if (p.limited)
        for (int i = 1; i <= p.Na; ++i)
            for (int j = 1; j <= p.Nb; ++j) add(" ", p.limit[i][j]);
    return text;
}

// The text fed in two pieces, cut at `at`: the problem, or the message.
std::string ReadInTwo(std::string_view text, size_t at) {
    ProblemParser parser("p.txt");
    const bool good = parser.CheckHead(text) && parser.Feed(text.substr(0, at)) && parser.Feed(text.substr(at)) && parser.Finish();
    return good ? AllOf(parser.Problem()) : parser.Error();
}

std::string ReadWhole(std::string_view text) {
    std::string error;
    const auto p = ParseProblemText("p.txt", text, error);
    return p ? AllOf(*p) : error;
}

// A file cut into two pieces anywhere, inside a number, a word, a character, a line end or a
// comment, or just before or after a fault, reads as the whole file does: the same problem, or
// the same message at the same place.
TEST(ProblemFile, EveryCutIntoTwoPiecesGivesTheWholeFilesResult) {
    const std::string tricky[] = {
        Example,
        "\xEF\xBB\xBF# комментарий, a comment\r\n2 3\r\n10 20\r\n5 5 20 # needs\r\n1 2 3\r4 5 6\n",
        "max\t2 2 # на максимум\n0010 20\n15\v15\f\n1 M\n\xD0\x9C 9999",
        "2 2 5 5 5 5 1 2 3 4\nlimits - 10\n999999 -\n",
        "transit 3\n10 0 -10\n- 4 M\n2 - 3\nM 1 -\n",
        "2 2 1 2 3 4 5 6 7 10000 ",           // a cost too large, and one at the end of the file
        "2 2 1 2 3 4 5 6 7 88888",
        "2 2 1 2 3 4 123456789012345678901234567 8 9 1",  // past every limit, shown cut
        "2 2 00000000000000000000000001 2 3 4 5 6 7 8",   // leading zeros
        "3001 2 1",
        "2 2 1 2 3 4 5 6 7 8 9",               // a number too many
        "2 2 1 2 3 4 5 6 7 8\n# and a comment after\n",
        "2 2 1 2 3 4 5 6 7x 8",               // a letter after digits
        "2 2 1 2 3 4 5.5 6 7 8",              // a fraction
        "2 2 1 2 3 4 5,5 6 7 8",
        "2 2 1 2 -3 4 5 6 7 8",
        "2 2 1 2 3 4 5 6 7\xE2\x88\x92" "8",       // the typesetting minus after digits
        "2 2 1 2 3 4 5 6 7 8\x01",             // a control byte after the last number
        std::string("2 2 1 2 3\0 4 5 6 7 8", 21),  // a NUL after digits
        "2 2 1 2 3 4 5 6 7 \xD0\xBF\xD1\x8F\xD1\x82\xD1\x8C",  // a Cyrillic word
        "2 2 1 2 3 4 5 6 7 \xC3",              // a character cut short by the end
        "2 2 1 2 3 4 5 6 7 \xC3 8",
        "2 2 1 2 3 4 5 6 7 8 # \xFF in a comment is no fault\n",
        "2 2\n1 2\n3 4\nM M\nM M\n",          // a supplier left without a route
        "2 2 1 2 3",
        "",
        "\xEF\xBB",
    };
    for (const std::string& text : tricky) {
        const std::string whole = ReadWhole(text);
        for (size_t at = 0; at <= text.size(); ++at) ASSERT_EQ(ReadInTwo(text, at), whole) << "cut at " << at << " of: " << text;
    }
    // At the size limit: a number whose digits or the blank after them pass it, cut anywhere near it.
    const size_t limit = ProblemFileLimit(2, 2);
    for (const size_t before : {0, 1, 2, 3, 4, 5}) {
        std::string text = "2 2 1 2 3 4 5 6 7";
        text.resize(limit - before, ' ');
        text += "99 ";  // within the limit (before 3 or more), its blank the first byte past it, or its digits cut by it
        const std::string whole = ReadWhole(text);
        EXPECT_EQ(whole.find("файл длиннее") != std::string::npos, before < 3) << before << ": " << whole;
        for (size_t at = limit - 12; at <= text.size(); ++at) ASSERT_EQ(ReadInTwo(text, at), whole) << "cut at " << at;
        for (size_t at = 0; at < 20; ++at) ASSERT_EQ(ReadInTwo(text, at), whole) << "cut at " << at;
    }
}

// Mutated files: whatever the bytes, the parser gives the same in random pieces as whole; a
// refused file's message has its place within the file, an accepted one reads back the same
// from its written form.
TEST(ProblemFile, MutatedFilesAreReadTheSameInPiecesAndAlwaysPlaced) {
    const std::string base = std::string(Example) + "# комментарий\n";
    const char alphabet[] = "0123456789  \n\t#-+.,/xя\0\xD0\x80\xFF\r";
    uint64_t seed = 12345;
    auto next = [&seed](uint64_t bound) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return (seed >> 33) % bound;
    };
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text = base;
        for (uint64_t edits = 1 + next(3); edits > 0; --edits) {
            const size_t at = next(text.size() + 1);
            const char c = alphabet[next(sizeof alphabet - 1)];
            switch (next(3)) {
            case 0: text.insert(at, 1, c); break;
            case 1: if (at < text.size()) text.erase(at, 1); break;
            default: if (at < text.size()) text[at] = c; break;
            }
        }
        std::string error;
        const auto whole = ParseProblemText("p.txt", text, error);
        ProblemParser parser("p.txt");
        bool good = parser.CheckHead(text);
        for (size_t at = 0; good && at < text.size();) {
            const size_t length = 1 + next(7);
            good = parser.Feed(std::string_view(text).substr(at, length));
            at += length;
        }
        good = good && parser.Finish();
        ASSERT_EQ(good, whole.has_value()) << text;
        if (!whole) {
            ASSERT_EQ(parser.Error(), error) << text;
            long line = 0, column = 0;
            ASSERT_EQ(std::sscanf(error.c_str(), "p.txt:%ld:%ld: ", &line, &column), 2) << error;
            // CR, LF and CR LF each end a line.
            long lines = 1;
            for (size_t k = 0; k < text.size(); ++k)
                if (text[k] == '\r' || (text[k] == '\n' && (k == 0 || text[k - 1] != '\r'))) ++lines;
            EXPECT_TRUE(line >= 1 && line <= lines && column >= 1 && column <= static_cast<long>(text.size()) + 1)
                << error << "\n" << text;
            continue;
        }
        ++accepted;
        ASSERT_EQ(Values(parser.Problem()), Values(*whole));
        const auto again = ParseProblemText("again", ProblemFileText(*whole), error);
        ASSERT_TRUE(again) << error;
        EXPECT_EQ(Values(*again), Values(*whole));
    }
    EXPECT_GT(accepted, 1000);
}

class ProblemFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("problem_file_test." + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    size_t Entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator())); }

    fs::path dir_;
};

TEST_F(ProblemFiles, FilesThatCannotBeProblems) {
    std::string error;
    const std::string missing = (dir_ / "missing.txt").string();
    EXPECT_FALSE(ReadProblemFile(missing, error));
    EXPECT_EQ(error, missing + ": не удаётся открыть: нет такого файла или каталога");
    EXPECT_FALSE(ReadProblemFile(dir_.string(), error));
    EXPECT_EQ(error, dir_.string() + ": это каталог, а не файл задачи");
    const std::string empty = Write("empty.txt", "");
    EXPECT_FALSE(ReadProblemFile(empty, error));
    EXPECT_EQ(error, empty + ":1:1: в файле нет чисел: ожидается число поставщиков Na, целое число от 1 до 3000");
    const std::string good = Write("good.txt", Example);
    ASSERT_TRUE(ReadProblemFile(good, error)) << error;
}

// A file of blanks longer than a problem file can be is refused where the reading reaches the
// limit; a binary file at its first bad byte, in the first piece read.
TEST_F(ProblemFiles, LongFilesAreRefusedWithoutReadingThemWhole) {
    std::string error;
    // Without counts: the fixed limit.
    const std::string blanks = Write("blanks.txt", std::string(1, '\n').append(3 * MaxProblemFileBytes, ' '));
    EXPECT_FALSE(ReadProblemFile(blanks, error));
    EXPECT_EQ(error, blanks + ":2:" + std::to_string(MaxProblemFileBytes) +
                         ": файл длиннее 1 МиБ, это не файл задачи (в нём несколько сотен байт)");
    // With counts: room for their numbers at the widest, as much again and the fixed limit.
    const size_t limit = ProblemFileLimit(2, 2);
    EXPECT_EQ(limit, MaxProblemFileBytes + 2 * (2 * 6 + 4 * 9 + 4 * 6));
    const std::string counted = Write("counted.txt", "2 2\n" + std::string(3 * MaxProblemFileBytes, ' '));
    EXPECT_FALSE(ReadProblemFile(counted, error));
    EXPECT_EQ(error, counted + ":2:" + std::to_string(limit - 3) + ": файл длиннее " + std::to_string(limit) +
                         " байт: столько не занимает и задача 2x2 со всеми комментариями");
    // A file just at the limit is read, a byte more is refused, at every size.
    for (const auto& [na, nb] : {std::pair{1, 1}, std::pair{12, 12}, std::pair{3, 300}}) {
        std::string text = std::to_string(na) + " " + std::to_string(nb);
        for (int k = 0; k < na + nb + na * nb; ++k) text += " 7";
        const size_t room = ProblemFileLimit(na, nb);
        ASSERT_LT(text.size(), room);
        text.resize(room, '\n');
        EXPECT_TRUE(ParseProblemText("p.txt", text, error)) << na << "x" << nb << ": " << error;
        EXPECT_FALSE(ParseProblemText("p.txt", text + "\n", error)) << na << "x" << nb;
        EXPECT_EQ(error.substr(error.find(' ') + 1), "файл длиннее " + std::to_string(room) + " байт: столько не занимает и задача " +
                                                        std::to_string(na) + "x" + std::to_string(nb) + " со всеми комментариями");
    }
    // A limits block adds its room once its word is read: a 2x2 file padded up to the word at the
    // limit of its counts still takes its block after it.
    {
        std::string text = "2 2 1 1 1 1 1 2 3 4";
        text.resize(ProblemFileLimit(2, 2) - std::string_view("limits ").size(), '\n');
        text += "limits 5 - - 5\n";
        EXPECT_TRUE(ParseProblemText("p.txt", text, error)) << error;
    }
    // A transit block: from its number of points.
    EXPECT_EQ(TransitFileLimit(2), MaxProblemFileBytes + 2 * (9 + 6 + 2 * 9 + 4 * 6));
    std::string transit = "transit 2 5 -5 - 3 M -";
    transit.resize(TransitFileLimit(2) + 1, ' ');
    EXPECT_FALSE(ParseProblemText("t.txt", transit, error));
    EXPECT_EQ(error.substr(error.find(' ') + 1), "файл длиннее " + std::to_string(TransitFileLimit(2)) +
                                                    " байт: столько не занимает и задача из 2 пунктов со всеми комментариями");
    std::string image(4 * MaxProblemFileBytes, '\0');
    image.replace(0, 5, "2 2 1");
    const std::string binary = Write("image.bin", image);
    EXPECT_FALSE(ReadProblemFile(binary, error));
    EXPECT_EQ(error, binary + ":1:6: файл не текстовый (байт 0x00)");
}

// A problem saved as UTF-16 (as some editors save "Unicode" text), read from its file: told at
// 1:1 by its byte order mark, in the program's language.
TEST_F(ProblemFiles, AUtf16FileIsToldAtItsByteOrderMark) {
    std::string utf16 = "\xFF\xFE";
    for (const char c : std::string("2 2\n1 2\n3 4\n5 6\n7 8\n")) utf16 += std::string{c, '\0'};
    const std::string path = Write("unicode.txt", utf16);
    std::string error;
    EXPECT_FALSE(ReadProblemFile(path, error));
    EXPECT_EQ(error, path + ":1:1: файл в кодировке UTF-16LE (метка порядка байтов FF FE), а задача читается в UTF-8 или ASCII: "
                            "сохраните файл в UTF-8");
    texts::SetProgramLanguage(texts::Language::English);
    EXPECT_FALSE(ReadProblemFile(path, error));
    texts::SetProgramLanguage(texts::Language::Russian);
    EXPECT_EQ(error, path + ":1:1: the file is in UTF-16LE (byte order mark FF FE), and a problem is read in UTF-8 or ASCII: "
                            "save the file as UTF-8");
}

TEST_F(ProblemFiles, TheWrittenFormReadsBackAsTheSameProblem) {
    std::string error;
    const auto problem = ParseProblemText("p", Example, error);
    ASSERT_TRUE(problem);
    const std::string text = ProblemFileText(*problem, "Вариант 1\nвторая строка");
    EXPECT_EQ(text,
              "# Вариант 1\n# вторая строка\n# Na Nb: поставщиков и потребителей\n3 4\n# запасы A1..A3\n120 80 100\n"
              "# потребности B1..B4\n70 90 60 80\n"
              "# стоимости перевозки: строка поставщика A1..A3, столбец потребителя B1..B4\n"
              "4 6 9 5\n7 3 8 6\n5 9 2 7\n");
    const auto again = ParseProblemText("p", text, error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(Values(*again), Values(*problem));
}

TEST_F(ProblemFiles, TheWrittenLimitsReadBackTheSame) {
    std::string error;
    const auto problem = ParseProblemText("p", "2 3 5 5 3 3 4 1 2 3 M 5 6 limits 10 - 0 - 3 -", error);
    ASSERT_TRUE(problem) << error;
    const std::string text = ProblemFileText(*problem);
    EXPECT_EQ(text.substr(text.find("# пределы")),
              "# пределы маршрутов по строкам (сколько маршрут может перевезти; «-»: без предела)\nlimits\n"
              "10  -  0\n -  3  -\n");
    const auto again = ParseProblemText("p", text, error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(Values(*again), Values(*problem));
    ASSERT_TRUE(again->limited);
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(again->limit[i][j], problem->limit[i][j]) << i << j;
}

TEST_F(ProblemFiles, TheSaveWritesTheFileWholeOnlyAtCommit) {
    std::string error;
    const auto problem = ParseProblemText("p", Example, error);
    ASSERT_TRUE(problem);
    const std::string path = (dir_ / "saved.txt").string();
    {
        ProblemSaver saver;
        ASSERT_TRUE(saver.Prepare(path, error)) << error;
        EXPECT_EQ(Entries(), 0u) << "nothing is left in the folder until the commit";
    }
    Write("saved.txt", "old contents");
    ProblemSaver saver;
    ASSERT_TRUE(saver.Prepare(path, error)) << error;
    EXPECT_EQ(Read(path), "old contents");
    ASSERT_TRUE(saver.Commit(*problem, error)) << error;
    EXPECT_EQ(Read(path), ProblemFileText(*problem));
    EXPECT_EQ(Entries(), 1u);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

TEST_F(ProblemFiles, ASaveThatCannotBeCreatedIsKnownAtPrepare) {
    std::string error;
    ProblemSaver saver;
    const std::string inMissing = (dir_ / "no" / "such.txt").string();
    EXPECT_FALSE(saver.Prepare(inMissing, error));
    EXPECT_EQ(error, "не удаётся создать файл " + inMissing + ": нет такого файла или каталога");
    EXPECT_FALSE(saver.Prepare(dir_.string(), error));
    EXPECT_EQ(error, "не удаётся создать файл " + dir_.string() + ": это каталог");
    EXPECT_EQ(Entries(), 0u);
}

}  // namespace
}  // namespace transport
