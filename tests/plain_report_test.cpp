// --solve's report of a problem larger than the console: the whole text of a 6x3 problem as
// read through by hand (tests/data/plain_report_6x3.txt), its HTML with a real <table> for
// every plain table, the answer sheet, the English report, and the console's sizes still
// shown by their screens.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "reports/html_report.h"
#include "reports/sheets.h"
#include "reports/solve_report.h"
#include "texts/catalogue.h"

namespace transport {
namespace {

// A problem from its counts, stocks, needs and costs row by row; "M" a prohibited route.
TypedProblem ProblemOf(int na, int nb, const std::vector<int32_t>& a, const std::vector<int32_t>& b,
                       const std::vector<std::string>& costs) {
    TypedProblem p;
    p.Reserve(na, nb);
    p.Na = na;
    p.Nb = nb;
    for (int i = 1; i <= na; ++i) p.A[i] = a[static_cast<size_t>(i - 1)];
    for (int j = 1; j <= nb; ++j) p.B[j] = b[static_cast<size_t>(j - 1)];
    for (int i = 1; i <= na; ++i)
        for (int j = 1; j <= nb; ++j) {
            const std::string& cost = costs[static_cast<size_t>((i - 1) * nb + (j - 1))];
            p.prohibited[i][j] = cost == "M" ? 1 : 0;
            p.Cost[i][j] = cost == "M" ? 0 : std::stoi(cost);
        }
    return p;
}

// 6 x 3 with a surplus of 15: a fictitious consumer, three tables, the second step a shift by
// theta = 0 that leaves a basic 0.
TypedProblem SixByThree() {
    return ProblemOf(6, 3, {20, 30, 25, 15, 10, 20}, {40, 35, 30},
                     {"3", "5", "7", "6", "2", "4", "4", "8", "2", "5", "3", "6", "2", "7", "5", "8", "4", "3"});
}

// 7 x 4, one route prohibited.
TypedProblem SevenByFour() {
    return ProblemOf(7, 4, {30, 40, 20, 50, 10, 35, 15}, {50, 60, 40, 50},
                     {"4", "6", "8", "3", "5", "3", "7", "2", "2", "9", "1", "4", "6", "2", "5", "8", "3", "4", "6", "M",
                      "7", "5", "2", "6", "1", "8", "3", "5"});
}

std::string Golden(const std::string& name) {
    std::ifstream in(std::string(TRANSPORT_TEST_DATA) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PlainReport, SixByThreeAsReadThroughByHand) {
    const std::string text = SolvedText(SolveFile("6x3.txt", SixByThree()));
    if (std::getenv("TRANSPORT_WRITE_GOLDEN") != nullptr) {
        std::ofstream(std::string(TRANSPORT_TEST_DATA) + "/plain_report_6x3.txt") << text;
        GTEST_SKIP() << "written; check it by hand before committing it";
    }
    EXPECT_EQ(text, Golden("plain_report_6x3.txt"));
}

// Every plain table is a <table> of its rows and columns: the costs, then each table's plan
// (the rows, the needs and betta) and its estimates (the rows); the entering cell strong; no
// console screen; the summary as a console run's.
TEST(PlainReport, HtmlHasARealTableForEveryPlainTable) {
    const SolvedFile file = SolveFile("a<b>&.txt", SevenByFour());
    ASSERT_EQ(file.run.code, ExitNormal);
    const std::string html = HtmlSolvedFile(file);
    EXPECT_EQ(html.find("<pre"), std::string::npos);
    EXPECT_EQ(html.find("a<b>"), std::string::npos);
    EXPECT_NE(html.find("<h2>a&lt;b&gt;&amp;.txt</h2>"), std::string::npos);

    const std::regex table("<table class=\"summary plain\">\n(?:<caption>[^<]*</caption>\n)?((?:<tr>.*</tr>\n)+)</table>");
    std::vector<std::string> tables;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), table); it != std::sregex_iterator(); ++it)
        tables.push_back((*it)[1]);
    const size_t shown = file.plain.tables.size();
    ASSERT_GE(shown, 2u);
    ASSERT_EQ(tables.size(), 1 + 2 * shown);
    auto rows = [](const std::string& body) {
        size_t count = 0;
        for (size_t at = body.find("<tr>"); at != std::string::npos; at = body.find("<tr>", at + 1)) ++count;
        return count;
    };
    EXPECT_EQ(rows(tables[0]), 1u + 7 + 1);  // the headings, the suppliers, the needs
    for (size_t k = 0; k < shown; ++k) {
        EXPECT_EQ(rows(tables[1 + 2 * k]), 1u + 7 + 2) << k;  // and betta
        EXPECT_EQ(rows(tables[2 + 2 * k]), 1u + 7) << k;
        const std::string& estimates = tables[2 + 2 * k];
        const size_t strong = estimates.find("<strong>[");
        EXPECT_EQ(strong != std::string::npos, k + 1 < shown) << k;
        // Every row of the plan holds its name, its 4 cells, its stock and alfa.
        const std::regex row("<tr><th>A\\d</th>(?:<td class=\"n\">[^<]*</td>){6}</tr>");
        EXPECT_EQ(std::distance(std::sregex_iterator(tables[1 + 2 * k].begin(), tables[1 + 2 * k].end(), row),
                                std::sregex_iterator()),
                  7)
            << k;
    }
    EXPECT_NE(html.find("<section class=\"summary\">"), std::string::npos);
    EXPECT_NE(html.find(HtmlEscape(ObjectiveText(file.summary))), std::string::npos);
}

