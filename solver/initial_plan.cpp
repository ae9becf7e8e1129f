#include "solver/initial_plan.h"

#include <cstdint>

namespace transport {

namespace {

// Orders the consumers of row i by ascending cost, the larger full need first among equal
// costs. A selection sort with exchange: among equal cost and equal need the exchanges
// decide, so the order need not follow the column numbers.
void OrderConsumers(ProblemState& state, int i) {
    for (int p = 1; p <= state.Nb; ++p) state.ColumnOrder[p] = p;
    for (int p = 1; p <= state.Nb - 1; ++p) {
        int32_t minCost = state.Cost[i][state.ColumnOrder[p]];
        uint8_t minPos = static_cast<uint8_t>(p);
        for (int q = p + 1; q <= state.Nb; ++q) {
            const int c = state.ColumnOrder[q];
            const int d = state.ColumnOrder[minPos];
            const int32_t cost = state.Cost[i][c];
            if (cost < minCost || (cost == minCost && state.B[c] > state.B[d])) {
                minCost = cost;
                minPos = static_cast<uint8_t>(q);
            }
        }
        const uint8_t exchange = static_cast<uint8_t>(state.ColumnOrder[p]);
        state.ColumnOrder[p] = state.ColumnOrder[minPos];
        state.ColumnOrder[minPos] = exchange;
    }
}

// Row i serves its consumers in order, each with the smaller of its remaining need and the
// stock the supplier still holds; the consumers after the stock is used up get 0.
void AllocateRow(ProblemState& state, int i) {
    int32_t shipped = 0;
    for (int p = 1; p <= state.Nb; ++p) {
        const int c = state.ColumnOrder[p];
        state.Plan[i][c] = state.RemainingB[c];
        if (state.Plan[i][c] > state.A[i] - shipped) state.Plan[i][c] = state.A[i] - shipped;
        shipped += state.Plan[i][c];
        state.RemainingB[c] -= state.Plan[i][c];
    }
}

}  // namespace

void BuildInitialPlan(ProblemState& state) {
    for (int j = 1; j <= state.Nb; ++j) state.RemainingB[j] = state.B[j];
    for (int i = 1; i <= state.Na; ++i) {
        OrderConsumers(state, i);
        AllocateRow(state, i);
    }
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j)
            if (state.Plan[i][j] == 0) state.Plan[i][j] = FreeCell;
}

}  // namespace transport
