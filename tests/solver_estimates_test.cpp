// The estimates of the free cells in brown, the entering cell and its light red "X".
#include <gtest/gtest.h>

#include "run/method_steps.h"
#include "solver/estimates.h"
#include "table/geometry.h"
#include "tests/solver_bench.h"
#include "tests/step_screens.h"

namespace transport {
namespace {

using testing::BlankAt;
using testing::ShowsAt;
using testing::SolverBench;

constexpr int32_t F = FreeCell;

void SetPotentials(SolverBench& bench, std::vector<int32_t> alfa, std::vector<int32_t> betta) {
    for (size_t i = 0; i < alfa.size(); ++i) bench.state.alfa[static_cast<int>(i + 1)] = alfa[i];
    for (size_t j = 0; j < betta.size(); ++j) bench.state.betta[static_cast<int>(j + 1)] = betta[j];
}

// The step as the run takes it, the entering cell and the least estimate read back.
int32_t Entering(SolverBench& bench, uint8_t& row, uint8_t& column, WholeValues* notes = nullptr) {
    const Estimates estimates = FindEnteringCell(bench.state, bench.console, notes);
    row = estimates.entering.row;
    column = estimates.entering.column;
    return estimates.least;
}

// The 3 x 3 example: estimates 5, 1, 1, -4 in scan order.
SolverBench ThreeByThree() {
    SolverBench bench;
    bench.SetPlan({{F, 10, 5}, {3, F, 7}, {4, F, F}});
    bench.SetCost({{5, 2, 3}, {1, 4, 4}, {6, 9, 5}});
    SetPotentials(bench, {0, 1, 6}, {0, 2, 3});
    return bench;
}

TEST(EstimatesOf, GivesEveryFreeCellsEstimateAndTheFirstLeastWithoutAConsole) {
    ProblemState state = ThreeByThree().state;

    const Estimates e = EstimatesOf(state);

    EXPECT_EQ(e.least, -4);
    EXPECT_EQ(e.entering, (TableCell{3, 3}));
    EXPECT_FALSE(e.Optimal());
    const struct {
        int i, j;
        int32_t d;
    } expected[] = {{1, 1, 5}, {2, 2, 1}, {3, 2, 1}, {3, 3, -4}};
    int free = 0;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) free += e.free[i][j];
    EXPECT_EQ(free, 4);
    for (const auto& x : expected) {
        EXPECT_TRUE(e.free[x.i][x.j]) << x.i << "," << x.j;
        EXPECT_EQ(e.value[x.i][x.j], x.d) << x.i << "," << x.j;
    }
    EXPECT_EQ(state.EnterRow, 0);  // the pure function leaves the state alone
}

TEST(FindEnteringCell, ThreeByThreeShowsEveryEstimateAndMarksTheLeast) {
    SolverBench bench = ThreeByThree();
    uint8_t row = 0, column = 0;

    EXPECT_EQ(Entering(bench, row, column), -4);

    EXPECT_EQ(row, 3);
    EXPECT_EQ(column, 3);
    const Console& c = bench.console;
    EXPECT_TRUE(ShowsAt(c, 10, 7, "(5)", 6));
    EXPECT_TRUE(ShowsAt(c, 18, 10, "(1)", 6));
    EXPECT_TRUE(ShowsAt(c, 18, 13, "(1)", 6));
    EXPECT_TRUE(ShowsAt(c, 26, 13, "(-4)", 6));
    EXPECT_TRUE(ShowsAt(c, 31, 13, "X", 12));
    // Basic cells get no estimate.
    for (auto [i, j] : {std::pair{1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}})
        EXPECT_TRUE(BlankAt(c, 8 * j + 2, 8 * j + 8, 3 * i + 4)) << i << "," << j;
}

struct EnteringCase {
    const char* name;
    testing::Rows plan, cost;
    std::vector<int32_t> alfa, betta;
    int32_t least;
    int row, column;
};

class EnteringCell : public ::testing::TestWithParam<EnteringCase> {};

TEST_P(EnteringCell, KeepsTheFirstLeastAndMarksItOnlyWhenNegative) {
    const EnteringCase& t = GetParam();
    SolverBench bench;
    bench.SetPlan(t.plan);
    bench.SetCost(t.cost);
    SetPotentials(bench, t.alfa, t.betta);
    uint8_t row = 0, column = 0;

    EXPECT_EQ(Entering(bench, row, column), t.least);

    EXPECT_EQ(row, t.row);
    EXPECT_EQ(column, t.column);
    int marks = 0;
    for (int i = 1; i <= bench.state.Na; ++i)
        for (int j = 1; j <= bench.state.Nb; ++j)
            marks += bench.console.At(8 * j + 7, 3 * i + 4).ch == 'X';
    EXPECT_EQ(marks, t.least < 0 ? 1 : 0);
    if (t.least < 0) {
        EXPECT_TRUE(ShowsAt(bench.console, 8 * t.column + 7, 3 * t.row + 4, "X", 12));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnteringCell,
    ::testing::Values(
        // (1, 2) and (2, 1) both -3: the first in row order stays.
        EnteringCase{"TieKeepsTheFirst", {{5, F, 2}, {F, 4, 3}}, {{4, 1, 2}, {2, 5, 3}}, {0, 1}, {4, 4, 2}, -3, 1, 2},
        // Estimates 0 and 2: optimal, no "X"; the first least cell is still named.
        EnteringCase{"ZeroLeastIsOptimal", {{5, F, 2}, {F, 4, 3}}, {{4, 4, 2}, {7, 5, 3}}, {0, 1}, {4, 4, 2}, 0, 1, 2},
        // A 2 x 2 table has one free cell; a zero basic cell is not free.
        EnteringCase{"OnlyFreeCell", {{5, 0}, {F, 4}}, {{1, 2}, {0, 3}}, {0, 1}, {1, 2}, -2, 2, 1},
        // No free cell at all: nothing to estimate, the result 0 means optimal.
        EnteringCase{"NoFreeCell", {{5, 0}, {1, 4}}, {{1, 2}, {3, 3}}, {0, 1}, {1, 2}, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FindEnteringCell, TheXCoversTheSixthCharacterOfAWideEstimate) {
    SolverBench bench;
    bench.SetPlan({{5, F}, {1, 4}});
    bench.SetCost({{200, 0}, {100, 223}});
    SetPotentials(bench, {0, -100}, {200, 323});
    uint8_t row = 0, column = 0;

    EXPECT_EQ(Entering(bench, row, column), -323);

    EXPECT_TRUE(ShowsAt(bench.console, 18, 7, "(-323", 6));
    EXPECT_TRUE(ShowsAt(bench.console, 23, 7, "X", 12));  // where ")" stood
}

// An estimate wider than its cell shows "(*)" in its place, the "X" in the sixth column as
// always, the bar intact; its whole value is listed.
TEST(FindEnteringCell, AnEstimateWiderThanItsCellShowsTheMarkAndIsListedWhole) {
    SolverBench bench;
    bench.SetPlan({{5, 5}, {F, 4}});
    bench.SetCost({{9999, 0}, {0, 9999}});
    SetPotentials(bench, {0, 9999}, {9999, 0});
    WholeValues notes;
    uint8_t row = 0, column = 0;

    EXPECT_EQ(Entering(bench, row, column, &notes), -19998);

    EXPECT_TRUE(ShowsAt(bench.console, 10, 10, "(*)", 6));
    EXPECT_TRUE(BlankAt(bench.console, 13, 14, 10));
    EXPECT_TRUE(ShowsAt(bench.console, 15, 10, "X", 12));
    EXPECT_TRUE(BlankAt(bench.console, 16, 17, 10));  // nothing on the bar's column
    ASSERT_EQ(notes.Entries().size(), 1u);
    EXPECT_EQ(notes.Entries()[0].text, "A2B1 d=-19998");
    EXPECT_EQ(notes.Entries()[0].colour, 6);
}

// The "X" over the last digit of a five-character estimate: the cell stays as it is and the
// estimate is listed whole; over the ")" of a four-character one, nothing is listed.
TEST(FindEnteringCell, AnEstimateWhoseDigitTheXCoversIsListedWhole) {
    SolverBench bench;
    bench.SetPlan({{5, F}, {1, 4}});
    bench.SetCost({{2200, 0}, {100, 2221}});
    SetPotentials(bench, {0, -100}, {2200, 2321});
    WholeValues notes;
    uint8_t row = 0, column = 0;

    EXPECT_EQ(Entering(bench, row, column, &notes), -2321);

    EXPECT_TRUE(ShowsAt(bench.console, 18, 7, "(-232", 6));
    EXPECT_TRUE(ShowsAt(bench.console, 23, 7, "X", 12));
    EXPECT_TRUE(ShowsAt(bench.console, 24, 7, ")", 6));
    ASSERT_EQ(notes.Entries().size(), 1u);
    EXPECT_EQ(notes.Entries()[0].text, "A1B2 d=-2321");

    SetPotentials(bench, {0, -100}, {200, 323});
    bench.SetCost({{200, 0}, {100, 223}});
    WholeValues none;
    EXPECT_EQ(Entering(bench, row, column, &none), -323);
    EXPECT_TRUE(none.Entries().empty());
}

}  // namespace
}  // namespace transport