// The answer sheet of a plain-table problem is the console's: F and the optimal plan.
TEST(PlainReport, AnswersShowTheOptimalPlan) {
    const SolvedFile file = SolveFile("07.txt", SevenByFour(), {}, false);
    EXPECT_TRUE(file.plain.tables.empty());
    const std::string answer = AnswerText(file);
    EXPECT_NE(answer.find(texts::Fill(texts::Id::VariantLabel, {7}) + ": F = " + std::to_string(file.summary.F) + "\n"),
              std::string::npos);
    for (const Route& route : file.summary.routes) {
        const std::regex line("\\n" + RouteName(route).substr(0, 2) + " .*\\n");
        EXPECT_TRUE(std::regex_search(answer, line)) << RouteName(route);
    }
    EXPECT_EQ(SolveFile("07.txt", SevenByFour()).summary.F, file.summary.F);
}

// Past nine rows or columns the names of the summary's routes differ in width (A9 -> B10 beside
// A10 -> B10): the amounts still stand in one column, the names padded to the widest.
TEST(PlainReport, TheSummarysAmountsStandInOneColumnPastNineRows) {
    std::vector<int32_t> a(11, 10), b(11, 10);
    std::vector<std::string> costs;
    for (int i = 1; i <= 11; ++i)
        for (int j = 1; j <= 11; ++j) costs.push_back(i == j ? "1" : "9");
    a[10] = 1234567 - 100;  // a seven-digit amount widens the amounts' column
    b[10] = 1234567 - 100;
    const SolvedFile file = SolveFile("11.txt", ProblemOf(11, 11, a, b, costs));
    const std::string text = SummaryText(file.summary, file.problem);
    std::istringstream lines(text.substr(text.find(texts::Text(texts::Id::OptimalPlanHeading))));
    std::string line;
    std::getline(lines, line);
    std::vector<std::string> routes;
    while (std::getline(lines, line) && !line.empty()) routes.push_back(line);
    ASSERT_EQ(routes.size(), 11u);
    EXPECT_EQ(routes[0], "  A1 -> B1         10");
    EXPECT_EQ(routes[9], "  A10 -> B10       10");
    EXPECT_EQ(routes[10], "  A11 -> B11  1234467");
}

// In English every word of the report is English: nothing Cyrillic is left.
TEST(PlainReport, EnglishReportHasNoRussianWord) {
    texts::SetProgramLanguage(texts::Language::English);
    const SolvedFile file = SolveFile("p.txt", SevenByFour());
    const std::string text = SolvedText(file) + HtmlSolvedFile(file);
    texts::SetProgramLanguage(texts::Language::Russian);
    EXPECT_NE(text.find("Table 1\n"), std::string::npos);
    EXPECT_NE(text.find("supply  alfa"), std::string::npos);
    for (size_t at = 0; at + 1 < text.size(); ++at) {
        const auto lead = static_cast<unsigned char>(text[at]);
        ASSERT_FALSE(lead == 0xD0 || lead == 0xD1) << text.substr(at > 40 ? at - 40 : 0, 80);
    }
}

// Which way a problem goes: the console's sizes by their screens, byte for byte as before;
// 1 x N and past 5 by plain tables.
TEST(PlainReport, ConsoleSizesKeepTheirScreens) {
    const SolvedFile console = SolveFile("p.txt", ProblemOf(2, 5, {10, 20}, {5, 5, 5, 5, 10}, {"1", "2", "3", "4", "5", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(console.size, SizeClass::Console);
    EXPECT_FALSE(console.run.screens.empty());
    EXPECT_TRUE(console.plain.tables.empty());
    EXPECT_EQ(SolvedText(console).find(texts::Text(texts::Id::PlainCostsHeading)), std::string::npos);

    // One supplier ships every need: one table, every cell of it basic.
    const SolvedFile row = SolveFile("p.txt", ProblemOf(1, 3, {40}, {5, 10, 15}, {"4", "2", "6"}));
    EXPECT_EQ(row.size, SizeClass::Tables);
    EXPECT_TRUE(row.run.screens.empty());
    ASSERT_EQ(row.plain.tables.size(), 1u);
    EXPECT_EQ(row.run.code, ExitNormal);
    EXPECT_EQ(row.summary.F, 4 * 5 + 2 * 10 + 6 * 15);
    EXPECT_NE(SolvedText(row).find("F1 = 4×5 + 2×10 + 6×15 = 130\n"), std::string::npos);
}

}  // namespace
}  // namespace transport
