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

}  // namespace transport
