// Routes with a capacity: generated problems solved by the bounded method (the method's order
// with the silent hand, every first-plan method, up to 7x7 so that the sizes past the console are
// met too) against LEMON's min-cost flow with the routes' limits as the arcs' upper bounds (a
// prohibited route left out, the maximum as Q - profit). Open and closed problems, with and
// without binding limits, with M, on the maximum, degenerate ones; every table keeps its
// invariants (a spanning tree of basic cells, alfa + betta = cost on each, every amount within its
// limit, the stocks and needs met), and flips and saturated entering cells are met.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "files/problem_writer.h"
#include "generator/exercise_generator.h"
#include "model/program_exit.h"
#include "model/typed_problem.h"
#include "reports/solve_run.h"
#include "solver/balance.h"
#include "solver/bounded.h"
#include "solver/method_order.h"
#include "solver/objective.h"
#include "tests/oracle/variant_problems.h"
#include "tests/solver_bench.h"

namespace transport::oracle {
namespace {

// What the run met, over all its problems.
struct Seen {
    int flips = 0;
    int saturatedEntering = 0;
    int artificial = 0;
    int noPlan = 0;
    int binding = 0;  // optima with a saturated cell
};

// Checks every table as the order hands it over; stops the order at the first fatal failure.
class CheckingHand final : public MethodHand {
public:
    CheckingHand(const std::string& where, Seen& seen) : where_(where), seen_(seen) {}
    Go FirstPlan(ProblemState& s) override {
        seen_.artificial += s.Artificial;
        CheckAmounts(s);
        return Verdict();
    }
    Go Table(ProblemState& s, const BasisCompletion&, const TableObjective&) override {
        // A method that cycles never ends: the run is cut off far past any run of these sizes.
        if (++tables_ > 500) {
            ADD_FAILURE() << where_ << ": more than 500 tables";
            return Go::Stop;
        }
        CheckTable(s);
        CheckAmounts(s);
        return Verdict();
    }
    Go Estimated(ProblemState&, const Estimates&) override { return Go::On; }
    Go CycleFound(ProblemState& s, const Estimates& e, const Cycle& c) override {
        CheckCycle(s, e, c);
        return Verdict();
    }
    Go Shifted(ProblemState& s, const Estimates&, const Cycle&) override {
        CheckAmounts(s);
        return Verdict();
    }
    void End(ProblemState&, MethodEnd, const Estimates&) override {}

private:
    static Go Verdict() { return ::testing::Test::HasFatalFailure() ? Go::Stop : Go::On; }
    void CheckTable(const ProblemState& s) {
        ASSERT_TRUE(testing::IsSpanningTree(s)) << where_ << " table " << int{s.TableNo};
        for (int i = 1; i <= s.Na; ++i)
            for (int j = 1; j <= s.Nb; ++j)
                if (s.Plan[i][j] != FreeCell) {
                    ASSERT_EQ(AlfaValue(s, i) + BettaValue(s, j), CostValue(s, i, j)) << where_;
                    ASSERT_FALSE(s.Saturated[i][j]) << where_;
                }
    }
    void CheckCycle(const ProblemState& s, const Estimates& e, const Cycle& c) {
        // The entering cell breaks the rule; theta is no more than any bound on the cycle.
        ASSERT_GT(BreaksBy(s, s.EnterRow, s.EnterCol, e.Value(s.EnterRow, s.EnterCol)), MNumber{}) << where_;
        seen_.flips += s.Flip;
        seen_.saturatedEntering += s.EnterSaturated;
        ASSERT_GE(c.theta, 0) << where_;
    }
    // Every amount within 0..its limit, each row shipping its stock and each column getting its need.
    void CheckAmounts(const ProblemState& s) {
        std::vector<int64_t> row(static_cast<size_t>(s.Na) + 1, 0), column(static_cast<size_t>(s.Nb) + 1, 0);
        for (int i = 1; i <= s.Na; ++i)
            for (int j = 1; j <= s.Nb; ++j) {
                const int32_t x = ShippedOn(s, i, j);
                ASSERT_GE(x, 0) << where_;
                if (HasLimit(s, i, j)) {
                    ASSERT_LE(x, s.Limit[i][j]) << where_ << " at " << i << "," << j;
                }
                if (IsSaturated(s, i, j)) {
                    ASSERT_EQ(s.Plan[i][j], FreeCell) << where_;
                }
                row[static_cast<size_t>(i)] += x;
                column[static_cast<size_t>(j)] += x;
            }
        for (int i = 1; i <= s.Na; ++i) ASSERT_EQ(row[static_cast<size_t>(i)], s.A[i]) << where_ << " row " << i;
        for (int j = 1; j <= s.Nb; ++j) ASSERT_EQ(column[static_cast<size_t>(j)], s.B[j]) << where_ << " column " << j;
    }
    const std::string& where_;
    Seen& seen_;
    int tables_ = 0;
};

// A problem of na x nb: quantities and costs small (many ties and degenerate plans) or wide,
// limits on about half the routes, drawn around the amounts that would go there so that many bind,
// some of them 0; a few routes prohibited.
TypedProblem Generate(std::mt19937& random, int round, bool maximum, bool prohibited, int largest) {
    auto pick = [&random](int low, int high) { return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1)); };
    TypedProblem p;
    p.Na = pick(2, largest);
    p.Nb = pick(2, largest);
    p.Reserve(p.Na, p.Nb);
    p.maximum = maximum;
    const bool ties = round % 2 == 0;
    const bool closed = round % 3 == 0;
    int64_t sumA = 0, sumB = 0;
    for (int i = 1; i <= p.Na; ++i) sumA += p.A[i] = ties ? 5 * pick(0, 6) : pick(1, 200);
    for (int j = 1; j <= p.Nb; ++j) sumB += p.B[j] = ties ? 5 * pick(0, 6) : pick(1, 200);
    if (closed) {  // the last consumer takes up the difference where it can
        const int64_t rest = sumA - (sumB - p.B[p.Nb]);
        if (rest >= 0) p.B[p.Nb] = static_cast<int32_t>(rest);
    }
    for (int i = 1; i <= p.Na; ++i)
        for (int j = 1; j <= p.Nb; ++j) p.Cost[i][j] = ties ? pick(0, 4) : pick(1, 60);
    if (prohibited) ProhibitRoutes(p, pick(0, p.Na * p.Nb / 3), random);
    p.ReserveLimits(p.Na, p.Nb);
    const int share = std::max<int64_t>(1, std::min(sumA, sumB) / (p.Na + p.Nb - 1));
    for (int i = 1; i <= p.Na; ++i)
        for (int j = 1; j <= p.Nb; ++j)
            if (p.prohibited[i][j] == 0 && pick(0, 1) == 1) p.limit[i][j] = pick(0, 4) == 0 ? 0 : pick(1, 3 * share);
    return p;
}

