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

// The ordinary problem: the least estimate enters. The running least and its cell are kept
// apart from the result, whose byte-sized stores would make them be read again.
void OrdinaryEstimates(const ProblemState& state, Estimates& estimates) {
    bool seen = false;
    int32_t least = 0;
    TableCell entering{};
    const int na = RowCount(state);
    const int nb = ColumnCount(state);
    for (int i = 1; i <= na; ++i) {
        unsigned freeInRow = 0;
        for (int j = 1; j <= nb; ++j) {
            if (!IsFree(state, i, j)) continue;
            freeInRow |= 1u << j;
            const int32_t d = EstimateOf(state, i, j);
            estimates.free[i][j] = true;
            estimates.value[i][j] = d;
            if (!seen || d < least) {
                seen = true;
                least = d;
                entering = TableCell{static_cast<uint8_t>(i), static_cast<uint8_t>(j)};
            }
        }
        estimates.freeInRow[i] = freeInRow;
    }
    estimates.least = least;
    estimates.entering = entering;
}

// The problem on the maximum or with prohibited routes: the estimates with their multiples of
// M, the largest one entering on the maximum.
void VariantEstimates(const ProblemState& state, Estimates& estimates) {
    estimates.maximum = state.Maximum;
    estimates.withM = true;
    bool seen = false;
    MNumber least;
    TableCell entering{};
    const int na = RowCount(state);
    const int nb = ColumnCount(state);
    for (int i = 1; i <= na; ++i) {
        unsigned freeInRow = 0;
        for (int j = 1; j <= nb; ++j) {
            if (!IsFree(state, i, j)) continue;
            freeInRow |= 1u << j;
            const MNumber d{EstimateMOf(state, i, j), EstimateOf(state, i, j)};
            estimates.free[i][j] = true;
            estimates.value[i][j] = static_cast<int32_t>(d.n);
            estimates.valueM[i][j] = static_cast<int32_t>(d.m);
            if (!seen || (state.Maximum ? d > least : d < least)) {
                seen = true;
                least = d;
                entering = TableCell{static_cast<uint8_t>(i), static_cast<uint8_t>(j)};
            }
        }
        estimates.freeInRow[i] = freeInRow;
    }
    estimates.least = static_cast<int32_t>(least.n);
    estimates.leastM = static_cast<int32_t>(least.m);
    estimates.entering = entering;
}

}  // namespace

Estimates EstimatesOf(const ProblemState& state) {
    Estimates estimates;  // one result, made in place
    if (state.Maximum || state.Prohibited)
        VariantEstimates(state, estimates);
    else
        OrdinaryEstimates(state, estimates);
    return estimates;
}

}  // namespace transport
