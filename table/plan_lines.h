// The plan lines under wide estimates: an estimate wider than its cell runs on over the bar to
// its right and beyond; once the estimates have served, the ruling is put back.
#pragma once

#include "console/console.h"
#include "model/problem_state.h"
#include "solver/basis.h"

namespace transport {

// The plan lines as they stand before the estimates are written, and which cells were free
// (their interiors hold the estimates), kept only when some estimate will run over its cell.
struct PlanLinesBefore {
    // Made in place, from the screen as it is: no 4 KB cleared or copied twice on the way.
    PlanLinesBefore(const ScreenCells& screen, const CellMask& free) : cells(screen), freeCells(free) {}
    ScreenCells cells;
    CellMask freeCells;
};

// Every cell of the plan lines outside the free cells' interiors is put back as it stood
// before the estimates: the other cells' interiors, every bar, the potential column and the
// rest of the row. Nothing when nothing was kept (kept is null).
void MendPlanLines(const ProblemState& state, Console& console, const PlanLinesBefore* kept);

}  // namespace transport
