/*
 * Sums a plan's cost in 64 bits and looks for shipments on prohibited routes. PlanValue builds on
 * PlanCost, adding the multiples of M and the saturated cells.
 */
#include "solver/objective.h"

namespace transport {

namespace {

template <bool Fixed>
int64_t CostOfPlan(const ProblemState& state) {
    int64_t f = 0;
    const int na = CountOf<Fixed>(state.Na);
    const int nb = CountOf<Fixed>(state.Nb);
    for (int i = 1; i <= na; ++i) {
        const auto plan = RowOf<Fixed>(state.Plan, i);
        const auto cost = RowOf<Fixed>(state.Cost, i);
        // A basic cell holding 0 adds nothing. The amount is widened before multiplying: 999999
        // units at cost 3000 make 2999997000, too large for 32 bits.
        for (int j = 1; j <= nb; ++j)
            if (plan[j] > 0) f += static_cast<int64_t>(plan[j]) * cost[j];
    }
    return f;
}

}  // namespace

int64_t PlanCost(const ProblemState& state) { return TablesInline(state) ? CostOfPlan<true>(state) : CostOfPlan<false>(state); }

MNumber PlanValue(const ProblemState& state) {
    // Whole costs go to f.n and multiples of M to f.m: 5 units where CostM is 1 add 5 to f.m.
    MNumber f = MNumber::Whole(PlanCost(state));
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j)
            if (state.Plan[i][j] > 0) f.m += int64_t{state.Plan[i][j]} * state.CostM[i][j];
    // With limits the saturated cells ship their limits (never on a route of M).
    if (state.Limited)
        for (int i = 1; i <= state.Na; ++i)
            for (int j = 1; j <= state.Nb; ++j)
                if (IsSaturated(state, i, j)) f.n += int64_t{state.Limit[i][j]} * state.Cost[i][j];
    return f;
}

// A basic cell holding 0 on a prohibited route does not count.
bool UsesProhibitedRoute(const ProblemState& state) {
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j)
            if (state.Plan[i][j] > 0 && IsProhibited(state, i, j)) return true;
    return false;
}

}  // namespace transport
