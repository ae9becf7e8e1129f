// Whole runs of the program with typed keys, against LEMON's optimum: the flow of the tables
// gives the same plans as the solver's procedures called one by one.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "console/charset/cp866.h"
#include "run/run_program.h"
#include "tests/oracle/generated_problems.h"
#include "tests/oracle/solver_walk.h"

namespace transport::oracle {
namespace {

// The keys of a whole run: the counts, the stocks, the needs and the costs, the key of an
// open problem, and a key for every later wait.
ScriptedKeys KeysFor(const Problem& p) {
    ScriptedKeys keys;
    keys.Type(std::to_string(p.na) + "\r" + std::to_string(p.nb) + "\r");
    for (int32_t x : p.a) keys.Type(std::to_string(x) + "\r");
    for (int32_t x : p.b) keys.Type(std::to_string(x) + "\r");
    for (const auto& row : p.cost)
        for (int32_t x : row) keys.Type(std::to_string(x) + "\r");
    for (int k = 0; k < 2 * TableCap + 2; ++k) keys.Type(" ");
    return keys;
}

std::string Shown(const Console& console, int column, int row, size_t length) {
    std::string text;
    for (size_t k = 0; k < length; ++k) text.push_back(static_cast<char>(console.At(column + static_cast<int>(k), row).ch));
    return text;
}

TEST(RunProgramAgainstLemon, WholeRunsEndAtTheOptimumOfTheSameWalk) {
    const std::string prompt = Cp866("Нажмите любую клавишу");
    const std::string optimal = Cp866("Решение оптимально");
    ProblemGenerator generator(7007);
    int problems = 0;
    for (Kind kind : AllKinds) {
        for (int n = 0; n < 80; ++n, ++problems) {
            const Problem p = generator.Next(kind, n % 3 == 0);
            const Outcome walk = Solve(p);
            ASSERT_FALSE(walk.cycled) << p.Describe();

            ProblemState state;
            ScriptedKeys keys = KeysFor(p);
            Console console(keys);
            // At each key prompt: the first for a table (its basis and potentials complete),
            // the second after the shift of its plan.
            std::map<int, int> promptsOfTable;
            int64_t lastCost = -1;
            bool failed = false;
            keys.OnWait([&](const Console& c, size_t) {
                if (failed || Shown(c, 40, 1, prompt.size()) != prompt) return;
                const std::string where = p.Describe() + " table " + std::to_string(state.TableNo);
                const bool table = ++promptsOfTable[state.TableNo] == 1;
                if (table) {
                    CheckTable(state, where);
                    const int64_t cost = PlanCost(state);
                    if (lastCost >= 0) {
                        EXPECT_LE(cost, lastCost) << where;
                    }
                    lastCost = cost;
                    if (state.TableNo <= 23) {
                        const std::string line = "F" + std::to_string(state.TableNo) + "=" + std::to_string(cost);
                        EXPECT_EQ(Shown(c, 65, state.TableNo + 2, line.size()), line) << where;
                    }
                } else {
                    EXPECT_EQ(BasicCells(state), state.Na + state.Nb - 1) << where;
                }
                failed = ::testing::Test::HasFailure();
            });

            ASSERT_EQ(RunToExit(state, console), ExitNormal) << p.Describe();
            ASSERT_FALSE(failed);
            EXPECT_EQ(Shown(console, 40, 1, optimal.size()), optimal) << p.Describe();
            EXPECT_EQ(state.TableNo, walk.tables) << p.Describe();
            ASSERT_EQ(PlanCost(state), LemonOptimum(p)) << p.Describe();
        }
    }
    EXPECT_EQ(problems, 400);
}

}  // namespace
}  // namespace transport::oracle
