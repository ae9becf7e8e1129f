#include "solver/first_plan/first_plan_methods.h"

#include <cstdint>
#include <vector>

#include "solver/cell_key.h"
#include "solver/first_plan/allocation_rules.h"
#include "solver/first_plan/initial_plan.h"

namespace transport {

namespace {

// The record's balanced problem as the rules read it (solver/first_plan/allocation_rules.h),
// 0-based: every rule looks at the cells through their keys (solver/cell_key.h), the cost with
// its multiple of M, negated on the maximum, so that the smallest key is always the cell a rule
// prefers. A prohibited route's key is M, above every cost, in every comparison and difference
// the rules make: it comes after every other cell, Vogel's penalty against it is M - c, and
// Russell's u and v are M where it is the largest. The rules allocate on the rows and columns
// without the artificial ones, which take what is left at the end.
class RecordTable {
public:
    explicit RecordTable(const ProblemState& s)
        : s_(s), key_(static_cast<size_t>(s.Na) * static_cast<size_t>(s.Nb)) {
        size_t k = 0;
        for (int i = 1; i <= s.Na; ++i)
            for (int j = 1; j <= s.Nb; ++j) key_[k++] = KeyOf(CostValue(s, i, j), s.Maximum);
    }
    int Rows() const { return s_.Artificial ? s_.Na - 1 : s_.Na; }
    int Columns() const { return s_.Artificial ? s_.Nb - 1 : s_.Nb; }
    int AllRows() const { return s_.Na; }
    int AllColumns() const { return s_.Nb; }
    bool Artificial() const { return s_.Artificial; }
    int64_t Key(int i, int j) const { return key_[static_cast<size_t>(i) * static_cast<size_t>(s_.Nb) + static_cast<size_t>(j)]; }
    int64_t Stock(int i) const { return s_.A[i + 1]; }
    int64_t Need(int j) const { return s_.B[j + 1]; }
    bool Limited() const { return s_.Limited; }
    int64_t Limit(int i, int j) const { return s_.Limit[i + 1][j + 1]; }

private:
    const ProblemState& s_;
    std::vector<int64_t> key_;
};

FirstPlanSteps StepsOf(const rules::Allocator<RecordTable>& a) {
    FirstPlanSteps steps;
    for (const rules::Allocation& x : a.steps)
        steps.Add(FirstPlanStep{x.row + 1, x.column + 1, static_cast<int32_t>(x.amount), x.saturated});
    return steps;
}

}  // namespace

int32_t UnplacedWithinLimits(const ProblemState& state, FirstPlanMethod method) {
    const RecordTable table(state);
    const rules::Allocator<RecordTable> a = rules::Allocate(table, method);
    int64_t left = 0;
    for (int i = 0; i < table.Rows(); ++i) left += a.stock[static_cast<size_t>(i)];
    return static_cast<int32_t>(left);
}

void AddArtificial(ProblemState& state, FirstPlanMethod method) {
    if (state.Artificial) return;
    const int32_t left = UnplacedWithinLimits(state, method);
    if (left == 0) return;
    const int na = state.Na + 1;
    const int nb = state.Nb + 1;
    state.A.Reserve(na);
    state.B.Reserve(nb);
    state.Cost.Reserve(na, nb);
    state.CostM.Reserve(na, nb);
    state.Limit.Reserve(na, nb);
    state.Na = na;
    state.Nb = nb;
    state.A[na] = left;
    state.B[nb] = left;
    state.SumA += left;
    state.SumB += left;
    const int32_t m = state.Maximum ? -1 : 1;
    for (int i = 1; i <= na; ++i)
        for (int j = 1; j <= nb; ++j)
            if (i == na || j == nb) {
                state.Cost[i][j] = 0;
                state.CostM[i][j] = i == na && j == nb ? 0 : m;
                state.Limit[i][j] = NoLimit;
            }
    state.Prohibited = true;
    state.Artificial = true;
}

void BuildLimitedFirstPlan(ProblemState& state, FirstPlanMethod method) {
    AddArtificial(state, method);
    const RecordTable table(state);
    const rules::Allocator<RecordTable> a = rules::Allocate(table, method);
    state.Solution::Reserve(state.Na, state.Nb);
    state.Saturated.Reserve(state.Na, state.Nb);
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j) {
            state.Plan[i][j] = FreeCell;
            state.Saturated[i][j] = a.Saturated(i - 1, j - 1);
        }
    for (const rules::Allocation& x : a.steps)
        if (!x.saturated) state.Plan[x.row + 1][x.column + 1] = static_cast<int32_t>(x.amount);
}

FirstPlanSteps FirstPlanAllocations(const ProblemState& state, FirstPlanMethod method) {
    if (method == FirstPlanMethod::Rows && !state.Limited) {
        // The console's own plan, as a run makes it (the tests hold it to the rule's).
        ProblemState copy = state;
        FirstPlanSteps steps;
        BuildInitialPlan(copy, &steps);
        return steps;
    }
    return StepsOf(rules::Allocate(RecordTable(state), method));
}

namespace {

// The plan of a method other than by rows, from its allocations; apart, so that the plan by rows
// sets up nothing of it.
[[gnu::noinline]] void BuildPlanOfAllocations(ProblemState& state, FirstPlanMethod method) {
    const FirstPlanSteps steps = FirstPlanAllocations(state, method);
    state.Solution::Reserve(state.Na, state.Nb);
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j) state.Plan[i][j] = FreeCell;
    for (int k = 1; k <= steps.count; ++k) state.Plan[steps.step[k].row][steps.step[k].column] = steps.step[k].amount;
}

}  // namespace

void BuildFirstPlan(ProblemState& state, FirstPlanMethod method) {
    if (method == FirstPlanMethod::Rows)
        BuildInitialPlan(state);
    else
        BuildPlanOfAllocations(state, method);
}

}  // namespace transport
