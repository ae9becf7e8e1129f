// A typed problem in the program's state, balanced as a run balances it: the first plans' and
// the large solver's oracle tests start from it.
#pragma once

#include "model/problem_state.h"
#include "model/typed_problem.h"
#include "solver/balance.h"

namespace transport::oracle {

inline ProblemState BalancedStateOf(const TypedProblem& t) {
    ProblemState s;
    s.Na = static_cast<uint8_t>(t.Na);
    s.Nb = static_cast<uint8_t>(t.Nb);
    for (int i = 1; i <= t.Na; ++i) s.A[i] = t.A[i], s.SumA += t.A[i];
    for (int j = 1; j <= t.Nb; ++j) s.B[j] = t.B[j], s.SumB += t.B[j];
    s.Maximum = t.maximum;
    s.Prohibited = t.HasProhibited();
    for (int i = 1; i <= t.Na; ++i)
        for (int j = 1; j <= t.Nb; ++j) {
            s.Cost[i][j] = t.Cost[i][j];
            s.CostM[i][j] = t.prohibited[i][j] != 0 ? (t.maximum ? -1 : 1) : 0;
        }
    ApplyBalance(s, BalanceOf(s));
    return s;
}

}  // namespace transport::oracle