void RunLimits(uint32_t seed, int count, bool maximum, bool prohibited, int largest) {
    std::mt19937 random(seed);
    Seen seen;
    for (int n = 0; n < count; ++n) {
        const TypedProblem p = Generate(random, n, maximum, prohibited, largest);
        const LemonAnswer lemon = LemonOfVariant(p);
        for (FirstPlanMethod method : AllFirstPlanMethods) {
            const std::string where = std::string(FirstPlanMethodName(method)) + "\n" + ProblemFileText(p);
            ProblemState state = StateOf(p);
            ApplyBalance(state, BalanceOf(state));
            Variants variants;
            variants.maximum = maximum;
            variants.prohibited = prohibited;
            variants.start = method;
            variants.limits = true;
            variants.PutInto(state);
            CheckingHand hand(where, seen);
            MethodEnd end = MethodEnd::NoCycle;
            ASSERT_NO_THROW(end = RunMethod(state, variants, hand)) << where;
            ASSERT_FALSE(::testing::Test::HasFatalFailure()) << where;
            ASSERT_NE(end, MethodEnd::Stopped) << where;
            ASSERT_NE(end, MethodEnd::NoCycle) << where;
            if (!lemon.feasible) {
                ASSERT_EQ(end, MethodEnd::NoAdmissiblePlan) << where;
                seen.noPlan += method == FirstPlanMethod::Rows;
                continue;
            }
            ASSERT_EQ(end, MethodEnd::Optimal) << where;
            const MNumber f = PlanValue(state);
            ASSERT_EQ(f.m, 0) << where;
            ASSERT_EQ(f.n, lemon.value) << where;
            bool binding = false;
            for (int i = 1; i <= state.Na; ++i)
                for (int j = 1; j <= state.Nb; ++j) binding = binding || IsSaturated(state, i, j);
            seen.binding += binding && method == FirstPlanMethod::Rows;
        }
    }
    // Both ends of every rule are met.
    EXPECT_GT(seen.flips, 0);
    EXPECT_GT(seen.saturatedEntering, 0);
    EXPECT_GT(seen.artificial, 0);
    EXPECT_GT(seen.noPlan, 0);
    EXPECT_GT(seen.binding, count / 10);
    EXPECT_LT(seen.noPlan, count / 2);
    std::printf("%d problems: %d with a saturated optimum, %d without an admissible plan; %d flips, %d saturated "
                "entering cells, %d first plans with the artificial row and column\n",
                count, seen.binding, seen.noPlan, seen.flips, seen.saturatedEntering, seen.artificial);
}

