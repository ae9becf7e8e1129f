// The problem on the maximum and with prohibited routes, run as the program runs it (the whole
// run on the in-memory console, every first-plan method), against LEMON: on the maximum LEMON
// minimises Q - profit over the same routes (Q above every profit, so the largest profit is the
// least such cost, as the amount shipped is the same in every plan); a prohibited route is an arc
// LEMON does not get, and the problem has no admissible plan exactly when LEMON finds no feasible
// flow. Every table keeps its invariants: a spanning tree of Na + Nb - 1 basic cells, and
// potentials with alfa + betta = cost (with the multiples of M) on every basic cell.
#include <gtest/gtest.h>

#include <lemon/network_simplex.h>
#include <lemon/smart_graph.h>

#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "control/problem_writer.h"
#include "control/solve_run.h"
#include "control/typed_problem.h"
#include "model/program_exit.h"
#include "solver/objective.h"
#include "tests/oracle/generated_problems.h"

namespace transport::oracle {
namespace {

constexpr int64_t Q = 10000;  // above every profit

struct LemonAnswer {
    bool feasible = false;
    int64_t value = 0;  // the least cost, or the largest profit
};

LemonAnswer Lemon(const TypedProblem& p) {
    lemon::SmartDigraph graph;
    std::vector<lemon::SmartDigraph::Node> suppliers, consumers;
    lemon::SmartDigraph::NodeMap<int64_t> supply(graph);
    int64_t sumA = 0, sumB = 0;
    for (int i = 1; i <= p.Na; ++i) {
        suppliers.push_back(graph.addNode());
        supply[suppliers.back()] = p.A[i];
        sumA += p.A[i];
    }
    for (int j = 1; j <= p.Nb; ++j) {
        consumers.push_back(graph.addNode());
        supply[consumers.back()] = -p.B[j];
        sumB += p.B[j];
    }
    lemon::SmartDigraph::ArcMap<int64_t> cost(graph);
    for (int i = 1; i <= p.Na; ++i)
        for (int j = 1; j <= p.Nb; ++j)
            if (p.prohibited[i][j] == 0)
                cost[graph.addArc(suppliers[static_cast<size_t>(i - 1)], consumers[static_cast<size_t>(j - 1)])] =
                    p.maximum ? Q - p.Cost[i][j] : p.Cost[i][j];
    using Simplex = lemon::NetworkSimplex<lemon::SmartDigraph, int64_t, int64_t>;
    Simplex simplex(graph);
    simplex.costMap(cost).supplyMap(supply);
    simplex.supplyType(sumA >= sumB ? Simplex::LEQ : Simplex::GEQ);
    if (simplex.run() != Simplex::OPTIMAL) return {};
    const int64_t total = simplex.totalCost<int64_t>();
    return {true, p.maximum ? Q * std::min(sumA, sumB) - total : total};
}

// Every table of the run: a spanning tree of basic cells and its potentials, M parts included.
void CheckTable(const ProblemState& s, const std::string& where) {
    int basic = 0;
    std::vector<int> group(static_cast<size_t>(s.Na + s.Nb + 1));
    std::iota(group.begin(), group.end(), 0);
    auto root = [&](int x) {
        while (group[static_cast<size_t>(x)] != x) x = group[static_cast<size_t>(x)];
        return x;
    };
    for (int i = 1; i <= s.Na; ++i)
        for (int j = 1; j <= s.Nb; ++j) {
            if (s.Plan[i][j] == FreeCell) continue;
            ++basic;
            const int x = root(i), y = root(s.Na + j);
            ASSERT_NE(x, y) << where << " cycle through " << i << "," << j;
            group[static_cast<size_t>(x)] = y;
            ASSERT_EQ(AlfaValue(s, i) + BettaValue(s, j), CostValue(s, i, j)) << where << " potentials at " << i << "," << j;
        }
    ASSERT_EQ(basic, s.Na + s.Nb - 1) << where;
}

TypedProblem Typed(const Problem& g, bool maximum, std::mt19937& random) {
    TypedProblem p;
    p.Na = g.na;
    p.Nb = g.nb;
    p.maximum = maximum;
    for (int i = 1; i <= p.Na; ++i) p.A[i] = g.a[static_cast<size_t>(i - 1)];
    for (int j = 1; j <= p.Nb; ++j) p.B[j] = g.b[static_cast<size_t>(j - 1)];
    for (int i = 1; i <= p.Na; ++i)
        for (int j = 1; j <= p.Nb; ++j) p.Cost[i][j] = g.cost[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)];
    // Up to a third of the routes prohibited, every supplier and consumer keeping one.
    const int routes = static_cast<int>(random() % static_cast<unsigned>(p.Na * p.Nb / 3 + 1));
    for (int k = 0; k < routes; ++k) {
        const int i = 1 + static_cast<int>(random() % static_cast<unsigned>(p.Na));
        const int j = 1 + static_cast<int>(random() % static_cast<unsigned>(p.Nb));
        p.prohibited[i][j] = 1;
        p.Cost[i][j] = 0;
        bool rowKept = false, columnKept = false;
        for (int c = 1; c <= p.Nb; ++c) rowKept = rowKept || p.prohibited[i][c] == 0;
        for (int r = 1; r <= p.Na; ++r) columnKept = columnKept || p.prohibited[r][j] == 0;
        if (!rowKept || !columnKept) {
            p.prohibited[i][j] = 0;
            p.Cost[i][j] = g.cost[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)];
        }
    }
    return p;
}

void Check(const TypedProblem& p, FirstPlanMethod method, int& noPlan) {
    const std::string where = std::string(FirstPlanMethodName(method)) + "\n" + ProblemFileText(p);
    RunOptions options;
    options.start = method;
    options.step = [&where](const StepReport& report) {
        if (report.step == RunStep::TableShown) CheckTable(report.state, where + " table " + std::to_string(report.state.TableNo));
    };
    const SolvedRun run = SolveProblem(p, options, false);
    ASSERT_FALSE(::testing::Test::HasFatalFailure()) << where;
    const LemonAnswer lemon = Lemon(p);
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
            p.prohibited = Matrix6{};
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
