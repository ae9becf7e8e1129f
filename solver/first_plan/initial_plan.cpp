#include "solver/first_plan/initial_plan.h"

#include <cstdint>
#include <type_traits>
#include <utility>

namespace transport {

namespace {

// Orders the consumers of row i by ascending cost, the larger full need first among equal
// costs. A selection sort with exchange: among equal cost and equal need the exchanges
// decide, so the order need not follow the column numbers.
// cost(c) is the cost of consumer c in the row, or what stands for it.
template <bool Fixed, typename Order, typename Cost>
[[gnu::always_inline]] inline void OrderConsumersBy(const Problem& problem, int nb, Order& order, Cost cost) {
    for (int p = 1; p <= nb; ++p) order[p] = p;
    for (int p = 1; p <= nb - 1; ++p) {
        auto minCost = cost(order[p]);
        int minPos = p;
        for (int q = p + 1; q <= nb; ++q) {
            const int c = order[q];
            const int d = order[minPos];
            if (cost(c) < minCost || (cost(c) == minCost && EntryOf<Fixed>(problem.B, c) > EntryOf<Fixed>(problem.B, d))) {
                minCost = cost(c);
                minPos = q;
            }
        }
        std::swap(order[p], order[minPos]);
    }
}

// With prohibited routes the costs hold M, which comes after every ordinary cost; on the
// maximum the row takes its most profitable consumers first: the order of the negated profits.
// Kept inline in each of its callers (the plan built with and without its record of steps), as
// one caller had it.
template <bool Fixed, typename Order>
[[gnu::always_inline]] inline void OrderConsumers(const Problem& problem, int i, int nb, Order& order) {
    if (!problem.Maximum && !problem.Prohibited) {
        const auto cost = RowOf<Fixed>(problem.Cost, i);
        OrderConsumersBy<Fixed>(problem, nb, order, [&cost](int c) { return cost[c]; });
        return;
    }
    const int64_t sign = problem.Maximum ? -1 : 1;
    OrderConsumersBy<Fixed>(problem, nb, order, [&](int c) { return sign * CostValue(problem, i, c); });
}

// Row i serves its consumers in order, each with the smaller of its remaining need and the
// stock the supplier still holds; the consumers after the stock is used up get 0, which
// leaves the cell free. The allocations go to steps too when Record is true (the run's own
// plan records none, so that its path makes no test for them).
template <bool Fixed, bool Record, typename Work>
void AllocateRow(ProblemState& state, int i, int nb, Work& work, FirstPlanSteps* steps) {
    auto& order = work.order;
    auto& remaining = work.remaining;
    auto& row = work.row;
    const int32_t stock = EntryOf<Fixed>(state.A, i);
    int32_t shipped = 0;
    if constexpr (Fixed) {
        // The work arrays are the step's own, inline: the plan's row is written as it goes.
        const auto plan = RowOf<Fixed>(state.Plan, i);
        for (int p = 1; p <= nb; ++p) {
            const int c = order[p];
            int32_t value = remaining[c];
            if (value > stock - shipped) value = stock - shipped;
            plan[c] = value == 0 ? FreeCell : value;
            shipped += value;
            remaining[c] -= value;
            if (Record && value > 0) steps->Add(FirstPlanStep{i, c, value});
        }
        return;
    }
    for (int p = 1; p <= nb; ++p) {
        const int c = order[p];
        int32_t value = remaining[c];
        if (value > stock - shipped) value = stock - shipped;
        row[c] = value;
        shipped += value;
        remaining[c] -= value;
        if (Record && value > 0) steps->Add(FirstPlanStep{i, c, value});
    }
    const auto plan = RowOf<Fixed>(state.Plan, i);
    for (int j = 1; j <= nb; ++j) plan[j] = row[j] == 0 ? FreeCell : row[j];
}

// The consumers in the order a row serves them, the needs not yet met and the row's values,
// held apart from the state while the plan is built: for the console's sizes inline, each entry
// written before it is read.
struct InlineWork {
    struct Array {
        int32_t item[InlineCount];
        int32_t& operator[](int k) { return item[k - 1]; }
        int32_t operator[](int k) const { return item[k - 1]; }
    };
    Array order;
    Array remaining;
    Array row;
    explicit InlineWork(int) {}
};

// The same for any size.
struct SizedWork {
    Vector<int32_t> order;
    Vector<int32_t> remaining;
    Vector<int32_t, false> row;
    explicit SizedWork(int nb) : order(nb), remaining(nb), row(nb) {}
};

// Fixed: the state's arrays are inline (see RowOf).
template <bool Fixed, bool Record>
void BuildRows(ProblemState& state, FirstPlanSteps* steps) {
    const int na = CountOf<Fixed>(state.Na);
    const int nb = CountOf<Fixed>(state.Nb);
    std::conditional_t<Fixed, InlineWork, SizedWork> work(nb);
    if (Record) *steps = {};
    for (int j = 1; j <= nb; ++j) work.remaining[j] = EntryOf<Fixed>(state.B, j);
    for (int i = 1; i <= na; ++i) {
        OrderConsumers<Fixed>(state, i, nb, work.order);
        AllocateRow<Fixed, Record>(state, i, nb, work, steps);
    }
}

}  // namespace

Vector<int32_t> ConsumerOrder(const Problem& problem, int i) {
    Vector<int32_t> order(problem.Nb);
    OrderConsumers<false>(problem, i, problem.Nb, order);
    return order;
}

void BuildInitialPlan(ProblemState& state, FirstPlanSteps* steps) {
    state.Solution::Reserve(state.Na, state.Nb);
    // The arrays this step reads at their fixed places: the stocks, the needs, the costs and
    // the plan (the costs with M through their pointers).
    const bool fixed = state.A.IsInline() && state.B.IsInline() && state.Cost.IsInline() && state.Plan.IsInline();
    if (steps == nullptr)
        fixed ? BuildRows<true, false>(state, nullptr) : BuildRows<false, false>(state, nullptr);
    else
        fixed ? BuildRows<true, true>(state, steps) : BuildRows<false, true>(state, steps);
}

}  // namespace transport
