// The plan of a table on screen, the potentials, and the completion of a degenerate basis
// with grey zero cells.
#include <gtest/gtest.h>

#include <random>
#include <vector>


#include "console/shown_counts.h"
#include "run/method_steps.h"
#include "solver/potentials.h"
#include "table/output.h"
#include "tests/solver_bench.h"
#include "tests/step_screens.h"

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


// The completion by its rule alone: from alfa[1] = 0, round after round along every known row
// and then every known column, each basic cell gives the other end its potential; while a row
// or column stays unknown, the zero cell (the first pending row with the first known column,
// else the first known row with the first pending column) joins, and all starts again.
struct ReferenceCompletion {
    std::vector<TableCell> added;
    int basicCells = 0;
};

ReferenceCompletion CompleteByTheRule(ProblemState& s) {
    ReferenceCompletion result;
    for (int i = 1; i <= s.Na; ++i)
        for (int j = 1; j <= s.Nb; ++j) result.basicCells += s.Plan[i][j] != FreeCell;
    for (;;) {
        std::vector<bool> row(s.Na + 1), column(s.Nb + 1);
        s.alfa[1] = 0;
        if (s.Prohibited) s.alfaM[1] = 0;
        row[1] = true;
        for (bool progress = true; progress;) {
            progress = false;
            for (int i = 1; i <= s.Na; ++i)
                for (int j = 1; j <= s.Nb; ++j)
                    if (row[i] && !column[j] && s.Plan[i][j] != FreeCell) {
                        s.betta[j] = s.Cost[i][j] - s.alfa[i];
                        if (s.Prohibited) s.bettaM[j] = s.CostM[i][j] - s.alfaM[i];
                        column[j] = progress = true;
                    }
            for (int j = 1; j <= s.Nb; ++j)
                for (int i = 1; i <= s.Na; ++i)
                    if (column[j] && !row[i] && s.Plan[i][j] != FreeCell) {
                        s.alfa[i] = s.Cost[i][j] - s.betta[j];
                        if (s.Prohibited) s.alfaM[i] = s.CostM[i][j] - s.bettaM[j];
                        row[i] = progress = true;
                    }
        }
        auto first = [](const std::vector<bool>& known, bool wanted) {
            for (size_t k = 1; k < known.size(); ++k)
                if (known[k] == wanted) return static_cast<int>(k);
            return 0;
        };
        int i = first(row, false);
        int j = first(column, true);
        if (i == 0 && first(column, false) == 0) return result;
        if (i == 0 || j == 0) {
            i = first(row, true);
            j = first(column, false);
        }
        s.Plan[i][j] = 0;
        ++result.basicCells;
        result.added.push_back(TableCell{static_cast<uint8_t>(i), static_cast<uint8_t>(j)});
    }
}

// Sparse, dense and overfull plans of every size, with and without the multiples of M: the
// same zero cells, potentials and counts as the rule gives.
TEST(CompleteBasis, AgreesWithTheRuleOnGeneratedPlans) {
    std::mt19937 random(20240611);
    auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int run = 0; run < 4000; ++run) {
        ProblemState state;
        state.Na = static_cast<uint8_t>(uniform(1, MaxDim));
        state.Nb = static_cast<uint8_t>(uniform(1, MaxDim));
        state.Prohibited = uniform(0, 2) == 0;
        const int density = uniform(5, 80);
        for (int i = 1; i <= state.Na; ++i)
            for (int j = 1; j <= state.Nb; ++j) {
                state.Plan[i][j] = uniform(1, 100) <= density ? uniform(0, 9) : FreeCell;
                state.Cost[i][j] = uniform(-50, 50);
                state.CostM[i][j] = state.Prohibited ? uniform(-1, 1) : 0;
            }
        ProblemState expected = state;
        const ReferenceCompletion reference = CompleteByTheRule(expected);
        const ProblemState before = state;

        const BasisCompletion completion = CompleteBasis(state);

        SCOPED_TRACE(::testing::Message() << "run " << run);
        ASSERT_EQ(completion.count, static_cast<int>(reference.added.size()));
        for (int k = 1; k <= completion.count; ++k) EXPECT_EQ(completion.cell[k], reference.added[k - 1]);
        EXPECT_EQ(completion.basicCells, reference.basicCells);
        for (int i = 1; i <= state.Na; ++i) {
            EXPECT_EQ(state.alfa[i], expected.alfa[i]) << "alfa " << i;
            if (state.Prohibited) {
                EXPECT_EQ(state.alfaM[i], expected.alfaM[i]) << "alfaM " << i;
            }
            for (int j = 1; j <= state.Nb; ++j) {
                EXPECT_EQ(state.Plan[i][j], expected.Plan[i][j]) << i << "," << j;
                EXPECT_EQ(completion.Planned(i, j), before.Plan[i][j] != FreeCell) << i << "," << j;
            }
        }
        for (int j = 1; j <= state.Nb; ++j) {
            EXPECT_EQ(state.betta[j], expected.betta[j]) << "betta " << j;
            if (state.Prohibited) {
                EXPECT_EQ(state.bettaM[j], expected.bettaM[j]) << "bettaM " << j;
            }
        }
    }
}

}  // namespace
}  // namespace transport
