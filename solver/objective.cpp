#include "solver/objective.h"


namespace transport {

int64_t PlanCost(const ProblemState& state) {
    int64_t f = 0;
    const int na = state.Na;
    const int nb = state.Nb;
    for (int i = 1; i <= na; ++i)
        for (int j = 1; j <= nb; ++j)
            if (state.Plan[i][j] > 0) f += static_cast<int64_t>(state.Plan[i][j]) * state.Cost[i][j];
    return f;
}

MNumber PlanValue(const ProblemState& state) {
    MNumber f = MNumber::Whole(PlanCost(state));
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j)
            if (state.Plan[i][j] > 0) f.m += int64_t{state.Plan[i][j]} * state.CostM[i][j];
    return f;
}

bool UsesProhibitedRoute(const ProblemState& state) {
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j)
            if (state.Plan[i][j] > 0 && IsProhibited(state, i, j)) return true;
    return false;
}

}  // namespace transport
