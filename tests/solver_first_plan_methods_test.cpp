// The first plan by each method: a textbook exercise worked by hand, the tie rules deciding,
// degenerate plans completed by ShowPlan, and whole runs with the method chosen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "console/charset/cp866.h"
#include "files/problem_file.h"
#include "reports/solve_run.h"
#include "run/method_steps.h"
#include "run/run_program.h"
#include "solver/first_plan/first_plan_method.h"
#include "solver/first_plan/first_plan_methods.h"
#include "solver/first_plan/initial_plan.h"
#include "solver/objective.h"
#include "solver/potentials.h"
#include "tests/solver_bench.h"
#include "tests/step_screens.h"

namespace transport {
namespace {

using testing::BlankAt;
using testing::IsSpanningTree;
using testing::Rows;
using testing::ShowsAt;
using testing::SolverBench;

constexpr int32_t F = FreeCell;
using Step = std::tuple<int, int, int32_t>;  // row, column, amount
using Steps = std::vector<Step>;

Steps StepsOf(const FirstPlanSteps& steps) {
    Steps out;
    for (int k = 1; k <= steps.count; ++k) out.emplace_back(steps.step[k].row, steps.step[k].column, steps.step[k].amount);
    return out;
}

const char* NameOf(FirstPlanMethod method) {
    switch (method) {
    case FirstPlanMethod::Rows: return "Rows";
    case FirstPlanMethod::Northwest: return "Northwest";
    case FirstPlanMethod::LeastCost: return "LeastCost";
    case FirstPlanMethod::Vogel: return "Vogel";
    case FirstPlanMethod::Russell: return "Russell";
    }
    return "?";
}

TEST(FirstPlanMethodNames, OptionValuesParseBackAndNothingElseDoes) {
    for (FirstPlanMethod method : AllFirstPlanMethods) {
        EXPECT_EQ(ParseFirstPlanMethod(FirstPlanMethodName(method)), method);
        EXPECT_NE(FirstPlanMethodNames().find(FirstPlanMethodName(method)), std::string_view::npos);
    }
    EXPECT_EQ(FirstPlanMethodNames(), "rows, northwest, least-cost, vogel, russell");
    EXPECT_EQ(FirstPlanMethodTitle(FirstPlanMethod::Northwest), "северо-западный угол");
    EXPECT_EQ(FirstPlanMethodTitle(FirstPlanMethod::LeastCost), "минимальный элемент");
    EXPECT_EQ(FirstPlanMethodTitle(FirstPlanMethod::Vogel), "аппроксимация Фогеля");
    EXPECT_EQ(FirstPlanMethodTitle(FirstPlanMethod::Russell), "аппроксимация Рассела");
    EXPECT_EQ(FirstPlanMethodTitle(FirstPlanMethod::Rows), "по строкам");
    for (const char* wrong : {"", "Vogel", "Russell", "russel", "least_cost", "leastcost", "rows ", "north-west", "nw", "v"})
        EXPECT_EQ(ParseFirstPlanMethod(wrong), std::nullopt) << wrong;
}

// The textbook exercise: three suppliers with 7, 9, 18, four consumers needing 5, 8, 7, 14.
//        B1  B2  B3  B4
//   A1   19  30  50  10   7
//   A2   70  30  40  60   9
//   A3   40   8  70  20  18
//         5   8   7  14
// Its least cost is 743.
const std::vector<int32_t> TextbookA{7, 9, 18};
const std::vector<int32_t> TextbookB{5, 8, 7, 14};
const Rows TextbookCost{{19, 30, 50, 10}, {70, 30, 40, 60}, {40, 8, 70, 20}};
const char TextbookEntry[] = "3\r4\r7\r9\r18\r5\r8\r7\r14\r19\r30\r50\r10\r70\r30\r40\r60\r40\r8\r70\r20\r";

struct WorkedCase {
    FirstPlanMethod method;
    Steps steps;
    Rows plan;
    int64_t f1;
};

void PrintTo(const WorkedCase& c, std::ostream* os) { *os << NameOf(c.method); }

const WorkedCase WorkedCases[] = {
    // Rows, the program's own rule. Row 1 by cost: B4 (10) takes 7, the stock is used up.
    // Row 2: B2 (30) 8, B3 (40) the 1 left. Row 3: B2 (8) is covered, B4 (20) the 7 left,
    // B1 (40) 5, B3 (70) 6, in this order. F1 = 7*10 + 8*30 + 1*40 + 7*20 + 5*40 + 6*70 = 1110.
    {FirstPlanMethod::Rows,
     {{1, 4, 7}, {2, 2, 8}, {2, 3, 1}, {3, 4, 7}, {3, 1, 5}, {3, 3, 6}},
     {{F, F, F, 7}, {F, 8, 1, F}, {5, F, 6, 7}},
     1110},
    // North-west corner: (1,1) 5, B1 covered, right; (1,2) 2, A1 used up, down; (2,2) 6, B2
    // covered, right; (2,3) 3, A2 used up, down; (3,3) 4, right; (3,4) 14.
    // F1 = 5*19 + 2*30 + 6*30 + 3*40 + 4*70 + 14*20 = 95 + 60 + 180 + 120 + 280 + 280 = 1015.
    {FirstPlanMethod::Northwest,
     {{1, 1, 5}, {1, 2, 2}, {2, 2, 6}, {2, 3, 3}, {3, 3, 4}, {3, 4, 14}},
     {{5, 2, F, F}, {F, 6, 3, F}, {F, F, 4, 14}},
     1015},
    // Least cost: (3,2) 8 costs 8, B2 covered, A3 keeps 10; (1,4) 10: 7, A1 used up, B4 needs 7;
    // (3,4) 20: 7, B4 covered, A3 keeps 3; (2,3) and (3,1) tie at 40, the lower row wins:
    // (2,3) 7, B3 covered, A2 keeps 2; (3,1) 40: 3, A3 used up; (2,1) 70: the last 2.
    // F1 = 8*8 + 7*10 + 7*20 + 7*40 + 3*40 + 2*70 = 64 + 70 + 140 + 280 + 120 + 140 = 814.
    {FirstPlanMethod::LeastCost,
     {{3, 2, 8}, {1, 4, 7}, {3, 4, 7}, {2, 3, 7}, {3, 1, 3}, {2, 1, 2}},
     {{F, F, F, 7}, {2, F, 7, F}, {3, 8, F, 7}},
     814},
    // Vogel. Penalties rows 9, 10, 12, columns 21, 22, 10, 10: column 2, its cheapest (3,2)
    // gets 8. Then rows 9, 20, 20, columns 21, 10, 10: column 1, (1,1) gets 5. Then rows 40,
    // 20, 50, columns 10, 10: row 3, (3,4) gets 10 and A3 is used up. Then rows 40, 20, columns
    // 10, 50: column 4, (1,4) gets 2 and A1 is used up. Row 2 is left alone: (2,3) at 40 gets 7,
    // (2,4) at 60 the last 2.
    // F1 = 8*8 + 5*19 + 10*20 + 2*10 + 7*40 + 2*60 = 64 + 95 + 200 + 20 + 280 + 120 = 779.
    {FirstPlanMethod::Vogel,
     {{3, 2, 8}, {1, 1, 5}, {3, 4, 10}, {1, 4, 2}, {2, 3, 7}, {2, 4, 2}},
     {{5, F, F, 2}, {F, F, 7, 2}, {F, 8, F, 10}},
     779},
    // Russell, worked step by step in solver/first_plan/first_plan_methods.h: (3,4) at -110 gets 14, (1,1)
    // at -101 gets 5, (3,2) at -92 gets 4, (1,2) first of three at -50 gets 2, (2,2) first of
    // two at -40 gets 2, (2,3) the last 7. F1 = 807.
    {FirstPlanMethod::Russell,
     {{3, 4, 14}, {1, 1, 5}, {3, 2, 4}, {1, 2, 2}, {2, 2, 2}, {2, 3, 7}},
     {{5, 2, F, F}, {F, 2, 7, F}, {F, 4, F, 14}},
     807},
};

class WorkedExample : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(WorkedExample, PlanAndF1AsWorkedByHand) {
    const WorkedCase& c = GetParam();
    SolverBench bench;
    bench.SetProblem(TextbookA, TextbookB, TextbookCost);

