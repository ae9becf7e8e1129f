#include "solver/estimates.h"

#include "solver/basis.h"
#include "table/cells.h"
#include "table/geometry.h"

namespace transport {

CellMask FreeCells(const ProblemState& state) {
    CellMask mask;
    const int na = RowCount(state);
    const int nb = ColumnCount(state);
    for (int i = 1; i <= na; ++i)
        for (int j = 1; j <= nb; ++j) mask[i][j] = IsFree(state, i, j);
    return mask;
}

int32_t FindEnteringCell(ProblemState& state, Console& console, uint8_t& row, uint8_t& column,
                         std::unique_ptr<PlanLinesBefore>* kept) {
    bool seen = false;
    int32_t least = 0;  // stays 0 (optimal) when the table has no free cell
    const int na = RowCount(state);
    const int nb = ColumnCount(state);
    for (int i = 1; i <= na; ++i) {
        for (int j = 1; j <= nb; ++j) {
            if (!IsFree(state, i, j)) continue;
            const int32_t d = EstimateOf(state, i, j);
            if (!seen || d < least) {
                seen = true;
                least = d;
                row = static_cast<uint8_t>(i);
                column = static_cast<uint8_t>(j);
            }
            if (kept != nullptr && *kept == nullptr && EstimateRunsOver(d))
                *kept = std::make_unique<PlanLinesBefore>(console.Cells(), FreeCells(state));
            ShowEstimate(console, i, j, d);
        }
    }
    if (least < 0) MarkEntering(console, row, column);
    return least;
}

}  // namespace transport
