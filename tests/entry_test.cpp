// The whole entry of a problem, from the counts to the last cost, in-process.
#include <gtest/gtest.h>

#include "console/screen_text.h"
#include "console/scripted_keys.h"
#include "golden.h"
#include "run/run_program.h"

namespace transport {
namespace {

// Two suppliers with 30 and 25, three consumers with 20, 15 and 10, costs 4 2 4 / 3 5 1.
TEST(Entry, TheWorkedExampleLandsInItsCells) {
    ProblemState state;
    ScriptedKeys keys;
    keys.Type("2\r3\r" "30\r25\r" "20\r15\r10\r" "4\r2\r4\r3\r5\r1\r");
    Console console(keys);
    const int code = RunUntilExit([&] {
        StartRun(state, console);
        AskCounts(state, console);
        EnterProblem(state, console);
    });
    EXPECT_EQ(code, ExitNormal);
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(state.A[1], 30);
    EXPECT_EQ(state.A[2], 25);
    EXPECT_EQ(state.B[3], 10);
    EXPECT_EQ(state.Cost[2][3], 1);
    EXPECT_EQ(testing::CompareWithGolden({ScreenRecord(console)}, "entry_2x3"), "");
}

}  // namespace
}  // namespace transport
