// The initial plan: each row serves its consumers by ascending cost, the larger full need
// first on equal costs, with the order the selection sort's exchanges leave.
#include <gtest/gtest.h>

#include "solver/first_plan/initial_plan.h"
#include "tests/solver_bench.h"

namespace transport {
namespace {

using testing::Entries;
using testing::Rows;
using testing::SolverBench;

constexpr int32_t F = FreeCell;

struct PlanCase {
    const char* name;
    std::vector<int32_t> a, b;
    Rows cost;
    Rows plan;
    std::vector<int32_t> lastOrder;  // the order the last row serves its consumers in
};

class InitialPlan : public ::testing::TestWithParam<PlanCase> {};

TEST_P(InitialPlan, FillsRowsAlongTheCostOrder) {
    const PlanCase& t = GetParam();
    SolverBench bench;
    bench.SetProblem(t.a, t.b, t.cost);

    BuildInitialPlan(bench.state);

    EXPECT_EQ(bench.PlanRows(), t.plan);
    EXPECT_EQ(Entries(ConsumerOrder(bench.state, bench.state.Na), bench.state.Nb), t.lastOrder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InitialPlan,
    ::testing::Values(
        // The open 2 x 3 problem, balanced: the fictitious consumer 4 first in both rows; consumers
        // 1 and 3 of row 1 tie on cost 4 and the larger need B[1] = 20 goes first.
        PlanCase{"OpenTwoByThree", {30, 25}, {20, 15, 10, 10}, {{4, 2, 4, 0}, {3, 5, 1, 0}},
                 {{5, 15, F, 10}, {15, F, 10, F}}, {4, 3, 1, 2}},
        // Row 2 repeats row 1's costs, so the order left behind is row 1's: (4, 2, 1, 3).
        PlanCase{"OpenTwoByThreeFirstRowOrder", {30, 25}, {20, 15, 10, 10}, {{4, 2, 4, 0}, {4, 2, 4, 0}},
                 {{5, 15, F, 10}, {15, F, 10, F}}, {4, 2, 1, 3}},
        // Costs 5, 5, 1 with equal needs: the exchange of position 1 moves consumer 1 behind
        // consumer 2, giving 3, 2, 1 (a stable sort would give 3, 1, 2 and ship to consumer 1).
        PlanCase{"EqualCostAndNeedFollowTheExchanges", {15, 15}, {10, 10, 10}, {{5, 5, 1}, {5, 5, 1}},
                 {{F, 5, 10}, {10, 5, F}}, {3, 2, 1}},
        // The last positive quantity of row 1 uses up supplier and consumer at once.
        PlanCase{"Degenerate", {10, 20}, {10, 20}, {{1, 5}, {3, 2}}, {{10, F}, {F, 20}}, {2, 1}},
        // A stock of 0 leaves its row free; a need of 0 its column.
        PlanCase{"ZeroStock", {0, 10}, {4, 6}, {{1, 2}, {2, 1}}, {{F, F}, {4, 6}}, {2, 1}},
        PlanCase{"ZeroNeed", {5, 5}, {0, 4, 6}, {{1, 1, 2}, {1, 2, 1}}, {{F, 4, 1}, {F, F, 5}}, {3, 1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace transport
