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

namespace transport {
namespace {

// Builds a problem from its text: the two sizes, the stocks, the needs, then the costs row by row.
// Extra blanks only group the numbers for the reader. The text must hold a valid problem, since
// the caller gets a value and no error.
TypedProblem Parsed(const char* text) {
    std::string error;
    const auto problem = ParseProblemText("p", text, error);
    EXPECT_TRUE(problem) << error;
    return *problem;
}

// Stocks 30 + 25 = 55 exceed needs 15 + 10 + 20 = 45, so a fourth consumer takes the remaining 10
// at no cost. F = 10*4 + 10*2 + 5*3 + 20*1 = 95. The text marks the added column with a star and a
// footnote, the HTML with the star and a cell class.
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
    const std::string html = HtmlAnswer(file);
    EXPECT_NE(html.find("<h2>Вариант 7</h2>"), std::string::npos);
    EXPECT_NE(html.find("<th>B4*</th>"), std::string::npos);
    EXPECT_NE(html.find("<td class=\"fictitious\">10</td>"), std::string::npos);
}

// Needs of 30 against stocks of 20 add a third supplier with 10. F = 10*1 + 5*3 + 5*4 = 45, the
// fictitious row adding nothing. The file name holds no number, so no variant line stands between
// the heading and F.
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
    for (ExerciseKind kind : {ExerciseKind::Closed, ExerciseKind::Surplus, ExerciseKind::Shortage, ExerciseKind::Degenerate})
        for (int n = 1; n <= 6; ++n) {
            // The sizes vary with n: 4 and 3, 5 and 4, 3 and 5, 4 and 2, 5 and 3, 3 and 4, so each
            // kind is tried on six different shapes.
            const auto problem = MakeExercise(3 + n % 3, 2 + n % 4, kind, 11, n);
            ASSERT_TRUE(problem);
            const SolvedFile file = SolveFile("p", *problem, {}, false);
            ASSERT_EQ(file.run.code, ExitNormal);
            std::istringstream lines(AnswerText(file));
            std::string line;
            // Skips the heading. The name "p" gives no variant line, so F must be on the second
            // line.
            std::getline(lines, line);
            std::getline(lines, line);
            EXPECT_EQ(line, "F = " + std::to_string(file.summary.F));
            std::getline(lines, line);  // the column names
            std::vector<std::vector<std::string>> rows;
            // A footnote starts with a star and ends the table; a closed problem has none, and
            // there the loop stops at the end of the text.
            while (std::getline(lines, line) && line[0] != '*') {
                std::istringstream words(line);
                std::vector<std::string> row;
                for (std::string word; words >> word;) row.push_back(word);
                rows.push_back(row);
            }
            // The last row read is the needs: its label and one number per consumer, with no
            // total. Taking one off the row count and one off that row's length therefore gives
            // the table's size, a fictitious row or column included, as Na and Nb count it after
            // balancing.
            const int na = static_cast<int>(rows.size()) - 1;
            const int nb = static_cast<int>(rows.back().size()) - 1;
            ASSERT_EQ(na, file.run.state.Na);
            ASSERT_EQ(nb, file.run.state.Nb);
            std::vector<int64_t> columnSums(static_cast<size_t>(nb));
            for (int i = 1; i <= na; ++i) {
                int64_t rowSum = 0;
                for (int j = 1; j <= nb; ++j) {
                    const std::string& cell = rows[static_cast<size_t>(i - 1)][static_cast<size_t>(j)];
                    const int32_t amount = std::max(file.run.state.Plan[i][j], 0);  // a basic zero is below 0
                    // A free cell and a basic zero both come out as 0 here and must both show a
                    // dot, so a degenerate plan's zeros do not appear as routes.
                    EXPECT_EQ(cell, amount > 0 ? std::to_string(amount) : "·") << i << "," << j;
                    rowSum += amount;
                    columnSums[static_cast<size_t>(j - 1)] += amount;
                }
                // The row's last word is the stock. The balanced problem ships every stock in
                // full, so it must equal the sum of the row's amounts.
                EXPECT_EQ(rows[static_cast<size_t>(i - 1)].back(), std::to_string(rowSum));
            }
            for (int j = 1; j <= nb; ++j)
                EXPECT_EQ(rows.back()[static_cast<size_t>(j)], std::to_string(columnSums[static_cast<size_t>(j - 1)]));
        }
}

// Stocks and needs both come to 90, so no fictitious line is added. The cells hold the costs where
// an answer sheet would hold amounts, and the page must not give away the value of F.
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

