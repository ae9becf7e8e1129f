// The first plan by the north-west corner, least-cost and Vogel rules, then the program's method
// of potentials, on thousands of generated problems against LEMON's optimum, every table
// checked on the way; and the mean number of tables each method needs, against the program's
// own rule.
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <utility>

#include "solver/first_plan_method.h"
#include "tests/oracle/generated_problems.h"
#include "tests/oracle/solver_walk.h"

namespace transport::oracle {
namespace {

constexpr FirstPlanMethod TextbookMethods[] = {FirstPlanMethod::Northwest, FirstPlanMethod::LeastCost,
                                               FirstPlanMethod::Vogel, FirstPlanMethod::Russell};

// The method's walk on p ends at the optimum with every table sound; false after a failure.
bool ReachesOptimum(const Problem& p, FirstPlanMethod method, int64_t optimum, Outcome* outcome = nullptr) {
    const Outcome out = Solve(p, method);
    const std::string where = std::string(FirstPlanMethodName(method)) + ": " + p.Describe();
    if (::testing::Test::HasFailure()) {
        ADD_FAILURE() << where;
        return false;
    }
    EXPECT_FALSE(out.cycled) << where;
    EXPECT_EQ(out.cost, optimum) << where;
    if (outcome != nullptr) *outcome = out;
    return !out.cycled && out.cost == optimum;
}

void RunKind(Kind kind, uint32_t seed, int count) {
    ProblemGenerator generator(seed);
    for (int n = 0; n < count; ++n) {
        const Problem p = generator.Next(kind, n % 2 == 0);
        const int64_t optimum = LemonOptimum(p);
        ASSERT_GE(optimum, 0) << p.Describe();
        for (FirstPlanMethod method : TextbookMethods)
            if (!ReachesOptimum(p, method, optimum)) FAIL() << "problem " << n;
    }
}

TEST(FirstPlanMethodsAgainstLemon, TiedCosts) { RunKind(Kind::TiedCosts, 1201, 2000); }
TEST(FirstPlanMethodsAgainstLemon, SmallValues) { RunKind(Kind::SmallValues, 1202, 1500); }
TEST(FirstPlanMethodsAgainstLemon, RoundValues) { RunKind(Kind::RoundValues, 1203, 2000); }
TEST(FirstPlanMethodsAgainstLemon, LargestValues) { RunKind(Kind::Largest, 1204, 1500); }
TEST(FirstPlanMethodsAgainstLemon, Extremes) { RunKind(Kind::Extremes, 1205, 1500); }

Problem Make(std::vector<int32_t> a, std::vector<int32_t> b, std::vector<std::vector<int32_t>> cost) {
    Problem p;
    p.na = static_cast<int>(a.size());
    p.nb = static_cast<int>(b.size());
    p.a = std::move(a);
    p.b = std::move(b);
    p.cost = std::move(cost);
    return p;
}

// Plans that meet the degenerate corners: stocks and needs used up together, zero stocks and
// needs down to nothing at all, a zero stock in row 1, the largest values.
TEST(FirstPlanMethodsAgainstLemon, DegenerateCornersReachTheOptimum) {
    const Problem problems[] = {
        Make({10, 20, 30}, {10, 20, 30}, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}),
        Make({10, 20, 30}, {10, 20, 30}, {{1, 5, 5}, {5, 1, 5}, {5, 5, 1}}),
        Make({0, 10, 5}, {5, 10}, {{1, 1}, {2, 3}, {4, 1}}),
        Make({6, 4}, {6, 0, 4}, {{1, 9, 5}, {2, 9, 3}}),
        Make({0, 0}, {0, 0}, {{1, 2}, {3, 4}}),
        Make({0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, std::vector<std::vector<int32_t>>(5, std::vector<int32_t>(5, 7))),
        Make({0, 5}, {5, 0}, {{3, 1}, {2, 4}}),
        Make({5, 0, 5}, {0, 5, 5}, {{1, 2, 3}, {3, 2, 1}, {2, 2, 2}}),
        Make({0, 7}, {3, 3}, {{0, 0}, {5, 6}}),                  // open: a fictitious consumer
        Make({4, 4}, {0, 3, 9}, {{2, 1, 3}, {1, 2, 3}}),         // open: a fictitious supplier
        Make({999999, 999999, 999999, 999999, 999999}, {999999, 999999, 999999, 999999, 999999},
             {{9999, 9999, 9999, 9999, 9999}, {9999, 0, 9999, 0, 9999}, {0, 9999, 9999, 9999, 0},
              {9999, 9999, 0, 9999, 9999}, {1, 9998, 9999, 9998, 1}}),
        Make({999999, 1, 999999, 1, 999999}, {1, 999999, 999999, 999999},
             {{9999, 0, 1, 9999}, {0, 9999, 9999, 1}, {1, 1, 9999, 0}, {9999, 9999, 0, 0}, {5, 5, 5, 5}}),
    };
    for (const Problem& p : problems)
        for (FirstPlanMethod method : AllFirstPlanMethods) ASSERT_TRUE(ReachesOptimum(p, method, LemonOptimum(p)));
}

// Tables to the optimum for every method on the same generated problems, by size as typed.
TEST(FirstPlanMethodsAgainstLemon, MeanTablesPerMethodAndSize) {
    constexpr int Methods = 5;
    struct Sums {
        int problems = 0;
        long tables[Methods] = {};
    };
    std::map<std::pair<int, int>, Sums> bySize;
    Sums all;
    ProblemGenerator generator(1299);
    for (Kind kind : AllKinds)
        for (int n = 0; n < 1600; ++n) {
            const Problem p = generator.Next(kind, n % 2 == 0);
            const int64_t optimum = LemonOptimum(p);
            Sums& size = bySize[{p.na, p.nb}];
            ++size.problems;
            ++all.problems;
            for (int m = 0; m < Methods; ++m) {
                Outcome out;
                ASSERT_TRUE(ReachesOptimum(p, AllFirstPlanMethods[m], optimum, &out));
                size.tables[m] += out.tables;
                all.tables[m] += out.tables;
            }
        }

    auto line = [](const std::string& label, const Sums& s) {
        char text[160];
        std::snprintf(text, sizeof text, "%-6s %8d %8.2f %10.2f %11.2f %8.2f %8.2f\n", label.c_str(), s.problems,
                      double(s.tables[0]) / s.problems, double(s.tables[1]) / s.problems,
                      double(s.tables[2]) / s.problems, double(s.tables[3]) / s.problems,
                      double(s.tables[4]) / s.problems);
        return std::string(text);
    };
    std::string report = "Mean tables to the optimum (typed size; half of the problems open)\n";
    report += "size   problems     rows  northwest  least-cost    vogel  russell\n";
    for (const auto& [size, sums] : bySize) report += line(std::to_string(size.first) + "x" + std::to_string(size.second), sums);
    report += line("all", all);
    std::cout << report;

    // The textbooks' ranking: the rules that look at the costs start nearer the optimum than
    // the north-west corner, which ignores them, on every size from 3x3 up and on the whole.
    const auto mean = [](const Sums& s, FirstPlanMethod m) { return double(s.tables[static_cast<int>(m)]) / s.problems; };
    EXPECT_LT(mean(all, FirstPlanMethod::LeastCost), mean(all, FirstPlanMethod::Northwest));
    EXPECT_LT(mean(all, FirstPlanMethod::Vogel), mean(all, FirstPlanMethod::Northwest));
    EXPECT_LT(mean(all, FirstPlanMethod::Vogel), mean(all, FirstPlanMethod::LeastCost));
    EXPECT_LT(mean(all, FirstPlanMethod::Russell), mean(all, FirstPlanMethod::Northwest));
    for (const auto& [size, sums] : bySize) {
        if (size.first < 3 || size.second < 3) continue;
        EXPECT_LT(mean(sums, FirstPlanMethod::Vogel), mean(sums, FirstPlanMethod::Northwest))
            << size.first << "x" << size.second;
        EXPECT_LT(mean(sums, FirstPlanMethod::LeastCost), mean(sums, FirstPlanMethod::Northwest))
            << size.first << "x" << size.second;
    }
}

}  // namespace
}  // namespace transport::oracle
