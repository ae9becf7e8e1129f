// The steps in words, as --solve writes them after the screens: exact sentences of whole runs
// (an open problem, a shift by θ = 0, the maximum, prohibited routes with F in M, a problem
// without an admissible plan), and the page's paragraph after its screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "explain/step_explanation.h"
#include "files/problem_file.h"
#include "reports/html_report.h"
#include "reports/solve_report.h"

namespace transport {
namespace {

// A text that does not parse fails the test with the parser's message; the empty SolvedFile then
// returned avoids dereferencing a missing problem and lets the calling test go on to its own
// checks.
SolvedFile Solved(const std::string& text) {
    std::string error;
    const auto problem = ParseProblemText("p.txt", text, error);
    EXPECT_TRUE(problem) << error;
    return problem ? SolveFile("p.txt", *problem) : SolvedFile{};
}

// The lines in words of a run, in the order of its screens.
std::vector<std::string> Steps(const SolvedFile& file) {
    std::vector<std::string> steps;
    // Screens without a sentence are skipped, so a position in the result counts explained steps,
    // not screens.
    for (const ShownScreen& screen : file.run.screens)
        if (!screen.step.empty()) steps.push_back(screen.step);
    return steps;
}

struct Case {
    const char* name;
    // Row and column counts, stocks, needs, then costs row by row, with "max" in front for a
    // maximum and M for a prohibited route. In the open case stocks 30 + 25 exceed needs 15 + 10 +
    // 20 by 10, which the fictitious B4 takes.
    const char* problem;
    int code;
    std::vector<std::string> steps;
};

// In each shift F changes by the estimate times θ: −3 · 50 takes 1000 to 850, and (−M+4) · 10
// takes 10M+40 to 80. In the degenerate case the first shift empties both A2B2 and A1B1; only A2B2
// leaves, so A1B1 stays basic with 0 and limits the next shift to θ = 0. The first entry must
// begin with a shift, because the screen test below looks for its first sentence on the page.
const Case Cases[] = {
    {"closed, two ties of the least estimate",
     "3 4  120 80 100  70 90 60 80  4 6 9 5  7 3 8 6  5 9 2 7",
     ExitNormal,
     {"Входит клетка A1B2 (оценка −1); цикл A1B2+ A3B2− A3B4+ A1B4−; θ = 10, выходит A3B2; F: 1190 → 1180",
      "Входит клетка A3B1 (оценка −1); цикл A3B1+ A1B1− A1B4+ A3B4−; θ = 40, выходит A3B4; F: 1180 → 1140",
      "Оценки свободных клеток: A1B3 = 8, A2B1 = 6, A2B3 = 10, A2B4 = 4, A3B2 = 2, A3B4 = 1; все оценки ≥ 0 — "
      "план оптимален"}},
    {"open: the fictitious consumer B4",
     "2 3  30 25  15 10 20  4 2 4  3 5 1",
     ExitNormal,
     {"Входит клетка A1B1 (оценка −2); цикл A1B1+ A2B1− A2B3+ A1B3−; θ = 10, выходит A1B3; F: 115 → 95",
      "Оценки свободных клеток: A1B3 = 2, A2B2 = 4, A2B4 = 1; все оценки ≥ 0 — план оптимален"}},
    {"degenerate: a shift by θ = 0 leaves F as it is",
     "2 3  50 100  50 50 50  2 5 7  3 9 9",
     ExitNormal,
     {"Входит клетка A1B2 (оценка −3); цикл A1B2+ A2B2− A2B1+ A1B1−; θ = 50, выходит A2B2; F: 1000 → 850",
      "Входит клетка A1B3 (оценка −1); цикл A1B3+ A2B3− A2B1+ A1B1−; θ = 0, выходит A1B1; F: 850 → 850",
      "Оценки свободных клеток: A1B1 = 1, A2B2 = 2; все оценки ≥ 0 — план оптимален"}},
    {"the maximum: the largest estimate enters, F grows, the estimates end ≤ 0",
     "max 2 3  60 210  20 100 150  9 5 5  7 3 1",
     ExitNormal,
     {"Входит клетка A2B1 (оценка 2); цикл A2B1+ A1B1− A1B3+ A2B3−; θ = 20, выходит A1B1; F: 790 → 830",
      "Оценки свободных клеток: A1B1 = −2, A1B2 = −2; все оценки ≤ 0 — план оптимален"}},
    {"prohibited: the estimate and F in multiples of M",
     "2 2  10 20  20 10  1 2  3 M",
     ExitNormal,
     {"Входит клетка A1B2 (оценка −M+4); цикл A1B2+ A2B2− A2B1+ A1B1−; θ = 10, выходит A2B2; F: 10M+40 → 80",
      "Оценки свободных клеток: A2B2 = M−4; все оценки ≥ 0 — план оптимален"}},
    {"no admissible plan: optimal, yet on a prohibited route",
     "2 2  30 10  10 30  1 M  M 1",
     ExitNoAdmissiblePlan,
     {"Оценки свободных клеток: A2B1 = 2M−2; все оценки ≥ 0, но план везёт по запрещённому маршруту (M) — "
      "допустимого плана нет"}},
};

TEST(StepExplanation, WholeRunsSayEachStepInWords) {
    for (const Case& c : Cases) {
        const SolvedFile file = Solved(c.problem);
        // The exit code is checked apart from the sentences: the last case ends with estimates ≥ 0
        // and still must not return ExitNormal.
        EXPECT_EQ(file.run.code, c.code) << c.name;
        EXPECT_EQ(Steps(file), c.steps) << c.name;
    }
}

// The line goes with the screen it explains: a cycle's screen, or the optimum's, the last one.
TEST(StepExplanation, EachLineFollowsTheScreenOfItsStep) {
    const SolvedFile file = Solved(Cases[0].problem);
    for (const ShownScreen& screen : file.run.screens) {
        // Only the endings are compared, since the start of a heading differs from table to table.
        const bool explained = screen.heading.ends_with(": оценки и цикл пересчёта") ||
                               screen.heading.ends_with(": решение оптимально");
        // Equality checks both directions: a cycle or optimum screen without a sentence fails, and
        // so does a sentence on another screen.
        EXPECT_EQ(!screen.step.empty(), explained) << screen.heading;
    }
    EXPECT_FALSE(file.run.screens.back().step.empty());

    const std::string page = HtmlSolvedFile(file);
    // The closing tags on both sides pin the paragraph directly after its screen and last in the
    // section. The sentence has no &, < or >, so it can be matched as it stands.
    const std::string paragraph = "</pre>\n<p class=\"step\">" + Cases[0].steps[0] + "</p>\n</section>";
    EXPECT_NE(page.find(paragraph), std::string::npos) << page;
}

TEST(StepExplanation, NumbersInWordsHaveTheRealMinusSign) {
    // The first number of an MNumber counts multiples of M, the second is the plain part. A
    // coefficient of 1 and a zero part are left out, so {-1, 4} reads −M+4, while zero alone still
    // reads 0.
    const struct {
        MNumber value;
        const char* words;
    } numbers[] = {{MNumber::Whole(0), "0"},   {MNumber::Whole(-4), "−4"}, {MNumber{1, 0}, "M"},
                   {MNumber{-1, 0}, "−M"},      {MNumber{2, 5}, "2M+5"},    {MNumber{-1, 4}, "−M+4"},
                   {MNumber{-3, -12}, "−3M−12"}};
    for (const auto& n : numbers) EXPECT_EQ(NumberInWords(n.value), n.words) << n.words;
    EXPECT_EQ(CellName({4, 5}), "A4B5");
}

}  // namespace
}  // namespace transport
