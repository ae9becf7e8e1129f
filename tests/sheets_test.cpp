// The answer sheet and the handout of --solve: the plan table holds exactly the optimal
// routes with the problem's margins, a fictitious row or column marked; the handout holds the
// problem and nothing of its solution.
#include "reports/sheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "cli/modes.h"
#include "console/charset/utf8.h"
#include "files/problem_file.h"
#include "files/shown_name.h"
#include "generator/exercise_generator.h"
#include "reports/html_report.h"
#include "reports/small_table.h"
#include "texts/language.h"

namespace transport {
namespace {

// The text must be one the parser accepts: a failed EXPECT_TRUE only records the parser's message
// and goes on, and the problem is dereferenced right after. The name "p" is used by the parse
// alone; the sheets take their heading from the name given later to SolveFile, HandoutText or
// HtmlHandout.
TypedProblem Parsed(const char* text) {
    std::string error;
    const auto problem = ParseProblemText("p", text, error);
    EXPECT_TRUE(problem) << error;
    return *problem;
}

// The stocks are 30 + 25 = 55 and the needs 15 + 10 + 20 = 45, so the 10 left over fill a fourth
// column, B4*. Its routes cost nothing, so F counts only the real ones: 10*4 + 10*2 + 5*3 + 20*1 =
// 95. The needs row has no total at its end, and the footnote appears because a column was added.
TEST(Sheets, AnOpenProblemsAnswerMarksTheFictitiousColumn) {
    const SolvedFile file = SolveFile("tasks/07.txt", Parsed("2 3  30 25  15 10 20  4 2 4  3 5 1"), {}, false);
    EXPECT_EQ(AnswerText(file),
              "=== tasks/07.txt ===\n"
              "Вариант 7: F = 95\n"
              "                  B1      B2      B3     B4*   запас\n"
              "A1                10      10       ·      10      30\n"
              "A2                 5       ·      20       ·      25\n"
              "потребность       15      10      20      10\n"
              "* B4 — фиктивный потребитель: остатки запасов\n");
    // The same answer as a card: the star stays in the column's heading, while the amount in the
    // added column is marked by its cell's class. The card is checked by parts, so other markup
    // around them may change without breaking this test.
    const std::string html = HtmlAnswer(file);
    EXPECT_NE(html.find("<h2>Вариант 7</h2>"), std::string::npos);
    EXPECT_NE(html.find("<th>B4*</th>"), std::string::npos);
    EXPECT_NE(html.find("<td class=\"fictitious\">10</td>"), std::string::npos);
}

// The opposite imbalance: stocks of 20 against needs of 30, so row A3* supplies the missing 10 and
// adds nothing to F, which is 10*1 + 5*3 + 5*4 = 45. The file's name is not a number, so the
// second line is the bare "F = 45" with no variant before it.
TEST(Sheets, AShortageMarksTheFictitiousRow) {
    const SolvedFile file = SolveFile("short.txt", Parsed("2 2 10 10 15 15 1 2 3 4"), {}, false);
    EXPECT_EQ(AnswerText(file),
              "=== short.txt ===\n"
              "F = 45\n"
              "                  B1      B2   запас\n"
              "A1                10       ·      10\n"
              "A2                 5       5      10\n"
              "A3*                ·      10      10\n"
              "потребность       15      15\n"
              "* A3 — фиктивный поставщик: недопоставки\n");
}

// On generated problems of every kind the table read back is the summary's plan: each route's
// amount in its cell, a dot in every other, the rows summing to the stocks and the columns to
// the needs.
TEST(Sheets, ThePlanTableIsTheOptimalPlan) {
    // Each kind is solved at six sizes, from 3 to 5 rows by 2 to 5 columns: n = 1 gives 4x3, n = 3
    // gives 3x5, n = 4 gives 4x2. The two remainders run with different periods, so the six shapes
    // all differ.
    for (ExerciseKind kind : {ExerciseKind::Closed, ExerciseKind::Surplus, ExerciseKind::Shortage, ExerciseKind::Degenerate})
        for (int n = 1; n <= 6; ++n) {
            const auto problem = MakeExercise(3 + n % 3, 2 + n % 4, kind, 11, n);
            ASSERT_TRUE(problem);
            const SolvedFile file = SolveFile("p", *problem, {}, false);
            ASSERT_EQ(file.run.code, ExitNormal);
            // The table is read back from the printed text and not from the solver, so the test
            // sees what a reader would. The first line is the file's heading and is dropped; the
            // second is F alone, because the name "p" gives no variant label.
            std::istringstream lines(AnswerText(file));
            std::string line;
            std::getline(lines, line);
            std::getline(lines, line);
            EXPECT_EQ(line, "F = " + std::to_string(file.summary.F));
            std::getline(lines, line);  // the column names
            std::vector<std::vector<std::string>> rows;
            // Reading stops at the footnote of a fictitious row or column, or at the end of the
            // text when nothing was added. A row such as "A3*" does not stop it, since the star is
            // not its first character.
            while (std::getline(lines, line) && line[0] != '*') {
                // Splitting on spaces keeps the columns in step only because a free cell prints a
                // dot: an empty cell would shift every later word to the left.
                std::istringstream words(line);
                std::vector<std::string> row;
                for (std::string word; words >> word;) row.push_back(word);
                rows.push_back(row);
            }
            // The last row holds the needs and the first word of each row is its name, so one is
            // taken off both counts. The needs row has no total, which makes it the one to count
            // columns by: "потребность 15 10 20 10" is five words, hence four columns. Both counts
            // include a fictitious row or column, as state.Na and state.Nb do here.
            const int na = static_cast<int>(rows.size()) - 1;
            const int nb = static_cast<int>(rows.back().size()) - 1;
            ASSERT_EQ(na, file.run.state.Na);
            ASSERT_EQ(nb, file.run.state.Nb);
            // The sums are kept in 64 bits and start at zero; they are filled while the rows are
            // walked and compared with the needs row once all rows are done.
            std::vector<int64_t> columnSums(static_cast<size_t>(nb));
            for (int i = 1; i <= na; ++i) {
                int64_t rowSum = 0;
                for (int j = 1; j <= nb; ++j) {
                    // Three numberings meet here: the plan counts from 1, the rows read back from
                    // 0, and word 0 of a row is its name, so column j of the plan is word j while
                    // row i is rows[i - 1].
                    const std::string& cell = rows[static_cast<size_t>(i - 1)][static_cast<size_t>(j)];
                    const int32_t amount = std::max(file.run.state.Plan[i][j], 0);  // a basic zero is below 0
                    EXPECT_EQ(cell, amount > 0 ? std::to_string(amount) : "·") << i << "," << j;
                    rowSum += amount;
                    columnSums[static_cast<size_t>(j - 1)] += amount;
                }
                // The row's last word is its stock. Comparing it with the sum of the amounts shows
                // that the plan ships each stock in full, the fictitious column taking what no
                // real consumer needs.
                EXPECT_EQ(rows[static_cast<size_t>(i - 1)].back(), std::to_string(rowSum));
            }
            for (int j = 1; j <= nb; ++j)
                EXPECT_EQ(rows.back()[static_cast<size_t>(j)], std::to_string(columnSums[static_cast<size_t>(j - 1)]));
        }
}

// The text is compared whole, so anything of a solution in it would fail at once. The card is
// compared only by parts, so the absence of "F =" has to be asked for separately.
TEST(Sheets, TheHandoutHoldsTheProblemOnly) {
    const TypedProblem problem = Parsed("3 2  20 30 40  50 40  1 2  3 4  5 6");
    EXPECT_EQ(HandoutText("set/3.txt", problem),
              "Вариант 3\n"
              "                  B1      B2   запас\n"
              "A1                 1       2      20\n"
              "A2                 3       4      30\n"
              "A3                 5       6      40\n"
              "потребность       50      40\n");
    const std::string html = HtmlHandout("set/3.txt", problem);
    EXPECT_NE(html.find("<h2>Вариант 3</h2>"), std::string::npos);
    EXPECT_EQ(html.find("F ="), std::string::npos);
}

// The handout shows the problem as its file gives it: M where the file has it, the maximum
// said in words, a transit problem as its points and their routes (not the table built from
// them), the limits under it; a plain problem with nothing more. Text cases are whole; the
// HTML ones hold their cards' parts.
struct HandoutCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores, as GoogleTest requires.
    const char* name;
    // The problem's text itself, not a path. The sheet's name is the same for all cases,
    // "v/02.txt", which is why every heading expected below is variant 2.
    const char* file;
    texts::Language language;
    bool html;
    // A text case must have exactly one entry here, compared with the whole output; an HTML case
    // may have several, each looked for on its own and in no particular order.
    std::vector<std::string> shown;   // the whole text, or parts of the card
    std::vector<std::string> absent;  // what the handout must not hold
};

// Two prohibited routes, A1 -> B3 and A3 -> B4, in a closed problem: 520 on both sides.
const char* const Prohibited3x4 = "3 4  100 240 180  170 200 50 100  2 5 M 9  1 7 5 2  6 8 6 M";
const char* const Maximum2x2 = "max 2 2  10 20  15 15  4 7  3 5";
// Four points with the dash on the diagonal, where a point would ship to itself. Only four routes
// exist: P1 -> P3, P1 -> P4, P2 -> P3 and P3 -> P4. P3 has a stock of 0 and only passes goods on.
const char* const Transit4 = "transit 4  30 20 0 -40  - M 2 8  M - 3 M  M M - 1  M M M -";
// Everything at once: a maximum, a prohibited route A1 -> B2 and limits. A dash among the limits
// means none is set, so a single limit is to be printed, A2 -> B1 ≤ 5.
const char* const Limits2x2 = "max 2 2  10 20  15 15  4 M  3 5  limits  - -  5 -";
const char* const Plain2x2 = "2 2  10 20  15 15  4 7  3 5";

// The absent parts guard against particular slips: "<td>0</td>" would be an M shown as a number,
// "M —" a legend in a problem that has no M, and A1, B1 or "demand" in the transit card would be
// the table built from the points instead of the points themselves. The notes above the table and
// those below it have a fixed order, which the whole text cases pin down.
const HandoutCase HandoutCases[] = {
    {"prohibited_ru_text", Prohibited3x4, texts::Language::Russian, false,
     {"Вариант 2\n"
      "                  B1      B2      B3      B4   запас\n"
      "A1                 2       5       M       9     100\n"
      "A2                 1       7       5       2     240\n"
      "A3                 6       8       6       M     180\n"
      "потребность      170     200      50     100\n"
      "M — запрещённый маршрут: по нему ничего не везут.\n"},
     {}},
    {"prohibited_en_html", Prohibited3x4, texts::Language::English, true,
     {"<tr><th>A1</th><td>2</td><td>5</td><td>M</td><td>9</td><td class=\"margin\">100</td></tr>",
      "<tr><th>A3</th><td>6</td><td>8</td><td>6</td><td>M</td><td class=\"margin\">180</td></tr>",
      "<p class=\"note\">M: a prohibited route, nothing may be shipped on it.</p>"},
     {"<td>0</td>"}},
    {"maximum_en_text", Maximum2x2, texts::Language::English, false,
     {"Variant 2\n"
      "A maximisation problem: the costs are profits, F is the largest.\n"
      "             B1      B2  supply\n"
      "A1            4       7      10\n"
      "A2            3       5      20\n"
      "demand       15      15\n"},
     {}},
    {"maximum_ru_html", Maximum2x2, texts::Language::Russian, true,
     {"<h2>Вариант 2</h2>\n<p class=\"note\">Задача на максимум: стоимости - это прибыль, F - наибольшая.</p>\n<table"},
     {"M —"}},
    {"transit_ru_text", Transit4, texts::Language::Russian, false,
     {"Вариант 2\n"
      "Перевозка через промежуточные пункты P1..P4: в строке пункта — стоимости перевозки из него в другие пункты "
      "(M — маршрута нет) и его запас: сколько пункт вывозит (больше 0) или ввозит (меньше 0); пункт с запасом 0 "
      "только передаёт груз дальше.\n"
      "            P1      P2      P3      P4   запас\n"
      "P1           -       M       2       8      30\n"
      "P2           M       -       3       M      20\n"
      "P3           M       M       -       1       0\n"
      "P4           M       M       M       -     -40\n"},
     {}},
    {"transit_en_html", Transit4, texts::Language::English, true,
     {"<p class=\"note\">Transport through intermediate points P1..P4: ",
      "<tr><th></th><th>P1</th><th>P2</th><th>P3</th><th>P4</th><th class=\"margin\">supply</th></tr>",
      "<tr><th>P1</th><td>-</td><td>M</td><td>2</td><td>8</td><td class=\"margin\">30</td></tr>",
      "<tr><th>P4</th><td>M</td><td>M</td><td>M</td><td>-</td><td class=\"margin\">-40</td></tr>\n</table>"},
     {"A1", "B1", "demand", "<tr class=\"margin\">"}},
    {"limits_ru_text", Limits2x2, texts::Language::Russian, false,
     {"Вариант 2\n"
      "Задача на максимум: стоимости - это прибыль, F - наибольшая.\n"
      "                  B1      B2   запас\n"
      "A1                 4       M      10\n"
      "A2                 3       5      20\n"
      "потребность       15      15\n"
      "M — запрещённый маршрут: по нему ничего не везут.\n"
      "Пределы маршрутов: A2 -> B1 ≤ 5.\n"},
     {}},
    {"limits_en_html", Limits2x2, texts::Language::English, true,
     {"<p class=\"note\">A maximisation problem", "<td>M</td>", "<p class=\"note\">Route capacities: A2 -&gt; B1 ≤ 5.</p>\n</div>\n"},
     {}},
    {"plain_en_text", Plain2x2, texts::Language::English, false,
     {"Variant 2\n"
      "             B1      B2  supply\n"
      "A1            4       7      10\n"
      "A2            3       5      20\n"
      "demand       15      15\n"},
     {}},
    {"plain_ru_html", Plain2x2, texts::Language::Russian, true,
     {"<div class=\"card\">\n<h2>Вариант 2</h2>\n<table class=\"problem\">\n"
      "<tr><th></th><th>B1</th><th>B2</th><th class=\"margin\">запас</th></tr>\n"
      "<tr><th>A1</th><td>4</td><td>7</td><td class=\"margin\">10</td></tr>\n"
      "<tr><th>A2</th><td>3</td><td>5</td><td class=\"margin\">20</td></tr>\n"
      "<tr class=\"margin\"><th>потребность</th><td>15</td><td>15</td><td class=\"margin\"></td></tr>\n"
      "</table>\n</div>\n"},
     {}},
};

class Handout : public testing::TestWithParam<HandoutCase> {
protected:
    // The language belongs to the whole program, not to a test, and the other tests here expect
    // Russian texts. GoogleTest calls TearDown also after a failed ASSERT, so an English case
    // cannot leave its language to the next test.
    void TearDown() override { texts::SetProgramLanguage(texts::Language::Russian); }
};

TEST_P(Handout, ShowsTheProblemAsGiven) {
    const HandoutCase& c = GetParam();
    // Set before the sheet is made, since the sheet's words are taken in the language current at
    // that moment.
    texts::SetProgramLanguage(c.language);
    const TypedProblem problem = Parsed(c.file);
    const std::string out = c.html ? HtmlHandout("v/02.txt", problem) : HandoutText("v/02.txt", problem);
    if (!c.html) {
        // The ASSERT ends the test before shown[0] is read from an empty list; it also catches a
        // text case written in parts, whose other entries would otherwise be held to a weaker
        // check.
        ASSERT_EQ(c.shown.size(), 1u);
        EXPECT_EQ(out, c.shown[0]);
    }
    for (const std::string& part : c.shown) EXPECT_NE(out.find(part), std::string::npos) << part << "\nin\n" << out;
    for (const std::string& part : c.absent) EXPECT_EQ(out.find(part), std::string::npos) << part << "\nin\n" << out;
}

INSTANTIATE_TEST_SUITE_P(Kinds, Handout, testing::ValuesIn(HandoutCases),
                         [](const testing::TestParamInfo<HandoutCase>& info) { return std::string(info.param.name); });

// Past 12 x 12 the numbers are lists, one a line, as the answers' routes are: the names padded
// to the longest, the numbers in a column; a transit problem past 12 points lists its points'
// stocks and only the routes there are.
TEST(Sheets, PastTwelveTheHandoutListsTheNumbers) {
    // One supplier with 90 and thirteen consumers needing 1 to 12 and 0, which is 78 in all. The
    // problem is open, yet the handout lists no fictitious consumer: that belongs to the solution.
    // The last route is prohibited.
    const TypedProblem problem = Parsed("1 13  90  1 2 3 4 5 6 7 8 9 10 11 12 0  5 5 5 5 5 5 5 5 5 5 5 7 M");
    std::string needs, costs;
    // Builds the expected lists by the same rule of columns. The longest name, B13, has three
    // characters, so B1 gets one space more; then come two spaces and the number right-aligned in
    // six. The remainder j % 13 gives 1 to 12 as they are and 0 for the thirteenth need.
    for (int j = 1; j <= 13; ++j) {
        std::string b = "B";
        b += std::to_string(j);
        needs += "  " + b + std::string(3 - b.size(), ' ') + "  " + RightAligned(std::to_string(j % 13), 6) + "\n";
        costs += "  A1 -> " + b + std::string(3 - b.size(), ' ') + "  " +
                 RightAligned(j == 13 ? "M" : j == 12 ? "7" : "5", 6) + "\n";
    }
    EXPECT_EQ(HandoutText("13.txt", problem), "Вариант 13\n"
                                              "Задача 1x13 больше 12x12: числа даны списками.\n"
                                              "Запасы:\n"
                                              "  A1      90\n"
                                              "Потребности:\n" + needs +
                                              "Стоимости перевозки:\n" + costs +
                                              "M — запрещённый маршрут: по нему ничего не везут.\n");
    const std::string html = HtmlHandout("13.txt", problem);
    EXPECT_NE(html.find("<p class=\"note\">Стоимости перевозки:</p>\n<table class=\"routes\">\n"
                        "<tr><th>A1 -&gt; B1</th><td>5</td></tr>\n<tr><th>A1 -&gt; B2</th><td>5</td></tr>\n"),
              std::string::npos) << html;
    // A prohibited route of an ordinary problem keeps its line in the list, with M as its cost.
    // The transit list further down differs: there a route that does not exist has no line at all.
    EXPECT_NE(html.find("<tr><th>A1 -&gt; B13</th><td>M</td></tr>\n</table>\n"), std::string::npos) << html;
    EXPECT_EQ(html.find("<table class=\"problem\">"), std::string::npos);

    // 14 points: P1..P12 send 1 each to P13 and P14, which need 6 each.
    std::string transit = "transit 14  1 1 1 1 1 1 1 1 1 1 1 1 -6 -6 ";
    // Row p, column q of the cost matrix: a dash on the diagonal, p for the route to P13, 20 + p
    // for the route to P14, and M elsewhere, the rows of P13 and P14 included. So P1 -> P14 costs
    // 21 and P12 -> P14 costs 32, and of the 196 cells only 24 are routes.
    for (int p = 1; p <= 14; ++p)
        for (int q = 1; q <= 14; ++q)
            transit += p == q ? "- " : p <= 12 && q == 13 ? std::to_string(p) + " " : p <= 12 && q == 14 ? std::to_string(20 + p) + " " : "M ";
    const std::string points = HandoutText("t.txt", Parsed(transit.c_str()));
    EXPECT_NE(points.find("\nЗапасы:\n  P1        1\n"), std::string::npos) << points;
    // The last stock is followed directly by the heading of the routes, so no need list stands
    // between them: a point's need is its negative stock. The routes go point by point, both of
    // P1's before the first of P2's.
    EXPECT_NE(points.find("\n  P14      -6\nМаршруты и стоимости перевозки (других маршрутов нет):\n"
                          "  P1 -> P13        1\n  P1 -> P14       21\n  P2 -> P13        2\n"),
              std::string::npos) << points;
    EXPECT_NE(points.find("  P12 -> P14      32\n"), std::string::npos) << points;
    EXPECT_EQ(points.find(" M"), std::string::npos) << points;  // only the routes there are
}

TEST(Sheets, AVariantIsNamedByTheNumberOfItsFile) {
    // The folder and the extension are dropped and so are leading zeros, but what remains must be
    // digits only. When it is not, as in "5a" or the empty stem of ".txt", the label is the whole
    // name with its folder. Ten digits are also left as a name.
    for (const auto& [name, label] : std::vector<std::pair<std::string, std::string>>{
             {"variants/05.txt", "Вариант 5"}, {"12", "Вариант 12"}, {"a/b/010.problem", "Вариант 10"},
             {"p.txt", "p.txt"}, {"v/5a.txt", "v/5a.txt"}, {".txt", ".txt"}, {"1234567890.txt", "1234567890.txt"}})
        EXPECT_EQ(VariantLabel(name), label) << name;
}

// A name that would set the terminal's title, write the clipboard, forge a line or break the
// page's UTF-8 comes out as ShownName shows it in every form of the sheets, text and HTML.
TEST(Sheets, EveryFormShowsANameSafely) {
    const TypedProblem problem = Parsed("2 2 1 1 1 1 1 2 3 4");
    // The last two names are a right-to-left override, which reorders the text after it, and a
    // folder with a screen-clearing sequence around a numbered file. That last one takes the other
    // path below, where the handout shows only the number.
    for (const std::string& name : {std::string("x\x1B]0;PWNED\a.txt"), std::string("x\x1B]52;c;cHduZWQ=\a.txt"),
                                   std::string("a\n=== b ==="), std::string("bad\xFF.txt"),
                                   std::string("rtl\xE2\x80\xAEtxt"), std::string("d\x1B[2J/05.txt")}) {
        const SolvedFile file = SolveFile(name, problem, {}, false);
        const std::string shown = ShownName(name);
        for (const std::string& out : {AnswerText(file), HtmlAnswer(file), HandoutText(name, problem), HtmlHandout(name, problem)}) {
            EXPECT_TRUE(IsValidUtf8(out)) << shown;
            // Walks the whole sheet character by character, not just the place of the name, so a
            // raw character let through in any heading or note is found. The newline is excepted
            // because the sheets' own lines end with it.
            for (std::string_view rest = out; !rest.empty();) {
                const Utf8Character c = DecodeUtf8(rest);
                EXPECT_FALSE(c.code != '\n' && MovesOrHidesText(c.code)) << shown << ": U+" << std::hex << uint32_t{c.code};
                rest.remove_prefix(c.length);
            }
            // No line of its own but the ones the sheet makes.
            EXPECT_EQ(out.find("\n=== b"), std::string::npos) << shown;
        }
        // Only "05.txt" gives a variant number, and then the handout's heading has nothing of the
        // path. The answer sheet differs: its heading shows the name in both cases, so the checks
        // on it do not depend on this flag.
        const bool numbered = name.ends_with("05.txt");
        EXPECT_EQ(HandoutText(name, problem).substr(0, HandoutText(name, problem).find('\n')),
                  numbered ? "Вариант 5" : shown);
        EXPECT_NE(HtmlHandout(name, problem).find("<h2>" + HtmlEscape(numbered ? "Вариант 5" : shown) + "</h2>"), std::string::npos);
        EXPECT_NE(HtmlAnswer(file).find(HtmlEscape(shown)), std::string::npos) << shown;
        // The substring takes the newline too, since FileHeadingText returns the whole line with
        // its end.
        EXPECT_EQ(AnswerText(file).substr(0, AnswerText(file).find('\n') + 1), FileHeadingText(name));
    }
}

// --solve --handout writes the problems of the files; a wrong file is still reported.
TEST(Sheets, SolveFilesWritesTheSheetAsked) {
    const std::string dir = testing::TempDir();
    const std::string good = dir + "/01.txt", bad = dir + "/02.txt";
    std::FILE* file = std::fopen(good.c_str(), "w");
    // A closed 2x2 problem, 20 on each side. The second file promises a 2x2 problem and ends after
    // its first stock, so it cannot be read as one.
    std::fputs("2 2 10 10 15 5 1 2 3 4\n", file);
    std::fclose(file);
    file = std::fopen(bad.c_str(), "w");
    std::fputs("2 2 1\n", file);
    std::fclose(file);
    // Runs both files with the output and the errors caught in temporary files, which are rewound
    // before reading because writing left them at their end. In every form something must reach
    // the error stream and the code must be ExitDataError, even though the good file's sheet is
    // written.
    auto run = [&](bool html, SolveSheet sheet) {
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        const int code = SolveFiles({good, bad}, html, {}, out, err, sheet);
        std::string text;
        std::rewind(out);
        for (int c; (c = std::fgetc(out)) != EOF;) text.push_back(static_cast<char>(c));
        std::rewind(err);
        EXPECT_NE(std::fgetc(err), EOF);
        std::fclose(out);
        std::fclose(err);
        EXPECT_EQ(code, ExitDataError);
        return text;
    };
    const TypedProblem problem = Parsed("2 2 10 10 15 5 1 2 3 4");
    // The output equals the good file's sheet exactly, so the wrong file leaves neither a heading
    // nor a blank line in it; its report goes to the error stream alone.
    EXPECT_EQ(run(false, SolveSheet::Handout), HandoutText(good, problem));
    EXPECT_EQ(run(false, SolveSheet::Answers), AnswerText(SolveFile(good, problem, {}, false)));
    const std::string page = run(true, SolveSheet::Answers);
    EXPECT_EQ(page, HtmlSheetStart(SolveSheet::Answers) + HtmlAnswer(SolveFile(good, problem, {}, false)) + HtmlSheetEnd());
    EXPECT_EQ(page.find("<pre"), std::string::npos);
}

// The sheets' pages, the solutions' page too, say the language they are written in.
TEST(Sheets, EachPageIsInTheProgramsLanguage) {
    for (const auto& [language, start] : {std::pair{texts::Language::Russian, "<!DOCTYPE html>\n<html lang=\"ru\">\n"},
                                          std::pair{texts::Language::English, "<!DOCTYPE html>\n<html lang=\"en\">\n"}}) {
        // Each pass sets the language before asking for the page starts, and only as many
        // characters are compared as the expected start has, so the title and styles after it are
        // free to change. The line after the loop puts Russian back for the tests that follow.
        texts::SetProgramLanguage(language);
        for (const SolveSheet sheet : {SolveSheet::Answers, SolveSheet::Handout})
            EXPECT_EQ(HtmlSheetStart(sheet).substr(0, std::string_view(start).size()), start) << start;
        EXPECT_EQ(HtmlPageStart().substr(0, std::string_view(start).size()), start) << start;
    }
    texts::SetProgramLanguage(texts::Language::Russian);
}

// --solve --handout takes the sizes the other modes of --solve take (a 7x4 and a 12x12 as
// tables, a 13x13 as lists), exit code 0, and --max as the file's word max.
TEST(Sheets, TheHandoutTakesEverySize) {
    const std::string dir = testing::TempDir();
    std::vector<std::string> paths;
    std::string expected;
    // The row counts must differ, since they alone name the files: size7.txt, size12.txt and
    // size13.txt.
    for (const auto& [na, nb] : std::vector<std::pair<int, int>>{{7, 4}, {12, 12}, {13, 13}}) {
        std::string text = std::to_string(na) + " " + std::to_string(nb) + "\n";
        // Every stock and need is 10, so the 7x4 problem is open (70 against 40) and the others
        // closed; a handout is written either way. The costs are single digits, from (i * 7 + j *
        // 3) % 10: A1 -> B1 costs 0, A1 -> B2 costs 3.
        for (int k = 0; k < na + nb; ++k) text += "10 ";
        for (int i = 1; i <= na; ++i)
            for (int j = 1; j <= nb; ++j) text += std::to_string((i * 7 + j * 3) % 10) + " ";
        paths.push_back(dir + "/size" + std::to_string(na) + ".txt");
        std::FILE* file = std::fopen(paths.back().c_str(), "w");
        std::fputs(text.c_str(), file);
        std::fclose(file);
        TypedProblem read = Parsed(text.c_str());
        // The file's text has no word max, so the expected problem is marked by hand; the run
        // below gets the same only through its options.
        read.maximum = true;
        // Sheets are parted by one blank line, with none before the first or after the last.
        if (!expected.empty()) expected += "\n";
        expected += HandoutText(paths.back(), read);
    }
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    RunOptions options;
    options.variants.maximum = true;
    EXPECT_EQ(SolveFiles(paths, false, options, out, err, SolveSheet::Handout), ExitNormal);
    std::rewind(err);
    EXPECT_EQ(std::fgetc(err), EOF);
    std::string text;
    std::rewind(out);
    for (int c; (c = std::fgetc(out)) != EOF;) text.push_back(static_cast<char>(c));
    std::fclose(out);
    std::fclose(err);
    EXPECT_EQ(text, expected);
    // These four look at the output itself, because the comparison above would also hold if
    // HandoutText were wrong in both places. A row A12 occurs only in the 12x12 table, and the
    // route A13 -> B13 only in the list of the 13x13 problem.
    EXPECT_NE(text.find("\nA7 "), std::string::npos);
    EXPECT_NE(text.find("\nA12 "), std::string::npos);
    EXPECT_NE(text.find("\n  A13 -> B13  "), std::string::npos);
    EXPECT_NE(text.find("Задача на максимум"), std::string::npos);
}

}  // namespace
}  // namespace transport
