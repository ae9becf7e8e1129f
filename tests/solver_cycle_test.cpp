// The cycle of the entering cell, traced depth-first into a ring, its marks, and the shift of
// the plan along it.
#include <gtest/gtest.h>

#include <algorithm>

#include "run/method_steps.h"
#include "solver/cycle.h"
#include "solver/objective.h"
#include "tests/solver_bench.h"
#include "tests/step_screens.h"

namespace transport {
namespace {

using testing::Rows;
using testing::ShowsAt;
using testing::SolverBench;

constexpr int32_t F = FreeCell;

// The ring of a cycle as links from each cell's number to the next one's, in ring order.
std::vector<std::pair<int, int>> Links(const ProblemState& s, const Cycle& cycle) {
    std::vector<std::pair<int, int>> links;
    for (int place = 1; place <= cycle.length; ++place) {
        const TableCell from = cycle.cell[place];
        const TableCell to = cycle.cell[place % cycle.length + 1];
        links.emplace_back(CellNumber(s, from.row, from.column), CellNumber(s, to.row, to.column));
    }
    std::sort(links.begin(), links.end());
    return links;
}

TEST(CellOfNumber, InvertsTheRowByRowNumbering) {
    ProblemState state;
    state.Nb = 3;
    const struct {
        int number, row, column;
    } cases[] = {{1, 1, 1}, {3, 1, 3}, {6, 2, 3}, {7, 3, 1}, {0, 0, 3}};
    for (const auto& c : cases) {
        const TableCell cell = CellOfNumber(state, c.number);
        EXPECT_EQ(cell.row, c.row) << c.number;
        EXPECT_EQ(cell.column, c.column) << c.number;
    }
}

// The 3 x 3 example with entering cell (3, 3).
SolverBench ThreeByThree() {
    SolverBench bench;
    bench.SetPlan({{F, 10, 5}, {3, F, 7}, {4, F, F}});
    bench.SetCost({{5, 2, 3}, {1, 4, 4}, {6, 9, 5}});
    bench.state.EnterRow = 3;
    bench.state.EnterCol = 3;
    return bench;
}

TEST(FindCycle, AbandonsTheDeadBranchAndLinksTheRing) {
    SolverBench bench = ThreeByThree();

    const Cycle cycle = FindCycle(bench.state);

    ASSERT_TRUE(cycle.found);
    // (3,3)=9 -> (2,3)=6 -> (2,1)=4 -> (3,1)=7 -> (3,3), from the entering cell along its
    // column first; the branch through (1,3) and (1,2) is left out.
    EXPECT_EQ(Links(bench.state, cycle), (std::vector<std::pair<int, int>>{{4, 7}, {6, 4}, {7, 9}, {9, 6}}));
    ASSERT_EQ(cycle.length, 4);
    EXPECT_EQ(cycle.cell[2], (TableCell{2, 3}));
}

TEST(ShiftAlongCycle, ThreeByThreeMovesThetaFourAndMarksTheRing) {
    SolverBench bench = ThreeByThree();
    EXPECT_EQ(PlanCost(bench.state), 90);

    const Cycle cycle = ShiftAlongCycle(bench.state, bench.console);
    ASSERT_TRUE(cycle.found);

    EXPECT_EQ(Links(bench.state, cycle), (std::vector<std::pair<int, int>>{{4, 7}, {6, 4}, {7, 9}, {9, 6}}));
    EXPECT_EQ(bench.PlanRows(), (Rows{{F, 10, 5}, {7, F, 3}, {F, F, 4}}));
    EXPECT_EQ(PlanCost(bench.state), 74);  // 90 - 4 * 4
    const Console& c = bench.console;
    EXPECT_TRUE(ShowsAt(c, 30, 12, "(+)", 12));
    EXPECT_TRUE(ShowsAt(c, 30, 9, "(-)", 12));
    EXPECT_TRUE(ShowsAt(c, 14, 9, "(+)", 12));
    EXPECT_TRUE(ShowsAt(c, 14, 12, "(-)", 12));
    int marks = 0;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) marks += c.At(8 * j + 7, 3 * i + 3).ch == '+' || c.At(8 * j + 7, 3 * i + 3).ch == '-';
    EXPECT_EQ(marks, 4);
}

struct ShiftCase {
    const char* name;
    Rows plan;
    int enterRow, enterCol;
    Rows shifted;
};

class Shift : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(Shift, MovesTheLeastMinusValueAndFreesTheFirstSuchCell) {
    const ShiftCase& t = GetParam();
    SolverBench bench;
    bench.SetPlan(t.plan);
    bench.state.EnterRow = t.enterRow;
    bench.state.EnterCol = t.enterCol;

    ASSERT_TRUE(ShiftAlongCycle(bench.state, bench.console).found);

