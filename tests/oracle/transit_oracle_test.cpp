// Problems through intermediate points, written as files, read by the program's reader into
// their table and run as the program runs them (every first-plan method), against LEMON's
// min-cost flow on the points' own network: an arc for every route, each point's net stock its
// supply (a surplus may stay where it is when the stocks exceed the needs, a need may be left
// short when the needs exceed the stocks). The flows the report gives are checked as a flow of
// that network whose cost is F.
#include <gtest/gtest.h>

#include <lemon/network_simplex.h>
#include <lemon/smart_graph.h>

#include <random>
#include <string>
#include <vector>

#include "explain/summary.h"
#include "files/problem_file.h"
#include "model/problem_sizes.h"
#include "model/program_exit.h"
#include "reports/solve_run.h"
#include "solver/first_plan/first_plan_method.h"
#include "solver/objective.h"

namespace transport::oracle {
namespace {

struct Points {
    int n = 0;
    std::vector<int32_t> net;
    std::vector<std::vector<int>> cost;  // -1: no route
};

std::string FileText(const Points& g) {
    std::string text = "transit\n" + std::to_string(g.n) + "\n";
    for (int32_t x : g.net) text += std::to_string(x) + " ";
    text += "\n";
    for (int p = 0; p < g.n; ++p) {
        for (int q = 0; q < g.n; ++q)
            text += p == q ? "- " : g.cost[static_cast<size_t>(p)][static_cast<size_t>(q)] < 0
                                        ? "M "
                                        : std::to_string(g.cost[static_cast<size_t>(p)][static_cast<size_t>(q)]) + " ";
        text += "\n";
    }
    return text;
}

struct LemonFlow {
    bool feasible = false;
    int64_t value = 0;
};

LemonFlow LemonOf(const Points& g) {
    lemon::SmartDigraph graph;
    std::vector<lemon::SmartDigraph::Node> nodes;
    lemon::SmartDigraph::NodeMap<int64_t> supply(graph);
    int64_t stock = 0, need = 0;
    for (int p = 0; p < g.n; ++p) {
        nodes.push_back(graph.addNode());
        supply[nodes.back()] = g.net[static_cast<size_t>(p)];
        (g.net[static_cast<size_t>(p)] > 0 ? stock : need) += std::abs(g.net[static_cast<size_t>(p)]);
    }
    lemon::SmartDigraph::ArcMap<int64_t> cost(graph);
    for (int p = 0; p < g.n; ++p)
        for (int q = 0; q < g.n; ++q)
            if (p != q && g.cost[static_cast<size_t>(p)][static_cast<size_t>(q)] >= 0)
                cost[graph.addArc(nodes[static_cast<size_t>(p)], nodes[static_cast<size_t>(q)])] =
                    g.cost[static_cast<size_t>(p)][static_cast<size_t>(q)];
    using Simplex = lemon::NetworkSimplex<lemon::SmartDigraph, int64_t, int64_t>;
    Simplex simplex(graph);
    simplex.costMap(cost).supplyMap(supply);
    simplex.supplyType(stock >= need ? Simplex::LEQ : Simplex::GEQ);
    if (simplex.run() != Simplex::OPTIMAL) return {};
    return {true, simplex.totalCost<int64_t>()};
}

// Kinds of problems: small amounts and costs with many ties (degenerate plans), pure transit
// points, closed and open both ways, sparse routes (many M).
Points Generate(std::mt19937& random, int round) {
    auto pick = [&random](int low, int high) { return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1)); };
    Points g;
    g.n = pick(3, 7);
    const bool ties = round % 3 == 0;
    const int density = pick(30, 90);  // percent of the routes there
    for (int p = 0; p < g.n; ++p) {
        const int kind = pick(0, 2);  // 0 sends, 1 needs, 2 passes on
        const int32_t amount = ties ? 10 * pick(1, 3) : pick(1, 500);
        g.net.push_back(kind == 0 ? amount : kind == 1 ? -amount : 0);
    }
    if (round % 4 == 1) {  // closed: the last point takes up the difference
        int64_t sum = 0;
        for (int p = 0; p + 1 < g.n; ++p) sum += g.net[static_cast<size_t>(p)];
        g.net.back() = static_cast<int32_t>(-sum);
    }
    g.cost.assign(static_cast<size_t>(g.n), std::vector<int>(static_cast<size_t>(g.n), -1));
    for (int p = 0; p < g.n; ++p)
        for (int q = 0; q < g.n; ++q)
            if (p != q && pick(1, 100) <= density) g.cost[static_cast<size_t>(p)][static_cast<size_t>(q)] = ties ? pick(0, 3) : pick(0, 99);
    return g;
}

