// The iteration of the tables on prepared plans: what the program mends on the screen after
// a table, and how it ends when no cycle closes.
#include <gtest/gtest.h>

#include <string>

#include "console/charset/cp866.h"
#include "console/screen_text.h"
#include "console/scripted_keys.h"
#include "run/run_program.h"
#include "run/screen_hand.h"
#include "table/output.h"
#include "table/table_layout.h"

namespace transport {
namespace {

struct PreparedRun {
    ProblemState state;
    ScriptedKeys keys;
    Console console{keys};
    std::vector<ScreenCells> screens;  // at every key wait

    // A closed 2x2 problem with the given basic cells (-1 for a free cell), drawn as the
    // entry would leave it.
    PreparedRun(const int32_t cost[2][2], const int32_t plan[2][2], const int32_t a[2], const int32_t b[2]) {
        state.Na = state.Nb = 2;
        state.TableNo = 1;
        for (int i = 1; i <= 2; ++i) {
            state.A[i] = a[i - 1];
            state.B[i] = b[i - 1];
            for (int j = 1; j <= 2; ++j) {
                state.Cost[i][j] = cost[i - 1][j - 1];
                state.Plan[i][j] = plan[i - 1][j - 1];
            }
        }
        DrawTable(state, console);
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j) WriteNumberAt(console, 8 * j + 3, 3 * i + 3, 1, state.Cost[i][j], 11);
        keys.Type(std::string(20, ' '));
        keys.OnWait([this](const Console& c, size_t) { screens.push_back(c.Cells()); });
    }

    int Run() {
        return RunUntilExit([&] {
            ScreenHand screen(console, Variants{});
            return ExitCodeOf(RunTablesWith<LeastEstimatePricing, PlanBasis>(state, Variants{}, screen));
        });
    }
};

const Cell& At(const ScreenCells& cells, int column, int row) {
    return cells[static_cast<size_t>(Console::Index(column, row))];
}

std::string TextAt(const ScreenCells& cells, int column, int row, size_t length) {
    std::string text;
    for (size_t k = 0; k < length; ++k) text.push_back(static_cast<char>(At(cells, column + static_cast<int>(k), row).ch));
    return text;
}

// Costs 9999 and 0 give the free cell (2, 1) the estimate -19998, whose text "(-19998)" is
// wider than its cell: it shows "(*)" and stands whole under the table; the four-digit costs
// of (1, 1) and (2, 2) lose their last digit to the signs while the cycle is shown, and stand
// whole there too. The next table has the costs back and the list gone.
TEST(Iteration, WideEstimatesAndCostsUnderSignsStandWholeUnderTheTable) {
    const int32_t cost[2][2] = {{9999, 0}, {0, 9999}};
    const int32_t plan[2][2] = {{5, 5}, {FreeCell, 5}};
    const int32_t a[2] = {10, 5}, b[2] = {5, 10};
    PreparedRun run(cost, plan, a, b);
    ASSERT_EQ(run.Run(), ExitNormal);
    ASSERT_EQ(run.screens.size(), 4u);  // table 1, its cycle, table 2, the optimal end

    const ScreenCells& cycle = run.screens[1];
    EXPECT_EQ(TextAt(cycle, 10, 10, 7), "(*)  X ");
    for (int column = 10; column <= 12; ++column) EXPECT_EQ(At(cycle, column, 10).attr & 0x0F, 6) << column;
    EXPECT_EQ(At(cycle, 15, 10), (Cell{'X', 12}));
    EXPECT_EQ(At(cycle, 17, 10), (Cell{179, 1}));  // the bar stays
    EXPECT_EQ(At(cycle, 14, 6), (Cell{'(', 12}));  // the sign covers the cost's last digit
    // Row 14, under the bottom rule: the estimate in its colour, then the two costs in theirs.
    EXPECT_EQ(TextAt(cycle, 1, 14, 41), "A2B1 d=-19998  A1B1 c=9999  A2B2 c=9999  ");
    for (int column = 1; column <= 13; ++column) EXPECT_EQ(At(cycle, column, 14).attr & 0x0F, 6) << column;
    for (int column = 16; column <= 26; ++column) EXPECT_EQ(At(cycle, column, 14).attr & 0x0F, 11) << column;
    EXPECT_EQ(TextAt(cycle, 1, 15, 80), std::string(80, ' '));

    const ScreenCells& next = run.screens[2];
    for (int column = 11; column <= 14; ++column) EXPECT_EQ(At(next, column, 6), (Cell{'9', 11})) << column;
    EXPECT_EQ(At(next, 15, 6).ch, ' ');
    for (int column = 19; column <= 22; ++column) EXPECT_EQ(At(next, column, 9).ch, '9') << column;
    EXPECT_EQ(TextAt(next, 1, 14, 80), std::string(80, ' '));
    EXPECT_EQ(run.state.Plan[1][1], FreeCell);  // (1, 1) and (2, 2) tie; the first in ring order left
    EXPECT_EQ(run.state.Plan[2][1], 5);
}

// A plan whose basic cells do not join the entering cell's row and column cannot come from a
// complete basis; if one ever reached the cycle search, the run ends with a message instead of
// walking a ring that is not there. The basis is taken as it stands, its stale potentials with
// it, so that the order reaches the cycle search with such a plan.
struct BasisAsItStands : PlanBasis {
    static void Complete(ProblemState&, BasisCompletion& none) {
        none.count = 0;
        none.basicCells = 2;
        none.planned.Reserve(2, 2);
        none.planned.WordAt(1, 0) = 1u << 1;
        none.planned.WordAt(2, 0) = 1u << 2;
    }
};

TEST(Iteration, NoCycleEndsTheRunWithAMessageAndCode3) {
    ProblemState state;
    ScriptedKeys keys;
    keys.Type("   ");
    Console console(keys);
    state.Na = state.Nb = 2;
    state.TableNo = 1;
    state.Cost[1][1] = 1;
    state.Cost[1][2] = 0;
    state.Cost[2][1] = 9;
    state.Cost[2][2] = 1;
    state.Plan[1][1] = 10;
    state.Plan[1][2] = FreeCell;
    state.Plan[2][1] = FreeCell;
    state.Plan[2][2] = 10;
    state.betta[1] = 1;
    state.betta[2] = 5;  // stale potentials: (1, 2) looks like it would improve the plan
    DrawTable(state, console);
    const int code = RunUntilExit([&] {
        ScreenHand screen(console, Variants{});
        return ExitCodeOf(RunTablesWith<LeastEstimatePricing, BasisAsItStands>(state, Variants{}, screen));
    });
    EXPECT_EQ(code, ExitNoCycle);
    EXPECT_EQ(state.Plan[1][1], 10);  // nothing was shifted
    EXPECT_EQ(state.Plan[2][2], 10);
    const std::string text = ScreenText(console);
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "Таблица N1" + std::string(29, ' ') + "Цикл не найден" + std::string(6, ' ') + "(any key)");
    EXPECT_EQ(keys.Waits(), 2u);  // the table's pause, then the end's key
}

}  // namespace
}  // namespace transport
