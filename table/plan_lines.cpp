#include "table/plan_lines.h"

#include "table/geometry.h"

namespace transport {

void MendPlanLines(const ProblemState& state, Console& console, const PlanLinesBefore* kept) {
    if (kept == nullptr) return;
    const ScreenCells& before = kept->cells;
    const CellMask& freeCells = kept->freeCells;
    auto restore = [&](int first, int last, int row) {
        for (int column = first; column <= last; ++column)
            console.RestoreCell(column, row, before[static_cast<size_t>(Console::Index(column, row))]);
    };
    // From the first consumer on, a plan line is cell after cell its interior and its right
    // bar, then the potential column and the rest of the row.
    for (int i = 1; i <= state.Na; ++i) {
        const int row = PlanRow(i);
        for (int j = 1; j <= state.Nb; ++j) {
            if (!freeCells[i][j]) restore(CellLeft(j), CellRight(j), row);
            restore(CellBar(j), CellBar(j), row);
        }
        restore(PotentialColumnOf(state.Nb), ScreenColumns, row);
    }
}

}  // namespace transport
