#include "solver/cycle.h"

#include "solver/basis.h"
#include "table/cells.h"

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

// The cells of the traced cycle in ring order from the entering cell: the even positions are
// the plus cells, the odd ones the minus cells.
struct Ring {
    int length = 0;
    uint8_t row[MaxDim * MaxDim];
    uint8_t column[MaxDim * MaxDim];
};

Ring RingOfCycle(const ProblemState& state) {
    Ring ring;
    const uint8_t entering = CellNumber(state, state.EnterRow, state.EnterCol);
    uint8_t number = entering;
    do {
        CellOfNumber(state, number, ring.row[ring.length], ring.column[ring.length]);
        ++ring.length;
        number = state.CycleNext[number];
    } while (number != entering);
    return ring;
}

// The leaving cell: the minus cell with the least value, the first in ring order among equal
// values.
int ChooseLeavingCell(const ProblemState& state, const Ring& ring) {
    int leaving = 1;
    for (int k = 3; k < ring.length; k += 2)
        if (state.Plan[ring.row[k]][ring.column[k]] < state.Plan[ring.row[leaving]][ring.column[leaving]]) leaving = k;
    return leaving;
}

// "(+)" on the plus cells and "(-)" on the minus cells, in ring order.
void MarkCycle(Console& console, const Ring& ring) {
    for (int k = 0; k < ring.length; ++k) ShowSign(console, ring.row[k], ring.column[k], k % 2 == 0);
}

// Plus cells gain theta, the leaving cell's value, minus cells lose it; the entering cell, which
// held FreeCell, becomes basic with exactly theta, and the leaving cell free.
void ShiftPlan(ProblemState& state, const Ring& ring, int leaving) {
    const uint8_t leaveRow = ring.row[leaving];
    const uint8_t leaveColumn = ring.column[leaving];
    const int32_t theta = state.Plan[leaveRow][leaveColumn];
    for (int k = 0; k < ring.length; ++k) state.Plan[ring.row[k]][ring.column[k]] += k % 2 == 0 ? theta : -theta;
    state.Plan[state.EnterRow][state.EnterCol] += 1;
    state.Plan[leaveRow][leaveColumn] = FreeCell;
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

bool ShiftAlongCycle(ProblemState& state, Console& console) {
    if (!TraceEnteringCycle(state)) return false;
    const Ring ring = RingOfCycle(state);
    const int leaving = ChooseLeavingCell(state, ring);
    MarkCycle(console, ring);
    ShiftPlan(state, ring, leaving);
    return true;
}

}  // namespace transport
