// Routes with a capacity on the console: a 3x3 worked by hand, whose run has a saturated cell
// entering and a flip, screen by screen against its golden (every route's limit in the rule line
// above its cell, a saturated cell's with the sign ■), and the screen of a problem without limits
// unchanged.
//
// Stocks 30 50 10, needs 20 40 30, costs 3 3 8 / 8 2 8 / 3 7 9; limits: A1 - B2 at most 5,
// A2 - B3 at most 20, the rest none. Worked by hand:
//   First plan by rows: row 1 takes B2, B1, B3 (cost 3 twice, the larger need first): A1B2 gets
//   5, its limit, with stock and need left, and is saturated; A1B1 20, A1B3 5. Row 2 takes B2,
//   B3, B1: A2B2 35, A2B3 15 (under its limit). Row 3: A3B3 10. F1 = 60 + 15 + 40 + 70 + 120 + 90
//   = 395.
//   Table 1: alfa 0 0 1, betta 3 2 8. Estimates: A1B2 (saturated) 3 - 0 - 2 = 1, which breaks
//   the rule (a saturated cell's is to be <= 0) by 1; A2B1 5; A3B1 3 - 1 - 3 = -1, which breaks
//   it by 1 too; A3B2 4. The tie goes to the first in row order: A1B2 enters with "-". Its cycle
//   A1B2- A2B2+ A2B3- A1B3+: theta is the least of A2B3's 15 and A1B2's own 5, its own room:
//   it only turns empty (a flip), the basis stays. A2B2 40, A2B3 10, A1B3 10; F2 = 395 - 5 = 390.
//   Table 2: the same potentials; A1B2 (now empty) 1 >= 0; A3B1 -1 enters with "+": cycle
//   A3B1+ A1B1- A1B3+ A3B3-, theta 10 (A3B3), which leaves empty. F3 = 390 - 10 = 380.
//   Table 3: alfa 0 0 0, betta 3 2 8: A1B2 1, A2B1 5, A3B2 5, A3B3 1, all >= 0: optimal, F = 380.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/screen_text.h"
#include "explain/summary.h"
#include "files/problem_file.h"
#include "files/problem_writer.h"
#include "golden.h"
#include "model/program_exit.h"
#include "model/typed_problem.h"
#include "reports/solve_run.h"
#include "run/run_program.h"
#include "session/run_assembly.h"
#include "solver_bench.h"
#include "table/geometry.h"
#include "table/limits_drawing.h"

namespace transport {
namespace {

const std::string Typed = "3\r3\r30\r50\r10\r20\r40\r30\r3\r3\r8\r8\r2\r8\r3\r7\r9\r";
// The limits as --limits asks for them after the costs: A1 - B2 5, A2 - B3 20, Enter alone elsewhere.
const std::string TypedLimits = "\r5\r\r\r\r20\r\r\r\r";

TypedProblem WithLimits() {
    TypedProblem p;
    p.Na = 3;
    p.Nb = 3;
    p.ReserveLimits(3, 3);
    p.limit[1][2] = 5;
    p.limit[2][3] = 20;
    return p;
}

struct LimitsRun {
    ScriptedKeys keys;
    Console console{keys};
    ProblemState state;
    std::vector<std::string> screens;
    int code = -1;

