// Problems through intermediate points: the reader's transit block read into the textbooks'
// table, its refusals with their places, and the report of a worked example.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

#include "cli/modes.h"
#include "console/scripted_keys.h"
#include "files/problem_file.h"
#include "model/program_exit.h"
#include "reports/html_report.h"
#include "reports/sheets.h"
#include "reports/solve_report.h"
#include "session/run_assembly.h"

namespace transport {
namespace {

// P1 and P2 send 30 and 20, P3 only passes goods on, P4 needs 40: B = max(50, 40) = 50.
const char Worked[] =
    "transit  # four points\n"
    "4\n"
    "30 20 0 -40\n"
    "- M 2 8\n"
    "M - 3 M\n"
    "M M - 1\n"
    "M M M -\n";

TEST(Transit, TheFileIsReadAsTheTextbooksTable) {
    std::string error;
    const auto p = ParseProblemText("t.txt", Worked, error);
    ASSERT_TRUE(p) << error;
    // Rows: the points with a route out (P1, P2, P3); columns: those with a route in (P3, P4).
    ASSERT_EQ(p->Na, 3);
    ASSERT_EQ(p->Nb, 2);
    EXPECT_EQ(p->transit.points, 4);
    EXPECT_EQ(p->transit.extra, 50);
    const int rows[] = {1, 2, 3}, columns[] = {3, 4};
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(p->transit.rowPoint[i], rows[i - 1]);
    for (int j = 1; j <= 2; ++j) EXPECT_EQ(p->transit.columnPoint[j], columns[j - 1]);
    // P3 passes goods on: B added to its stock (0) and to its need (0), its cost to itself 0.
    const int a[] = {30, 20, 50}, b[] = {50, 40};
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(p->A[i], a[i - 1]) << i;
    for (int j = 1; j <= 2; ++j) EXPECT_EQ(p->B[j], b[j - 1]) << j;
    const int cost[3][2] = {{2, 8}, {3, 0}, {0, 1}};
    const int prohibited[3][2] = {{0, 0}, {0, 1}, {0, 0}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 2; ++j) {
            EXPECT_EQ(p->Cost[i][j], cost[i - 1][j - 1]) << i << j;
            EXPECT_EQ(p->prohibited[i][j], prohibited[i - 1][j - 1]) << i << j;
        }
    EXPECT_TRUE(p->transit.PassesOn(3));
    EXPECT_FALSE(p->transit.PassesOn(1));
    EXPECT_FALSE(p->transit.PassesOn(4));

    // The same in pieces of a byte, with Cyrillic M and CR LF.
    std::string text = Worked;
    for (size_t k; (k = text.find("M")) != std::string::npos;) text.replace(k, 1, "\xD0\x9C");
    for (size_t k = 0; (k = text.find('\n', k)) != std::string::npos; k += 2) text.replace(k, 1, "\r\n");
    ProblemParser parser("t.txt");
    bool good = parser.CheckHead(text);
    for (char c : text) good = good && parser.Feed(std::string_view(&c, 1));
    ASSERT_TRUE(good && parser.Finish()) << parser.Error();
    EXPECT_EQ(parser.Problem().prohibited[2][2], 1);
    EXPECT_EQ(parser.Problem().B[1], 50);
}

struct Bad {
    const char* text;
    const char* message;
};

// A block whose table is larger than the console's is read as its table (the console refuses
// it later, --solve takes it); past FileMaxCount rows or columns the table is refused.
TEST(Transit, ABlockPastTheConsoleMakesItsTableUpToTheFileCounts) {
    std::string error;
    const auto table = ParseProblemText("t.txt",
                                        "transit 8\n3 3 -1 -1 -1 -1 -1 -1\n- M 1 1 1 1 1 1\nM - 1 1 1 1 1 1\nM M - M M M M M\n"
                                        "M M M - M M M M\nM M M M - M M M\nM M M M M - M M\nM M M M M M - M\nM M M M M M M -",
                                        error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->Na, 2);
    EXPECT_EQ(table->Nb, 6);
    EXPECT_EQ(table->transit.columnPoint[6], 8);
    // n - 1 points that each send 1 to the last two: n - 2 rows, 2 columns.
    auto fan = [](int n) {
        TransitProblem t;
        t.N = n;
        t.Reserve(n);
        for (int p = 1; p <= n - 2; ++p) {
            t.net[p] = 1;
            for (int q = n - 1; q <= n; ++q) t.route[p][q] = 1, t.cost[p][q] = p % 7;
        }
        t.net[n - 1] = -(n - 2);
        return t;
    };
    TypedProblem built;
    TransitRefusal why;
    ASSERT_TRUE(TableOfTransit(fan(FileMaxCount + 2), built, why, FileMaxCount));
    EXPECT_EQ(built.Na, FileMaxCount);
    EXPECT_EQ(built.Nb, 2);
    EXPECT_FALSE(TableOfTransit(fan(FileMaxCount + 3), built, why, FileMaxCount));
    EXPECT_EQ(why.kind, TransitRefusal::Kind::TooManyRows);
    EXPECT_EQ(why.amount, FileMaxCount + 1);
}

// The points read back from the table built from them are the points as given: every net
// stock and every route with its cost, on random problems (transit points, points that only
// send or only receive, points with no route at all).
TEST(Transit, ThePointsAreReadBackFromTheirTable) {
    std::mt19937 random(7);
    int built = 0;
    for (int round = 0; round < 400; ++round) {
        const int n = 2 + static_cast<int>(random() % 9);
        TransitProblem t;
        t.N = n;
        t.Reserve(n);
        for (int p = 1; p <= n; ++p)
            for (int q = 1; q <= n; ++q)
                if (p != q && random() % 3 == 0) {
                    t.route[p][q] = 1;
                    t.cost[p][q] = static_cast<int32_t>(random() % 10000);
                }
        for (int p = 1; p <= n; ++p) t.net[p] = static_cast<int32_t>(random() % 3 == 0 ? 0 : random() % 2001) - 1000;
        TypedProblem table;
        TransitRefusal why;
        if (!TableOfTransit(t, table, why, FileMaxCount)) continue;
        ++built;
        const TransitPoints points(table);
        ASSERT_EQ(points.Count(), n);
        for (int p = 1; p <= n; ++p) {
            EXPECT_EQ(points.Net(p), t.net[p]) << round << ": P" << p;
            for (int q = 1; q <= n; ++q) {
                EXPECT_EQ(points.HasRoute(p, q), t.route[p][q] != 0) << round << ": P" << p << " -> P" << q;
                if (t.route[p][q] != 0) {
                    EXPECT_EQ(points.Cost(p, q), t.cost[p][q]) << round << ": P" << p << " -> P" << q;
                }
            }
        }
    }
    EXPECT_GT(built, 50);
}

TEST(Transit, EveryFaultOfTheBlockHasItsPlaceAndItsMessage) {
    const Bad cases[] = {
        {"transit", "t.txt:1:8: файл кончился: ожидается число пунктов N, целое число от 2 до 6000 (чисел прочитано 0)"},
        {"transit 1", "t.txt:1:9: «1»: ожидается число пунктов N, целое число от 2 до 6000"},
        {"transit 6001", "t.txt:1:9: «6001»: ожидается число пунктов N, целое число от 2 до 6000"},
        {"transit -3", "t.txt:1:9: «-3»: ожидается число пунктов N, целое число от 2 до 6000"},
        {"transit\n2 5 x", "t.txt:2:5: «x»: ожидается запас пункта P2 (больше 0: вывозит, меньше 0: ввозит, 0: только "
                           "передаёт), целое число от -999999 до 999999"},
        {"transit 2 -1000000", "t.txt:1:11: «-1000000»: ожидается запас пункта P1 (больше 0: вывозит, меньше 0: "
                               "ввозит, 0: только передаёт), целое число от -999999 до 999999"},
        {"transit 2 5 -5\n3 1", "t.txt:2:1: «3»: ожидается «-» на месте P1 -> P1 (из пункта в него самого маршрута нет)"},
        {"transit 2 5 -5\n- -", "t.txt:2:3: «-»: ожидается стоимость перевозки P1 -> P2: целое число от 0 до 9999 или M "
                                "(маршрута нет)"},
        {"transit 2 5 -5\n- 10000", "t.txt:2:3: «10000»: ожидается стоимость перевозки P1 -> P2: целое число от 0 до "
                                    "9999 или M (маршрута нет)"},
        {"transit 2 5 -5\n- 1,5", "t.txt:2:3: «1,5»: ожидается стоимость перевозки P1 -> P2: целое число от 0 до 9999 "
                                  "или M (маршрута нет)"},
        {"transit 2 5 -5\n- \xE2\x88\x92" "1", "t.txt:2:3: «\xE2\x88\x92" "1»: ожидается стоимость перевозки P1 -> P2: целое "
                                         "число от 0 до 9999 или M (маршрута нет)"},
        {"transit 2 5 -5\n- 3\nM", "t.txt:3:2: файл кончился: ожидается «-» на месте P2 -> P2 (из пункта в него самого "
                                   "маршрута нет) (записей прочитано 6 из 7)"},
        {"transit 2 5 -5\n- 3\nM - 7", "t.txt:3:5: лишнее «7»: после матрицы стоимостей 2x2 допустимы только пробелы и "
                                       "комментарии"},
        {"transit 2 5 -5 # ok\n- 3\nM -\x01", "t.txt:3:4: файл не текстовый (байт 0x01)"},
        {"max transit 2 5 -5 - 3 M -", "t.txt:1:5: задача с промежуточными пунктами решается только на минимум"},
        {"2 transit", "t.txt:1:3: буква «t»: ожидается число потребителей Nb, целое число от 1 до 3000"},
        {"trans 2", "t.txt:1:1: буква «t»: ожидается число поставщиков Na, целое число от 1 до 3000"},
        // what the table cannot be built of
        {"transit 3\n5 0 -5\n- M M\nM - 1\nM M -",
         "t.txt:2:1: у пункта P1 запас 5, но из него нет ни одного маршрута: ему некуда везти"},
        {"transit 3\n5 0 -5\n- 1 M\nM - M\nM M -",
         "t.txt:2:5: пункту P3 нужно 5, но в него нет ни одного маршрута: ему не от кого получить"},
        {"transit 2\n5 -5\n- 1\nM -", "t.txt:1:9: маршруты выходят только из 1 пункта: в таблице нужно не меньше 2 поставщиков"},
        {"transit 3\n5 5 -10\n- M 1\nM - 1\nM M -",
         "t.txt:1:9: маршруты входят только в 1 пункт: в таблице нужно не меньше 2 потребителей"},
        {"transit 7\n1 1 1 1 1 1 -6\n- M M M M M 1\nM - M M M M 1\nM M - M M M 1\nM M M - M M 1\nM M M M - M 1\n"
         "M M M M M - 1\nM M M M M M -",
         "t.txt:1:9: маршруты входят только в 1 пункт: в таблице нужно не меньше 2 потребителей"},
        {"transit 3\n999999 1 -5\n- 1 M\nM - 1\nM M -",
         "t.txt:2:8: запас или потребность пункта P2 с добавкой B (1000001) больше 999999"},
    };
    for (const Bad& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseProblemText("t.txt", c.text, error)) << c.text;
        EXPECT_EQ(error, c.message) << c.text;
    }
}

// The worked example by hand: P1 ships its 30 through P3 (2 + 1 a unit) rather than straight to
// P4 (8); P2 (3 + 1) ships the other 10 P4 needs through P3 and keeps 10; P3 passes on 40 and
// keeps its B - 40 = 10 to itself. F = 2·30 + 3·10 + 1·40 = 130. Every other plan costs more:
// a unit from P1 straight to P4 saves P2's 4 but costs 8 instead of 3.
TEST(Transit, TheReportNamesThePointsAndTheirFlows) {
    std::string error;
    const auto p = ParseProblemText("t.txt", Worked, error);
    ASSERT_TRUE(p) << error;
    const SolvedFile file = SolveFile("t.txt", *p);
    ASSERT_EQ(file.run.code, 0);
    const std::string text = SolvedText(file);
    const size_t summary = text.find("Итог\n");
    ASSERT_NE(summary, std::string::npos);
    EXPECT_EQ(text.substr(summary),
              "Итог\n\n"
              "Задача с промежуточными пунктами P1..P4; B = 50 (больший из итогов запасов и потребностей пунктов).\n"
              "Строки таблицы: A1 = P1, A2 = P2, A3 = P3.\n"
              "Столбцы таблицы: B1 = P3, B2 = P4.\n"
              "Транзитный пункт P3: к его запасу и потребности добавлено B, перевозка в себя стоит 0.\n\n"
              "Баланс: запасы 30 + 20 + 50 = 100, потребности 50 + 40 = 90; задача открытая: запасы больше "
              "потребностей на 10, добавлен фиктивный потребитель B3 с потребностью 10 и нулевыми стоимостями.\n"
              "Первый план: по строкам.\n\n"
              "Оптимальный план перевозок:\n"
              "  A1 -> B1      30\n"
              "  A2 -> B1      10\n"
              "  A2 -> B3      10  фиктивный потребитель: столько остаётся у поставщика A2\n"
              "  A3 -> B1      10\n"
              "  A3 -> B2      40\n\n"
              "Перевозки между пунктами:\n"
              "  P1 -> P3      30\n"
              "  P2 -> P3      10\n"
              "  P3 -> P4      40\n\n"
              "F = 2×30 + 3×10 + 0×10 + 1×40 = 130\n");
    // The table is shown as any 3x2 problem's, and the HTML page and the answers carry the flows.
    EXPECT_NE(text.find("║   B1  │   B2  │   B3  ║"), std::string::npos);
    const std::string html = HtmlSolvedFile(file);
    EXPECT_NE(html.find("<tr><td>P3 -&gt; P4</td><td class=\"n\">40</td><td class=\"n\">1</td></tr>"), std::string::npos);
    EXPECT_NE(html.find("<p class=\"transit\">Столбцы таблицы: B1 = P3, B2 = P4.</p>"), std::string::npos);
    const std::string answers = AnswerText(SolveFile("t.txt", *p, {}, false));
    EXPECT_NE(answers.find("F = 130\n"), std::string::npos);
    EXPECT_NE(answers.find("Перевозки между пунктами:\n  P1 -> P3      30\n  P2 -> P3      10\n  P3 -> P4      40\n"),
              std::string::npos);
}

// The console's run of the file (the same assembly the terminal and the page run) ends its
// transcript with the same summary as --solve: the points of the table and their flows too.
TEST(Transit, TheConsoleRunsTranscriptEndsWithTheFlows) {
    std::string error;
    const auto p = ParseProblemText("t.txt", Worked, error);
    ASSERT_TRUE(p) << error;
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ScriptedKeys keys;
    keys.Type("          ");
    AssembledRun run({keys, file, &*p, {}});
    ASSERT_EQ(run.Run(), ExitNormal);
    run.FinishTranscript(ExitNormal);
    std::rewind(file);
    std::string kept;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) kept.append(buffer, n);
    EXPECT_TRUE(run.CloseTranscript());
    const std::string solved = SolvedText(SolveFile("t.txt", *p));
    const std::string summary = solved.substr(solved.find("Итог\n"));
    ASSERT_GE(kept.size(), summary.size());
    EXPECT_EQ(kept.substr(kept.size() - summary.size()), summary);
}

// --max asks the maximum of the file as its word max does, and a problem through intermediate
// points refuses it so: the file is not solved (65), with its name, whichever front reads it.
TEST(Transit, TheMaximumAskedBesidesTheFileIsRefused) {
    char path[] = "/tmp/transit-max-XXXXXX";
    const int fd = ::mkstemp(path);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, Worked, sizeof Worked - 1), static_cast<ssize_t>(sizeof Worked - 1));
    ::close(fd);
    std::string error;
    EXPECT_TRUE(ReadProblemFile(path, error)) << error;
    EXPECT_FALSE(ReadProblemFile(path, error, true));
    EXPECT_EQ(error, std::string(path) + ": задача с промежуточными пунктами решается только на минимум (--max)");
    RunOptions options;
    options.variants.maximum = true;
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    EXPECT_EQ(SolveFiles({path}, false, options, out, err), ExitDataError);
    std::rewind(err);
    char line[256] = {};
    ASSERT_NE(std::fgets(line, sizeof line, err), nullptr);
    EXPECT_EQ(std::string(line), "transport: " + error + "\n");
    std::fclose(out);
    std::fclose(err);
    ::unlink(path);
}

}  // namespace
}  // namespace transport
