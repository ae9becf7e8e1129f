/*
 * Closes an open problem in place by appending the one row or column a Balance describes; SumA and
 * SumB keep their values, so it is applied once.
 */
#include "solver/balance.h"

namespace transport {

void ApplyBalance(Problem& problem, const Balance& balance) {
    switch (balance.kind) {
    case BalanceKind::Closed: return;
    case BalanceKind::FictitiousConsumer:
        // Surplus stock: a fictitious consumer takes it at no cost.
        problem.B.Reserve(balance.index);
        problem.Cost.Reserve(problem.Na, balance.index);
        problem.CostM.Reserve(problem.Na, balance.index);
        // Room is reserved before the count grows, as the writes below use the new index: stocks
        // 50, needs 30 and Nb = 3 give B[4] = 20.
        problem.Nb = balance.index;
        problem.B[problem.Nb] = balance.amount;
        for (int i = 1; i <= problem.Na; ++i) problem.Cost[i][problem.Nb] = 0;
        for (int i = 1; i <= problem.Na; ++i) problem.CostM[i][problem.Nb] = 0;
        return;
    case BalanceKind::FictitiousSupplier:
        // Surplus need: a fictitious supplier covers it at no cost.
        problem.A.Reserve(balance.index);
        problem.Cost.Reserve(balance.index, problem.Nb);
        problem.CostM.Reserve(balance.index, problem.Nb);
        problem.Na = balance.index;
        problem.A[problem.Na] = balance.amount;
        for (int j = 1; j <= problem.Nb; ++j) problem.Cost[problem.Na][j] = 0;
        // The M part is zeroed too, so the cost holds no multiple of M.
        for (int j = 1; j <= problem.Nb; ++j) problem.CostM[problem.Na][j] = 0;
        return;
    }
}

}  // namespace transport