// The label takes the last part of the path without its extension, and only if that is all digits;
// leading zeros go, so 010 becomes 10. Otherwise the whole name stays, folder included, as with
// v/5a.txt. The ten-digit name also stays as it is.
TEST(Sheets, AVariantIsNamedByTheNumberOfItsFile) {
    for (const auto& [name, label] : std::vector<std::pair<std::string, std::string>>{
             {"variants/05.txt", "Вариант 5"}, {"12", "Вариант 12"}, {"a/b/010.problem", "Вариант 10"},
             {"p.txt", "p.txt"}, {"v/5a.txt", "v/5a.txt"}, {".txt", ".txt"}, {"1234567890.txt", "1234567890.txt"}})
        EXPECT_EQ(VariantLabel(name), label) << name;
}

// A name that would set the terminal's title, write the clipboard, forge a line or break the
// page's UTF-8 comes out as ShownName shows it in every form of the sheets, text and HTML.
TEST(Sheets, EveryFormShowsANameSafely) {
    const TypedProblem problem = Parsed("2 2 1 1 1 1 1 2 3 4");
    // The bytes E2 80 AE are U+202E, which reverses the direction of the text after it. The last
    // name has its control sequence in the folder part, so its handout is headed by the variant
    // number while the answer still shows the full name.
    for (const std::string& name : {std::string("x\x1B]0;PWNED\a.txt"), std::string("x\x1B]52;c;cHduZWQ=\a.txt"),
                                   std::string("a\n=== b ==="), std::string("bad\xFF.txt"),
                                   std::string("rtl\xE2\x80\xAEtxt"), std::string("d\x1B[2J/05.txt")}) {
        const SolvedFile file = SolveFile(name, problem, {}, false);
        const std::string shown = ShownName(name);
        for (const std::string& out : {AnswerText(file), HtmlAnswer(file), HandoutText(name, problem), HtmlHandout(name, problem)}) {
            EXPECT_TRUE(IsValidUtf8(out)) << shown;
            // Goes through the sheet character by character, not byte by byte, so that multi-byte
            // marks such as U+202E are recognised. The line feed is excepted because the sheet
            // itself is made of lines.
            for (std::string_view rest = out; !rest.empty();) {
                const Utf8Character c = DecodeUtf8(rest);
                EXPECT_FALSE(c.code != '\n' && MovesOrHidesText(c.code)) << shown << ": U+" << std::hex << uint32_t{c.code};
                rest.remove_prefix(c.length);
            }
            // No line of its own but the ones the sheet makes.
            EXPECT_EQ(out.find("\n=== b"), std::string::npos) << shown;
        }
        const bool numbered = name.ends_with("05.txt");
        // A handout is headed by the variant label when the file has a number, otherwise by the
        // shown name. The answer's first line, checked below, is the file heading in both cases.
        EXPECT_EQ(HandoutText(name, problem).substr(0, HandoutText(name, problem).find('\n')),
                  numbered ? "Вариант 5" : shown);
        EXPECT_NE(HtmlHandout(name, problem).find("<h2>" + HtmlEscape(numbered ? "Вариант 5" : shown) + "</h2>"), std::string::npos);
        EXPECT_NE(HtmlAnswer(file).find(HtmlEscape(shown)), std::string::npos) << shown;
        EXPECT_EQ(AnswerText(file).substr(0, AnswerText(file).find('\n') + 1), FileHeadingText(name));
    }
}

// --solve --handout writes the problems of the files; a wrong file is still reported.
TEST(Sheets, SolveFilesWritesTheSheetAsked) {
    const std::string dir = testing::TempDir();
    const std::string good = dir + "/01.txt", bad = dir + "/02.txt";
    std::FILE* file = std::fopen(good.c_str(), "w");
    std::fputs("2 2 10 10 15 5 1 2 3 4\n", file);
    std::fclose(file);
    // The second file ends after the first stock, so it cannot be read as a problem.
    file = std::fopen(bad.c_str(), "w");
    std::fputs("2 2 1\n", file);
    std::fclose(file);
    // Solves both files into temporary streams and returns what went to out. The streams must be
    // rewound before reading, as writing leaves them at their end. Each run must also put
    // something in err and return ExitDataError, even though the first file was solved.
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
    // The expected text is built from the good file alone, so the wrong file must leave no trace
    // in the sheet itself.
    EXPECT_EQ(run(false, SolveSheet::Handout), HandoutText(good, problem));
    EXPECT_EQ(run(false, SolveSheet::Answers), AnswerText(SolveFile(good, problem, {}, false)));
    const std::string page = run(true, SolveSheet::Answers);
    // The page has one start and one end around the answers, and these are set as tables, not as
    // preformatted text.
    EXPECT_EQ(page, HtmlSheetStart(SolveSheet::Answers) + HtmlAnswer(SolveFile(good, problem, {}, false)) + HtmlSheetEnd());
    EXPECT_EQ(page.find("<pre"), std::string::npos);
}

}  // namespace
}  // namespace transport
