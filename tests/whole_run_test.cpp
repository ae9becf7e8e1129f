// Whole runs in-process, from the first key to the last: every screen the user sees at a key
// wait once the problem is typed in, and the screen left at the end, against golden screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/screen_text.h"
#include "console/scripted_keys.h"
#include "golden.h"
#include "run/method_steps.h"
#include "run/run_program.h"
#include "solver/objective.h"

namespace transport {
namespace {

struct RunCase {
    const char* name;
    std::string entry;  // the counts, stocks, needs and costs as typed
    int tables;         // tables shown up to the optimum
    int64_t cost;       // the least cost, found independently
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class WholeRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(WholeRun, EveryScreenMatchesItsGolden) {
    const RunCase& c = GetParam();
    ProblemState state;
    ScriptedKeys keys;
    keys.Type(c.entry);
    keys.Type(std::string(100, ' '));  // any key at every pause
    std::vector<std::string> screens;
    keys.OnWait([&](const Console& console, size_t wait) {
        if (wait >= c.entry.size()) screens.push_back(ScreenRecord(console));
    });
    Console console(keys);
    ASSERT_EQ(RunToExit(state, console), ExitNormal);
    screens.push_back(ScreenRecord(console));

    EXPECT_EQ(state.TableNo, c.tables);
    EXPECT_EQ(PlanCost(state), c.cost);
    // One key for an open problem, two per shift of the plan, one for the optimal table, one
    // last key.
    const bool open = state.SumA != state.SumB;
    EXPECT_EQ(keys.Waits(), c.entry.size() + (open ? 1 : 0) + 2 * (c.tables - 1) + 2);
    EXPECT_EQ(testing::CompareWithGolden(screens, std::string("run_") + c.name), "");
}

INSTANTIATE_TEST_SUITE_P(
    Runs, WholeRun,
    ::testing::Values(
        // Closed 3x3 that needs four tables.
        RunCase{"closed_3x3", "3\r3\r13\r40\r38\r12\r32\r47\r7\r8\r3\r8\r8\r6\r9\r8\r4\r", 4, 527},
        // Stock 55 over need 45: a fictitious consumer; the initial plan is optimal.
        RunCase{"fictitious_consumer", "2\r3\r30\r25\r20\r15\r10\r4\r2\r4\r3\r5\r1\r", 1, 105},
        // Five typed suppliers and a need above the stock: a sixth, fictitious supplier, the
        // table down to row 25.
        RunCase{"fictitious_supplier",
                "5\r3\r8\r11\r5\r28\r32\r38\r13\r44\r3\r7\r6\r2\r9\r7\r6\r4\r5\r6\r1\r7\r5\r3\r6\r", 3, 362},
        // A degenerate plan completed with a grey zero.
        RunCase{"degenerate", "2\r2\r10\r20\r10\r20\r1\r5\r3\r2\r", 1, 50}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace transport