    EXPECT_EQ(StepsOf(FirstPlanAllocations(bench.state, c.method)), c.steps);
    BuildFirstPlan(bench.state, c.method);
    EXPECT_EQ(bench.PlanRows(), c.plan);
    EXPECT_EQ(PlanCost(bench.state), c.f1);
}

// The whole program with --start: table 1 shows the method's plan and F1, and the run ends
// at the least cost.
TEST_P(WorkedExample, WholeRunStartsFromThePlanAndEndsAtTheOptimum) {
    const WorkedCase& c = GetParam();
    const std::string entry = TextbookEntry;
    ProblemState state;
    ScriptedKeys keys;
    keys.Type(entry);
    keys.Type(std::string(100, ' '));
    bool checked = false;
    keys.OnWait([&](const Console& console, size_t wait) {
        if (wait != entry.size()) return;  // the first pause after the entry: table 1
        checked = true;
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 4; ++j) {
                const int32_t x = c.plan[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)];
                if (x == F) {
                    EXPECT_TRUE(BlankAt(console, 8 * j + 2, 8 * j + 8, 3 * i + 4)) << i << "," << j;
                } else {
                    const std::string text = std::to_string(x);
                    EXPECT_TRUE(ShowsAt(console, 8 * j + 8 - static_cast<int>(text.size()), 3 * i + 4, text, 14))
                        << i << "," << j;
                }
            }
        EXPECT_TRUE(ShowsAt(console, 65, 3, "F1=" + std::to_string(c.f1), 10));
    });
    Console console(keys);
    RunOptions options;
    options.variants.start = c.method;
    ASSERT_EQ(RunToExit(state, console, nullptr, options), ExitNormal);
    EXPECT_TRUE(checked);
    EXPECT_EQ(PlanCost(state), 743);
    EXPECT_TRUE(ShowsAt(console, 40, 1, Cp866("Решение оптимально"), 12));
}

