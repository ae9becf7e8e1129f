// A walk of the solver's own procedures over one problem, from balancing to the optimal plan,
// checking every table on the way.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/scripted_keys.h"
#include "model/problem_state.h"
#include "run/method_steps.h"
#include "solver/balance.h"
#include "solver/cycle.h"
#include "solver/estimates.h"
#include "solver/first_plan/first_plan_methods.h"
#include "solver/first_plan/initial_plan.h"
#include "solver/method_order.h"
#include "solver/objective.h"
#include "solver/potentials.h"
#include "tests/oracle/generated_problems.h"

namespace transport::oracle {

constexpr int TableCap = 200;  // far above what any problem needs; TableNo is 8-bit

struct Outcome {
    int tables = 0;
    bool cycled = false;        // a basis came back: the method would go round for ever
    int degenerateSteps = 0;    // shifts by theta = 0
    int completions = 0;        // zero cells added to the first table's basis
    int64_t cost = 0;
};

// The basic cells as a set of bits, by cell number.
inline uint64_t BasisBits(const ProblemState& s) {
    uint64_t bits = 0;
    for (int i = 1; i <= s.Na; ++i)
        for (int j = 1; j <= s.Nb; ++j)
            if (s.Plan[i][j] != FreeCell) bits |= uint64_t{1} << CellNumber(s, i, j);
    return bits;
}

inline int BasicCells(const ProblemState& s) { return std::popcount(BasisBits(s)); }

// Checks everything a table must satisfy once ShowPlan has completed its basis: the totals
// of the balanced problem, a tree of Na + Nb - 1 basic cells, and its potentials.
inline void CheckTable(const ProblemState& s, const std::string& where) {
    for (int i = 1; i <= s.Na; ++i) {
        int64_t row = 0;
        for (int j = 1; j <= s.Nb; ++j) {
            ASSERT_GE(s.Plan[i][j], FreeCell) << where;
            if (s.Plan[i][j] > 0) row += s.Plan[i][j];
        }
        ASSERT_EQ(row, s.A[i]) << where << " row " << i;
    }
    for (int j = 1; j <= s.Nb; ++j) {
        int64_t column = 0;
        for (int i = 1; i <= s.Na; ++i)
            if (s.Plan[i][j] > 0) column += s.Plan[i][j];
        ASSERT_EQ(column, s.B[j]) << where << " column " << j;
    }
    ASSERT_EQ(BasicCells(s), s.Na + s.Nb - 1) << where;
    // Na + Nb - 1 cells that connect every row and column form a tree: no cycle.
    std::vector<int> group(static_cast<size_t>(s.Na + s.Nb + 1));
    std::iota(group.begin(), group.end(), 0);
    auto root = [&](int x) {
        while (group[static_cast<size_t>(x)] != x) x = group[static_cast<size_t>(x)];
        return x;
    };
    for (int i = 1; i <= s.Na; ++i)
        for (int j = 1; j <= s.Nb; ++j)
            if (s.Plan[i][j] != FreeCell) {
                const int x = root(i), y = root(s.Na + j);
                ASSERT_NE(x, y) << where << " cycle through " << i << "," << j;
                group[static_cast<size_t>(x)] = y;
            }
    ASSERT_EQ(s.alfa[1], 0) << where;
    for (int i = 1; i <= s.Na; ++i)
        for (int j = 1; j <= s.Nb; ++j)
            if (s.Plan[i][j] != FreeCell) {
                ASSERT_EQ(s.alfa[i] + s.betta[j], s.Cost[i][j]) << where << " potentials at " << i << "," << j;
            }
}

// The checking hand: every table of the method's order checked on the way, and the walk
// stopped once a check fails fatally, a basis comes back or the tables pass TableCap.
class CheckingHand final : public MethodHand {
public:
    CheckingHand(const Problem& p, Outcome& out) : p_(p), out_(out) {}

    Go FirstPlan(ProblemState& s) override {
        initialCells_ = BasicCells(s);
        EXPECT_LE(initialCells_, s.Na + s.Nb - 1);
        return Go::On;
    }
    Go Table(ProblemState& s, const BasisCompletion& completion, const TableObjective& objective) override {
        where_ = p_.Describe() + " table " + std::to_string(s.TableNo);
        // Only the first table may need zero cells: a shift keeps the basis complete.
        if (s.TableNo == 1) out_.completions = BasicCells(s) - initialCells_;
        if (s.TableNo > 1) {
            EXPECT_EQ(completion.count, 0) << where_;
            EXPECT_EQ(BasicCells(s), s.Na + s.Nb - 1) << where_;
        }
        const int64_t f = objective.Cost();
        ++out_.tables;
        out_.cost = f;
        EXPECT_EQ(f, PlanCost(s)) << where_;
        CheckTable(s, where_);
        if (::testing::Test::HasFatalFailure()) return Go::Stop;
        if (s.TableNo > 1) {
            EXPECT_LE(f, previous_) << where_;
            EXPECT_EQ(f, expected_) << where_;
        }
        if (!seen_.insert(BasisBits(s)).second) {
            out_.cycled = true;
            return Go::Stop;
        }
        f_ = f;
        return Go::On;
    }
    Go Estimated(ProblemState& s, const Estimates& estimates) override {
        least_ = estimates.least;
        if (least_ < 0) {
            EXPECT_EQ(s.Plan[s.EnterRow][s.EnterCol], FreeCell) << where_;
        }
        return Go::On;
    }
    Go CycleFound(ProblemState&, const Estimates&, const Cycle&) override { return Go::On; }
    Go Shifted(ProblemState& s, const Estimates&, const Cycle&) override {
        const int32_t theta = s.Plan[s.EnterRow][s.EnterCol];
        EXPECT_GE(theta, 0) << where_;
        if (theta == 0) ++out_.degenerateSteps;
        previous_ = f_;
        expected_ = f_ + static_cast<int64_t>(theta) * least_;
        if (out_.tables >= TableCap) {
            ADD_FAILURE() << where_ << ": more than " << TableCap << " tables";
            return Go::Stop;
        }
        return Go::On;
    }
    void End(ProblemState&, MethodEnd end, const Estimates&) override {
        if (end == MethodEnd::NoCycle) ADD_FAILURE() << where_ << ": no cycle";
    }

private:
    const Problem& p_;
    Outcome& out_;
    std::string where_;
    std::set<uint64_t> seen_;
    int initialCells_ = 0;
    int64_t f_ = 0;
    int64_t previous_ = 0;
    int64_t expected_ = 0;  // F of the table after a shift: previous + theta * estimate
    int32_t least_ = 0;
};

// Runs the method's order on one problem with the checking hand, from the first plan of the
// method, table by table, to the optimum.
inline Outcome Solve(const Problem& p, FirstPlanMethod method = FirstPlanMethod::Rows) {
    Outcome out;
    ScriptedKeys keys;
    if (p.SumA() != p.SumB()) keys.Add(KeyEvent::Char(' '));  // the key of an open problem
    Console console(keys);
    ProblemState s = StateOf(TypedOf(p));
    s.TableNo = 1;

    BalanceProblem(s, console);
    EXPECT_EQ(keys.Remaining(), 0u);
    CheckingHand hand(p, out);
    RunMethod(s, Variants{.start = method}, hand);
    return out;
}

}  // namespace transport::oracle
