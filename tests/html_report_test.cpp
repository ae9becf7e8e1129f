// The HTML form of a screen holds every cell: its character, its colour and its background,
// and nothing of the page can break out of the text.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>

#include "console/charset/cp866.h"
#include "files/problem_file.h"
#include "reports/html_report.h"
#include "reports/solve_report.h"

namespace transport {
namespace {

std::string Unescape(std::string text) {
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}}) {
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
    return text;
}

// The cells of a screen read back from its HTML: each span's class gives the colour and the
// background of its characters.
ScreenCells CellsOfHtml(const std::string& html) {
    ScreenCells cells{};
    const std::string body = html.substr(html.find('>') + 1, html.rfind("</pre>") - html.find('>') - 1);
    const std::regex span("<span class=\"f(\\d+) b(\\d)(?: pause)?\">([^<]*)</span>|(\\n)");
    int row = 1, column = 1;
    for (auto it = std::sregex_iterator(body.begin(), body.end(), span); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (m[4].matched) {
            ++row;
            column = 1;
            continue;
        }
        const auto attr = static_cast<uint8_t>(std::stoi(m[1]) | (std::stoi(m[2]) << 4));
        for (uint8_t ch : Cp866(Unescape(m[3])))
            if (row <= ScreenRows && column <= ScreenColumns)
                cells[static_cast<size_t>(Console::Index(column++, row))] = Cell{ch, attr};
    }
    EXPECT_EQ(row, ScreenRows);
    return cells;
}

TEST(HtmlReport, EveryCellKeepsItsCharacterAndColours) {
    std::string error;
    const auto problem = ParseProblemText("p", "3 4 120 80 100 70 90 60 80 4 6 9 5 7 3 8 6 5 9 2 7", error);
    ASSERT_TRUE(problem);
    const SolvedFile file = SolveFile("p", *problem);
    ASSERT_GE(file.run.screens.size(), 4u);
    for (const ShownScreen& screen : file.run.screens) {
        const ScreenCells back = CellsOfHtml(HtmlScreen(screen.cells));
        for (int row = 1; row <= ScreenRows; ++row)
            for (int column = 1; column <= ScreenColumns; ++column) {
                const Cell& want = screen.cells[static_cast<size_t>(Console::Index(column, row))];
                const Cell& got = back[static_cast<size_t>(Console::Index(column, row))];
                ASSERT_EQ(got.ch, want.ch) << screen.heading << " at " << column << "," << row;
                ASSERT_EQ(got.attr & 0x70, want.attr & 0x70) << screen.heading << " at " << column << "," << row;
                // A blank's colour is not seen; every other character keeps its own.
                if (want.ch != ' ') {
                    ASSERT_EQ(got.attr & 0x0F, want.attr & 0x0F) << screen.heading << " at " << column << "," << row;
                }
            }
    }
    // "Нажмите любую клавишу" in brown (6), the title in yellow (14).
    const std::string html = HtmlScreen(file.run.screens[0].cells);
    EXPECT_NE(html.find("<span class=\"f14 b0\">Таблица N1"), std::string::npos);
    EXPECT_NE(html.find("<span class=\"f6 b0 pause\">Нажмите любую клавишу</span>"), std::string::npos);
}

// Paper leaves out a screen's rows below the last one that shows something: those rows, and
// only those, are marked.
TEST(HtmlReport, TheRowsBelowTheTableAreMarkedUnused) {
    std::string error;
    const auto problem = ParseProblemText("p", "3 4 120 80 100 70 90 60 80 4 6 9 5 7 3 8 6 5 9 2 7", error);
    ASSERT_TRUE(problem);
    const SolvedFile file = SolveFile("p", *problem);
    const std::string html = HtmlScreen(file.run.screens[0].cells);
    const size_t unused = html.find("<span class=\"unused\">");
    ASSERT_NE(unused, std::string::npos);
    // A 3x4 table ends on row 16 (its bottom ruling): nine rows follow, blank.
    const std::string above = html.substr(0, unused), below = html.substr(unused);
    EXPECT_EQ(std::count(above.begin(), above.end(), '\n'), 15);
    EXPECT_EQ(std::count(below.begin(), below.end(), '\n'), 9);
    EXPECT_NE(above.rfind("└"), std::string::npos);
    EXPECT_EQ(std::regex_replace(below, std::regex("<[^>]*>|\\n| "), ""), "");
}

// The texts that ask for a key are marked, so that paper leaves them out, and nothing else is:
// the pause of a table, the open problem's "(Нажмите любую клавишу)" and the end's "(any key)".
TEST(HtmlReport, OnlyThePauseTextsAreMarked) {
    std::string error;
    const auto problem = ParseProblemText("p", "2 3 30 25 15 10 20 4 2 4 3 5 1", error);
    ASSERT_TRUE(problem);
    const SolvedFile file = SolveFile("p", *problem);
    std::multiset<std::string> marked;
    for (const ShownScreen& screen : file.run.screens) {
        const std::string html = HtmlScreen(screen.cells);
        const std::regex pause("<span class=\"f\\d+ b\\d pause\">([^<]*)</span>");
        for (auto it = std::sregex_iterator(html.begin(), html.end(), pause); it != std::sregex_iterator(); ++it)
            marked.insert(Unescape((*it)[1]));
    }
    EXPECT_EQ(marked.count("(Нажмите любую клавишу)"), 1u);
    EXPECT_EQ(marked.count("(any key)"), 1u);
    EXPECT_EQ(marked.count("Нажмите любую клавишу"), file.run.screens.size() - 2);
    EXPECT_EQ(marked.size(), file.run.screens.size());
}

TEST(HtmlReport, TextIsEscaped) {
    EXPECT_EQ(HtmlEscape("a<b>&\"c\""), "a&lt;b&gt;&amp;&quot;c&quot;");
    std::string error;
    const auto problem = ParseProblemText("p", "2 2 1 1 1 1 1 2 2 1", error);
    ASSERT_TRUE(problem);
    const std::string page = HtmlSolvedFile(SolveFile("<script>&", *problem));
    EXPECT_EQ(page.find("<script>"), std::string::npos);
    EXPECT_NE(page.find("<h2>&lt;script&gt;&amp;</h2>"), std::string::npos);
}

}  // namespace
}  // namespace transport
