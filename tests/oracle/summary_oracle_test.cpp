// The summary of transport --solve against LEMON's network simplex: on generated exercises
// (unique optimum) the plan is LEMON's plan route for route and F its least cost, and no
// other plan costs as little; on the oracle's random problems F is the least cost and the plan
// a feasible one of that cost.
#include <gtest/gtest.h>

#include <lemon/network_simplex.h>
#include <lemon/smart_graph.h>

#include <map>
#include <string>
#include <utility>

#include "files/problem_file.h"
#include "files/problem_writer.h"
#include "generator/exercise_generator.h"
#include "reports/solve_report.h"
#include "tests/oracle/generated_problems.h"

namespace transport::oracle {
namespace {

using Flows = std::map<std::pair<int, int>, int64_t>;  // (i, j) -> amount, routes that ship something
using Simplex = lemon::NetworkSimplex<lemon::SmartDigraph, int64_t, int64_t>;

// feasible stays false, with cost 0 and no flows, when the simplex finds no optimum, so cost and
// flows mean something only after feasible has been tested.
struct LemonPlan {
    bool feasible = false;
    int64_t cost = 0;
    Flows flows;
};

// The least cost plan of the problem as typed; forced (when set) must carry at least one unit.
LemonPlan Lemon(const TypedProblem& p, std::pair<int, int> forced = {0, 0}) {
    lemon::SmartDigraph graph;
    // These vectors count from 0 while the problem's arrays and the route keys count from 1, hence
    // the i - 1 and j - 1 where the arcs are added.
    std::vector<lemon::SmartDigraph::Node> suppliers, consumers;
    lemon::SmartDigraph::NodeMap<int64_t> supply(graph);
    int64_t a = 0, b = 0;
    for (int i = 1; i <= p.Na; ++i) {
        suppliers.push_back(graph.addNode());
        supply[suppliers.back()] = p.A[i];
        a += p.A[i];
    }
    for (int j = 1; j <= p.Nb; ++j) {
        consumers.push_back(graph.addNode());
        // LEMON reads a negative supply as a demand.
        supply[consumers.back()] = -p.B[j];
        b += p.B[j];
    }
    lemon::SmartDigraph::ArcMap<int64_t> cost(graph), lower(graph);
    // Remembers the arc of each cell, so that the flows can be read back by (i, j) after the run.
    std::map<std::pair<int, int>, lemon::SmartDigraph::Arc> arcs;
    for (int i = 1; i <= p.Na; ++i)
        for (int j = 1; j <= p.Nb; ++j) {
            const auto arc = graph.addArc(suppliers[static_cast<size_t>(i - 1)], consumers[static_cast<size_t>(j - 1)]);
            cost[arc] = p.Cost[i][j];
            // The default forced pair (0, 0) matches no cell, as i and j start at 1; all lower
            // bounds are then 0 and the result is the plain optimum.
            lower[arc] = std::make_pair(i, j) == forced ? 1 : 0;
            arcs[{i, j}] = arc;
        }
    // The simplex takes the graph over when it is constructed, so this has to follow the last
    // addArc.
    Simplex simplex(graph);
    simplex.costMap(cost).supplyMap(supply).lowerMap(lower);
    // LEQ lets a supplier ship less than its stock, GEQ lets a consumer receive less than its
    // need. With stocks of 30 and needs of 20 the supplies sum to 10, which GEQ could not satisfy,
    // since net outflows over the whole graph sum to 0. When a equals b, both types force equality
    // at every node.
    simplex.supplyType(a >= b ? Simplex::LEQ : Simplex::GEQ);
    LemonPlan plan;
    if (simplex.run() != Simplex::OPTIMAL) return plan;
    plan.feasible = true;
    plan.cost = simplex.totalCost<int64_t>();
    // Empty arcs are left out, so a missing key means that nothing is shipped; ExpectOnlyOptimum
    // relies on this.
    for (const auto& [cell, arc] : arcs)
        if (simplex.flow(arc) > 0) plan.flows[cell] = simplex.flow(arc);
    return plan;
}

// The summary's plan in the form of LemonPlan::flows. Fictitious routes are dropped because
// LEMON's graph has no node for them. A real route of amount 0 would be kept here but not in
// Lemon, and the two maps would then differ.
Flows RealRoutes(const Summary& summary) {
    Flows flows;
    for (const Route& route : summary.routes)
        if (!route.fictitious) flows[{route.supplier, route.consumer}] = route.amount;
    return flows;
}

std::string Name(const TypedProblem& p) { return ProblemFileText(p); }

// LEMON's optimum is the only one: a unit on any route its plan leaves empty costs more.
void ExpectOnlyOptimum(const TypedProblem& p, const LemonPlan& lemon) {
    for (int i = 1; i <= p.Na; ++i)
        for (int j = 1; j <= p.Nb; ++j) {
            // A route already in use carries at least one whole unit, so forcing one onto it would
            // give the same cost again.
            if (lemon.flows.count({i, j}) != 0) continue;
            const LemonPlan forced = Lemon(p, {i, j});
            // An infeasible result means that no plan can use this route at all, so there is no
            // cost to compare.
            if (forced.feasible) {
                EXPECT_GT(forced.cost, lemon.cost) << Name(p) << " route " << i << "," << j;
            }
        }
}

TEST(SummaryAgainstLemon, GeneratedExercisesHaveLemonsOnlyOptimalPlan) {
    const int sizes[][2] = {{2, 2}, {2, 4}, {3, 3}, {3, 5}, {4, 4}, {5, 3}, {5, 5}};
    const ExerciseKind kinds[] = {ExerciseKind::Closed, ExerciseKind::Surplus, ExerciseKind::Shortage,
                                  ExerciseKind::Degenerate};
    int checked = 0;
    for (ExerciseKind kind : kinds)
        for (const auto& size : sizes)
            for (int n = 1; n <= 8; ++n, ++checked) {
                const auto p = MakeExercise(size[0], size[1], kind, 99, n);
                ASSERT_TRUE(p);
                const SolvedFile file = SolveFile("p.txt", *p);
                ASSERT_EQ(file.run.code, ExitNormal) << Name(*p);
                const LemonPlan lemon = Lemon(*p);
                // Without a feasible plan the comparisons below would run against the default cost
                // 0 and an empty map.
                ASSERT_TRUE(lemon.feasible);
                EXPECT_EQ(file.summary.F, lemon.cost) << Name(*p);
                EXPECT_EQ(RealRoutes(file.summary), lemon.flows) << Name(*p);
                ExpectOnlyOptimum(*p, lemon);
                // The fictitious routes hold what stays with a supplier or what a consumer lacks.
                const Summary& s = file.summary;
                for (const Route& route : s.routes) {
                    if (!route.fictitious) continue;
                    int64_t real = 0;
                    // For a fictitious supplier this sums what the consumer really receives,
                    // otherwise what the supplier really ships. A stock of 30 with real routes of
                    // 12 and 10 must leave a fictitious route of 8.
                    for (const auto& [cell, amount] : lemon.flows)
                        if (route.fromFictitious ? cell.second == route.consumer : cell.first == route.supplier) real += amount;
                    const int64_t whole = route.fromFictitious ? p->B[route.consumer] : p->A[route.supplier];
                    EXPECT_EQ(route.amount, whole - real) << Name(*p);
                }
                // Degenerate exercises are balanced too. Comparing the two conditions also makes a
                // surplus or shortage exercise fail if its balance comes out closed.
                EXPECT_EQ(s.balance.kind == BalanceKind::Closed, kind == ExerciseKind::Closed || kind == ExerciseKind::Degenerate);
            }
    // The product is kinds by sizes by numbers, 224 in all, and has to be changed along with the
    // lists above.
    EXPECT_EQ(checked, 4 * 7 * 8);
}

// --generate past the console's sizes (up to 12x12): LEMON's optimum is the only one, as above.
TEST(SummaryAgainstLemon, GeneratedExercisesPastTheConsoleHaveOneOptimalPlan) {
    // These exercises are not passed to SolveFile: only the generator's result is checked, for its
    // size, its kind and its single optimum.
    const int sizes[][2] = {{7, 4}, {4, 7}, {2, 12}, {6, 6}, {12, 12}};
    const ExerciseKind kinds[] = {ExerciseKind::Closed, ExerciseKind::Surplus, ExerciseKind::Shortage,
                                  ExerciseKind::Degenerate};
    int checked = 0;
    for (ExerciseKind kind : kinds)
        for (const auto& size : sizes)
            for (int n = 1; n <= 2; ++n, ++checked) {
                const auto p = MakeExercise(size[0], size[1], kind, 12, n);
                ASSERT_TRUE(p) << size[0] << "x" << size[1] << " " << ExerciseKindName(kind);
                ASSERT_EQ(p->Na, size[0]);
                ASSERT_EQ(p->Nb, size[1]);
                ASSERT_TRUE(KindHolds(*p, kind)) << Name(*p);
                const LemonPlan lemon = Lemon(*p);
                ASSERT_TRUE(lemon.feasible);
                // This costs one more simplex run for each empty route. A 12x12 plan uses at most
                // 12 + 12 - 1 = 23 routes, so at least 121 runs follow.
                ExpectOnlyOptimum(*p, lemon);
            }
    EXPECT_EQ(checked, 4 * 5 * 2);
}

TEST(SummaryAgainstLemon, RandomProblemsHaveTheLeastCostAndAFeasiblePlan) {
    ProblemGenerator generator(4242);
    for (Kind kind : AllKinds)
        for (int n = 0; n < 60; ++n) {
            const Problem q = generator.Next(kind, n % 2 == 0);
            TypedProblem p;
            p.Na = q.na;
            p.Nb = q.nb;
            for (int i = 1; i <= p.Na; ++i) p.A[i] = q.a[static_cast<size_t>(i - 1)];
            for (int j = 1; j <= p.Nb; ++j) p.B[j] = q.b[static_cast<size_t>(j - 1)];
            for (int i = 1; i <= p.Na; ++i)
                for (int j = 1; j <= p.Nb; ++j) p.Cost[i][j] = q.cost[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)];
            const SolvedFile file = SolveFile("p.txt", p);
            ASSERT_EQ(file.run.code, ExitNormal) << q.Describe();
            // Only the cost is compared, since a random problem may have several optimal plans;
            // the sums below check the plan itself.
            EXPECT_EQ(file.summary.F, LemonOptimum(q)) << q.Describe();
            // Every stock and need is met as far as the balance allows, at the cost F.
            std::vector<int64_t> out(7), in(7);
            int64_t cost = 0;
            for (const Route& route : file.summary.routes) {
                // Numbers start at 1 and index 0 stays unused, so seven entries allow for at most
                // 5 real points and a fictitious one after them.
                out[static_cast<size_t>(route.supplier)] += route.amount;
                in[static_cast<size_t>(route.consumer)] += route.amount;
                // Fictitious routes count towards the sums but not towards F. The cost is widened
                // first so that the product is computed in 64 bits.
                if (!route.fictitious) cost += int64_t{route.cost} * route.amount;
            }
            // At most one of the two flags is true, and neither is for a closed problem.
            const bool extraColumn = file.summary.balance.kind == BalanceKind::FictitiousConsumer;
            const bool extraRow = file.summary.balance.kind == BalanceKind::FictitiousSupplier;
            for (int i = 1; i <= p.Na + (extraRow ? 1 : 0); ++i)
                EXPECT_EQ(out[static_cast<size_t>(i)], i <= p.Na ? p.A[i] : file.summary.balance.amount) << q.Describe();
            // With stocks of 35 and needs of 30, consumer Nb + 1 must receive exactly the balance
            // amount, 5.
            for (int j = 1; j <= p.Nb + (extraColumn ? 1 : 0); ++j)
                EXPECT_EQ(in[static_cast<size_t>(j)], j <= p.Nb ? p.B[j] : file.summary.balance.amount) << q.Describe();
            EXPECT_EQ(cost, file.summary.F);
        }
}

}  // namespace
}  // namespace transport::oracle
