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
        for (uint8_t i = 1; i <= state.Na; ++i) {
            if (i == row) continue;
            if (TryCorner(state, row, column, i, column, found, direction, SearchRow)) return;
        }
    } else {
        for (uint8_t j = 1; j <= state.Nb; ++j) {
            if (j == column) continue;
            if (TryCorner(state, row, column, row, j, found, direction, SearchColumn)) return;
        }
    }
    // Nothing reachable from here leads back to the entering cell.
    state.CycleNext[CellNumber(state, row, column)] = 0;
    direction = static_cast<uint8_t>(direction % 2 + 1);
}

bool TraceEnteringCycle(ProblemState& state) {
    for (int k = 1; k <= MaxDim * MaxDim; ++k) state.CycleNext[k] = 0;
    bool found = false;
    uint8_t direction = SearchColumn;
    TraceCycle(state, state.EnterRow, state.EnterCol, found, direction);
    return found;
}

void ChooseLeavingCell(const ProblemState& state, uint8_t& row, uint8_t& column) {
    bool seen = false;
    WalkCycle(state, [&](int position, uint8_t r, uint8_t c) {
        if (position % 2 == 0) return;
        if (!seen || state.Plan[r][c] < state.Plan[row][column]) {
            seen = true;
            row = r;
            column = c;
        }
    });
}

void MarkCycle(const ProblemState& state, Console& console) {
    WalkCycle(state, [&](int position, uint8_t r, uint8_t c) { ShowSign(console, r, c, position % 2 == 0); });
}

void ShiftPlan(ProblemState& state, uint8_t leaveRow, uint8_t leaveColumn) {
    const int32_t theta = state.Plan[leaveRow][leaveColumn];
    WalkCycle(state, [&](int position, uint8_t r, uint8_t c) {
        state.Plan[r][c] += position % 2 == 0 ? theta : -theta;
    });
    // The entering cell held FreeCell: its value becomes exactly theta.
    state.Plan[state.EnterRow][state.EnterCol] += 1;
    state.Plan[leaveRow][leaveColumn] = FreeCell;
}

bool ShiftAlongCycle(ProblemState& state, Console& console) {
    if (!TraceEnteringCycle(state)) return false;
    uint8_t leaveRow = 0;
    uint8_t leaveColumn = 0;
    ChooseLeavingCell(state, leaveRow, leaveColumn);
    MarkCycle(state, console);
    ShiftPlan(state, leaveRow, leaveColumn);
    return true;
}

}  // namespace transport
