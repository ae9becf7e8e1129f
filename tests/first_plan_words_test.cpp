// The first plan's construction in words: one writer for the plain tables and for --solve of the
// console's sizes. The plain tables keep their bytes (digests of their reports taken before the
// writer had a room of its own).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "files/problem_file.h"
#include "generator/exercise_generator.h"
#include "reports/first_plan_words.h"
#include "reports/html_report.h"
#include "reports/plain_tables.h"
#include "reports/solve_report.h"
#include "solver/bounded.h"

namespace transport {
namespace {

// FNV-1a, 64 bits: the same digest with every compiler and library.
uint64_t Digest(const std::string& text) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

RunOptions Starting(FirstPlanMethod method) {
    RunOptions options;
    options.variants.start = method;
    return options;
}

const FirstPlanMethod Methods[] = {FirstPlanMethod::Rows, FirstPlanMethod::Northwest, FirstPlanMethod::LeastCost,
                                   FirstPlanMethod::Vogel, FirstPlanMethod::Russell};

// A problem through intermediate points whose table is 6 x 5 (rows P1..P6, columns P3..P7).
const char* const Transit7 =
    "transit\n7\n30 20 25 0 0 -40 -35\n"
    "- 4 M 2 8 M 9\n3 - 5 M 3 6 M\nM 2 - 4 M 7 3\nM M M - 2 5 4\nM M 3 M - 3 2\nM M M M M - 1\nM M M M 4 M -\n";

struct PlainCase {
    int na, nb;
    ExerciseKind kind;
    bool maximum;
    uint64_t digests[5];  // of the text, the page's HTML and the fragment's, one per method in Methods' order
};

// Taken from the reports as they were before the first plan's words had a room of their own.
const PlainCase PlainCases[] = {
    {6, 6, ExerciseKind::Closed, false,
     {10707519406765113152ull, 12157524294471002772ull, 16215962515558519265ull, 15217264089461573390ull, 18338967100067594408ull}},
    {7, 9, ExerciseKind::Surplus, false,
     {9784762330857828134ull, 8261941479936843825ull, 1755481118750782638ull, 10441681516829604384ull, 12363000899274864885ull}},
    {9, 6, ExerciseKind::Shortage, false,
     {9915135746893605069ull, 8114615770559743236ull, 11566058701193478258ull, 2749245169573277876ull, 14245364573631103985ull}},
    {12, 12, ExerciseKind::Closed, false,
     {10098705697943979325ull, 866936485754162798ull, 11580777448533400476ull, 12598822904150988756ull, 13234593855175350359ull}},
    {8, 8, ExerciseKind::Prohibited, false,
     {15125964569531262926ull, 3701614591328526402ull, 10770259975227682028ull, 3554504191614321899ull, 15248065464406842304ull}},
    {10, 8, ExerciseKind::Degenerate, false,
     {16371300770601258340ull, 264307427738340350ull, 16785834147791490216ull, 17805600252961791032ull, 11916982146121520963ull}},
    {6, 7, ExerciseKind::Limits, false,
     {8834320928896011316ull, 603742033305037359ull, 11250488307142304224ull, 7759509195515951632ull, 6995525238666150849ull}},
    {7, 6, ExerciseKind::Surplus, true,
     {11097254709142689514ull, 4062941576131358039ull, 15819196686215994473ull, 4886470137079172300ull, 15358601150164636803ull}},
    {6, 6, ExerciseKind::Limits, true,
     {14339492360403417146ull, 15349847940787618220ull, 8932762049339050800ull, 1374004916578159147ull, 804285636185726519ull}},
};
const uint64_t TransitDigests[5] = {14252203632858262915ull, 4395549341569349794ull, 10829124888185847555ull, 7567451683143457164ull, 7606171611615911020ull};

uint64_t ReportDigest(const SolvedFile& file) {
    return Digest(SolvedText(file) + HtmlSolvedFile(file) + HtmlPlainTables(file, HtmlStyle::Inline));
}

TEST(FirstPlanWords, ThePlainTablesKeepTheirBytes) {
    for (const PlainCase& c : PlainCases) {
        const auto problem = MakeExercise(c.na, c.nb, c.kind, 11, 1, c.maximum);
        ASSERT_TRUE(problem);
        for (size_t m = 0; m < 5; ++m) {
            const SolvedFile file = SolveFile("p.txt", *problem, Starting(Methods[m]));
            ASSERT_EQ(file.size, SizeClass::Tables);
            EXPECT_EQ(ReportDigest(file), c.digests[m])
                << c.na << "x" << c.nb << " " << ExerciseKindName(c.kind) << (c.maximum ? " max" : "") << " method " << m;
        }
    }
    std::string error;
    const auto transit = ParseProblemText("t.txt", Transit7, error);
    ASSERT_TRUE(transit) << error;
    for (size_t m = 0; m < 5; ++m) {
        const SolvedFile file = SolveFile("t.txt", *transit, Starting(Methods[m]));
        ASSERT_EQ(file.size, SizeClass::Tables);
        EXPECT_EQ(ReportDigest(file), TransitDigests[m]) << "transit, method " << m;
    }
}


// A 3 x 3 problem and its first plan by each method, the allocations worked out by hand from
// the method's rule (tie rules as in solver/first_plan/first_plan_methods.h):
//   stocks 30 40 50, needs 20 60 40, costs 4 8 5 / 6 3 7 / 2 9 6.
// - rows: A1 serves B1 (4) 20, B3 (5) its last 10; A2 serves B2 (3) 40; A3 finds B1 served,
//   serves B3 (6) the 30 left and B2 (9) the 20 left.
// - north-west corner: A1B1 20 (B1 done), A1B2 10 (A1 done), A2B2 40 (A2 done), A3B2 10 (B2
//   done), A3B3 40.
// - least cost: A3B1 (2) 20, A2B2 (3) 40, A1B1 (4) out of play, A1B3 (5) 30, A3B3 (6) 10,
//   A3B2 (9) 20.
// - Vogel: penalties A 1, 3, 4, B 2, 5, 1: B2 wins, A2B2 gets 40; then A1 1, A3 4, B1 2, B2 1,
//   B3 1: A3 wins, A3B1 gets 20; then A1 3, A3 3, B2 1, B3 1: A1 (rows first), A1B3 gets 30;
//   A3 alone: B3 (6) 10, B2 (9) 20.
// - Russell: u 8, 7, 9, v 6, 9, 7: A2B2 and A3B1 tie at -13, A2B2 (first in row order) gets 40;
//   u 8, 9, v 4, 9, 6: A3B1 -11 gets 20; u 8, 9, v 9, 6: all four at -9, A1B2 gets 20; u 5, 6,
//   v 6: A1B3 and A3B3 tie at -6, A1B3 gets 10; A3B3 the last 30.
// And the variants, by hand as well:
// - a fictitious consumer (stocks 30 40 60), least cost: the fictitious B4 costs 0, A1B4 takes
//   its 10 first; then A3B1 20, A2B2 40, A1B3 20, A3B3 20, A3B2 20.
// - M on A1B1, rows: A1 serves B3 (5) 30, M last; A2 B2 40; A3 B1 (2) 20, B3 10, B2 20.
// - the maximum, Vogel (profits): penalties the largest less the second: A 3, 1, 3, B 2, 1, 1:
//   A1, its best A1B2 (8) gets 30; A2 1, A3 3, B1 4, B2 6, B3 1: B2, A3B2 (9) gets 30; A2 1,
//   A3 4, B1 4, B3 1: A3 (rows first), A3B3 (6) 20; A2 alone: B3 (7) 20, B1 (6) 20.
// - limits 5 on A1B1 and 25 on A2B2, north-west corner: A1B1 reaches its limit 5 with its row
//   and column still in play and leaves saturated (■5); A1B2 25 (A1 done), A2B1 15 (B1 done),
//   A2B2 25 (A2 done), A3B2 10, A3B3 40.
// - a problem through intermediate points (rows P1..P3, columns P3, P4 and the fictitious B3):
//   costs 2 8 0 / 3 M 0 / 0 1 0, Vogel: B2's penalty 7 wins, A3B2 (1) gets 40; then A2's 3,
//   A2B3 (0) gets 10; B1 alone: A3B1 (0) 10, A1B1 (2) 30, A2B1 (3) 10.
const char* const ThreeByThree = "3 3  30 40 50  20 60 40  4 8 5  6 3 7  2 9 6";
const char* const Transit4 = "transit\n4\n30 20 0 -40\n- M 2 8\nM - 3 M\nM M - 1\nM M M -\n";

struct WordsCase {
    const char* name;
    const char* file;
    FirstPlanMethod method;
    const char* words;
};

const WordsCase WordsCases[] = {
    {"rows", ThreeByThree, FirstPlanMethod::Rows,
     "Первый план (по строкам): A1B1 = 20, A1B3 = 10, A2B2 = 40, A3B3 = 30, A3B2 = 20."},
    {"north-west corner", ThreeByThree, FirstPlanMethod::Northwest,
     "Первый план (северо-западный угол): A1B1 = 20, A1B2 = 10, A2B2 = 40, A3B2 = 10, A3B3 = 40."},
    {"least cost", ThreeByThree, FirstPlanMethod::LeastCost,
     "Первый план (минимальный элемент): A3B1 = 20, A2B2 = 40, A1B3 = 30, A3B3 = 10, A3B2 = 20."},
    {"Vogel", ThreeByThree, FirstPlanMethod::Vogel,
     "Первый план (аппроксимация Фогеля): A2B2 = 40, A3B1 = 20, A1B3 = 30, A3B3 = 10, A3B2 = 20."},
    {"Russell", ThreeByThree, FirstPlanMethod::Russell,
     "Первый план (аппроксимация Рассела): A2B2 = 40, A3B1 = 20, A1B2 = 20, A1B3 = 10, A3B3 = 30."},
    {"fictitious consumer", "3 3  30 40 60  20 60 40  4 8 5  6 3 7  2 9 6", FirstPlanMethod::LeastCost,
     "Первый план (минимальный элемент): A1B4 = 10, A3B1 = 20, A2B2 = 40, A1B3 = 20, A3B3 = 20, A3B2 = 20."},
    {"M", "3 3  30 40 50  20 60 40  M 8 5  6 3 7  2 9 6", FirstPlanMethod::Rows,
     "Первый план (по строкам): A1B3 = 30, A2B2 = 40, A3B1 = 20, A3B3 = 10, A3B2 = 20."},
    {"maximum", "max 3 3  30 40 50  20 60 40  4 8 5  6 3 7  2 9 6", FirstPlanMethod::Vogel,
     "Первый план (аппроксимация Фогеля): A1B2 = 30, A3B2 = 30, A3B3 = 20, A2B3 = 20, A2B1 = 20."},
    {"limits", "3 3  30 40 50  20 60 40  4 8 5  6 3 7  2 9 6  limits 5 - -  - 25 -  - - -", FirstPlanMethod::Northwest,
     "Первый план (северо-западный угол): A1B1 = ■5, A1B2 = 25, A2B1 = 15, A2B2 = 25, A3B2 = 10, A3B3 = 40."},
    {"transit", Transit4, FirstPlanMethod::Vogel,
     "Первый план (аппроксимация Фогеля): A3B2 = 40, A2B3 = 10, A3B1 = 10, A1B1 = 30, A2B1 = 10."},
};

SolvedFile Solved(const char* text, FirstPlanMethod method) {
    std::string error;
    const auto problem = ParseProblemText("p.txt", text, error);
    EXPECT_TRUE(problem) << error;
    return SolveFile("p.txt", problem.value_or(TypedProblem{}), Starting(method));
}

// The place of table 1's first screen: the first after the open problem's.
size_t TableOneScreen(const SolvedFile& file) {
    for (size_t k = 0; k < file.run.screens.size(); ++k)
        if (file.run.screens[k].heading == "Таблица N1: план, F и потенциалы") return k;
    ADD_FAILURE() << "no screen of table 1";
    return 0;
}

// --solve of the console's sizes: the line between the balancing's screens (the open problem
// before its fictitious row or column) and table 1's first screen, a line of dashes after it.
TEST(FirstPlanWords, SolveWritesTheConstructionBeforeTableOnesScreens) {
    const std::string dashes = std::string(80, '-') + "\n";
    for (const WordsCase& c : WordsCases) {
        const SolvedFile file = Solved(c.file, c.method);
        ASSERT_EQ(file.size, SizeClass::Console) << c.name;
        ASSERT_TRUE(file.firstPlan) << c.name;
        EXPECT_EQ(FirstPlanWords(*file.firstPlan), c.words) << c.name;
        const size_t k = TableOneScreen(file);
        const std::string before = k == 0 ? FileHeadingText("p.txt") : file.run.screens[k - 1].text + dashes;
        const std::string text = SolvedText(file);
        const std::string block = before + c.words + "\n" + dashes + file.run.screens[k].text;
        EXPECT_NE(text.find(block), std::string::npos) << c.name << "\n" << text;
        EXPECT_EQ(text.find(c.words), text.rfind(c.words)) << c.name << ": once";
        // The open problems show the table before its fictitious row or column first.
        EXPECT_EQ(k, std::string(c.name) == "fictitious consumer" || std::string(c.name) == "transit" ? 1u : 0u) << c.name;
    }
}

// The HTML: the same line as a paragraph before table 1's first section, in a section of its
// own that paper leaves out; escaped as the page's text is; once.
TEST(FirstPlanWords, TheHtmlHasTheLineBeforeTableOnesSection) {
    for (const WordsCase& c : WordsCases) {
        const SolvedFile file = Solved(c.file, c.method);
        const ShownScreen& screen = file.run.screens[TableOneScreen(file)];
        const std::string html = HtmlSolvedFile(file);
        const std::string paragraph = std::string("<p>") + c.words + "</p>\n";
        EXPECT_NE(html.find("<section class=\"unprinted\">\n" + paragraph + "</section>\n" + (screen.onPaper ? "<section class=\"screen\">" : "<section class=\"screen unprinted\">") +
                            "\n<h3 data-file=\"p.txt — \">Таблица N1: план, F и потенциалы</h3>"),
                  std::string::npos)
            << c.name << "\n" << html;
        EXPECT_EQ(html.find(paragraph), html.rfind(paragraph)) << c.name;
    }
    EXPECT_EQ(FirstPlanWordsHtml({FirstPlanMethod::Rows, {{1, 2, 5, false}, {2, 1, 7, true}}}),
              "<p>Первый план (по строкам): A1B2 = 5, A2B1 = ■7.</p>\n");
    EXPECT_EQ(FirstPlanWords({FirstPlanMethod::Rows, {}}), "Первый план (по строкам): (ничего не перевозится).");
}

// The record's construction is the console run's: the cells table 1 ships when first shown
// (a saturated one its limit) are the allocations', amount for amount, for generated problems
// of the console's sizes of every kind, on the minimum and the maximum, by every method.
TEST(FirstPlanWords, TheConstructionIsTheConsoleRunsFirstPlan) {
    using Shipped = std::vector<std::tuple<int, int, int64_t, bool>>;
    const ExerciseKind kinds[] = {ExerciseKind::Closed,   ExerciseKind::Surplus,    ExerciseKind::Shortage,
                                  ExerciseKind::Degenerate, ExerciseKind::Prohibited, ExerciseKind::Limits};
    int compared = 0;
    for (const ExerciseKind kind : kinds)
        for (const bool maximum : {false, true})
            for (const auto& [na, nb] : {std::pair{2, 3}, std::pair{3, 3}, std::pair{4, 5}, std::pair{5, 5}}) {
                const auto problem = MakeExercise(na, nb, kind, 5, 1, maximum);
                if (!problem) continue;
                for (const FirstPlanMethod method : Methods) {
                    Shipped shown;
                    bool first = true;
                    RunOptions options = Starting(method);
                    options.step = [&](const StepReport& report) {
                        if (report.step != RunStep::TableShown || !first) return;
                        first = false;
                        const ProblemState& s = report.state;
                        for (int i = 1; i <= s.Na; ++i)
                            for (int j = 1; j <= s.Nb; ++j) {
                                if (s.Limited && IsSaturated(s, i, j)) shown.emplace_back(i, j, s.Limit[i][j], true);
                                else if (s.Plan[i][j] > 0) shown.emplace_back(i, j, s.Plan[i][j], false);
                            }
                    };
                    const SolvedFile file = SolveFile("p.txt", *problem, options);
                    if (file.size != SizeClass::Console) continue;
                    ASSERT_TRUE(file.firstPlan);
                    Shipped allocated;
                    for (const record::FirstPlanAllocation& a : file.firstPlan->allocations)
                        allocated.emplace_back(a.row, a.column, a.amount, a.saturated);
                    std::sort(allocated.begin(), allocated.end());
                    EXPECT_EQ(allocated, shown) << na << "x" << nb << " " << ExerciseKindName(kind) << (maximum ? " max" : "")
                                                << " method " << static_cast<int>(method);
                    EXPECT_EQ(file.firstPlan->method, method);
                    ++compared;
                }
            }
    EXPECT_GT(compared, 150);
}

}  // namespace
}  // namespace transport
