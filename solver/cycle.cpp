#include "solver/cycle.h"

#include <type_traits>

#include "solver/basis.h"

namespace transport {

namespace {

constexpr uint8_t SearchColumn = 1;  // the next corner is sought in the current cell's column
constexpr uint8_t SearchRow = 2;     // the next corner is sought in the current cell's row

// The links of the search for a problem of the console's sizes: one byte a cell, inline.
struct InlineLinks {
    uint8_t link[InlineCount * InlineCount + 1] = {};
    explicit InlineLinks(int) {}
    int operator[](int number) const { return link[number]; }
    uint8_t& operator[](int number) { return link[number]; }
};

// The links for any size.
struct SizedLinks {
    Vector<int32_t, true, InlineCount * InlineCount> link;
    explicit SizedLinks(int cells) { link.Reserve(cells); }
    int operator[](int number) const { return link[number]; }
    int32_t& operator[](int number) { return link[number]; }
};

// The depth-first search of the entering cell's cycle: next links each cell on the path (by
// its number) to the following one, 0 for a cell off the path. Fixed: the problem is of the
// console's sizes with its arrays inline (see RowOf).
template <bool Fixed>
class CycleSearch {
public:
    explicit CycleSearch(const ProblemState& state) : state_(state), next_(state.Na * state.Nb) {}

    // True when the cycle closes; next then holds the ring.
    bool Trace() {
        bool found = false;
        uint8_t direction = SearchColumn;
        Trace(state_.EnterRow, state_.EnterCol, found, direction);
        return found;
    }
    int Next(int number) const { return next_[number]; }

private:
    void Trace(int row, int column, bool& found, uint8_t& direction) {
        found = false;
        if (direction == SearchColumn) {
            const int na = CountOf<Fixed>(state_.Na);
            for (int i = 1; i <= na; ++i) {
                if (i == row) continue;
                if (TryCorner(row, column, i, column, found, direction, SearchRow)) return;
            }
        } else {
            const int nb = CountOf<Fixed>(state_.Nb);
            for (int j = 1; j <= nb; ++j) {
                if (j == column) continue;
                if (TryCorner(row, column, row, j, found, direction, SearchColumn)) return;
            }
        }
        // Nothing reachable from here leads back to the entering cell.
        next_[CellNumber(state_, row, column)] = 0;
        direction = static_cast<uint8_t>(direction % 2 + 1);
    }

    // Looks at cell (i, j) as the next corner after (row, column). Returns true when the
    // search is to stop: the cycle has closed here or further on.
    bool TryCorner(int row, int column, int i, int j, bool& found, uint8_t& direction, uint8_t nextDirection) {
        const int current = CellNumber(state_, row, column);
        if (RowOf<Fixed>(state_.Plan, i)[j] > FreeCell) {
            if (next_[CellNumber(state_, i, j)] != 0) return false;  // already on the path
            next_[current] = CellNumber(state_, i, j);
            direction = nextDirection;
            Trace(i, j, found, direction);
            return found;
        }
        if (i == state_.EnterRow && j == state_.EnterCol) {
            next_[current] = CellNumber(state_, state_.EnterRow, state_.EnterCol);
            found = true;
            return true;
        }
        return false;
    }

    const ProblemState& state_;
    std::conditional_t<Fixed, InlineLinks, SizedLinks> next_;
};

}  // namespace

TableCell CellOfNumber(const Problem& problem, int number) {
    TableCell cell{number / problem.Nb + 1, number % problem.Nb};
    if (cell.column == 0) {
        cell.column = problem.Nb;
        --cell.row;
    }
    return cell;
}

namespace {

template <bool Fixed>
Cycle CycleOf(const ProblemState& state) {
    Cycle cycle;
    CycleSearch<Fixed> search(state);
    if (!search.Trace()) return cycle;
    cycle.found = true;
    // The ring from the entering cell, as the search links it.
    const int entering = CellNumber(state, state.EnterRow, state.EnterCol);
    int number = entering;
    do {
        ++cycle.length;
        if (cycle.length > cycle.cell.Capacity()) cycle.cell.Reserve(state.Na + state.Nb);
        cycle.cell[cycle.length] = CellOfNumber(state, number);
        number = search.Next(number);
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

}  // namespace

Cycle FindCycle(const ProblemState& state) { return state.Fixed ? CycleOf<true>(state) : CycleOf<false>(state); }

void ShiftPlan(Solution& state, const Cycle& cycle) {
    for (int place = 1; place <= cycle.length; ++place)
        state.Plan[cycle.cell[place].row][cycle.cell[place].column] += Cycle::Plus(place) ? cycle.theta : -cycle.theta;
    // The entering cell held FreeCell: it now holds exactly theta.
    state.Plan[state.EnterRow][state.EnterCol] += 1;
    const TableCell leaving = cycle.cell[cycle.leaving];
    state.Plan[leaving.row][leaving.column] = FreeCell;
}

}  // namespace transport
