#include "solver/initial_plan.h"

#include <cstdint>
#include <utility>

namespace transport {

namespace {

// Orders the consumers of row i by ascending cost, the larger full need first among equal
// costs. A selection sort with exchange: among equal cost and equal need the exchanges
// decide, so the order need not follow the column numbers.
// cost(c) is the cost of consumer c in the row, or what stands for it.
template <typename Cost>
void OrderConsumersBy(const Problem& problem, int nb, Vector<int32_t>& order, Cost cost) {
    for (int p = 1; p <= nb; ++p) order[p] = p;
    for (int p = 1; p <= nb - 1; ++p) {
        auto minCost = cost(order[p]);
        int minPos = p;
        for (int q = p + 1; q <= nb; ++q) {
            const int c = order[q];
            const int d = order[minPos];
            if (cost(c) < minCost || (cost(c) == minCost && problem.B[c] > problem.B[d])) {
                minCost = cost(c);
                minPos = q;
            }
        }
        std::swap(order[p], order[minPos]);
    }
}

// With prohibited routes the costs hold M, which comes after every ordinary cost; on the
// maximum the row takes its most profitable consumers first: the order of the negated profits.
void OrderConsumers(const Problem& problem, int i, int nb, Vector<int32_t>& order) {
    if (!problem.Maximum && !problem.Prohibited) {
        const auto cost = problem.Cost[i];
        OrderConsumersBy(problem, nb, order, [&cost](int c) { return cost[c]; });
        return;
    }
    const int64_t sign = problem.Maximum ? -1 : 1;
    OrderConsumersBy(problem, nb, order, [&](int c) { return sign * CostValue(problem, i, c); });
}

// Row i serves its consumers in order, each with the smaller of its remaining need and the
// stock the supplier still holds; the consumers after the stock is used up get 0, which
// leaves the cell free.
void AllocateRow(ProblemState& state, int i, int nb, const Vector<int32_t>& order, Vector<int32_t>& remaining,
                 Vector<int32_t, false>& row) {
    const int32_t stock = state.A[i];
    int32_t shipped = 0;
    for (int p = 1; p <= nb; ++p) {
        const int c = order[p];
        int32_t value = remaining[c];
        if (value > stock - shipped) value = stock - shipped;
        row[c] = value;
        shipped += value;
        remaining[c] -= value;
    }
    const auto plan = state.Plan[i];
    for (int j = 1; j <= nb; ++j) plan[j] = row[j] == 0 ? FreeCell : row[j];
}

}  // namespace

Vector<int32_t> ConsumerOrder(const Problem& problem, int i) {
    Vector<int32_t> order(problem.Nb);
    OrderConsumers(problem, i, problem.Nb, order);
    return order;
}

void BuildInitialPlan(ProblemState& state) {
    const int na = state.Na;
    const int nb = state.Nb;
    state.Solution::Reserve(na, nb);
    // The consumers in the order a row serves them, the needs not yet met and the row's
    // values, held apart from the state while the plan is built.
    Vector<int32_t> order(nb);
    Vector<int32_t> remaining(nb);
    Vector<int32_t, false> row(nb);
    for (int j = 1; j <= nb; ++j) remaining[j] = state.B[j];
    for (int i = 1; i <= na; ++i) {
        OrderConsumers(state, i, nb, order);
        AllocateRow(state, i, nb, order, remaining, row);
    }
}

}  // namespace transport
