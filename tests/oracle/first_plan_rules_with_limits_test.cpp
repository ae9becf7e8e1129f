// The first-plan rules written once for every size (solver/first_plan/allocation_rules.h)
// against their direct form (tests/oracle/direct_first_plan_rules.h) on problems with limits,
// from the console's sizes to 30 x 30: every allocation, its cell and amount, which cells
// saturate, and what is left to the artificial row and column.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "files/problem_writer.h"
#include "model/typed_problem.h"
#include "solver/balance.h"
#include "solver/first_plan/first_plan_methods.h"
#include "solver/variants.h"
#include "tests/oracle/direct_first_plan_rules.h"
#include "tests/oracle/variant_problems.h"

namespace transport::oracle {
namespace {

std::string StepsText(const FirstPlanSteps& steps) {
    std::string text;
    for (int k = 1; k <= steps.count; ++k) {
        const FirstPlanStep& s = steps.step[k];
        text += std::to_string(s.row) + "," + std::to_string(s.column) + ":" + std::to_string(s.amount) + (s.saturated ? "s " : " ");
    }
    return text;
}

// A problem of up to largest x largest, limits on about half the routes (a fifth of those 0),
// around the amounts a route would carry so that many bind; ties and degenerate sums every other
// round, now and then prohibited routes and the maximum.
TypedProblem Generate(std::mt19937& random, int round, int largest) {
    auto pick = [&random](int low, int high) { return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1)); };
    TypedProblem p;
    p.Na = pick(1, largest);
    p.Nb = pick(1, largest);
    p.Reserve(p.Na, p.Nb);
    p.maximum = round % 4 == 1;
    const bool ties = round % 2 == 0;
    int64_t sumA = 0, sumB = 0;
    for (int i = 1; i <= p.Na; ++i) sumA += p.A[i] = ties ? 5 * pick(0, 6) : pick(1, 200);
    for (int j = 1; j <= p.Nb; ++j) sumB += p.B[j] = ties ? 5 * pick(0, 6) : pick(1, 200);
    for (int i = 1; i <= p.Na; ++i)
        for (int j = 1; j <= p.Nb; ++j) p.Cost[i][j] = ties ? pick(0, 4) : pick(1, 60);
    if (round % 3 == 0) ProhibitRoutes(p, pick(0, p.Na * p.Nb / 3), random);
    p.ReserveLimits(p.Na, p.Nb);
    const int share = static_cast<int>(std::max<int64_t>(1, std::min(sumA, sumB) / (p.Na + p.Nb)));
    for (int i = 1; i <= p.Na; ++i)
        for (int j = 1; j <= p.Nb; ++j)
            if (pick(0, 1) == 1) p.limit[i][j] = pick(0, 4) == 0 ? 0 : pick(1, 3 * share);
    return p;
}

TEST(FirstPlanRulesWithLimits, AreTheirDirectFormCellForCell) {
    std::mt19937 random(4101);
    int artificial = 0, saturated = 0, compared = 0;
    for (int n = 0; n < 900; ++n) {
        const TypedProblem t = Generate(random, n, n % 3 == 0 ? 30 : 6);
        for (FirstPlanMethod method : AllFirstPlanMethods) {
            ProblemState s = StateOf(t);
            Variants variants;
            variants.maximum = t.maximum;
            variants.prohibited = t.HasProhibited();
            variants.limits = true;
            variants.PutInto(s);
            ApplyBalance(s, BalanceOf(s));
            s.Prohibited = true;
            ASSERT_EQ(UnplacedWithinLimits(s, method), [&] {
                const direct::Allocator a = direct::LimitedAllocations(s, method);
                int32_t left = 0;
                for (int i = 1; i <= a.rows; ++i) left += a.stock[i];
                return left;
            }()) << FirstPlanMethodName(method) << "\n" << ProblemFileText(t);
            AddArtificial(s, method);
            artificial += s.Artificial;
            const FirstPlanSteps ours = FirstPlanAllocations(s, method);
            const FirstPlanSteps theirs = direct::LimitedAllocations(s, method).steps;
            ASSERT_EQ(StepsText(ours), StepsText(theirs)) << FirstPlanMethodName(method) << "\n" << ProblemFileText(t);
            for (int k = 1; k <= ours.count; ++k) saturated += ours.step[k].saturated;
            ++compared;
        }
    }
    // Both ends are met: plans that leave something to the artificial row and column, and
    // allocations that saturate their cells.
    EXPECT_GT(artificial, compared / 20);
    EXPECT_GT(saturated, compared);
}

}  // namespace
}  // namespace transport::oracle
