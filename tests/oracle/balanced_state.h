// A typed problem in the program's state, balanced as a run balances it: the first plans' and
// the large solver's oracle tests start from it.
#pragma once

#include "model/problem_state.h"
#include "model/typed_problem.h"
#include "solver/balance.h"

namespace transport::oracle {

inline ProblemState BalancedStateOf(const TypedProblem& t) {
    ProblemState s = StateOf(t);
    ApplyBalance(s, BalanceOf(s));
    return s;
}

}  // namespace transport::oracle
