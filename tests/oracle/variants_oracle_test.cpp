// The problem on the maximum and with prohibited routes, run as the program runs it (the whole
// run on the in-memory console, every first-plan method), against LEMON: on the maximum LEMON
// minimises Q - profit over the same routes (Q above every profit, so the largest profit is the
// least such cost, as the amount shipped is the same in every plan); a prohibited route is an arc
// LEMON does not get, and the problem has no admissible plan exactly when LEMON finds no feasible
// flow. Every table keeps its invariants: a spanning tree of Na + Nb - 1 basic cells, and
// potentials with alfa + betta = cost (with the multiples of M) on every basic cell.
#include <gtest/gtest.h>


#include <cstdio>
#include <string>
#include <vector>

#include "files/problem_writer.h"
#include "model/program_exit.h"
#include "model/typed_problem.h"
#include "reports/solve_run.h"
#include "solver/objective.h"
#include "tests/oracle/generated_problems.h"
#include "tests/oracle/variant_problems.h"
#include "tests/solver_bench.h"

namespace transport::oracle {
namespace {

// Every table of the run: a spanning tree of basic cells and its potentials, M parts included.
void CheckTable(const ProblemState& s, const std::string& where) {
    ASSERT_TRUE(testing::IsSpanningTree(s)) << where;
    for (int i = 1; i <= s.Na; ++i)
        for (int j = 1; j <= s.Nb; ++j)
            if (s.Plan[i][j] != FreeCell) {
                ASSERT_EQ(AlfaValue(s, i) + BettaValue(s, j), CostValue(s, i, j))
                    << where << " potentials at " << i << "," << j;
            }
}

// Up to a third of the routes prohibited, every supplier and consumer keeping one.
TypedProblem Typed(const Problem& g, bool maximum, std::mt19937& random) {
    TypedProblem p = TypedOf(g, maximum);
    ProhibitRoutes(p, static_cast<int>(random() % static_cast<unsigned>(p.Na * p.Nb / 3 + 1)), random);
    return p;
}

void Check(const TypedProblem& p, FirstPlanMethod method, int& noPlan) {
    const std::string where = std::string(FirstPlanMethodName(method)) + "\n" + ProblemFileText(p);
    RunOptions options;
    options.variants.start = method;
    options.step = [&where](const StepReport& report) {
        if (report.step == RunStep::TableShown) CheckTable(report.state, where + " table " + std::to_string(report.state.TableNo));
    };
    const SolvedRun run = SolveProblem(p, options, false);
    ASSERT_FALSE(::testing::Test::HasFatalFailure()) << where;
    const LemonAnswer lemon = LemonOfVariant(p);
    if (!lemon.feasible) {
        noPlan += method == FirstPlanMethod::Rows;
        ASSERT_EQ(run.code, ExitNoAdmissiblePlan) << where;
        ASSERT_TRUE(UsesProhibitedRoute(run.state)) << where;
        return;
    }
    ASSERT_EQ(run.code, ExitNormal) << where;
    const MNumber f = PlanValue(run.state);
    ASSERT_EQ(f.m, 0) << where;
    ASSERT_EQ(f.n, lemon.value) << where;
}

void RunKind(Kind kind, uint32_t seed, int count, bool maximum, bool prohibited) {
    ProblemGenerator generator(seed);
    std::mt19937 random(seed);
    int noPlan = 0;
    for (int n = 0; n < count; ++n) {
        const Problem g = generator.Next(kind, n % 2 == 0);
        TypedProblem p = Typed(g, maximum, random);
        if (!prohibited) {
            p.prohibited = Matrix<uint8_t>{};
            for (int i = 1; i <= p.Na; ++i)
                for (int j = 1; j <= p.Nb; ++j) p.Cost[i][j] = g.cost[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)];
        }
        for (FirstPlanMethod method : AllFirstPlanMethods) {
            Check(p, method, noPlan);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    // Some problems have no admissible plan, so both ends of the rule are met.
    if (prohibited) {
        EXPECT_GT(noPlan, 0);
    }
    std::printf("%d of %d problems without an admissible plan\n", noPlan, count);
}

TEST(VariantsAgainstLemon, MaximumSmallValues) { RunKind(Kind::SmallValues, 2001, 600, true, false); }
TEST(VariantsAgainstLemon, MaximumTiedCosts) { RunKind(Kind::TiedCosts, 2002, 600, true, false); }
TEST(VariantsAgainstLemon, MaximumLargestValues) { RunKind(Kind::Largest, 2003, 400, true, false); }
TEST(VariantsAgainstLemon, ProhibitedSmallValues) { RunKind(Kind::SmallValues, 2004, 600, false, true); }
TEST(VariantsAgainstLemon, ProhibitedRoundValues) { RunKind(Kind::RoundValues, 2005, 600, false, true); }
TEST(VariantsAgainstLemon, ProhibitedExtremes) { RunKind(Kind::Extremes, 2006, 400, false, true); }
TEST(VariantsAgainstLemon, MaximumWithProhibitedRoutes) { RunKind(Kind::SmallValues, 2007, 600, true, true); }
TEST(VariantsAgainstLemon, MaximumWithProhibitedTiedCosts) { RunKind(Kind::TiedCosts, 2008, 600, true, true); }

}  // namespace
}  // namespace transport::oracle
