#include "solver/cycle.h"

#include "table/output.h"

namespace transport {

namespace {

constexpr uint8_t SearchColumn = 1;  // the next corner is sought in the current cell's column
constexpr uint8_t SearchRow = 2;     // the next corner is sought in the current cell's row

bool IsBasic(const ProblemState& state, int i, int j) { return state.Plan[i][j] > FreeCell; }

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

bool ShiftAlongCycle(ProblemState& state, Console& console) {
    for (int k = 1; k <= MaxDim * MaxDim; ++k) state.CycleNext[k] = 0;
    bool found = false;
    uint8_t direction = SearchColumn;
    TraceCycle(state, state.EnterRow, state.EnterCol, found, direction);
    if (!found) return false;

    const uint8_t entering = CellNumber(state, state.EnterRow, state.EnterCol);

    // First walk: the minus cell (odd position) with the least value leaves; the first one in
    // ring order among equal values.
    uint8_t number = state.CycleNext[entering];
    uint8_t r = 0;
    uint8_t c = 0;
    CellOfNumber(state, number, r, c);
    uint8_t leaveRow = r;
    uint8_t leaveCol = c;
    uint8_t position = 1;
    for (;;) {
        ++position;
        number = state.CycleNext[number];
        CellOfNumber(state, number, r, c);
        if (number == entering) break;
        if (position % 2 == 1 && state.Plan[r][c] < state.Plan[leaveRow][leaveCol]) {
            leaveRow = r;
            leaveCol = c;
        }
    }
    const int32_t theta = state.Plan[leaveRow][leaveCol];

    // Second walk: plus cells gain theta, minus cells lose it; the entering cell's FreeCell
    // value becomes exactly theta.
    number = entering;
    position = 0;
    do {
        CellOfNumber(state, number, r, c);
        if (position % 2 == 0) {
            state.Plan[r][c] += theta;
            WriteAt(console, 8 * c + 6, 3 * r + 3, "(+)", 12);
            if (position == 0) state.Plan[r][c] += 1;
        } else {
            state.Plan[r][c] -= theta;
            WriteAt(console, 8 * c + 6, 3 * r + 3, "(-)", 12);
        }
        number = state.CycleNext[number];
        ++position;
    } while (number != entering);

    state.Plan[leaveRow][leaveCol] = FreeCell;
    return true;
}

}  // namespace transport
