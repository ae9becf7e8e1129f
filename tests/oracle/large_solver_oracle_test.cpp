// The large solver (solver/large/) against LEMON's network simplex on generated problems from
// 1x1 to 200x200, open and closed, with ties, zeros, degenerate sums, prohibited routes and the
// maximum: the same optimum, a plan that ships every stock and need, a basis that is a spanning
// tree and potentials that prove the plan optimal. Its first plans are the console's, cell for
// cell, on problems of the console's sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "model/typed_problem.h"
#include "solver/balance.h"
#include "solver/first_plan/first_plan_methods.h"
#include "solver/large/large_problem.h"
#include "tests/oracle/balanced_state.h"
#include "tests/oracle/generated_problems.h"
#include "tests/oracle/lemon_large.h"
#include "tests/oracle/variant_problems.h"
#include "tests/oracle/spanning_tree_check.h"

namespace transport::oracle {
namespace {

using large::LargeProblem;
using large::LargeRoute;
using large::LargeSolution;

enum class Variety {
    Dense,       // costs 1..1000, quantities 1..1000
    Ties,        // costs 0..3, quantities 0..12, a quarter of them 0
    Degenerate,  // costs 0..6, quantities in steps of 5 up to 30: partial sums meet
    Prohibited,  // dense, a fifth of the routes M, now and then a whole row or column of them
};

struct Generated {
    LargeProblem problem;
    std::string name;
};

Generated Generate(std::mt19937& random, int rows, int columns, Variety variety, bool closed, bool maximum) {
    auto uniform = [&random](int64_t low, int64_t high) { return std::uniform_int_distribution<int64_t>(low, high)(random); };
    auto quantity = [&]() -> int64_t {
        switch (variety) {
        case Variety::Ties: return uniform(0, 3) == 0 ? 0 : uniform(1, 12);
        case Variety::Degenerate: return 5 * uniform(0, 6);
        default: return uniform(1, 1000);
        }
    };
    Generated g;
    LargeProblem& p = g.problem;
    p.rows = rows;
    p.columns = columns;
    p.maximum = maximum;
    for (int i = 0; i < rows; ++i) p.stock.push_back(quantity());
    for (int j = 0; j < columns; ++j) p.need.push_back(quantity());
    for (int k = 0; k < rows * columns; ++k) {
        switch (variety) {
        case Variety::Ties: p.cost.push_back(MNumber::Whole(uniform(0, 3))); break;
        case Variety::Degenerate: p.cost.push_back(MNumber::Whole(uniform(0, 6))); break;
        default: p.cost.push_back(MNumber::Whole(uniform(1, 1000))); break;
        }
        if (variety == Variety::Prohibited && uniform(0, 4) == 0) p.cost.back() = MNumber{maximum ? -1 : 1, uniform(0, 1) * uniform(0, 50)};
    }
    if (variety == Variety::Prohibited && uniform(0, 3) == 0) {
        // a supplier (or a consumer) with no admissible route
        const bool row = uniform(0, 1) == 0;
        const int line = static_cast<int>(uniform(0, (row ? rows : columns) - 1));
        for (int k = 0; k < (row ? columns : rows); ++k) {
            const size_t cell = row ? static_cast<size_t>(line * columns + k) : static_cast<size_t>(k * columns + line);
            p.cost[cell] = MNumber{maximum ? -1 : 1, 0};
        }
    }
    if (closed) {
        int64_t excess = std::accumulate(p.stock.begin(), p.stock.end(), int64_t{0}) -
                         std::accumulate(p.need.begin(), p.need.end(), int64_t{0});
        std::vector<int64_t>& side = excess > 0 ? p.stock : p.need;
        excess = std::abs(excess);
        while (excess > 0) {
            int64_t& x = side[static_cast<size_t>(uniform(0, static_cast<int64_t>(side.size()) - 1))];
            const int64_t cut = std::min(x, uniform(1, excess));
            x -= cut;
            excess -= cut;
        }
    }
    const char* names[] = {"dense", "ties", "degenerate", "prohibited"};
    g.name = std::to_string(rows) + "x" + std::to_string(columns) + " " + names[static_cast<int>(variety)] +
             (closed ? " closed" : " open") + (maximum ? " max" : "");
    return g;
}

MNumber CostIn(const LargeProblem& p, int i, int j) { return i <= p.rows && j <= p.columns ? p.Cost(i, j) : MNumber{}; }

MNumber ValueOf(const LargeProblem& p, const std::vector<LargeRoute>& routes) {
    MNumber f;
    for (const LargeRoute& r : routes) f = f + r.amount * CostIn(p, r.row, r.column);
    return f;
}

// The solution checked on its own terms: the plan ships every stock and need of the balanced
// problem, its routes lie in a basis of rows + columns - 1 cells without a cycle, the
// potentials fit the basis and leave no cell with an improving estimate, F is the plan's.
void CheckSolution(const LargeProblem& p, const LargeSolution& s, const std::string& where) {
    ASSERT_EQ(s.fault, large::LargeFault::None) << where;
    std::vector<int64_t> stock = p.stock, need = p.need;
    const int64_t sumA = std::accumulate(stock.begin(), stock.end(), int64_t{0});
    const int64_t sumB = std::accumulate(need.begin(), need.end(), int64_t{0});
    if (sumA > sumB) need.push_back(sumA - sumB);
    if (sumA < sumB) stock.push_back(sumB - sumA);
    ASSERT_EQ(s.rows, static_cast<int>(stock.size())) << where;
    ASSERT_EQ(s.columns, static_cast<int>(need.size())) << where;
    std::vector<int64_t> shipped(stock.size(), 0), received(need.size(), 0);
    for (const LargeRoute& r : s.plan) {
        ASSERT_GT(r.amount, 0) << where;
        shipped[static_cast<size_t>(r.row - 1)] += r.amount;
        received[static_cast<size_t>(r.column - 1)] += r.amount;
    }
    EXPECT_EQ(shipped, stock) << where;
    EXPECT_EQ(received, need) << where;

    ASSERT_TRUE(IsSpanningTree(s.basis, s.rows, s.columns)) << where;
    std::vector<LargeRoute> shipping;
    for (const LargeRoute& c : s.basis)
        if (c.amount > 0) shipping.push_back(c);
    EXPECT_EQ(shipping, s.plan) << where;

    ASSERT_EQ(s.u.size(), stock.size()) << where;
    ASSERT_EQ(s.v.size(), need.size()) << where;
    EXPECT_EQ(s.u[0], MNumber{}) << where;
    for (const LargeRoute& c : s.basis)
        ASSERT_EQ(s.u[static_cast<size_t>(c.row - 1)] + s.v[static_cast<size_t>(c.column - 1)], CostIn(p, c.row, c.column))
            << c.row << "," << c.column << ": " << where;
    for (int i = 1; i <= s.rows; ++i)
        for (int j = 1; j <= s.columns; ++j) {
            const MNumber estimate = CostIn(p, i, j) - s.u[static_cast<size_t>(i - 1)] - s.v[static_cast<size_t>(j - 1)];
            ASSERT_TRUE(p.maximum ? estimate <= MNumber{} : estimate >= MNumber{})
                << "estimate " << MNumberString(estimate) << " at " << i << "," << j << ": " << where;
        }
    EXPECT_EQ(s.f, ValueOf(p, s.plan)) << where;
    EXPECT_EQ(s.firstF, ValueOf(p, s.firstPlan)) << where;
    const bool onM = std::any_of(s.plan.begin(), s.plan.end(), [&p](const LargeRoute& r) { return CostIn(p, r.row, r.column).HasM(); });
    EXPECT_EQ(s.noAdmissiblePlan, onM) << where;
}

struct Sizes {
    int rows, columns, problems;
};

// Each size and variety, open and closed, on the minimum and the maximum, from every first
// plan method in turn.
TEST(LargeSolverAgainstLemon, GeneratedProblemsOfManySizes) {
    const Sizes sizes[] = {{1, 1, 8},   {1, 6, 8},    {6, 1, 8},    {2, 3, 16},   {7, 4, 16},    {12, 12, 12},
                           {5, 40, 8},  {40, 5, 8},   {30, 30, 8},  {73, 51, 4},  {100, 100, 4}, {200, 200, 2}};
    const Variety varieties[] = {Variety::Dense, Variety::Ties, Variety::Degenerate, Variety::Prohibited};
    std::mt19937 random(2929);
    int solved = 0, noAdmissible = 0, pivots = 0;
    for (const Sizes& size : sizes)
        for (Variety variety : varieties)
            for (int n = 0; n < size.problems; ++n) {
                const Generated g = Generate(random, size.rows, size.columns, variety, n % 2 == 0, n % 4 >= 2);
                const MNumber optimum = LemonValue(g.problem);
                const FirstPlanMethod method = AllFirstPlanMethods[static_cast<size_t>(n + solved) % 5];
                const std::string where = g.name + " from " + std::string(FirstPlanMethodName(method));
                const LargeSolution s = large::SolveLarge(g.problem, method);
                CheckSolution(g.problem, s, where);
                if (::testing::Test::HasFatalFailure()) return;
                ASSERT_EQ(s.f, optimum) << MNumberString(s.f) << " against LEMON's " << MNumberString(optimum) << ": " << where;
                ++solved;
                noAdmissible += s.noAdmissiblePlan;
                pivots += static_cast<int>(s.iterations);
            }
    // Both ends of the prohibited routes are met, and the method does move.
    EXPECT_GT(noAdmissible, 0);
    EXPECT_LT(noAdmissible, solved / 4);
    EXPECT_GT(pivots, solved);
    std::printf("%d problems, %d without an admissible plan, %d pivots\n", solved, noAdmissible, pivots);
}

// The README's example: every method's first plan F1 and the one optimum F = 743.
TEST(LargeSolver, TheExampleFromEveryFirstPlan) {
    LargeProblem p;
    p.rows = 3;
    p.columns = 4;
    p.stock = {7, 9, 18};
    p.need = {5, 8, 7, 14};
    for (int c : {19, 30, 50, 10, 70, 30, 40, 60, 40, 8, 70, 20}) p.cost.push_back(MNumber::Whole(c));
    const std::pair<FirstPlanMethod, int64_t> cases[] = {{FirstPlanMethod::Rows, 1110},     {FirstPlanMethod::Northwest, 1015},
                                                         {FirstPlanMethod::LeastCost, 814}, {FirstPlanMethod::Vogel, 779},
                                                         {FirstPlanMethod::Russell, 807}};
    for (const auto& [method, firstF] : cases) {
        const LargeSolution s = large::SolveLarge(p, method);
        CheckSolution(p, s, std::string(FirstPlanMethodName(method)));
        EXPECT_EQ(s.firstF, MNumber::Whole(firstF)) << FirstPlanMethodName(method);
        EXPECT_EQ(s.f, MNumber::Whole(743)) << FirstPlanMethodName(method);
    }
}

// Problems outside the limits are refused, whatever else they hold.
TEST(LargeSolver, RefusesWhatLeavesTheLimits) {
    LargeProblem ok;
    ok.rows = 1;
    ok.columns = 2;
    ok.stock = {5};
    ok.need = {2, 3};
    ok.cost = {MNumber::Whole(1), MNumber::Whole(2)};
    EXPECT_EQ(large::CheckLargeProblem(ok), large::LargeFault::None);
    auto with = [&ok](auto change) {
        LargeProblem p = ok;
        change(p);
        return large::SolveLarge(p).fault;
    };
    EXPECT_EQ(with([](LargeProblem& p) { p.rows = 0; }), large::LargeFault::Count);
    EXPECT_EQ(with([](LargeProblem& p) { p.columns = large::MaxLargeCount + 1; }), large::LargeFault::Count);
    EXPECT_EQ(with([](LargeProblem& p) { p.cost.pop_back(); }), large::LargeFault::Sizes);
    EXPECT_EQ(with([](LargeProblem& p) { p.need[1] = -1; }), large::LargeFault::Quantity);
    EXPECT_EQ(with([](LargeProblem& p) { p.stock[0] = large::MaxLargeQuantity + 1; }), large::LargeFault::Quantity);
    EXPECT_EQ(with([](LargeProblem& p) { p.cost[0].n = large::MaxLargeCost + 1; }), large::LargeFault::Cost);
    EXPECT_EQ(with([](LargeProblem& p) { p.cost[1].m = 2; }), large::LargeFault::Cost);
    // Each bound of a cost from both sides, the extremes of 64 bits included.
    const struct {
        int64_t m, n;
        large::LargeFault fault;
    } costs[] = {
        {0, large::MaxLargeCost, large::LargeFault::None},      {-1, -large::MaxLargeCost, large::LargeFault::None},
        {1, -large::MaxLargeCost - 1, large::LargeFault::Cost}, {-2, 0, large::LargeFault::Cost},
        {0, INT64_MIN, large::LargeFault::Cost},                {0, INT64_MAX, large::LargeFault::Cost},
        {INT64_MIN, 0, large::LargeFault::Cost},                {INT64_MAX, 0, large::LargeFault::Cost},
    };
    for (const auto& c : costs) {
        LargeProblem p = ok;
        p.cost[1] = MNumber{c.m, c.n};
        EXPECT_EQ(large::CheckLargeProblem(p), c.fault) << c.m << "M + " << c.n;
    }
}

// The largest values the limits allow, 3000 suppliers with 10^9 each at costs of 10^6, one of
// them M - 10^6: F beyond 32 bits, the surplus left with the fictitious consumer, and on the
// maximum the prohibited route (-M + 10^6) avoided as well.
TEST(LargeSolver, TheLargestValues) {
    for (bool maximum : {false, true}) {
        LargeProblem p;
        p.rows = large::MaxLargeCount;
        p.columns = 1;
        p.maximum = maximum;
        p.stock.assign(static_cast<size_t>(p.rows), large::MaxLargeQuantity);
        p.need = {large::MaxLargeQuantity};
        p.cost.assign(static_cast<size_t>(p.rows), MNumber::Whole(large::MaxLargeCost));
        p.cost[7] = maximum ? MNumber{-1, large::MaxLargeCost} : MNumber{1, -large::MaxLargeCost};
        const LargeSolution s = large::SolveLarge(p);
        CheckSolution(p, s, maximum ? "3000x1 at the limits, max" : "3000x1 at the limits");
        EXPECT_EQ(s.f, MNumber::Whole(large::MaxLargeQuantity * large::MaxLargeCost));
        EXPECT_EQ(s.balance.kind, BalanceKind::FictitiousConsumer);
        EXPECT_EQ(s.balance.index, 2);
        EXPECT_EQ(s.balance.amount, (large::MaxLargeCount - 1) * large::MaxLargeQuantity);
    }
}

// The console's problem as the large solver takes it, and the console's state balanced as a
// run balances it.
LargeProblem LargeOf(const TypedProblem& t) {
    LargeProblem p;
    p.rows = t.Na;
    p.columns = t.Nb;
    p.maximum = t.maximum;
    for (int i = 1; i <= t.Na; ++i) p.stock.push_back(t.A[i]);
    for (int j = 1; j <= t.Nb; ++j) p.need.push_back(t.B[j]);
    for (int i = 1; i <= t.Na; ++i)
        for (int j = 1; j <= t.Nb; ++j)
            p.cost.push_back(t.prohibited[i][j] != 0 ? MNumber{t.maximum ? -1 : 1, 0} : MNumber::Whole(t.Cost[i][j]));
    return p;
}

std::string RoutesText(const std::vector<LargeRoute>& routes) {
    std::string text;
    for (const LargeRoute& r : routes) text += std::to_string(r.row) + "," + std::to_string(r.column) + ": " + std::to_string(r.amount) + "; ";
    return text;
}

// Every method's first plan is the console's on problems of the console's sizes, allocation for
// allocation in the order the rule makes them (rows: row by row, each row in the order it
// serves). Half on the maximum, most with prohibited routes, all five kinds of the console's
// generator.
TEST(LargeSolverFirstPlans, TheConsolesOnItsSizes) {
    ProblemGenerator generator(2930);
    std::mt19937 random(2930);
    int compared = 0, withM = 0;
    for (Kind kind : AllKinds)
        for (int n = 0; n < 600; ++n) {
            TypedProblem t = TypedOf(generator.Next(kind, n % 2 == 0), n % 4 >= 2);
            if (n % 5 != 0) ProhibitRoutes(t, 1 + static_cast<int>(random() % static_cast<unsigned>(t.Na * t.Nb / 2)), random);
            withM += t.HasProhibited();
            const ProblemState state = oracle::BalancedStateOf(t);
            const LargeProblem p = LargeOf(t);
            for (FirstPlanMethod method : AllFirstPlanMethods) {
                const FirstPlanSteps steps = FirstPlanAllocations(state, method);
                std::vector<LargeRoute> console;
                for (int k = 1; k <= steps.count; ++k)
                    console.push_back({steps.step[k].row, steps.step[k].column, steps.step[k].amount});
                std::vector<LargeRoute> ours = large::LargeFirstPlan(p, method);
                ASSERT_EQ(RoutesText(ours), RoutesText(console))
                    << FirstPlanMethodName(method) << ", problem " << n << " of its kind";
                ++compared;
            }
        }
    EXPECT_GT(withM, 2000);
    std::printf("%d first plans compared, %d problems with M\n", compared, withM);
}

}  // namespace
}  // namespace transport::oracle
