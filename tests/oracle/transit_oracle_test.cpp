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
#include <sstream>
#include <string>
#include <vector>

#include "explain/summary.h"
#include "files/problem_file.h"
#include "model/problem_sizes.h"
#include "model/program_exit.h"
#include "reports/solve_report.h"
#include "reports/solve_run.h"
#include "solver/first_plan/first_plan_method.h"
#include "solver/objective.h"
#include "texts/catalogue.h"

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
Points Generate(std::mt19937& random, int round, int fewest = 3, int most = 7) {
    auto pick = [&random](int low, int high) { return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1)); };
    Points g;
    g.n = pick(fewest, most);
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

// The flows between points that a report's text lists under its heading, each with its cost
// from the points' network.
std::vector<TransitFlow> FlowsOfText(const Points& g, const std::string& text, const std::string& where) {
    std::vector<TransitFlow> flows;
    const std::string heading = std::string(texts::Text(texts::Id::TransitFlowsHeading)) + "\n";
    const size_t at = text.find(heading);
    EXPECT_NE(at, std::string::npos) << where << "no flows between points in:\n" << text;
    if (at == std::string::npos) return flows;
    std::istringstream lines(text.substr(at + heading.size()));
    for (std::string line; std::getline(lines, line) && line.rfind("  P", 0) == 0;) {
        TransitFlow flow;
        char p = 0, q = 0;
        std::string arrow;
        std::istringstream words(line);
        words >> p >> flow.from >> arrow >> q >> flow.to >> flow.amount;
        EXPECT_TRUE(words && p == 'P' && arrow == "->" && q == 'P') << where << line;
        if (!words || flow.from < 1 || flow.to < 1 || flow.from > g.n || flow.to > g.n) return {};
        flow.cost = g.cost[static_cast<size_t>(flow.from - 1)][static_cast<size_t>(flow.to - 1)];
        flows.push_back(flow);
    }
    return flows;
}

// Past 12 x 12 the summary alone: it says the problem is one through intermediate points and its
// flows between points are an optimal flow of the points' network (what LEMON finds it costs).
TEST(TransitAgainstLemon, PastTwelveByTwelveTheSummaryListsAnOptimalFlowBetweenPoints) {
    std::mt19937 random(20240533);
    int solved = 0, noPlan = 0;
    for (int round = 0; round < 120; ++round) {
        const Points g = Generate(random, round, 14, 40);
        const std::string text = FileText(g);
        std::string error;
        const auto table = ParseProblemText("t.txt", text, error);
        if (!table || SizeClassOf(table->Na, table->Nb) != SizeClass::Summary) continue;
        const LemonFlow lemon = LemonOf(g);
        const SolvedFile file = SolveFile("t.txt", *table);
        if (!lemon.feasible) {
            ASSERT_EQ(file.run.code, ExitNoAdmissiblePlan) << text;
            ++noPlan;
            continue;
        }
        ASSERT_EQ(file.run.code, ExitNormal) << text;
        ASSERT_EQ(file.large.f, MNumber::Whole(lemon.value)) << text;
        const std::string report = SolvedText(file);
        EXPECT_NE(report.find(texts::Fill(texts::Id::TransitTableHeading, {g.n, table->transit.extra})), std::string::npos)
            << report;
        CheckFlows(g, FlowsOfText(g, report, text), lemon.value, text);
        ASSERT_FALSE(::testing::Test::HasFailure());
        ++solved;
    }
    EXPECT_GE(solved, 80);
    EXPECT_GE(noPlan + solved, 100);
}

