// The solver's steps on problems larger than any the console shows (9x7, 20x20, and one past
// a 64-bit word of rows and columns), driven step by step from the typed problem to the
// optimum, every table checked on the way, and the least cost against LEMON's.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <random>
#include <string>

#include "model/typed_problem.h"
#include "solver/balance.h"
#include "solver/cycle.h"
#include "solver/estimates.h"
#include "solver/first_plan/first_plan_methods.h"
#include "solver/objective.h"
#include "solver/potentials.h"
#include "tests/oracle/generated_problems.h"
#include "tests/solver_bench.h"

namespace transport::oracle {
namespace {

// A problem of na x nb with stocks and needs 0..maxQuantity and costs 0..maxCost; closed or
// not as it falls.
Problem LargeProblem(std::mt19937& random, int na, int nb, int32_t maxQuantity, int32_t maxCost) {
    auto uniform = [&](int32_t low, int32_t high) { return std::uniform_int_distribution<int32_t>(low, high)(random); };
    Problem p;
    p.na = na;
    p.nb = nb;
    for (int i = 0; i < na; ++i) p.a.push_back(uniform(0, maxQuantity));
    for (int j = 0; j < nb; ++j) p.b.push_back(uniform(0, maxQuantity));
    p.cost.assign(static_cast<size_t>(na), std::vector<int32_t>(static_cast<size_t>(nb)));
    for (auto& row : p.cost)
        for (auto& c : row) c = uniform(0, maxCost);
    return p;
}

// The potentials hold on every basic cell, from alfa[1] = 0.
::testing::AssertionResult PotentialsHold(const ProblemState& s) {
    if (s.alfa[1] != 0) return ::testing::AssertionFailure() << "alfa1 = " << s.alfa[1];
    for (int i = 1; i <= s.Na; ++i)
        for (int j = 1; j <= s.Nb; ++j)
            if (IsBasic(s, i, j) && s.alfa[i] + s.betta[j] != s.Cost[i][j])
                return ::testing::AssertionFailure() << "at " << i << "," << j;
    return ::testing::AssertionSuccess();
}

// Every estimate is the cost less the potentials, and the entering cell the first least one.
::testing::AssertionResult EstimatesHold(const ProblemState& s, const Estimates& e) {
    TableCell least{0, 0};
    for (int i = 1; i <= s.Na; ++i)
        for (int j = 1; j <= s.Nb; ++j) {
            if (e.free[i][j] != IsFree(s, i, j)) return ::testing::AssertionFailure() << "free " << i << "," << j;
            if (e.freeInRow.Has(i, j) != IsFree(s, i, j))
                return ::testing::AssertionFailure() << "free by rows " << i << "," << j;
            if (!IsFree(s, i, j)) continue;
            if (e.value[i][j] != s.Cost[i][j] - s.alfa[i] - s.betta[j])
                return ::testing::AssertionFailure() << "estimate " << i << "," << j;
            if (least.row == 0 || e.value[i][j] < e.value[least.row][least.column]) least = TableCell{i, j};
        }
    if (least.row != 0 && !(e.entering == least))
        return ::testing::AssertionFailure() << "entering " << e.entering.row << "," << e.entering.column;
    return ::testing::AssertionSuccess();
}

// Solves p through the steps and returns the least cost; -1 after a failed check.
int64_t SolveByTheSteps(const Problem& p, FirstPlanMethod method, const std::string& where) {
    ProblemState s = StateOf(TypedOf(p));
    ApplyBalance(s, BalanceOf(s));
    BuildFirstPlan(s, method);
    int64_t previous = PlanCost(s);
    for (int table = 1; table <= 100000; ++table) {
        const std::string at = where + " table " + std::to_string(table);
        CompleteBasis(s);
        EXPECT_TRUE(testing::IsSpanningTree(s)) << at;
        EXPECT_TRUE(PotentialsHold(s)) << at;
        const Estimates estimates = EstimatesOf(s);
        EXPECT_TRUE(EstimatesHold(s, estimates)) << at;
        if (::testing::Test::HasFailure()) return -1;
        const int64_t f = PlanCost(s);
        EXPECT_LE(f, previous) << at;
        previous = f;
        if (estimates.Optimal()) return f;
        s.EnterRow = estimates.entering.row;
        s.EnterCol = estimates.entering.column;
        const Cycle cycle = FindCycle(s);
        if (!cycle.found) {
            ADD_FAILURE() << at << ": no cycle";
            return -1;
        }
        ShiftPlan(s, cycle);
        EXPECT_EQ(PlanCost(s), f + int64_t{cycle.theta} * estimates.least) << at;
    }
    ADD_FAILURE() << where << ": no optimum after 100000 tables";
    return -1;
}

struct LargeCase {
    int na, nb, count;
    int32_t maxQuantity, maxCost;
};

class LargeProblems : public ::testing::TestWithParam<LargeCase> {};

TEST_P(LargeProblems, StepsReachLemonsOptimum) {
    const LargeCase& c = GetParam();
    std::mt19937 random(static_cast<uint32_t>(2024 + 100 * c.na + c.nb));
    for (int k = 0; k < c.count; ++k) {
        const Problem p = LargeProblem(random, c.na, c.nb, c.maxQuantity, c.maxCost);
        const FirstPlanMethod method = AllFirstPlanMethods[k % std::size(AllFirstPlanMethods)];
        const std::string where = std::to_string(c.na) + "x" + std::to_string(c.nb) + " #" + std::to_string(k) + " " +
                                  std::string(FirstPlanMethodName(method));
        ASSERT_EQ(SolveByTheSteps(p, method, where), LemonOptimum(p)) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LargeProblems,
                         ::testing::Values(LargeCase{9, 7, 150, 30, 9},       // ties and degenerate plans
                                           LargeCase{7, 9, 150, 999, 9999},
                                           LargeCase{20, 20, 40, 50, 20},
                                           LargeCase{20, 20, 40, 999999, 9999},
                                           LargeCase{70, 66, 3, 1000, 100}),  // past one word of bits
                         [](const ::testing::TestParamInfo<LargeCase>& info) {
                             return std::to_string(info.param.na) + "x" + std::to_string(info.param.nb) + "_" +
                                    std::to_string(info.index);
                         });

}  // namespace
}  // namespace transport::oracle