    EXPECT_EQ(bench.PlanRows(), t.shifted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Shift,
    ::testing::Values(
        // Ring (1,2), (2,2), (2,1), (1,1): both minus cells hold 10 and (2,2), the first,
        // leaves; (1,1) drops to 0 and stays basic.
        ShiftCase{"TieFreesTheFirstInRingOrder", {{10, F}, {0, 10}}, 1, 2, {{0, 10}, {10, F}}},
        // The least minus value is a zero basic cell: theta = 0, the entering cell becomes a
        // basic 0, the zero cell leaves, nothing else moves.
        ShiftCase{"DegenerateStep", {{0, 7}, {F, 5}}, 2, 1, {{F, 7}, {0, 5}}},
        // A ring of six cells: (3,1)+ (1,1)- (1,2)+ (2,2)- (2,3)+ (3,3)-; the free (2,1) and
        // (1,3) are passed over on the way. The least minus value is (2,2)'s 2.
        ShiftCase{"SixCells", {{4, 6, F}, {F, 2, 8}, {F, F, 9}}, 3, 1, {{2, 8, F}, {F, F, 10}, {2, F, 7}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FindCycle, GivesTheRingItsSignsThetaAndTheLeavingCellWithoutTouchingThePlan) {
    SolverBench bench;
    // The ring of six cells: (3,1)+ (1,1)- (1,2)+ (2,2)- (2,3)+ (3,3)-.
    bench.SetPlan({{4, 6, F}, {F, 2, 8}, {F, F, 9}});
    bench.state.EnterRow = 3;
    bench.state.EnterCol = 1;

    const Cycle cycle = FindCycle(bench.state);

    ASSERT_TRUE(cycle.found);
    const std::vector<TableCell> ring = {{3, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}};
    ASSERT_EQ(cycle.length, 6);
    for (int place = 1; place <= cycle.length; ++place) EXPECT_EQ(cycle.cell[place], ring[place - 1]) << place;
    EXPECT_TRUE(Cycle::Plus(1) && !Cycle::Plus(2) && Cycle::Plus(5) && !Cycle::Plus(6));
    EXPECT_EQ(cycle.leaving, 4);
    EXPECT_EQ(cycle.theta, 2);
    EXPECT_EQ(bench.PlanRows(), (Rows{{4, 6, F}, {F, 2, 8}, {F, F, 9}}));

    ShiftPlan(bench.state, cycle);
    EXPECT_EQ(bench.PlanRows(), (Rows{{2, 8, F}, {F, F, 10}, {2, F, 7}}));
}

TEST(FindCycle, TheFirstLeastMinusCellInRingOrderLeaves) {
    SolverBench bench;
    bench.SetPlan({{10, F}, {0, 10}});
    bench.state.EnterRow = 1;
    bench.state.EnterCol = 2;
    bench.state.Plan[2][1] = 10;  // minus cells (2,2) and (1,1) both 10

    const Cycle cycle = FindCycle(bench.state);

    ASSERT_TRUE(cycle.found);
    EXPECT_EQ(cycle.cell[cycle.leaving], (TableCell{2, 2}));
    EXPECT_EQ(cycle.theta, 10);
}

TEST(ShiftAlongCycle, TieCaseRingRunsThroughTheColumnFirst) {
    SolverBench bench;
    bench.SetPlan({{10, F}, {0, 10}});
    bench.state.EnterRow = 1;
    bench.state.EnterCol = 2;

    const Cycle cycle = ShiftAlongCycle(bench.state, bench.console);
    ASSERT_TRUE(cycle.found);

    // (1,2)=2 -> (2,2)=4 -> (2,1)=3 -> (1,1)=1 -> (1,2).
    EXPECT_EQ(Links(bench.state, cycle), (std::vector<std::pair<int, int>>{{1, 2}, {2, 4}, {3, 1}, {4, 3}}));
    EXPECT_TRUE(ShowsAt(bench.console, 22, 6, "(+)", 12));
    EXPECT_TRUE(ShowsAt(bench.console, 22, 9, "(-)", 12));
    EXPECT_TRUE(ShowsAt(bench.console, 14, 9, "(+)", 12));
    EXPECT_TRUE(ShowsAt(bench.console, 14, 6, "(-)", 12));
}

TEST(ShiftAlongCycle, WithoutACycleLeavesPlanAndScreenAlone) {
    SolverBench bench;
    // An incomplete basis: nothing joins the entering cell (2, 2) to a ring.
    bench.SetPlan({{10, F}, {F, F}});
    bench.state.EnterRow = 2;
    bench.state.EnterCol = 2;
    const ScreenCells before = bench.console.Cells();

    const Cycle cycle = ShiftAlongCycle(bench.state, bench.console);
    EXPECT_FALSE(cycle.found);

    EXPECT_EQ(bench.PlanRows(), (Rows{{10, F}, {F, F}}));
    EXPECT_EQ(cycle.length, 0);
    EXPECT_TRUE(testing::ChangedCells(before, bench.console).empty());
}

}  // namespace
}  // namespace transport
