// The large solver (solver/large/) with limits on the routes against LEMON's network simplex
// with the limits as the arcs' upper bounds, from 1x1 to 200x200: the same optimum, the
// multiple of M being what no route can take; a plan within every limit that ships every stock
// and need, its saturated cells at their limits outside a basis that is a spanning tree, and
// potentials that prove it optimal by the bounded rule. On the console's sizes its optimum is
// the console's bounded method's.
#include <gtest/gtest.h>
#include <lemon/network_simplex.h>
#include <lemon/smart_graph.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/problem_state.h"
#include "solver/large/large_problem.h"
#include "solver/method_order.h"
#include "solver/objective.h"
#include "tests/oracle/spanning_tree_check.h"

namespace transport::oracle {
namespace {

using large::LargeProblem;
using large::LargeRoute;
using large::LargeSolution;

// The balanced problem's cost of cell (i, j), 1-based, with the artificial row and column.
MNumber CostIn(const LargeProblem& p, const LargeSolution& s, int i, int j) {
    const int ai = s.artificial > 0 ? s.rows : -1, aj = s.artificial > 0 ? s.columns : -1;
    if (i == ai || j == aj) return i == ai && j == aj ? MNumber{} : MNumber{p.maximum ? -1 : 1, 0};
    return i <= p.rows && j <= p.columns ? p.Cost(i, j) : MNumber{};
}
int64_t LimitIn(const LargeProblem& p, int i, int j) {
    return i <= p.rows && j <= p.columns ? p.limit[static_cast<size_t>(i - 1) * static_cast<size_t>(p.columns) + static_cast<size_t>(j - 1)]
                                         : NoLimit;
}

// LEMON's optimum with the limits as upper bounds; what no route can take goes through an
// artificial supplier and consumer at M (weighted m · W + n), their crossing at 0, as the
// solver's artificial row and column: the multiple of M is the least amount that cannot be
// carried, whatever the artificial amount, once it is at least that.
MNumber LemonBoundedValue(const LargeProblem& p, int64_t artificial) {
    constexpr int64_t W = int64_t{1} << 32;
    using Graph = lemon::SmartDigraph;
    Graph graph;
    std::vector<Graph::Node> rows, columns;
    Graph::NodeMap<int64_t> supply(graph);
    Graph::ArcMap<int64_t> cost(graph), cap(graph);
    const int64_t total = std::accumulate(p.stock.begin(), p.stock.end(), int64_t{0}) +
                          std::accumulate(p.need.begin(), p.need.end(), int64_t{0}) + artificial;
    auto arc = [&](Graph::Node a, Graph::Node b, int64_t c, int64_t limit) {
        const Graph::Arc e = graph.addArc(a, b);
        cost[e] = p.maximum ? -c : c;
        cap[e] = limit == NoLimit ? total : limit;
    };
    for (int64_t a : p.stock) supply[rows.emplace_back(graph.addNode())] = a;
    for (int64_t b : p.need) supply[columns.emplace_back(graph.addNode())] = -b;
    for (int i = 1; i <= p.rows; ++i)
        for (int j = 1; j <= p.columns; ++j) {
            const MNumber c = p.Cost(i, j);
            arc(rows[static_cast<size_t>(i - 1)], columns[static_cast<size_t>(j - 1)], c.m * W + c.n, LimitIn(p, i, j));
        }
    const int64_t surplus = std::accumulate(p.stock.begin(), p.stock.end(), int64_t{0}) -
                            std::accumulate(p.need.begin(), p.need.end(), int64_t{0});
    const Graph::Node slack = graph.addNode();
    supply[slack] = -surplus;
    for (auto row : rows)
        if (surplus > 0) arc(row, slack, 0, NoLimit);
    for (auto column : columns)
        if (surplus < 0) arc(slack, column, 0, NoLimit);
    if (artificial > 0) {
        const Graph::Node supplier = graph.addNode(), consumer = graph.addNode();
        supply[supplier] = artificial;
        supply[consumer] = -artificial;
        const int64_t m = p.maximum ? -W : W;  // M as a cost of the problem's own sense
        for (auto row : rows) arc(row, consumer, m, NoLimit);
        if (surplus < 0) arc(slack, consumer, m, NoLimit);
        for (auto column : columns) arc(supplier, column, m, NoLimit);
        if (surplus > 0) arc(supplier, slack, m, NoLimit);
        arc(supplier, consumer, 0, NoLimit);
    }
    using Simplex = lemon::NetworkSimplex<Graph, int64_t, int64_t>;
    Simplex simplex(graph);
    simplex.costMap(cost).upperMap(cap).supplyMap(supply);
    EXPECT_EQ(simplex.run(), Simplex::OPTIMAL);
    int64_t value = simplex.totalCost<int64_t>();
    if (p.maximum) value = -value;
    const int64_t m = (value >= 0 ? value + W / 2 : value - W / 2) / W;
    return MNumber{m, value - m * W};
}

LargeProblem Generate(std::mt19937& random, int rows, int columns, int round) {
    auto pick = [&random](int64_t low, int64_t high) { return std::uniform_int_distribution<int64_t>(low, high)(random); };
    LargeProblem p;
    p.rows = rows;
    p.columns = columns;
    p.maximum = round % 4 == 3;
    const bool ties = round % 2 == 0;
    for (int i = 0; i < rows; ++i) p.stock.push_back(ties ? 5 * pick(0, 6) : pick(1, 300));
    for (int j = 0; j < columns; ++j) p.need.push_back(ties ? 5 * pick(0, 6) : pick(1, 300));
    const int64_t sumA = std::accumulate(p.stock.begin(), p.stock.end(), int64_t{0});
    const int64_t sumB = std::accumulate(p.need.begin(), p.need.end(), int64_t{0});
    const int64_t share = std::max<int64_t>(1, std::min(sumA, sumB) / (rows + columns));
    for (int k = 0; k < rows * columns; ++k) {
        p.cost.push_back(MNumber::Whole(ties ? pick(0, 4) : pick(1, 1000)));
        if (round % 3 == 1 && pick(0, 9) == 0) p.cost.back() = MNumber{p.maximum ? -1 : 1, 0};
        // about every other route limited, a fifth of those to 0; now and then every tenth only
        const bool limited = round % 5 == 4 ? k % 10 == 0 : pick(0, 1) == 1;
        // (a prohibited route has none, as the program's problems have it)
        p.limit.push_back(!limited || p.cost.back().HasM() ? NoLimit : pick(0, 4) == 0 ? 0 : pick(1, 3 * share));
    }
    return p;
}

// The solution checked on its own terms and against LEMON.
void Check(const LargeProblem& p, const LargeSolution& s, const std::string& where) {
    ASSERT_EQ(s.fault, large::LargeFault::None) << where;
    EXPECT_EQ(s.f, LemonBoundedValue(p, s.artificial)) << where;
    std::vector<int64_t> shipped(static_cast<size_t>(s.rows), 0), received(static_cast<size_t>(s.columns), 0);
    MNumber f;
    for (const LargeRoute& r : s.plan) {
        ASSERT_GT(r.amount, 0) << where;
        const int64_t limit = LimitIn(p, r.row, r.column);
        if (limit != NoLimit) {
            ASSERT_LE(r.amount, limit) << r.row << "," << r.column << ": " << where;
        }
        shipped[static_cast<size_t>(r.row - 1)] += r.amount;
        received[static_cast<size_t>(r.column - 1)] += r.amount;
        f = f + r.amount * CostIn(p, s, r.row, r.column);
    }
    EXPECT_EQ(f, s.f) << where;
    std::vector<int64_t> stock = p.stock, need = p.need;
    const int64_t surplus = std::accumulate(stock.begin(), stock.end(), int64_t{0}) - std::accumulate(need.begin(), need.end(), int64_t{0});
    if (surplus > 0) need.push_back(surplus);
    if (surplus < 0) stock.push_back(-surplus);
    if (s.artificial > 0) {
        stock.push_back(s.artificial);
        need.push_back(s.artificial);
    }
    EXPECT_EQ(shipped, stock) << where;
    EXPECT_EQ(received, need) << where;
    // The basis a spanning tree; the saturated cells at their limits outside it.
    ASSERT_TRUE(IsSpanningTree(s.basis, s.rows, s.columns)) << where;
    std::vector<char> state(static_cast<size_t>(s.rows) * static_cast<size_t>(s.columns), 0);  // 1 basic, 2 saturated
    auto at = [&](int i, int j) -> char& { return state[static_cast<size_t>(i - 1) * static_cast<size_t>(s.columns) + static_cast<size_t>(j - 1)]; };
    for (const LargeRoute& c : s.basis) at(c.row, c.column) = 1;
    for (const LargeRoute& c : s.saturated) {
        ASSERT_EQ(at(c.row, c.column), 0) << where;
        ASSERT_EQ(c.amount, LimitIn(p, c.row, c.column)) << where;
        at(c.row, c.column) = 2;
    }
    // The bounded rule: a cell at 0 has an estimate >= 0, a saturated one <= 0 (turned on the maximum).
    for (const LargeRoute& c : s.basis)
        ASSERT_EQ(s.u[static_cast<size_t>(c.row - 1)] + s.v[static_cast<size_t>(c.column - 1)], CostIn(p, s, c.row, c.column)) << where;
    for (int i = 1; i <= s.rows; ++i)
        for (int j = 1; j <= s.columns; ++j) {
            if (at(i, j) == 1 || LimitIn(p, i, j) == 0) continue;  // a route of limit 0 carries nothing either way
            MNumber d = CostIn(p, s, i, j) - s.u[static_cast<size_t>(i - 1)] - s.v[static_cast<size_t>(j - 1)];
            if (p.maximum) d = -d;
            if (at(i, j) == 2) ASSERT_LE(d, MNumber{}) << i << "," << j << ": " << where;
            else ASSERT_GE(d, MNumber{}) << i << "," << j << ": " << where;
        }
    const bool onM = std::any_of(s.plan.begin(), s.plan.end(), [&](const LargeRoute& r) { return CostIn(p, s, r.row, r.column).HasM(); });
    EXPECT_EQ(s.noAdmissiblePlan, onM) << where;
}

std::string Name(const LargeProblem& p, int round, FirstPlanMethod method) {
    std::ostringstream name;
    name << p.rows << "x" << p.columns << " round " << round << " " << FirstPlanMethodName(method);
    if (p.rows * p.columns <= 36) {
        name << (p.maximum ? "\nmax stocks" : "\nstocks");
        for (int64_t a : p.stock) name << " " << a;
        name << "; needs";
        for (int64_t b : p.need) name << " " << b;
        name << "; costs";
        for (const MNumber& c : p.cost) name << " " << MNumberString(c);
        name << "; limits";
        for (int64_t l : p.limit) name << " " << l;
    }
    return name.str();
}

TEST(LargeSolverWithLimitsAgainstLemon, GeneratedProblemsOfManySizes) {
    const int sizes[][3] = {{1, 1, 60}, {1, 7, 60}, {7, 1, 60}, {3, 4, 180}, {13, 9, 120}, {30, 30, 90}, {73, 51, 30}, {200, 200, 8}};
    std::mt19937 random(5101);
    int solved = 0, artificial = 0, saturated = 0, onM = 0;
    for (const auto& size : sizes)
        for (int n = 0; n < size[2]; ++n) {
            const LargeProblem p = Generate(random, size[0], size[1], n);
            const FirstPlanMethod method = AllFirstPlanMethods[static_cast<size_t>(n + solved) % 5];
            const LargeSolution s = large::SolveLarge(p, method);
            Check(p, s, Name(p, n, method));
            if (::testing::Test::HasFatalFailure()) return;
            ++solved;
            artificial += s.artificial > 0;
            saturated += !s.saturated.empty();
            onM += s.noAdmissiblePlan;
        }
    // Both ends are met: limits that leave something to the artificial row and column and an
    // optimum at M, and optima with saturated cells.
    EXPECT_GT(artificial, solved / 10);
    EXPECT_GT(onM, 0);
    EXPECT_GT(saturated, solved / 2);
}

// On the console's sizes the optimum is the console's bounded method's, F and its end.
TEST(LargeSolverWithLimitsAgainstLemon, TheConsolesBoundedMethodOnItsSizes) {
    std::mt19937 random(5102);
    for (int n = 0; n < 400; ++n) {
        const LargeProblem p = Generate(random, 1 + static_cast<int>(random() % 6), 1 + static_cast<int>(random() % 6), n);
        const FirstPlanMethod method = AllFirstPlanMethods[static_cast<size_t>(n) % 5];
        ProblemState s;
        s.Reserve(p.rows, p.columns);
        s.Na = p.rows;
        s.Nb = p.columns;
        s.Limit.Reserve(p.rows + 1, p.columns + 1);
        for (int i = 1; i <= p.rows; ++i) s.SumA += s.A[i] = static_cast<int32_t>(p.stock[static_cast<size_t>(i - 1)]);
        for (int j = 1; j <= p.columns; ++j) s.SumB += s.B[j] = static_cast<int32_t>(p.need[static_cast<size_t>(j - 1)]);
        for (int i = 1; i <= p.rows; ++i)
            for (int j = 1; j <= p.columns; ++j) {
                s.Cost[i][j] = static_cast<int32_t>(p.Cost(i, j).n);
                s.CostM[i][j] = static_cast<int32_t>(p.Cost(i, j).m);
                s.Limit[i][j] = static_cast<int32_t>(LimitIn(p, i, j));
            }
        Variants variants;
        variants.maximum = p.maximum;
        variants.prohibited = true;
        variants.limits = true;
        variants.start = method;
        variants.PutInto(s);
        ApplyBalance(s, BalanceOf(s));
        for (int i = 1; i <= s.Na; ++i)
            for (int j = 1; j <= s.Nb; ++j)
                if (i > p.rows || j > p.columns) s.Limit[i][j] = NoLimit;
        s.TableNo = 1;
        SilentHand hand;
        const MethodEnd end = RunMethod(s, variants, hand);
        const LargeSolution large = large::SolveLarge(p, method);
        const std::string where = Name(p, n, method);
        ASSERT_EQ(large.fault, large::LargeFault::None) << where;
        EXPECT_EQ(large.f, PlanValue(s)) << where;
        EXPECT_EQ(large.noAdmissiblePlan, end == MethodEnd::NoAdmissiblePlan) << where;
        EXPECT_EQ(large.artificial > 0, s.Artificial) << where;
    }
}

}  // namespace
}  // namespace transport::oracle
