#include "solver/cycle.h"

#include "solver/basis.h"

namespace transport {

namespace {

constexpr uint8_t SearchColumn = 1;  // the next corner is sought in the current cell's column
constexpr uint8_t SearchRow = 2;     // the next corner is sought in the current cell's row

// Looks at cell (i, j) as the next corner after (row, column). Returns true when the search
// is to stop: the cycle has closed here or further on.
bool TryCorner(ProblemState& state, uint8_t row, uint8_t column, uint8_t i, uint8_t j, bool& found,
               uint8_t& direction, uint8_t nextDirection) {
    const uint8_t current = CellNumber(state, row, column);
    if (IsBasic(state, i, j)) {
        if (state.CycleNext[CellNumber(state, i, j)] != 0) return false;  // already on the path
        state.CycleNext[current] = CellNumber(state, i, j);
        direction = nextDirection;
        TraceCycle(state, i, j, found, direction);
        return found;
    }
    if (i == state.EnterRow && j == state.EnterCol) {
        state.CycleNext[current] = CellNumber(state, state.EnterRow, state.EnterCol);
        found = true;
        return true;
    }
    return false;
}

// The cycle of (EnterRow, EnterCol) traced afresh into CycleNext; false when none closes.
bool TraceEnteringCycle(ProblemState& state) {
    for (int k = 1; k <= MaxDim * MaxDim; ++k) state.CycleNext[k] = 0;
    bool found = false;
    uint8_t direction = SearchColumn;
    TraceCycle(state, state.EnterRow, state.EnterCol, found, direction);
    return found;
}

}  // namespace

void CellOfNumber(const ProblemState& state, uint8_t number, uint8_t& row, uint8_t& column) {
    column = static_cast<uint8_t>(number % state.Nb);
    row = static_cast<uint8_t>(number / state.Nb + 1);
    if (column == 0) {
        column = state.Nb;
        --row;
    }
}

void TraceCycle(ProblemState& state, uint8_t row, uint8_t column, bool& found, uint8_t& direction) {
    found = false;
    if (direction == SearchColumn) {
        const int na = RowCount(state);
        for (uint8_t i = 1; i <= na; ++i) {
            if (i == row) continue;
            if (TryCorner(state, row, column, i, column, found, direction, SearchRow)) return;
        }
    } else {
        const int nb = ColumnCount(state);
        for (uint8_t j = 1; j <= nb; ++j) {
            if (j == column) continue;
            if (TryCorner(state, row, column, row, j, found, direction, SearchColumn)) return;
        }
    }
    // Nothing reachable from here leads back to the entering cell.
    state.CycleNext[CellNumber(state, row, column)] = 0;
    direction = static_cast<uint8_t>(direction % 2 + 1);
}

Cycle FindCycle(ProblemState& state) {
    Cycle cycle;
    if (!TraceEnteringCycle(state)) return cycle;
    cycle.found = true;
    // The ring from the entering cell, as CycleNext links it.
    const uint8_t entering = CellNumber(state, state.EnterRow, state.EnterCol);
    uint8_t number = entering;
    do {
        ++cycle.length;
        CellOfNumber(state, number, cycle.cell[cycle.length].row, cycle.cell[cycle.length].column);
        number = state.CycleNext[number];
    } while (number != entering);
    // The leaving cell: the minus cell with the least value, the first in ring order among
    // equal values.
    auto value = [&](int place) { return state.Plan[cycle.cell[place].row][cycle.cell[place].column]; };
    cycle.leaving = 2;
    for (int place = 4; place <= cycle.length; place += 2)
        if (value(place) < value(cycle.leaving)) cycle.leaving = place;
    cycle.theta = value(cycle.leaving);
    return cycle;
}

void ShiftPlan(ProblemState& state, const Cycle& cycle) {
    for (int place = 1; place <= cycle.length; ++place)
        state.Plan[cycle.cell[place].row][cycle.cell[place].column] += Cycle::Plus(place) ? cycle.theta : -cycle.theta;
    // The entering cell held FreeCell: it now holds exactly theta.
    state.Plan[state.EnterRow][state.EnterCol] += 1;
    const TableCell leaving = cycle.cell[cycle.leaving];
    state.Plan[leaving.row][leaving.column] = FreeCell;
}

}  // namespace transport