INSTANTIATE_TEST_SUITE_P(Methods, WorkedExample, ::testing::ValuesIn(WorkedCases),
                         [](const auto& info) { return std::string(NameOf(info.param.method)); });

// Each tie rule deciding: the allocations in their order. The comment says which rule decides
// and what the other choice would have given.
struct TieCase {
    const char* name;
    FirstPlanMethod method;
    std::vector<int32_t> a, b;
    Rows cost;  // ProhibitedCost marks a prohibited route
    Steps steps;
    bool maximum = false;  // the costs are profits
};

constexpr int32_t ProhibitedCost = INT32_MIN;  // M in a table of cases (-M on the maximum)

// The problem of a case in the state: the prohibited routes as M, the profits on the maximum.
void SetVariant(ProblemState& s, const Rows& cost, bool maximum) {
    s.Maximum = maximum;
    for (int i = 1; i <= s.Na; ++i)
        for (int j = 1; j <= s.Nb; ++j)
            if (cost[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)] == ProhibitedCost) {
                s.Cost[i][j] = 0;
                s.CostM[i][j] = maximum ? -1 : 1;
                s.Prohibited = true;
            }
}

void PrintTo(const TieCase& c, std::ostream* os) { *os << c.name; }

const TieCase TieCases[] = {
    // A1 used up at (1,1): down to (2,1), then B1 covered: right.
    {"NorthwestStockUsedUpGoesDown", FirstPlanMethod::Northwest, {3, 7}, {5, 5}, {{9, 1}, {1, 9}},
     {{1, 1, 3}, {2, 1, 2}, {2, 2, 5}}},
    // B1 covered at (1,1): right to (1,2), then A1 used up: down.
    {"NorthwestNeedUsedUpGoesRight", FirstPlanMethod::Northwest, {7, 3}, {5, 5}, {{9, 1}, {1, 9}},
     {{1, 1, 5}, {1, 2, 2}, {2, 2, 3}}},
    // Both used up at (1,1): down and right to (2,2); (1,2) and (2,1) get nothing.
    {"NorthwestBothUsedUpGoesDownAndRight", FirstPlanMethod::Northwest, {5, 5, 5}, {5, 5, 5},
     {{9, 1, 1}, {1, 9, 1}, {1, 1, 9}}, {{1, 1, 5}, {2, 2, 5}, {3, 3, 5}}},
    // A zero stock is used up at once: down without an allocation. A zero need: right.
    {"NorthwestZeroStockAndZeroNeed", FirstPlanMethod::Northwest, {0, 6, 4}, {6, 0, 4},
     {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, {{2, 1, 6}, {3, 3, 4}}},
    // (1,2) and (2,1) both cost 1: the lower row first (the lower column would take (2,1)).
    {"LeastCostTieLowerRowFirst", FirstPlanMethod::LeastCost, {5, 5}, {5, 5}, {{3, 1}, {1, 3}},
     {{1, 2, 5}, {2, 1, 5}}},
    // (1,2) and (1,3) cost 1: the lower column first; later (2,1) and (2,3) tie at 5, and (2,1)
    // comes first again.
    {"LeastCostTieLowerColumnFirst", FirstPlanMethod::LeastCost, {10, 5}, {4, 6, 5}, {{2, 1, 1}, {5, 5, 5}},
     {{1, 2, 6}, {1, 3, 4}, {2, 1, 4}, {2, 3, 1}}},
    // Column 3 of cost 0 (as a fictitious consumer has) is taken first, in the lower row; then
    // (1,1) and (2,2) tie at 1 and row 1 goes first.
    {"LeastCostZeroCostColumnFirst", FirstPlanMethod::LeastCost, {10, 10}, {8, 7, 5}, {{1, 2, 0}, {3, 1, 0}},
     {{1, 3, 5}, {1, 1, 5}, {2, 2, 7}, {2, 1, 3}}},
    // (1,1) uses up A1 and B1 at once: both leave; (2,2) follows although (1,2) is cheaper.
    {"LeastCostBothUsedUpLeaveTogether", FirstPlanMethod::LeastCost, {5, 5}, {5, 5}, {{1, 2}, {9, 8}},
     {{1, 1, 5}, {2, 2, 5}}},
    // Penalties: rows 3, 2; columns 2, 1, 3. Row 1 and column 3 tie at 3: the row wins, (1,1)
    // gets 5 (column 3 would have given (2,3) first). Then row 1 (penalty 5) puts 5 into (1,2),
    // using up A1 and B2 at once; row 2 is left alone.
    {"VogelRowBeforeColumnOnEqualPenalty", FirstPlanMethod::Vogel, {10, 10}, {5, 5, 10},
     {{1, 4, 9}, {3, 5, 6}}, {{1, 1, 5}, {1, 2, 5}, {2, 3, 10}}},
    // Penalties: rows 4, 4; columns 2, 2, 1: rows 1 and 2 tie, row 1 wins ((1,1), not (2,1)).
    {"VogelLowerRowOnEqualRowPenalties", FirstPlanMethod::Vogel, {10, 10}, {5, 5, 10},
     {{1, 5, 9}, {3, 7, 8}}, {{1, 1, 5}, {1, 2, 5}, {2, 3, 10}}},
    // Penalties: rows 2, 2, 1; columns 4, 4: columns 1 and 2 tie, column 1 wins ((1,1), not
    // (1,2)); then column 1 (4) again, (2,1) uses up A2 and B1; (3,2) is left alone.
    {"VogelLowerColumnOnEqualColumnPenalties", FirstPlanMethod::Vogel, {5, 5, 10}, {10, 10},
     {{1, 3}, {5, 7}, {9, 8}}, {{1, 1, 5}, {2, 1, 5}, {3, 2, 10}}},
    // Every penalty 0: row 1, whose cheapest cells (1,2) and (1,3) tie: (1,2), the lower index.
    // Then rows 2, 2, columns 0, 0: row 1, (1,3). Row 2 is left: (2,3) at 1 before (2,1) at 3.
    {"VogelCheapestCellLowerIndexThenLastRowCheapestFirst", FirstPlanMethod::Vogel, {6, 6}, {4, 4, 4},
     {{3, 1, 1}, {3, 1, 1}}, {{1, 2, 4}, {1, 3, 2}, {2, 3, 2}, {2, 1, 4}}},
    // A1 = 0 is never in play: row 2 alone from the start, cheapest first, (2,2) before (2,3)
    // on their tie at 1.
    {"VogelLastRowTieLowerIndex", FirstPlanMethod::Vogel, {0, 12}, {4, 4, 4}, {{0, 0, 0}, {2, 1, 1}},
     {{2, 2, 4}, {2, 3, 4}, {2, 1, 4}}},
    // B1 = 0: column 2 alone, cheapest first, (1,2) before (3,2) on their tie at 5.
    {"VogelLastColumnCheapestFirst", FirstPlanMethod::Vogel, {3, 3, 3}, {0, 9}, {{0, 5}, {0, 2}, {0, 5}},
     {{2, 2, 3}, {1, 2, 3}, {3, 2, 3}}},
    // Russell, every cost 1: every c - u - v is -1, (1,1) first in row order uses up A1 and B1
    // together; (2,2) follows.
    {"RussellEqualCostsFirstInRowOrder", FirstPlanMethod::Russell, {5, 5}, {5, 5}, {{1, 1}, {1, 1}},
     {{1, 1, 5}, {2, 2, 5}}},
    // u = 3, 3, v = 3, 3: (1,2) and (2,1) tie at -5 and row 1 comes first although (2,1) has
    // the lower column. Then row 2: u = 3, v = 1, 3: (2,1) and (2,2) tie at -3, (2,1) first.
    {"RussellTieGoesToTheLowerRow", FirstPlanMethod::Russell, {4, 6}, {5, 5}, {{3, 1}, {1, 3}},
     {{1, 2, 4}, {2, 1, 5}, {2, 2, 1}}},
    // On the maximum u and v are the smallest profits, 1, 1 and 1, 1; profit - u - v is 1 at
    // (1,1) and (2,2), the most positive: (1,1). Then u = 1, v = 1, 3: (2,1) and (2,2) tie at
    // -1, (2,1) first.
    {"RussellOnTheMaximum", FirstPlanMethod::Russell, {4, 6}, {5, 5}, {{3, 1}, {1, 3}},
     {{1, 1, 4}, {2, 1, 1}, {2, 2, 5}}, true},
    // On the maximum the largest profit first: (1,2) 5, then (2,1) 4.
    {"LeastCostOnTheMaximum", FirstPlanMethod::LeastCost, {5, 5}, {5, 5}, {{1, 5}, {4, 2}},
     {{1, 2, 5}, {2, 1, 5}}, true},
    {"RowsOnTheMaximum", FirstPlanMethod::Rows, {5, 5}, {5, 5}, {{1, 5}, {4, 2}}, {{1, 2, 5}, {2, 1, 5}}, true},
    // Vogel on the maximum: penalties (largest less second largest) rows 4, 1, columns 1, 2, 1:
    // row 1, its largest (1,1) 9 gets 5. Then rows 4, 5, columns 2, 1: row 2, (2,2) 7 gets 5.
    // Column 3 is left alone: the larger profit (2,3) first, then (1,3).
    {"VogelOnTheMaximum", FirstPlanMethod::Vogel, {10, 10}, {5, 5, 10}, {{9, 5, 1}, {8, 7, 2}},
     {{1, 1, 5}, {2, 2, 5}, {2, 3, 5}, {1, 3, 5}}, true},
    // The north-west corner looks at no cost: the prohibited (1,1) is filled as any other.
    {"NorthwestTakesAProhibitedRoute", FirstPlanMethod::Northwest, {5, 5}, {5, 5}, {{ProhibitedCost, 1}, {2, 3}},
     {{1, 1, 5}, {2, 2, 5}}},
    // M is a cost above every number: (1,2) at 1 gets 5, (2,1) at 2 gets 2 (A2 used up); the 3
    // left to A1 and B1 go to (1,1) at M.
    {"LeastCostProhibitedRouteLast", FirstPlanMethod::LeastCost, {8, 2}, {5, 5}, {{ProhibitedCost, 1}, {2, 3}},
     {{1, 2, 5}, {2, 1, 2}, {1, 1, 3}}},
    // Row 1 serves B2 (1) with 5 first, then B1 (M) with the 3 left.
    {"RowsProhibitedRouteLastInItsRow", FirstPlanMethod::Rows, {8, 2}, {5, 5}, {{ProhibitedCost, 1}, {2, 3}},
     {{1, 2, 5}, {1, 1, 3}, {2, 1, 2}}},
    // u = M, 3, v = M, 3: (1,1) M - M - M = -M, (1,2) 1 - M - 3 = -M-2, (2,1) 2 - 3 - M = -M-1,
    // (2,2) -3: (1,2) is the least (not (1,1), which a cost below M would make the least).
    {"RussellComparesInM", FirstPlanMethod::Russell, {5, 5}, {5, 5}, {{ProhibitedCost, 1}, {2, 3}},
     {{1, 2, 5}, {2, 1, 5}}},
    // Penalties rows 3, 3, columns M - 2, 5, 1: column 1, (2,1) gets 5 first. Then rows 3, 1,
    // columns 5, 1: column 2, (1,2) gets 5. Column 3 is left alone: (1,3) at 4, then (2,3).
    // (With (1,1) left out, column 1's penalty would be the 2 of its only cell; column 2 would win.)
    {"VogelPenaltyMLessACost", FirstPlanMethod::Vogel, {10, 10}, {5, 5, 10},
     {{ProhibitedCost, 1, 4}, {2, 6, 5}}, {{2, 1, 5}, {1, 2, 5}, {1, 3, 5}, {2, 3, 5}}},
    // On the maximum u and v are the smallest profits: u = -M, 2, v = -M, 1. Profit - u - v:
    // (1,1) -M + M + M = M, (1,2) 1 + M - 1 = M, (2,1) 2 - 2 + M = M, (2,2) 0: three tie at M and
    // the first in row order, the prohibited (1,1), gets 5; (2,2) the rest. The rule as written.
    {"RussellOnTheMaximumTieAtMTakesTheFirstInRowOrder", FirstPlanMethod::Russell, {5, 5}, {5, 5},
     {{ProhibitedCost, 1}, {2, 3}}, {{1, 1, 5}, {2, 2, 5}}, true},
    // On the maximum a prohibited route is -M, below every profit: (2,2) 3 gets 2 (A2 used up),
    // (1,2) 1 the 3 left to B2; A1's 5 only on (1,1).
    {"LeastCostOnTheMaximumProhibitedRouteLast", FirstPlanMethod::LeastCost, {8, 2}, {5, 5},
     {{ProhibitedCost, 1}, {2, 3}}, {{2, 2, 2}, {1, 2, 3}, {1, 1, 5}}, true},
};

class TieRules : public ::testing::TestWithParam<TieCase> {};

TEST_P(TieRules, DecideTheAllocations) {
    const TieCase& c = GetParam();
    SolverBench bench;
    bench.SetProblem(c.a, c.b, c.cost);
    SetVariant(bench.state, c.cost, c.maximum);

    EXPECT_EQ(StepsOf(FirstPlanAllocations(bench.state, c.method)), c.steps);
    // The plan holds exactly the allocations.
    BuildFirstPlan(bench.state, c.method);
    Rows plan(c.a.size(), std::vector<int32_t>(c.b.size(), F));
    for (const auto& [i, j, amount] : c.steps) plan[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)] = amount;
    EXPECT_EQ(bench.PlanRows(), plan);
}

