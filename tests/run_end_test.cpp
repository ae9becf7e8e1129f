// How a run ends: the order returns Stopped when its hand stops it, the order touching nothing
// after; a run on the console that reaches its end returns its exit code from the end's last
// key, no exception leaving it; only a run interrupted from outside ends by RunInterrupted.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/scripted_keys.h"
#include "files/problem_file.h"
#include "model/program_exit.h"
#include "run/run_program.h"
#include "session/preset_keys.h"
#include "solver/method_order.h"
#include "tests/three_by_four.h"
#include "solver/preparation.h"

namespace transport {
namespace {


enum class Step { FirstPlan, Table, Estimated, CycleFound, Shifted, End };

const char* NameOf(Step step) {
    static const char* const names[] = {"FirstPlan", "Table", "Estimated", "CycleFound", "Shifted", "End"};
    return names[static_cast<int>(step)];
}

// Stops the order at one step of one table, keeps the plan it saw there and counts every call
// after the stop.
class StoppingHand final : public MethodHand {
public:
    StoppingHand(Step at, int table) : at_(at), table_(table) {}

    Go FirstPlan(ProblemState& s) override { return Answer(Step::FirstPlan, s); }
    Go Table(ProblemState& s, const BasisCompletion&, const TableObjective&) override { return Answer(Step::Table, s); }
    Go Estimated(ProblemState& s, const Estimates&) override { return Answer(Step::Estimated, s); }
    Go CycleFound(ProblemState& s, const Estimates&, const Cycle&) override { return Answer(Step::CycleFound, s); }
    Go Shifted(ProblemState& s, const Estimates&, const Cycle&) override { return Answer(Step::Shifted, s); }
    void End(ProblemState& s, MethodEnd, const Estimates&) override { Answer(Step::End, s); }

    bool stopped = false;
    int callsAfter = 0;
    ProblemState atStop;

private:
    Go Answer(Step step, const ProblemState& s) {
        if (stopped) ++callsAfter;
        if (stopped || step != at_ || s.TableNo != table_) return Go::On;
        stopped = true;
        atStop = s;
        return Go::Stop;
    }

