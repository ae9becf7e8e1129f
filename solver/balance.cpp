#include "solver/balance.h"

namespace transport {

void ApplyBalance(ProblemState& state, const Balance& balance) {
    switch (balance.kind) {
    case BalanceKind::Closed: return;
    case BalanceKind::FictitiousConsumer:
        // Surplus stock: a fictitious consumer takes it at no cost.
        state.Nb = balance.index;
        state.B[state.Nb] = balance.amount;
        for (int i = 1; i <= state.Na; ++i) state.Cost[i][state.Nb] = 0;
        for (int i = 1; i <= state.Na; ++i) state.CostM[i][state.Nb] = 0;
        return;
    case BalanceKind::FictitiousSupplier:
        // Surplus need: a fictitious supplier covers it at no cost.
        state.Na = balance.index;
        state.A[state.Na] = balance.amount;
        for (int j = 1; j <= state.Nb; ++j) state.Cost[state.Na][j] = 0;
        for (int j = 1; j <= state.Nb; ++j) state.CostM[state.Na][j] = 0;
        return;
    }
}

Stranded StrandedAt(int na, int nb, const Vector6& a, const Vector6& b, const Matrix6& prohibited, int i, int j) {
    int64_t sumA = 0, sumB = 0;
    for (int k = 1; k <= na; ++k) sumA += a[k];
    for (int k = 1; k <= nb; ++k) sumB += b[k];
    if (j == nb && a[i] > 0 && a[i] > sumA - sumB) {
        bool route = false;
        for (int k = 1; k <= nb; ++k) route = route || prohibited[i][k] == 0;
        if (!route) return {'A', i};
    }
    if (i == na && b[j] > 0 && b[j] > sumB - sumA) {
        bool route = false;
        for (int k = 1; k <= na; ++k) route = route || prohibited[k][j] == 0;
        if (!route) return {'B', j};
    }
    return {};
}

}  // namespace transport
