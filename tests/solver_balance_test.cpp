// Balancing: a closed problem is only reported; an open one waits for a key, gets its
// fictitious supplier or consumer and is drawn again with every value in place.
#include <gtest/gtest.h>

#include "console/charset/cp866.h"
#include "run/method_steps.h"
#include "solver/balance.h"
#include "table/cells.h"
#include "table/output.h"
#include "tests/solver_bench.h"

namespace transport {
namespace {

using testing::BlankAt;
using testing::Entries;
using testing::ShowsAt;
using testing::SolverBench;

TEST(BalanceProblem, ClosedProblemIsReportedWithoutKeyOrRedraw) {
    SolverBench bench;
    bench.SetProblem({10, 20}, {15, 15}, {{1, 2}, {3, 4}});
    WriteAt(bench.console, 1, 1, Cp866("Таблица N1"), 14);
    WriteAt(bench.console, 50, 20, "mark", 5);
    const ScreenCells before = bench.console.Cells();

    // The script is empty: a key read would end the run.
    BalanceProblem(bench.state, bench.console);

    EXPECT_EQ(bench.keys.Waits(), 0u);
    EXPECT_EQ(bench.state.Na, 2);
    EXPECT_EQ(bench.state.Nb, 2);
    EXPECT_TRUE(ShowsAt(bench.console, 20, 1, Cp866("Закрытая задача"), 7));
    for (const auto& [column, row] : testing::ChangedCells(before, bench.console)) {
        EXPECT_EQ(row, 1);
        EXPECT_TRUE(column >= 20 && column < 35) << column;
    }
}

// Stocks (30, 25) against needs (20, 15, 10).
TEST(BalanceProblem, SurplusStockAddsAConsumerAfterAKeyAndRedrawsEverything) {
    SolverBench bench;
    bench.SetProblem({30, 25}, {20, 15, 10}, {{4, 2, 4}, {3, 5, 1}});
    WriteAt(bench.console, 50, 20, "mark", 5);
    bool askedBeforeKey = false;
    bench.keys.OnWait([&](const Console& console, size_t) {
        askedBeforeKey = ShowsAt(console, 20, 1, Cp866("Открытая задача (Нажмите любую клавишу)"), 7) &&
                         console.At(50, 20).ch == 'm';
    });
    bench.keys.Add(KeyEvent::Char(' '));

    BalanceProblem(bench.state, bench.console);

    EXPECT_TRUE(askedBeforeKey);
    EXPECT_EQ(bench.keys.Waits(), 1u);
    const ProblemState& s = bench.state;
    EXPECT_EQ(s.Na, 2);
    EXPECT_EQ(s.Nb, 4);
    EXPECT_EQ(Entries(s.B, 4), (std::vector<int32_t>{20, 15, 10, 10}));
    EXPECT_EQ(s.Cost[1][4], 0);
    EXPECT_EQ(s.Cost[2][4], 0);
    EXPECT_EQ(s.SumA, 55);  // the typed sums stay as they were
    EXPECT_EQ(s.SumB, 45);
    EXPECT_EQ(PotentialColumn(s), 42);
    EXPECT_EQ(PotentialRow(s), 12);

    const Console& c = bench.console;
    EXPECT_TRUE(BlankAt(c, 50, 53, 20));  // the screen was cleared
    EXPECT_TRUE(ShowsAt(c, 1, 1, Cp866("Таблица N1"), 14));
    EXPECT_TRUE(ShowsAt(c, 20, 1, Cp866("Открытая задача"), 7));
    EXPECT_TRUE(BlankAt(c, 35, 80, 1));
    // Costs from column 8j+3 of row 3i+3, the fictitious zeros among them.
    const int costs[2][4] = {{4, 2, 4, 0}, {3, 5, 1, 0}};
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 4; ++j)
            EXPECT_TRUE(ShowsAt(c, 8 * j + 3, 3 * i + 3, std::to_string(costs[i - 1][j - 1]), 11));
    // Stocks end in column 7, needs in column 8j+7.
    EXPECT_TRUE(ShowsAt(c, 6, 7, "30", 14));
    EXPECT_TRUE(ShowsAt(c, 6, 10, "25", 14));
    EXPECT_TRUE(ShowsAt(c, 14, 4, "20", 14));
    EXPECT_TRUE(ShowsAt(c, 22, 4, "15", 14));
    EXPECT_TRUE(ShowsAt(c, 30, 4, "10", 14));
    EXPECT_TRUE(ShowsAt(c, 38, 4, "10", 14));
    // The frame of the larger table: the label of the new column and "alfa" moved right.
    EXPECT_TRUE(ShowsAt(c, 37, 3, "B4", 9));
    EXPECT_TRUE(ShowsAt(c, 42, 4, "alfa", 9));
}

struct SurplusNeedCase {
    const char* name;
    std::vector<int32_t> a, b;
    int na;
    int32_t fictitious;
    int bettaRow;
};

class SurplusNeed : public ::testing::TestWithParam<SurplusNeedCase> {};

TEST_P(SurplusNeed, AddsASupplierWithZeroCostsAsTheLastRow) {
    const SurplusNeedCase& t = GetParam();
    SolverBench bench;
    testing::Rows cost(t.a.size(), std::vector<int32_t>(t.b.size(), 7));
    bench.SetProblem(t.a, t.b, cost);
    bench.keys.Add(KeyEvent::Char('x'));

    BalanceProblem(bench.state, bench.console);

    const ProblemState& s = bench.state;
    ASSERT_EQ(s.Na, t.na);
    EXPECT_EQ(s.Nb, t.b.size());
    EXPECT_EQ(s.A[s.Na], t.fictitious);
    EXPECT_EQ(PotentialRow(s), t.bettaRow);
    for (int j = 1; j <= s.Nb; ++j) {
        EXPECT_EQ(s.Cost[s.Na][j], 0);
        EXPECT_TRUE(ShowsAt(bench.console, 8 * j + 3, 3 * s.Na + 3, "0", 11));
        EXPECT_TRUE(ShowsAt(bench.console, 8 * j + 3, 3 * (s.Na - 1) + 3, "7", 11));
    }
    const std::string stock = std::to_string(t.fictitious);
    // Right-aligned to column 7; a stock of seven digits ends in column 8, off the border.
    const int start = stock.size() < 7 ? 8 - static_cast<int>(stock.size()) : 2;
    EXPECT_TRUE(ShowsAt(bench.console, start, 3 * s.Na + 4, stock, 14));
    EXPECT_EQ(bench.console.At(1, 3 * s.Na + 4).ch, 179);
    EXPECT_TRUE(ShowsAt(bench.console, 20, 1, Cp866("Открытая задача"), 7));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SurplusNeed,
    ::testing::Values(SurplusNeedCase{"TwoSuppliers", {5, 5}, {7, 8}, 3, 5, 15},
                      // Five typed suppliers give the sixth row: betta on row 24.
                      SurplusNeedCase{"FiveSuppliers", {1, 1, 1, 1, 1}, {999999, 999999}, 6, 1999993, 24}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace transport