    explicit LimitsRun(bool limits) {
        const std::string entry = limits ? Typed + TypedLimits : Typed;
        keys.Type(entry).Type(std::string(20, ' '));
        keys.OnWait([this, entry](const Console& c, size_t wait) {
            if (wait >= entry.size()) screens.push_back(ScreenRecord(c));
        });
        RunOptions options;
        options.variants.limits = limits;
        code = RunToExit(state, console, nullptr, options);
        screens.push_back(ScreenRecord(console));
    }
};

TEST(LimitsScreens, TheWorkedRunWithAFlipAndASaturatedEnteringCellMatchesItsGolden) {
    LimitsRun run(true);
    ASSERT_EQ(run.code, ExitNormal);
    EXPECT_EQ(run.state.TableNo, 3);
    const TypedProblem limits = WithLimits();  // as typed
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(run.state.Limit[i][j], limits.limit[i][j]) << i << ", " << j;
    EXPECT_EQ(testing::CompareWithGolden(run.screens, "run_limits_3x3"), "");
}

// The limits stand in the rule lines alone: the screens of the same problem without limits have
// nothing there, and every other cell of its first table is the same.
TEST(LimitsScreens, WithoutLimitsTheRuleLinesHoldNoNumbers) {
    LimitsRun plain(false);
    const std::vector<std::string> first = plain.screens;
    ASSERT_FALSE(first.empty());
    for (const std::string& screen : first) EXPECT_EQ(screen.find("■"), std::string::npos);
    for (const std::string& screen : first)
        for (int i = 1; i <= 3; ++i) {
            // Row RuleRowAbove(i) of the record (its first line is the cursor's).
            size_t at = 0;
            for (int row = 0; row < RuleRowAbove(i); ++row) at = screen.find('\n', at) + 1;
            std::string line = screen.substr(at, screen.find('\n', at) - at);
            line = line.substr(0, line.find("╡"));  // the table's part, not the lines of F beside it
            EXPECT_EQ(line.find_first_of("0123456789"), std::string::npos) << line;
        }
}

// A file's limits reach the run as the typed problem keeps it (what --save writes): the problem
// entered has them, and its file's form reads back as the same problem, limits and all.
TEST(LimitsScreens, TheEnteredProblemKeepsItsLimitsAndReadsBackTheSame) {
    std::string error;
    const auto file = ParseProblemText("l.txt", "3 3 30 50 10 20 40 30 3 3 8 8 2 8 3 7 9 limits - 5 - - - 20 - - -", error);
    ASSERT_TRUE(file) << error;
    ScriptedKeys keys;
    keys.Type(std::string(40, ' '));
    AssembledRun run({keys, nullptr, &*file, {}});
    EXPECT_EQ(run.Run(), ExitNormal);
    ASSERT_TRUE(run.Entered());
    ASSERT_TRUE(run.Entered()->limited);
    const std::string text = ProblemFileText(*run.Entered());
    EXPECT_EQ(text, ProblemFileText(*file));
    const auto again = ParseProblemText("again.txt", text, error);
    ASSERT_TRUE(again) << error;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(again->limit[i][j], file->limit[i][j]) << i << "," << j;
    // The run was the bounded one: its optimum is the worked example's.
    EXPECT_EQ(run.state().TableNo, 3);
}

// The steps in words name the saturated entering cell, the flip and the leaving cell's state, and
// the end lists the empty and the saturated cells apart; a problem whose limits cannot carry it
// all ends without an admissible plan, its summary naming the artificial routes.
TEST(LimitsScreens, TheStepsInWordsAndTheEndWithoutAnAdmissiblePlan) {
    std::string error;
    const auto file = ParseProblemText("l.txt", "3 3 30 50 10 20 40 30 3 3 8 8 2 8 3 7 9 limits - 5 - - - 20 - - -", error);
    ASSERT_TRUE(file) << error;
    const SolvedRun run = SolveProblem(*file);
    ASSERT_EQ(run.code, ExitNormal);
    std::vector<std::string> steps;
    for (const ShownScreen& screen : run.screens)
        if (!screen.step.empty()) steps.push_back(screen.step);
    const std::vector<std::string> expected = {
        "Входит насыщенная клетка A1B2 (оценка 1, со знаком −); цикл A1B2− A2B2+ A2B3− A1B3+; θ = 5, A1B2 только "
        "становится пустой, базис прежний; F: 395 → 390",
        "Входит пустая клетка A3B1 (оценка −1, со знаком +); цикл A3B1+ A1B1− A1B3+ A3B3−; θ = 10, выходит A3B3, она "
        "пуста; F: 390 → 380",
        "Оценки пустых клеток: A1B2 = 1, A2B1 = 5, A3B2 = 5, A3B3 = 1, все ≥ 0; насыщенных клеток нет — "
        "план оптимален"};
    EXPECT_EQ(steps, expected);

    const auto tight = ParseProblemText("t.txt", "2 2 10 10 10 10 1 2 3 4 limits 4 4 4 4", error);
    ASSERT_TRUE(tight) << error;
    const SolvedRun none = SolveProblem(*tight);
    EXPECT_EQ(none.code, ExitNoAdmissiblePlan);
    const std::string summary = SummaryTextOf(*tight, none.state, FirstPlanMethod::Rows);
    EXPECT_NE(summary.find("  A1 -> B1       4  ■ насыщена (предел 4)\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("Нет допустимого плана: пределы маршрутов не вмещают всего, оптимальный план везёт и по "
                           "искусственным маршрутам: A1 -> B3 (2), A2 -> B3 (2), A3 -> B1 (2), A3 -> B2 (2)."),
              std::string::npos)
        << summary;
}

}  // namespace
}  // namespace transport