// The generator's sets with limits, as the program solves them: LEMON's optimum, a limit that binds,
// and an optimum that is the only one: every route held one unit above or below the program's
// amount costs LEMON more (a second optimal plan, of whole amounts as the problem's are, would
// differ from it on some route by a unit at least).
TEST(LimitsAgainstLemon, GeneratedSetsHaveUniqueOptimaWhereALimitBinds) {
    const int sizes[][2] = {{2, 3}, {3, 3}, {3, 4}, {4, 4}, {5, 5}};
    int checked = 0;
    for (const auto& size : sizes)
        for (int n = 1; n <= 6; ++n) {
            const auto p = MakeExercise(size[0], size[1], ExerciseKind::Limits, 3232, n, n % 3 == 0);
            ASSERT_TRUE(p);
            const std::string where = ProblemFileText(*p);
            const SolvedRun run = SolveProblem(*p, {}, false);
            ASSERT_EQ(run.code, ExitNormal) << where;
            const LemonAnswer lemon = LemonOfVariant(*p);
            ASSERT_TRUE(lemon.feasible) << where;
            ASSERT_EQ(PlanValue(run.state).n, lemon.value) << where;
            bool binds = false;
            for (int i = 1; i <= p->Na; ++i)
                for (int j = 1; j <= p->Nb; ++j) {
                    const int64_t x = ShippedOn(run.state, i, j);
                    binds = binds || (p->limit[i][j] != NoLimit && x == p->limit[i][j]);
                    const int64_t most = p->limit[i][j] == NoLimit ? INT32_MAX : p->limit[i][j];
                    for (const HeldRoute forced : {HeldRoute{i, j, x + 1, most}, HeldRoute{i, j, 0, x - 1}}) {
                        if (forced.high < forced.low || p->prohibited[i][j] != 0) continue;
                        const LemonAnswer other = LemonOfVariant(*p, &forced);
                        if (other.feasible) {
                            EXPECT_TRUE(p->maximum ? other.value < lemon.value : other.value > lemon.value)
                                << where << " route " << i << "," << j << " held to " << forced.low << ".." << forced.high;
                        }
                    }
                }
            EXPECT_TRUE(binds) << where;
            ++checked;
        }
    EXPECT_EQ(checked, 30);
}

TEST(LimitsAgainstLemon, TheConsoleSizes) { RunLimits(3201, 800, false, false, 5); }
TEST(LimitsAgainstLemon, OnTheMaximum) { RunLimits(3202, 600, true, false, 5); }
TEST(LimitsAgainstLemon, WithProhibitedRoutes) { RunLimits(3203, 600, false, true, 5); }
TEST(LimitsAgainstLemon, MaximumWithProhibitedRoutes) { RunLimits(3204, 400, true, true, 5); }
TEST(LimitsAgainstLemon, PastTheConsole) { RunLimits(3205, 300, false, true, 7); }

}  // namespace
}  // namespace transport::oracle
