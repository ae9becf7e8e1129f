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

Estimates EstimatesOf(const ProblemState& state) {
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