INSTANTIATE_TEST_SUITE_P(Cases, TieRules, ::testing::ValuesIn(TieCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Problems with prohibited routes worked by hand, M a cost above every number, and the first
// table of the whole run: its plan, and F1 as the table shows it.
struct ProhibitedCase {
    const char* name;
    FirstPlanMethod method;
    const char* file;  // the problem file
    Steps steps;       // worked by hand
    const char* f1;
};

void PrintTo(const ProhibitedCase& c, std::ostream* os) { *os << c.name; }

const ProhibitedCase ProhibitedCases[] = {
    // Russell, worked step by step in solver/first_plan/first_plan_methods.h: (2,1) at -2M+4 gets 10 (A2 and
    // B1 used up), (3,4) at -26 gets 80, (4,4) at -19 gets 40, then row 1 alone, its three cells
    // tied at -18, in row order. F1 = 40 + 480 + 200 + 240 + 260 + 720 = 1940, no prohibited route
    // used (filling the ordinary routes first gave (1,1) 10 and 10M+1730).
    {"RussellTheCostsLargestIsM", FirstPlanMethod::Russell,
     "4 4 90 10 80 40 10 30 20 160 M 8 13 18 4 M 8 1 7 14 9 6 13 6 3 5",
     {{2, 1, 10}, {3, 4, 80}, {4, 4, 40}, {1, 2, 30}, {1, 3, 20}, {1, 4, 40}}, "F1=1940"},
    // Vogel, stocks 40, 30, 30, needs 40, 40, 20, costs 2 7 9 / 3 8 6 / 3 M M:
    // 1. Penalties rows 5, 3, M - 3, columns 1, 1, 3: row 3, its only ordinary cell (3,1) gets
    //    30 (A3 used up, B1 needs 10).
    // 2. Rows 5, 3, columns 1, 1, 3: row 1, (1,1) at 2 gets 10 (B1 covered, A1 keeps 30).
    // 3. Rows 2, 2, columns 1, 3: column 3, (2,3) at 6 gets 20 (B3 covered, A2 keeps 10).
    // 4. Column 2 alone, cheapest first: (1,2) at 7 gets 30, (2,2) at 8 the last 10.
    // F1 = 30*3 + 10*2 + 20*6 + 30*7 + 10*8 = 90 + 20 + 120 + 210 + 80 = 520. (Row 3's penalty
    // taken as the 3 of its only ordinary cell, row 1 would go first, (1,1) take 40, and A3's 30
    // be left to its prohibited routes: 30M+280.)
    {"VogelPenaltyOfTheOnlyOrdinaryRoute", FirstPlanMethod::Vogel, "3 3 40 30 30 40 40 20 2 7 9 3 8 6 3 M M",
     {{3, 1, 30}, {1, 1, 10}, {2, 3, 20}, {1, 2, 30}, {2, 2, 10}}, "F1=520"},
};

class ProhibitedRoutesWorked : public ::testing::TestWithParam<ProhibitedCase> {};

TEST_P(ProhibitedRoutesWorked, FirstTableAsWorkedByHand) {
    const ProhibitedCase& c = GetParam();
    std::string error;
    const auto problem = ParseProblemText("p.txt", c.file, error);
    ASSERT_TRUE(problem.has_value()) << error;
    RunOptions options;
    options.variants.start = c.method;
    Steps steps;
    Rows plan;
    MNumber f1;
    options.step = [&](const StepReport& report) {
        if (report.step != RunStep::TableShown || report.state.TableNo != 1) return;
        steps = StepsOf(FirstPlanAllocations(report.state, c.method));
        for (int i = 1; i <= report.state.Na; ++i) {
            plan.emplace_back();
            for (int j = 1; j <= report.state.Nb; ++j) plan.back().push_back(std::max(report.state.Plan[i][j], 0));
        }
        f1 = PlanValue(report.state);
    };
    const SolvedRun run = SolveProblem(*problem, options);
    ASSERT_FALSE(run.screens.empty());

    EXPECT_EQ(steps, c.steps);
    // Table 1 holds the allocations (and the grey zeros that complete a degenerate basis).
    Rows expected(plan.size(), std::vector<int32_t>(plan.empty() ? 0 : plan[0].size(), 0));
    for (const auto& [i, j, amount] : c.steps) expected[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)] = amount;
    EXPECT_EQ(plan, expected);
    EXPECT_EQ(f1.m, 0);
    // F1 as the first screen writes it, up to the blank after it.
    const std::string& text = run.screens[0].text;
    const size_t at = text.find("F1=");
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_EQ(text.substr(at, text.find_first_of(" \n", at) - at), c.f1) << text;
}

INSTANTIATE_TEST_SUITE_P(Cases, ProhibitedRoutesWorked, ::testing::ValuesIn(ProhibitedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Plans with fewer than Na + Nb - 1 cells, completed by ShowPlan with grey zeros.
struct DegenerateCase {
    const char* name;
    FirstPlanMethod method;
    std::vector<int32_t> a, b;
    Rows cost;
    Rows first;      // the method's plan
    Rows completed;  // after ShowPlan: the grey zeros added
};

void PrintTo(const DegenerateCase& c, std::ostream* os) { *os << c.name; }

const DegenerateCase DegenerateCases[] = {
    // The diagonal uses up a stock and a need at once twice. Completion: row 2 is the first
    // pending row and column 1 the first known column: (2,1); then row 3 and column 1: (3,1).
    {"NorthwestDiagonal", FirstPlanMethod::Northwest, {10, 20, 30}, {10, 20, 30},
     {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}},
     {{10, F, F}, {F, 20, F}, {F, F, 30}},
     {{10, F, F}, {0, 20, F}, {0, F, 30}}},
    // A1 = 0: (1,1) gets nothing, down; (2,1) 5, right; (2,2) 5, down; (3,2) 5. Row 1 has no
    // basic cell, so no column is known from it: the first known row 1 and the first pending
    // column 1 take the zero.
    {"NorthwestZeroStock", FirstPlanMethod::Northwest, {0, 10, 5}, {5, 10}, {{1, 1}, {2, 3}, {4, 1}},
     {{F, F}, {5, 5}, {F, 5}},
     {{0, F}, {5, 5}, {F, 5}}},
    // B2 = 0: (1,1) uses up A1 and B1, down and right to (2,2), which gets nothing, right;
    // (2,3) 4. Completion: (2,1) joins row 2; column 2 has no basic cell: (1,2).
    {"NorthwestZeroNeed", FirstPlanMethod::Northwest, {6, 4}, {6, 0, 4}, {{1, 9, 5}, {2, 9, 3}},
     {{6, F, F}, {F, F, 4}},
     {{6, 0, F}, {0, F, 4}}},
    // Least cost: (3,2) 5 (A3 used up), (2,1) 5 (B1 covered), (2,2) the last 5 uses up A2 and B2
    // together; A1 = 0 never plays. Completion as for the zero stock above: (1,1).
    {"LeastCostZeroStockAndBothAtOnce", FirstPlanMethod::LeastCost, {0, 10, 5}, {5, 10}, {{1, 1}, {2, 3}, {4, 1}},
     {{F, F}, {5, 5}, {F, 5}},
     {{0, F}, {5, 5}, {F, 5}}},
    // Least cost on the diagonal of cheap cells: (1,1) and (2,2) each use up both; then (3,3).
    {"LeastCostDiagonal", FirstPlanMethod::LeastCost, {10, 20, 30}, {10, 20, 30}, {{1, 5, 5}, {5, 1, 5}, {5, 5, 1}},
     {{10, F, F}, {F, 20, F}, {F, F, 30}},
     {{10, F, F}, {0, 20, F}, {0, F, 30}}},
    // Vogel with B2 = 0: penalties rows 4, 1, columns 1, 2: row 1, (1,1) uses up A1 and B1;
    // row 2 alone: (2,3). Completion as for the zero need above.
    {"VogelZeroNeedAndBothAtOnce", FirstPlanMethod::Vogel, {6, 4}, {6, 0, 4}, {{1, 9, 5}, {2, 9, 3}},
     {{6, F, F}, {F, F, 4}},
     {{6, 0, F}, {0, F, 4}}},
    // Vogel, both at once inside the table: penalties rows 4, 4, 4, columns 4, 4, 4: row 1,
    // (1,1) 10 uses up A1 and B1. Then rows 4, 4, columns 4, 4: row 2, (2,2) 20 uses up A2 and
    // B2; row 3 alone: (3,3). Completion: (2,1), then (3,1).
    {"VogelDiagonal", FirstPlanMethod::Vogel, {10, 20, 30}, {10, 20, 30}, {{1, 5, 5}, {5, 1, 5}, {5, 5, 1}},
     {{10, F, F}, {F, 20, F}, {F, F, 30}},
     {{10, F, F}, {0, 20, F}, {0, F, 30}}},
    // The program's own rule with stocks and needs that meet: row 1 uses up A1 and B1 at (1,1).
    {"RowsBothAtOnce", FirstPlanMethod::Rows, {10, 20}, {10, 20}, {{1, 5}, {3, 2}},
     {{10, F}, {F, 20}},
     {{10, F}, {0, 20}}},
};

class DegeneratePlans : public ::testing::TestWithParam<DegenerateCase> {};

TEST_P(DegeneratePlans, AreCompletedWithGreyZerosToATree) {
    const DegenerateCase& c = GetParam();
    SolverBench bench;
    bench.SetProblem(c.a, c.b, c.cost);

    BuildFirstPlan(bench.state, c.method);
    ASSERT_EQ(bench.PlanRows(), c.first);
    ASSERT_FALSE(IsSpanningTree(bench.state));  // incomplete before the completion

    ShowPlan(bench.state, bench.console);

    EXPECT_EQ(bench.PlanRows(), c.completed);
    EXPECT_TRUE(IsSpanningTree(bench.state));
    const ProblemState& s = bench.state;
    for (int i = 1; i <= s.Na; ++i)
        for (int j = 1; j <= s.Nb; ++j) {
            if (s.Plan[i][j] != FreeCell) {
                EXPECT_EQ(s.alfa[i] + s.betta[j], s.Cost[i][j]) << i << "," << j;
            }
            const bool added = c.first[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)] == F &&
                               c.completed[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)] == 0;
            if (added) {
                EXPECT_TRUE(ShowsAt(bench.console, 8 * j + 7, 3 * i + 4, "0", 7)) << i << "," << j;
            }
        }
    EXPECT_TRUE(BlankAt(bench.console, 40, 80, 1));  // no "k > n+m-1"
}

INSTANTIATE_TEST_SUITE_P(Cases, DegeneratePlans, ::testing::ValuesIn(DegenerateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The default method is the program's own rule, untouched: the same plan and the same
// working values as BuildInitialPlan leaves.
TEST(FirstPlanDefault, IsTheProgramsOwnRule) {
    EXPECT_EQ(RunOptions{}.variants.start, FirstPlanMethod::Rows);
    SolverBench own;
    SolverBench chosen;
    own.SetProblem({30, 25, 0}, {20, 15, 10, 10}, {{4, 2, 4, 0}, {3, 5, 1, 0}, {0, 0, 0, 0}});
    chosen.SetProblem({30, 25, 0}, {20, 15, 10, 10}, {{4, 2, 4, 0}, {3, 5, 1, 0}, {0, 0, 0, 0}});
    BuildInitialPlan(own.state);
    BuildFirstPlan(chosen.state, FirstPlanMethod::Rows);
    EXPECT_EQ(chosen.PlanRows(), own.PlanRows());
}

}  // namespace
}  // namespace transport
