// The solver's own procedures, from balancing to the optimal plan, on thousands of generated
// problems, against LEMON's optimum; every table is checked on the way.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "tests/oracle/generated_problems.h"
#include "tests/oracle/solver_walk.h"

namespace transport::oracle {
namespace {

// Each test hands a kind, a seed and a count to RunKind, which draws the problems one at a time,
// takes LEMON's optimum, walks the solver over the same problem and compares the two costs. Totals
// gathers the tallies across the loop, and Report prints them once it has run to its end; a fatal
// failure returns from RunKind earlier, so no summary appears.
struct Totals {
    int problems = 0, open = 0, degenerate = 0, completed = 0, cycled = 0, mostTables = 0;
    // Description of the first problem to reach mostTables; a later tie doesn't replace it.
    std::string longest;
};

void Report(const char* name, const Totals& t) {
    std::cout << name << ": " << t.problems << " problems (" << t.open << " open), " << t.completed
              << " with a completed first basis, " << t.degenerate << " with a shift by 0, " << t.cycled
              << " returning to an earlier basis; most tables " << t.mostTables << " (" << t.longest << ")\n";
}

void RunKind(Kind kind, uint32_t seed, int count, const char* name) {
    ProblemGenerator generator(seed);
    Totals totals;
    for (int n = 0; n < count; ++n) {
        const Problem p = generator.Next(kind, n % 3 == 0);
        const int64_t optimum = LemonOptimum(p);
        ASSERT_GE(optimum, 0) << p.Describe();
        const Outcome out = Solve(p);
        // Assertions that fail inside Solve return only from their own helper or end the walk, so
        // the test's failure state is read here to stop before the results are counted.
        if (::testing::Test::HasFailure()) {
            FAIL() << "problem " << n << ": " << p.Describe();
        }
        ++totals.problems;
        totals.open += p.SumA() != p.SumB();
        // Adds 0 or 1 per problem: a walk with 3 completions still counts once.
        totals.completed += out.completions > 0;
        totals.degenerate += out.degenerateSteps > 0;
        totals.cycled += out.cycled;
        if (out.tables > totals.mostTables) {
            totals.mostTables = out.tables;
            totals.longest = p.Describe();
        }
        if (out.cycled) {
            ADD_FAILURE() << "returns to an earlier basis: " << p.Describe();
            continue;
        }
        // The cost is that of the last table walked, so it is compared only when no basis came
        // back.
        ASSERT_EQ(out.cost, optimum) << p.Describe();
    }
    Report(name, totals);
}

TEST(SolverAgainstLemon, TiedCosts) { RunKind(Kind::TiedCosts, 1001, 2500, "tied costs"); }
TEST(SolverAgainstLemon, SmallValues) { RunKind(Kind::SmallValues, 2002, 1500, "small values"); }
TEST(SolverAgainstLemon, RoundValues) { RunKind(Kind::RoundValues, 3003, 2500, "round values"); }
TEST(SolverAgainstLemon, LargestValues) { RunKind(Kind::Largest, 4004, 1500, "largest values"); }
TEST(SolverAgainstLemon, Extremes) { RunKind(Kind::Extremes, 5005, 1500, "extremes"); }

}  // namespace
}  // namespace transport::oracle
