// The plan of a table on screen, the potentials, and the completion of a degenerate basis
// with grey zero cells.
#include <gtest/gtest.h>


#include "table/output.h"
#include "control/method_steps.h"
#include "solver/potentials.h"
#include "tests/solver_bench.h"

namespace transport {
namespace {

using testing::BlankAt;
using testing::Entries;
using testing::Rows;
using testing::ShowsAt;
using testing::SolverBench;

constexpr int32_t F = FreeCell;

// Leftovers of an earlier table on every plan line: estimates and an "X".
void LitterPlanLines(SolverBench& bench) {
    for (int i = 1; i <= bench.state.Na; ++i)
        for (int j = 1; j <= bench.state.Nb; ++j) WriteAt(bench.console, 8 * j + 2, 3 * i + 4, "(-99)X9", 6);
}

TEST(ShowPlan, OpenTwoByThreeShowsTheQuantitiesAndComputesThePotentials) {
    SolverBench bench;
    bench.SetPlan({{5, 15, F, 10}, {15, F, 10, F}});
    bench.SetCost({{4, 2, 4, 0}, {3, 5, 1, 0}});
    LitterPlanLines(bench);

    ShowPlan(bench.state, bench.console);

    const Console& c = bench.console;
    EXPECT_TRUE(ShowsAt(c, 15, 7, "5", 14));
    EXPECT_TRUE(ShowsAt(c, 22, 7, "15", 14));
    EXPECT_TRUE(ShowsAt(c, 38, 7, "10", 14));
    EXPECT_TRUE(ShowsAt(c, 14, 10, "15", 14));
    EXPECT_TRUE(ShowsAt(c, 30, 10, "10", 14));
    // The rest of every plan line is blank: the leftovers are gone, the free cells stay empty.
    EXPECT_TRUE(BlankAt(c, 10, 14, 7));
    EXPECT_TRUE(BlankAt(c, 16, 16, 7));
    EXPECT_TRUE(BlankAt(c, 26, 32, 7));   // free cell (1, 3)
    EXPECT_TRUE(BlankAt(c, 18, 24, 10));  // free cell (2, 2)
    EXPECT_TRUE(BlankAt(c, 34, 40, 10));  // free cell (2, 4)
    EXPECT_EQ(Entries(bench.state.alfa, 2), (std::vector<int32_t>{0, -1}));
    EXPECT_EQ(Entries(bench.state.betta, 4), (std::vector<int32_t>{4, 2, 2, 0}));
    EXPECT_EQ(bench.PlanRows(), (Rows{{5, 15, F, 10}, {15, F, 10, F}}));  // complete: nothing added
    EXPECT_TRUE(BlankAt(c, 40, 80, 1));                                    // no warning
}

TEST(ShowPlan, DegeneratePlanGetsAGreyZeroInTheFirstPendingRowAndFirstKnownColumn) {
    SolverBench bench;
    bench.SetPlan({{10, F}, {F, 20}});
    bench.SetCost({{1, 5}, {3, 2}});

    ShowPlan(bench.state, bench.console);

    EXPECT_TRUE(ShowsAt(bench.console, 14, 7, "10", 14));
    EXPECT_TRUE(ShowsAt(bench.console, 22, 10, "20", 14));
    EXPECT_TRUE(ShowsAt(bench.console, 15, 10, "0", 7));
    EXPECT_EQ(bench.PlanRows(), (Rows{{10, F}, {0, 20}}));
    EXPECT_EQ(Entries(bench.state.alfa, 2), (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(Entries(bench.state.betta, 2), (std::vector<int32_t>{1, 0}));
    EXPECT_TRUE(BlankAt(bench.console, 40, 80, 1));

    // On the next table the zero cell is basic like any other and shown in yellow.
    ShowPlan(bench.state, bench.console);
    EXPECT_TRUE(ShowsAt(bench.console, 15, 10, "0", 14));
    EXPECT_EQ(bench.PlanRows(), (Rows{{10, F}, {0, 20}}));
}

TEST(CompleteBasis, AddsZeroCellsInTurnUntilTheBasisConnectsWithoutAConsole) {
    SolverBench bench;
    bench.SetPlan({{4, F, F}, {F, 5, F}, {F, F, 6}});
    bench.SetCost({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    const ScreenCells before = bench.console.Cells();

    const BasisCompletion completion = CompleteBasis(bench.state);

    // Row 2 joins through (2, 1); then row 2 and column 2 are known, row 3 is the first pending
    // row and column 1 still the first known column.
    ASSERT_EQ(completion.count, 2);
    EXPECT_EQ(completion.cell[1], (TableCell{2, 1}));
    EXPECT_EQ(completion.cell[2], (TableCell{3, 1}));
    EXPECT_EQ(completion.basicCells, 5);
    EXPECT_EQ(bench.PlanRows(), (Rows{{4, F, F}, {0, 5, F}, {0, F, 6}}));
    EXPECT_EQ(Entries(bench.state.alfa, 3), (std::vector<int32_t>{0, 3, 6}));
    EXPECT_EQ(Entries(bench.state.betta, 3), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(bench.console.Cells() == before);

    // A complete basis needs nothing more.
    const BasisCompletion again = CompleteBasis(bench.state);
    EXPECT_EQ(again.count, 0);
    EXPECT_EQ(Entries(bench.state.alfa, 3), (std::vector<int32_t>{0, 3, 6}));
}

// A row or column that ships nothing (a stock or a need of 0) still completes to a tree of
// Na + Nb - 1 basic cells, made only of cells that were free.
struct ZeroCase {
    const char* name;
    Rows plan;
    Rows cost;
    Rows completed;
};

class ZeroQuantity : public ::testing::TestWithParam<ZeroCase> {};

TEST_P(ZeroQuantity, CompletesToATreeOfFreeCells) {
    const ZeroCase& t = GetParam();
    SolverBench bench;
    bench.SetPlan(t.plan);
    bench.SetCost(t.cost);

    ShowPlan(bench.state, bench.console);

    const ProblemState& s = bench.state;
    EXPECT_EQ(bench.PlanRows(), t.completed);
    EXPECT_TRUE(testing::IsSpanningTree(s));
    EXPECT_EQ(s.alfa[1], 0);
    for (int i = 1; i <= s.Na; ++i)
        for (int j = 1; j <= s.Nb; ++j) {
            if (s.Plan[i][j] != FreeCell) {
                EXPECT_EQ(s.alfa[i] + s.betta[j], s.Cost[i][j]) << i << "," << j;
            }
            if (t.plan[i - 1][j - 1] == FreeCell && s.Plan[i][j] == 0) {
                EXPECT_TRUE(ShowsAt(bench.console, 8 * j + 7, 3 * i + 4, "0", 7)) << i << "," << j;
            }
        }
    EXPECT_TRUE(BlankAt(bench.console, 40, 80, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZeroQuantity,
    ::testing::Values(
        // A[1] = 0: row 1 has no basic cell, so no column is known; (1, 1) joins row 1.
        ZeroCase{"ZeroFirstStock", {{F, F, F}, {3, 3, 4}}, {{5, 6, 7}, {1, 2, 3}}, {{0, F, F}, {3, 3, 4}}},
        // B[1] = 0: every row is known, column 1 pending; (1, 1) joins column 1.
        ZeroCase{"ZeroNeed", {{F, 4, 1}, {F, F, 5}}, {{1, 1, 2}, {1, 2, 1}}, {{0, 4, 1}, {F, F, 5}}},
        // A[1] = 0 and B[2] = 0 together: (1, 1) joins row 1, then (3, 1) the first pending
        // row to the first known column, then (1, 2) the pending column.
        ZeroCase{"ZeroStockAndNeed", {{F, F, F}, {5, F, F}, {F, F, 7}}, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}},
                 {{0, 0, F}, {5, F, F}, {0, F, 7}}},
        // A need of 0 in the last column behind a complete rest.
        ZeroCase{"ZeroLastNeed", {{2, F, F}, {1, 3, F}}, {{4, 1, 2}, {3, 3, 8}}, {{2, F, 0}, {1, 3, F}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShowPlan, WarnsWhenTheBasisHasMoreThanNaPlusNbMinusOneCells) {
    SolverBench bench;
    bench.SetPlan({{1, 2}, {3, 0}});
    bench.SetCost({{1, 1}, {1, 1}});

    ShowPlan(bench.state, bench.console);

    EXPECT_TRUE(ShowsAt(bench.console, 40, 1, "k > n+m-1", 12));
    EXPECT_TRUE(ShowsAt(bench.console, 23, 10, "0", 14));
}

}  // namespace
}  // namespace transport