// The report's flows as a flow of the points' network: every point sends no more than its
// stock beyond what it receives (stocks above the needs) or no less (needs above the stocks), and
// the flows cost F.
void CheckFlows(const Points& g, const std::vector<TransitFlow>& flows, int64_t f, const std::string& where) {
    std::vector<int64_t> balance(static_cast<size_t>(g.n), 0);
    int64_t stock = 0, need = 0, cost = 0;
    for (int32_t x : g.net) (x > 0 ? stock : need) += std::abs(x);
    for (const TransitFlow& flow : flows) {
        ASSERT_NE(flow.from, flow.to) << where;
        ASSERT_GT(flow.amount, 0) << where;
        ASSERT_EQ(flow.cost, g.cost[static_cast<size_t>(flow.from - 1)][static_cast<size_t>(flow.to - 1)]) << where;
        balance[static_cast<size_t>(flow.from - 1)] += flow.amount;
        balance[static_cast<size_t>(flow.to - 1)] -= flow.amount;
        cost += int64_t{flow.amount} * flow.cost;
    }
    for (int p = 0; p < g.n; ++p) {
        if (stock >= need)
            EXPECT_LE(balance[static_cast<size_t>(p)], g.net[static_cast<size_t>(p)]) << where << " P" << p + 1;
        else
            EXPECT_GE(balance[static_cast<size_t>(p)], g.net[static_cast<size_t>(p)]) << where << " P" << p + 1;
    }
    EXPECT_EQ(cost, f) << where;
}

TEST(TransitAgainstLemon, GeneratedProblemsOfEveryKind) {
    std::mt19937 random(20240532);
    int solved = 0, noPlan = 0, refused = 0, passing = 0;
    for (int round = 0; round < 1500; ++round) {
        const Points g = Generate(random, round);
        const std::string text = FileText(g);
        std::string error;
        const auto table = ParseProblemText("t.txt", text, error);
        // Refused by the reader, or a table larger than the console's, which this run of the
        // console's steps does not take.
        if (!table || SizeClassOf(table->Na, table->Nb) != SizeClass::Console) {
            ++refused;
            continue;
        }
        for (int p = 1; p <= g.n; ++p) passing += table->transit.PassesOn(p) && g.net[static_cast<size_t>(p - 1)] == 0;
        const LemonFlow lemon = LemonOf(g);
        for (FirstPlanMethod method : AllFirstPlanMethods) {
            const std::string where = std::string(FirstPlanMethodName(method)) + "\n" + text;
            RunOptions options;
            options.variants.start = method;
            const SolvedRun run = SolveProblem(*table, options, false);
            if (!lemon.feasible) {
                ASSERT_EQ(run.code, ExitNoAdmissiblePlan) << where;
                continue;
            }
            ASSERT_EQ(run.code, ExitNormal) << where;
            const MNumber f = PlanValue(run.state);
            ASSERT_EQ(f.m, 0) << where;
            ASSERT_EQ(f.n, lemon.value) << where;
            const Summary summary = SummaryOf(*table, run.state);
            CheckFlows(g, TransitFlows(summary, *table), summary.F, where);
            ASSERT_FALSE(::testing::Test::HasFailure());
        }
        (lemon.feasible ? solved : noPlan) += 1;
    }
    // The generator reaches every kind it means to: solved ones, ones with no plan, points that
    // only pass goods on, and tables the program refuses.
    EXPECT_GE(solved, 600);
    EXPECT_GE(noPlan, 8);
    EXPECT_GE(passing, 500);
    EXPECT_GE(refused, 50);
}

}  // namespace
}  // namespace transport::oracle
