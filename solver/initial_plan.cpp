#include "solver/initial_plan.h"

#include <cstdint>
#include <utility>

namespace transport {

namespace {

// The consumers in the order a row serves them (entries 1..Nb), and the needs not yet met,
// held apart from the state while the plan is built and stored in it at the end.
struct Allocation {
    int order[MaxDim + 1];
    int32_t remaining[MaxDim + 1];
};

// Orders the consumers of row i by ascending cost, the larger full need first among equal
// costs. A selection sort with exchange: among equal cost and equal need the exchanges
// decide, so the order need not follow the column numbers.
// cost(c) is the cost of consumer c in the row, or what stands for it.
template <typename Cost>
void OrderConsumersBy(const ProblemState& state, int nb, int order[], Cost cost) {
    for (int p = 1; p <= nb; ++p) order[p] = p;
    for (int p = 1; p <= nb - 1; ++p) {
        auto minCost = cost(order[p]);
        int minPos = p;
        for (int q = p + 1; q <= nb; ++q) {
            const int c = order[q];
            const int d = order[minPos];
            if (cost(c) < minCost || (cost(c) == minCost && state.B[c] > state.B[d])) {
                minCost = cost(c);
                minPos = q;
            }
        }
        std::swap(order[p], order[minPos]);
    }
}

// With prohibited routes the costs hold M, which comes after every ordinary cost; on the
// maximum the row takes its most profitable consumers first: the order of the negated profits.
void OrderConsumers(const ProblemState& state, int i, int nb, int order[]) {
    if (!state.Maximum && !state.Prohibited) {
        const Vector6& cost = state.Cost[i];
        OrderConsumersBy(state, nb, order, [&cost](int c) { return cost[c]; });
        return;
    }
    const int64_t sign = state.Maximum ? -1 : 1;
    OrderConsumersBy(state, nb, order, [&](int c) { return sign * CostValue(state, i, c); });
}

// Row i serves its consumers in order, each with the smaller of its remaining need and the
// stock the supplier still holds; the consumers after the stock is used up get 0, which
// leaves the cell free.
// The allocations go to steps too when Record is true (the run's own plan records none, so
// that its path makes no test for them).
template <bool Record>
void AllocateRow(ProblemState& state, int i, int nb, Allocation& allocation, FirstPlanSteps* steps) {
    const int32_t stock = state.A[i];
    int32_t shipped = 0;
    int32_t row[MaxDim + 1];
    for (int p = 1; p <= nb; ++p) {
        const int c = allocation.order[p];
        int32_t value = allocation.remaining[c];
        if (value > stock - shipped) value = stock - shipped;
        row[c] = value;
        shipped += value;
        allocation.remaining[c] -= value;
        if (Record && value > 0)
            steps->step[++steps->count] = FirstPlanStep{static_cast<uint8_t>(i), static_cast<uint8_t>(c), value};
    }
    for (int j = 1; j <= nb; ++j) state.Plan[i][j] = row[j] == 0 ? FreeCell : row[j];
}

template <bool Record>
void Build(ProblemState& state, FirstPlanSteps* steps) {
    const int na = state.Na;
    const int nb = state.Nb;
    Allocation allocation;
    if (Record) *steps = {};
    for (int j = 1; j <= nb; ++j) allocation.remaining[j] = state.B[j];
    for (int i = 1; i <= na; ++i) {
        OrderConsumers(state, i, nb, allocation.order);
        AllocateRow<Record>(state, i, nb, allocation, steps);
    }
    // The state keeps the last row's order and the needs left (none, the problem balanced).
    for (int p = 1; p <= nb && na >= 1; ++p) state.ColumnOrder[p] = allocation.order[p];
    for (int j = 1; j <= nb; ++j) state.RemainingB[j] = allocation.remaining[j];
}

}  // namespace

void BuildInitialPlan(ProblemState& state, FirstPlanSteps* steps) {
    if (steps != nullptr)
        Build<true>(state, steps);
    else
        Build<false>(state, nullptr);
}

}  // namespace transport
