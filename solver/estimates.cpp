#include "solver/estimates.h"

namespace transport {

CellMask FreeCells(const ProblemState& state) {
    CellMask mask;
    const int na = RowCount(state);
    const int nb = ColumnCount(state);
    for (int i = 1; i <= na; ++i)
        for (int j = 1; j <= nb; ++j) mask[i][j] = IsFree(state, i, j);
    return mask;
}

namespace {

// The problem on the maximum or with prohibited routes: the estimates with their multiples of
// M, the largest one entering on the maximum.
Estimates VariantEstimatesOf(const ProblemState& state) {
    Estimates estimates;
    estimates.maximum = state.Maximum;
    bool seen = false;
    const int na = RowCount(state);
    const int nb = ColumnCount(state);
    for (int i = 1; i <= na; ++i) {
        for (int j = 1; j <= nb; ++j) {
            if (!IsFree(state, i, j)) continue;
            const MNumber d{EstimateMOf(state, i, j), EstimateOf(state, i, j)};
            estimates.free[i][j] = true;
            estimates.value[i][j] = static_cast<int32_t>(d.n);
            estimates.valueM[i][j] = static_cast<int32_t>(d.m);
            if (!seen || (state.Maximum ? d > estimates.Least() : d < estimates.Least())) {
                seen = true;
                estimates.least = static_cast<int32_t>(d.n);
                estimates.leastM = static_cast<int32_t>(d.m);
                estimates.entering = TableCell{static_cast<uint8_t>(i), static_cast<uint8_t>(j)};
            }
        }
    }
    return estimates;
}

}  // namespace

Estimates EstimatesOf(const ProblemState& state) {
    if (state.Maximum || state.Prohibited) return VariantEstimatesOf(state);
    Estimates estimates;
    bool seen = false;
    const int na = RowCount(state);
    const int nb = ColumnCount(state);
    for (int i = 1; i <= na; ++i) {
        for (int j = 1; j <= nb; ++j) {
            if (!IsFree(state, i, j)) continue;
            const int32_t d = EstimateOf(state, i, j);
            estimates.free[i][j] = true;
            estimates.value[i][j] = d;
            if (!seen || d < estimates.least) {
                seen = true;
                estimates.least = d;
                estimates.entering = TableCell{static_cast<uint8_t>(i), static_cast<uint8_t>(j)};
            }
        }
    }
    return estimates;
}

}  // namespace transport
