// The objective line of a table: "F", the table number, "=", the value, from column 65 of
// row TableNo + 2, in 64 bits; from table 24 on the column of lines scrolls.
#include <gtest/gtest.h>

#include <string>

#include "run/method_steps.h"
#include "solver/objective.h"
#include "table/output.h"
#include "tests/solver_bench.h"
#include "tests/step_screens.h"

namespace transport {
namespace {

using testing::BlankAt;
using testing::Rows;
using testing::ShowsAt;
using testing::SolverBench;

constexpr int32_t F = FreeCell;

struct ObjectiveCase {
    const char* name;
    Rows plan;
    Rows cost;
    uint8_t table;
    int64_t value;
    std::string line;
};

class Objective : public ::testing::TestWithParam<ObjectiveCase> {};

TEST_P(Objective, SumsThePositiveCellsAndWritesTheLine) {
    const ObjectiveCase& t = GetParam();
    SolverBench bench;
    bench.SetPlan(t.plan);
    bench.SetCost(t.cost);
    bench.state.TableNo = t.table;
    WriteAt(bench.console, 1, 1, "x", 14);  // the cursor stands elsewhere

    EXPECT_EQ(PlanCost(bench.state), t.value);
    EXPECT_EQ(ComputeObjective(bench.state, bench.console), t.value);

    EXPECT_TRUE(ShowsAt(bench.console, 65, t.table + 2, t.line, 10));
    EXPECT_TRUE(BlankAt(bench.console, 65 + static_cast<int>(t.line.size()), 80, t.table + 2));
    EXPECT_EQ(bench.console.TextAttribute() & 0x0F, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Objective,
    ::testing::Values(
        // The open 2 x 3 problem; the fictitious consumer's cell adds 0.
        ObjectiveCase{"OpenTwoByThree", {{5, 15, F, 10}, {15, F, 10, F}}, {{4, 2, 4, 0}, {3, 5, 1, 0}}, 1, 105, "F1=105"},
        // The zero cell adds nothing, and a free cell's -1 is never multiplied.
        ObjectiveCase{"Degenerate", {{10, F}, {0, 20}}, {{1, 5}, {3, 2}}, 1, 50, "F1=50"},
        ObjectiveCase{"TableTen", {{10, F}, {0, 20}}, {{1, 5}, {3, 2}}, 10, 50, "F10=50"},
        // Four-digit costs and six-digit quantities: far beyond 32 bits.
        ObjectiveCase{"SixtyFourBits",
                      {{999999, F, F, F, F, F},
                       {F, 999999, F, F, F, F},
                       {F, F, 999999, F, F, F},
                       {F, F, F, 999999, F, F},
                       {F, F, F, F, 999999, 0}},
                      {{9999, 1, 1, 1, 1, 0}, {1, 9999, 1, 1, 1, 0}, {1, 1, 9999, 1, 1, 0},
                       {1, 1, 1, 9999, 1, 0}, {1, 1, 1, 1, 9999, 0}},
                      1, 49994950005, "F1=49994950005"}),
    [](const auto& info) { return std::string(info.param.name); });

// The line of table k with F = 1000 + k.
void WriteLine(SolverBench& bench, int table) {
    bench.state.Plan[1][1] = 1000 + table;
    bench.state.TableNo = static_cast<uint8_t>(table);
    ComputeObjective(bench.state, bench.console);
}

std::string LineOf(int table) {
    std::string line = "F";
    line += std::to_string(table);
    line += '=';
    line += std::to_string(1000 + table);
    return line;
}

TEST(ObjectiveLines, FromTable24TheColumnOfLinesScrollsUp) {
    SolverBench bench;
    bench.SetPlan({{1, F}, {F, F}});
    bench.SetCost({{1, 1}, {1, 1}});
    for (int table = 1; table <= 23; ++table) WriteLine(bench, table);
    for (int table = 1; table <= 23; ++table) ASSERT_TRUE(ShowsAt(bench.console, 65, table + 2, LineOf(table), 10));
    // Table 23's line on the last row is made longer, so that a leftover would show.
    bench.state.Plan[1][1] = 1234567;
    ComputeObjective(bench.state, bench.console);
    // Things left of the column, and row 1, stay as they are.
    for (int row = 2; row <= 25; ++row) WriteAt(bench.console, 62, row, "|", 1);
    WriteAt(bench.console, 40, 1, "prompt", 6);
    const ScreenCells before = bench.console.Cells();

    WriteLine(bench, 24);

    const Console& c = bench.console;
    for (int table = 2; table <= 22; ++table) EXPECT_TRUE(ShowsAt(c, 65, table + 1, LineOf(table), 10)) << table;
    EXPECT_TRUE(ShowsAt(c, 65, 24, "F23=1234567", 10));
    EXPECT_TRUE(ShowsAt(c, 65, 25, LineOf(24), 10));
    EXPECT_TRUE(BlankAt(c, 65 + static_cast<int>(LineOf(24).size()), 80, 25));
    for (const auto& [column, row] : testing::ChangedCells(before, c)) {
        EXPECT_GE(column, 65);
        EXPECT_GE(row, 3);
    }

    WriteLine(bench, 25);

    EXPECT_TRUE(ShowsAt(c, 65, 3, LineOf(3), 10));
    EXPECT_TRUE(ShowsAt(c, 65, 23, "F23=1234567", 10));
    EXPECT_TRUE(ShowsAt(c, 65, 24, LineOf(24), 10));
    EXPECT_TRUE(ShowsAt(c, 65, 25, LineOf(25), 10));
    EXPECT_TRUE(ShowsAt(c, 40, 1, "prompt", 6));
}

TEST(ObjectiveLines, ALineFillingTheLastRowDoesNotScrollTheScreen) {
    SolverBench bench;
    bench.SetPlan({{999999, F}, {F, 999999}});
    bench.SetCost({{9999, 1}, {1, 9999}});
    bench.state.TableNo = 100;
    WriteAt(bench.console, 1, 2, "top", 1);
    WriteAt(bench.console, 1, 25, "bottom", 1);

    EXPECT_EQ(ComputeObjective(bench.state, bench.console), 19997980002);

    EXPECT_TRUE(ShowsAt(bench.console, 65, 25, "F100=19997980002", 10));  // columns 65..80
    EXPECT_TRUE(ShowsAt(bench.console, 1, 2, "top", 1));
    EXPECT_TRUE(ShowsAt(bench.console, 1, 25, "bottom", 1));
}

}  // namespace
}  // namespace transport
