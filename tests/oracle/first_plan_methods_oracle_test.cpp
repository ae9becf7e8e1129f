// The first plan by the north-west corner, least-cost, Vogel and Russell rules, then the
// program's method of potentials, on thousands of generated problems against LEMON's optimum,
// every table checked on the way; the mean number of tables each method needs, against the
// program's own rule; and the first plans themselves, with prohibited routes and on the maximum,
// against the rules written out again from the README (tests/oracle/first_plan_rules.h).
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "files/problem_writer.h"
#include "model/typed_problem.h"
#include "solver/balance.h"
#include "solver/first_plan/first_plan_method.h"
#include "solver/first_plan/first_plan_methods.h"
#include "tests/oracle/balanced_state.h"
#include "tests/oracle/first_plan_rules.h"
#include "tests/oracle/generated_problems.h"
#include "tests/oracle/solver_walk.h"
#include "tests/oracle/variant_problems.h"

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

// --- The first plans against the rules as the README writes them ---

// The balanced problem as the rules see it: an open problem gets its fictitious row or column
// of value 0, which takes the difference; a prohibited route is worth M, -M on the maximum.
RuleProblem RuleProblemOf(const TypedProblem& t) {
    RuleProblem p;
    p.maximum = t.maximum;
    int64_t sumA = 0, sumB = 0;
    for (int i = 1; i <= t.Na; ++i) sumA += t.A[i];
    for (int j = 1; j <= t.Nb; ++j) sumB += t.B[j];
    p.rows = t.Na + (sumA < sumB);
    p.columns = t.Nb + (sumA > sumB);
    p.stock.assign(static_cast<size_t>(p.rows), sumB - sumA);
    p.need.assign(static_cast<size_t>(p.columns), sumA - sumB);
    p.value.assign(static_cast<size_t>(p.rows), std::vector<int64_t>(static_cast<size_t>(p.columns), 0));
    for (int i = 1; i <= t.Na; ++i) p.stock[static_cast<size_t>(i - 1)] = t.A[i];
    for (int j = 1; j <= t.Nb; ++j) p.need[static_cast<size_t>(j - 1)] = t.B[j];
    for (int i = 1; i <= t.Na; ++i)
        for (int j = 1; j <= t.Nb; ++j)
            p.value[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)] =
                t.prohibited[i][j] != 0 ? (t.maximum ? -OracleM : OracleM) : t.Cost[i][j];
    return p;
}

std::vector<RuleStep> ProgramSteps(const ProblemState& s, FirstPlanMethod method) {
    const FirstPlanSteps steps = FirstPlanAllocations(s, method);
    std::vector<RuleStep> out;
    for (int k = 1; k <= steps.count; ++k) out.push_back({steps.step[k].row, steps.step[k].column, steps.step[k].amount});
    return out;
}

std::vector<RuleStep> RuleSteps(const RuleProblem& p, FirstPlanMethod method) {
    switch (method) {
    case FirstPlanMethod::Northwest: return NorthwestRule(p);
    case FirstPlanMethod::LeastCost: return LeastCostRule(p);
    case FirstPlanMethod::Vogel: return VogelRule(p);
    case FirstPlanMethod::Russell: return RussellRule(p);
    case FirstPlanMethod::Rows: break;
    }
    return {};
}

std::string StepsText(const std::vector<RuleStep>& steps) {
    std::string text;
    for (const RuleStep& s : steps) text += std::to_string(s.row) + "," + std::to_string(s.column) + ": " + std::to_string(s.amount) + "; ";
    return text;
}

// The rows rule with M a cost above every number: each row in turn serves its consumers from the
// cheapest (the most profitable on the maximum), so a row never ships to a consumer while a
// better one of its consumers still needs something once the row is done; and it ships all its
// stock. (The order among equal costs is the program's own and not checked here.)
void CheckRowsRule(const RuleProblem& p, const std::vector<RuleStep>& steps, const std::string& where) {
    std::vector<int64_t> need = p.need;
    size_t k = 0;
    for (int i = 0; i < p.rows; ++i) {
        std::vector<int64_t> shipped(static_cast<size_t>(p.columns), 0);
        int64_t total = 0;
        for (; k < steps.size() && steps[k].row == i + 1; ++k) {
            shipped[static_cast<size_t>(steps[k].column - 1)] += steps[k].amount;
            total += steps[k].amount;
        }
        ASSERT_EQ(total, p.stock[static_cast<size_t>(i)]) << where << " row " << i + 1;
        for (int j = 0; j < p.columns; ++j) {
            need[static_cast<size_t>(j)] -= shipped[static_cast<size_t>(j)];
            ASSERT_GE(need[static_cast<size_t>(j)], 0) << where << " column " << j + 1;
        }
        const auto& value = p.value[static_cast<size_t>(i)];
        for (int j = 0; j < p.columns; ++j)
            for (int b = 0; b < p.columns; ++b)
                if (shipped[static_cast<size_t>(j)] > 0 &&
                    (p.maximum ? value[static_cast<size_t>(b)] > value[static_cast<size_t>(j)]
                               : value[static_cast<size_t>(b)] < value[static_cast<size_t>(j)])) {
                    ASSERT_EQ(need[static_cast<size_t>(b)], 0)
                        << where << " row " << i + 1 << " ships to B" << j + 1 << " before B" << b + 1;
                }
    }
    ASSERT_EQ(k, steps.size()) << where;
}