// Sparse routes, as a network of towns has them: each of 13 to 400 points has routes to a few
// others (every point one out, every point with a need one in), all other pairs M. Now and then a
// point's need can only be reached through a point that receives nothing: the plan must use an
// M route.
Points Sparse(std::mt19937& random, int round) {
    auto pick = [&random](int low, int high) { return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1)); };
    Points g;
    g.n = round % 5 == 0 ? pick(200, 400) : pick(13, 120);
    const bool ties = round % 3 == 0;
    for (int p = 0; p < g.n; ++p) {
        const int kind = pick(0, 2);  // 0 sends, 1 needs, 2 passes on
        const int32_t amount = ties ? 10 * pick(1, 3) : pick(1, 500);
        g.net.push_back(kind == 0 ? amount : kind == 1 ? -amount : 0);
    }
    g.cost.assign(static_cast<size_t>(g.n), std::vector<int>(static_cast<size_t>(g.n), -1));
    auto route = [&](int p, int q) {
        if (p != q) g.cost[static_cast<size_t>(p)][static_cast<size_t>(q)] = ties ? pick(0, 3) : pick(0, 99);
    };
    const int degree = pick(1, 5);
    for (int p = 0; p < g.n; ++p)
        for (int k = pick(1, degree); k > 0; --k) route(p, pick(0, g.n - 1));
    for (int p = 0; p < g.n; ++p) {
        if (g.cost[static_cast<size_t>(p)][static_cast<size_t>((p + 1) % g.n)] < 0 && pick(0, 1) == 0) route(p, (p + 1) % g.n);
        if (g.net[static_cast<size_t>(p)] < 0) route(pick(0, g.n - 1), p);
    }
    if (round % 4 == 3) {
        // Point q needs, and only point r, which only passes goods on and receives nothing, has a
        // route to it; the stocks cover the needs, so q's need must be met.
        const int q = pick(0, g.n - 1), r = (q + 1) % g.n;
        g.net[static_cast<size_t>(q)] = -pick(1, 100);
        g.net[static_cast<size_t>(r)] = 0;
        for (int p = 0; p < g.n; ++p) {
            g.cost[static_cast<size_t>(p)][static_cast<size_t>(q)] = -1;
            g.cost[static_cast<size_t>(p)][static_cast<size_t>(r)] = -1;
        }
        route(r, q);
        int64_t balance = 0;
        for (int32_t x : g.net) balance += x;
        for (int p = 0; p < g.n && balance < 0; ++p)
            if (p != q && p != r && g.net[static_cast<size_t>(p)] > 0) {
                g.net[static_cast<size_t>(p)] += static_cast<int32_t>(-balance);
                balance = 0;
            }
    }
    return g;
}

// Past 12 x 12 with sparse routes the same optimum as LEMON's on the points' graph (the program
// prices only the routes there are while no M route can improve the plan), and exit code 4
// where the routes cannot carry the goods.
TEST(TransitAgainstLemon, SparseRoutesFrom13To400Points) {
    std::mt19937 random(20270105);
    int solved = 0, noPlan = 0, forced = 0, large = 0;
    for (int round = 0; round < 80; ++round) {
        const Points g = Sparse(random, round);
        const std::string text = FileText(g);
        std::string error;
        const auto table = ParseProblemText("t.txt", text, error);
        if (!table || SizeClassOf(table->Na, table->Nb) != SizeClass::Summary) continue;
        const LemonFlow lemon = LemonOf(g);
        const SolvedFile file = SolveFile("t.txt", *table);
        if (!lemon.feasible) {
            ASSERT_EQ(file.run.code, ExitNoAdmissiblePlan) << text;
            ASSERT_TRUE(file.large.noAdmissiblePlan) << text;
            ++noPlan;
            forced += round % 4 == 3;
            continue;
        }
        ASSERT_EQ(file.run.code, ExitNormal) << text;
        ASSERT_EQ(file.large.f, MNumber::Whole(lemon.value)) << text;
        CheckFlows(g, FlowsOfText(g, SolvedText(file), text), lemon.value, text);
        ASSERT_FALSE(::testing::Test::HasFailure());
        ++solved;
        large += g.n >= 200;
    }
    EXPECT_GE(solved, 40);
    EXPECT_GE(large, 8);
    EXPECT_GE(noPlan, 15);
    EXPECT_GE(forced, 15);
}

}  // namespace
}  // namespace transport::oracle
