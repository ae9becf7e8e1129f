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

// The count, the least and the entering cell are kept in locals while the list is written: the
// list's bytes could alias the state, and members would be read back after every write.
Estimates EstimatesOf(const ProblemState& state) {
    Estimates estimates;
    int count = 0;
    int32_t least = 0;  // stays 0 (optimal) when the table has no free cell
    TableCell entering{};
    const int na = RowCount(state);
    const int nb = ColumnCount(state);
    for (int i = 1; i <= na; ++i) {
        for (int j = 1; j <= nb; ++j) {
            if (!IsFree(state, i, j)) continue;
            const int32_t d = EstimateOf(state, i, j);
            const TableCell cell{static_cast<uint8_t>(i), static_cast<uint8_t>(j)};
            if (count == 0 || d < least) {
                least = d;
                entering = cell;
            }
            estimates.estimate[++count] = CellEstimate{cell, d};
        }
    }
    estimates.count = count;
    estimates.least = least;
    estimates.entering = entering;
    return estimates;
}

}  // namespace transport