// Generated problems of every kind and size, closed and open, on the minimum and the maximum,
// with up to half of the routes prohibited (every supplier and consumer keeping one): the four
// textbook methods allocate exactly as the rules written out again do, step by step, and the
// rows rule keeps to its rule.
TEST(FirstPlanMethodsAgainstTheirRules, ProhibitedRoutesAreCostsAboveEveryNumber) {
    ProblemGenerator generator(2601);
    std::mt19937 random(2601);
    std::set<std::pair<int, int>> typedSizes, balancedSizes;
    int withM = 0, problems = 0;
    std::map<FirstPlanMethod, int> shipsOnM, differs;
    for (Kind kind : AllKinds)
        for (int n = 0; n < 400; ++n) {
            const Problem g = generator.Next(kind, n % 2 == 0);
            TypedProblem t = TypedOf(g, n % 4 >= 2);
            ProhibitRoutes(t, 1 + static_cast<int>(random() % static_cast<unsigned>(t.Na * t.Nb / 2)), random);
            const RuleProblem rules = RuleProblemOf(t);
            const ProblemState state = oracle::BalancedStateOf(t);
            ASSERT_EQ(state.Na, rules.rows);
            ASSERT_EQ(state.Nb, rules.columns);
            ++problems;
            withM += t.HasProhibited();
            typedSizes.insert({t.Na, t.Nb});
            balancedSizes.insert({rules.rows, rules.columns});
            const std::string where = ProblemFileText(t);
            for (FirstPlanMethod method : AllFirstPlanMethods) {
                const std::vector<RuleStep> program = ProgramSteps(state, method);
                if (method == FirstPlanMethod::Rows) {
                    CheckRowsRule(rules, program, where);
                    if (::testing::Test::HasFatalFailure()) return;
                } else if (const std::string rule = StepsText(RuleSteps(rules, method)); StepsText(program) != rule) {
                    // The first problem a method gets wrong is shown; the others are counted.
                    if (differs[method]++ == 0) {
                        ADD_FAILURE() << FirstPlanMethodName(method) << ": " << StepsText(program) << "\nby the rule: " << rule
                                      << "\n" << where;
                    }
                }
                for (const RuleStep& s : program)
                    if (s.row <= t.Na && s.column <= t.Nb && t.prohibited[s.row][s.column] != 0) {
                        ++shipsOnM[method];
                        break;
                    }
            }
        }
    // Every typed size, and the open ones grown to a sixth row or column.
    EXPECT_EQ(typedSizes.size(), 16u);
    EXPECT_TRUE(balancedSizes.count({6, 5}) == 1 && balancedSizes.count({5, 6}) == 1);
    EXPECT_GT(withM, problems * 9 / 10);
    // Both ends of the rules are met: first plans with and without a shipment on a prohibited route.
    for (FirstPlanMethod method : AllFirstPlanMethods) {
        EXPECT_GT(shipsOnM[method], 0) << FirstPlanMethodName(method);
        EXPECT_LT(shipsOnM[method], problems) << FirstPlanMethodName(method);
    }
    for (FirstPlanMethod method : TextbookMethods) EXPECT_EQ(differs[method], 0) << FirstPlanMethodName(method);
    std::printf("%d problems, %d with M; first plans shipping on M: rows %d, northwest %d, least-cost %d, vogel %d, "
                "russell %d\n",
                problems, withM, shipsOnM[FirstPlanMethod::Rows], shipsOnM[FirstPlanMethod::Northwest],
                shipsOnM[FirstPlanMethod::LeastCost], shipsOnM[FirstPlanMethod::Vogel], shipsOnM[FirstPlanMethod::Russell]);
}

// The same rules on problems without M: the rules as written are the program's, and a first
// plan of such a problem is what it always was.
TEST(FirstPlanMethodsAgainstTheirRules, ProblemsWithoutProhibitedRoutes) {
    ProblemGenerator generator(2602);
    for (Kind kind : AllKinds)
        for (int n = 0; n < 400; ++n) {
            const TypedProblem t = TypedOf(generator.Next(kind, n % 2 == 0), n % 4 >= 2);
            const RuleProblem rules = RuleProblemOf(t);
            const ProblemState state = oracle::BalancedStateOf(t);
            for (FirstPlanMethod method : TextbookMethods)
                ASSERT_EQ(StepsText(ProgramSteps(state, method)), StepsText(RuleSteps(rules, method)))
                    << FirstPlanMethodName(method) << "\n" << ProblemFileText(t);
        }
}

}  // namespace
}  // namespace transport::oracle