    Step at_;
    int table_;
};

struct StopCase {
    Step at;
    int table;
};

class OrderStopped : public ::testing::TestWithParam<StopCase> {};

TEST_P(OrderStopped, ReturnsStoppedAtOnceAndTouchesNothingAfter) {
    const StopCase c = GetParam();
    ProblemState state = ThreeByFour();
    StoppingHand hand(c.at, c.table);
    MethodEnd end = MethodEnd::Optimal;
    EXPECT_NO_THROW(end = RunMethod(state, Variants{}, hand));
    ASSERT_TRUE(hand.stopped) << NameOf(c.at) << " of table " << c.table << " never came";
    EXPECT_EQ(end, MethodEnd::Stopped);
    EXPECT_EQ(hand.callsAfter, 0);  // End among them
    EXPECT_EQ(state.TableNo, hand.atStop.TableNo);
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j) EXPECT_EQ(state.Plan[i][j], hand.atStop.Plan[i][j]) << i << "," << j;
}

INSTANTIATE_TEST_SUITE_P(EveryStep, OrderStopped,
                         ::testing::Values(StopCase{Step::FirstPlan, 1}, StopCase{Step::Table, 1}, StopCase{Step::Table, 2},
                                           StopCase{Step::Estimated, 2}, StopCase{Step::CycleFound, 1},
                                           StopCase{Step::Shifted, 2}),
                         [](const auto& info) { return std::string(NameOf(info.param.at)) + std::to_string(info.param.table); });

// The same order with the hand given as its type (the screen run's way) stops the same.
TEST(OrderStopped, AHandGivenAsItsTypeStopsItToo) {
    ProblemState state = ThreeByFour();
    StoppingHand hand(Step::CycleFound, 2);
    MethodEnd end = MethodEnd::Optimal;
    EXPECT_NO_THROW((end = RunMethodWith<LeastEstimatePricing, PlanBasis, StoppingHand>(state, Variants{}, hand)));
    EXPECT_EQ(end, MethodEnd::Stopped);
    EXPECT_EQ(hand.callsAfter, 0);
}

// A preparation stopped at the balance makes no artificial row and column.
TEST(PreparationStopped, EndsAtTheStepItsHandStops) {
    struct StopAtBalance : PreparationHand {
        Go Balanced(ProblemState&, const Balance&) override { return Go::Stop; }
        Go Artificial(ProblemState&, const Balance&) override {
            ADD_FAILURE() << "the preparation went on";
            return Go::On;
        }
    } hand;
    std::string error;
    const auto problem = ParseProblemText("p.txt", "2 2\n10 10\n10 10\n1 2\n3 4\nlimits\n5 5\n5 2\n", error);
    ASSERT_TRUE(problem) << error;
    ProblemState state = StateOf(*problem);
    const Variants variants = VariantsOf(*problem, {});
    variants.PutInto(state);
    EXPECT_TRUE(Prepare(state, variants, hand).stopped);
    EXPECT_FALSE(state.Artificial);
    PreparationHand silent;
    ProblemState again = StateOf(*problem);
    variants.PutInto(again);
    EXPECT_FALSE(Prepare(again, variants, silent).stopped);
    EXPECT_TRUE(again.Artificial);  // what no route can take goes to the artificial row and column
}

// A run on the console, typed in (or a problem file's entry), then exactly the keys it waits
// for after the entry: the last one is the end's.
struct ConsoleEnd {
    const char* name;
    std::string typed;       // the keys of the entry, when no file
    const char* file;        // a problem file's text whose entry is typed for the user, or nullptr
    bool prohibited;         // --prohibited
    size_t keysAfterEntry;   // the pauses and the last key
    int code;
};

void PrintTo(const ConsoleEnd& c, std::ostream* os) { *os << c.name; }

class ConsoleRunEnd : public ::testing::TestWithParam<ConsoleEnd> {};

TEST_P(ConsoleRunEnd, ReturnsItsExitCodeFromTheLastKeyWithoutAnException) {
    const ConsoleEnd& c = GetParam();
    ScriptedKeys keys;
    keys.Type(c.typed).Type(std::string(c.keysAfterEntry, ' '));
    RunOptions options;
    options.variants.prohibited = c.prohibited;
    std::optional<TypedProblem> problem;
    std::optional<PresetKeys> preset;
    if (c.file != nullptr) {
        std::string error;
        problem = ParseProblemText("p.txt", c.file, error);
        ASSERT_TRUE(problem) << error;
        options.variants = VariantsOf(*problem, options.variants);
        preset.emplace(*problem, keys);
    }
    ProblemState state;
    Console console(preset ? static_cast<KeySource&>(*preset) : keys);
    int code = -1;
    try {
        code = RunProgram(state, console, options);
    } catch (const RunInterrupted& interrupted) {
        ADD_FAILURE() << "the run was interrupted, code " << interrupted.code;
    } catch (...) {
        ADD_FAILURE() << "an exception left the run";
    }
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(keys.Remaining(), 0u);  // every key read, the end's the last
    EXPECT_EQ(keys.Waits(), c.typed.size() + c.keysAfterEntry);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ConsoleRunEnd,
    ::testing::Values(
        // Four tables: two pauses a shift, the optimal table's pause and the last key.
        ConsoleEnd{"optimal", "3\r3\r13\r40\r38\r12\r32\r47\r7\r8\r3\r8\r8\r6\r9\r8\r4\r", nullptr, false, 8, ExitNormal},
        ConsoleEnd{"no_admissible_plan", "3\r3\r10\r10\r10\r15\r10\r5\rM\r2\r3\r4\rM\r1\rM\r5\rM\r", nullptr, true, 6,
                   ExitNoAdmissiblePlan},
        // Open, limits 1 on every route: the balance's key, then the refusal of the 6x7 table
        // with the artificial row and column, and its key.
        ConsoleEnd{"artificial_table_refused", "",
                   "5 5\n10 10 10 10 12\n10 10 10 10 10\n"
                   "1 2 3 4 5\n2 3 4 5 6\n3 4 5 6 7\n4 5 6 7 8\n5 6 7 8 9\n"
                   "limits\n1 1 1 1 1\n1 1 1 1 1\n1 1 1 1 1\n1 1 1 1 1\n1 1 1 1 1\n",
                   false, 2, ExitUsage}),
    [](const auto& info) { return std::string(info.param.name); });

// The keys running out mid-run, and Ctrl-C, are from outside: they interrupt the run where it
// stands, and RunToExit gives their codes.
TEST(ConsoleRunEnd, AnInterruptedRunEndsByRunInterrupted) {
    const std::string typed = "3\r3\r13\r40\r38\r12\r32\r47\r7\r8\r3\r8\r8\r6\r9\r8\r4\r";
    {
        ScriptedKeys keys;
        keys.Type(typed).Type("   ");  // the keys end at table 2
        ProblemState state;
        Console console(keys);
        EXPECT_THROW(RunProgram(state, console), RunInterrupted);
    }
    {
        ScriptedKeys keys;
        keys.Type(typed).Type("   ");
        ProblemState state;
        Console console(keys);
        EXPECT_EQ(RunToExit(state, console), ExitInputEnded);
    }
    {
        ScriptedKeys keys;
        keys.Type(typed).Type(" ").Add(KeyEvent::BreakKey());
        ProblemState state;
        Console console(keys);
        EXPECT_EQ(RunToExit(state, console), ExitBreak);
    }
}

}  // namespace
}  // namespace transport
