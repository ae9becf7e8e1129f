#include "solver/cycle.h"

#include <type_traits>

#include "solver/basis.h"

namespace transport {

namespace {

constexpr uint8_t SearchColumn = 1;  // the next corner is sought in the current cell's column
constexpr uint8_t SearchRow = 2;     // the next corner is sought in the current cell's row

// The links of the search for a problem of the console's sizes: one byte a cell, inline, the
// cells numbered with a row stride of 8 (a shift and a mask to read a number back).
struct InlineLinks {
    static constexpr int Stride = 8;
    uint8_t link[Stride * (InlineCount + 1)] = {};
    explicit InlineLinks(const ProblemState&) {}
    static int Number(int i, int j) { return i * Stride + j; }
    static TableCell CellOf(int number) { return TableCell{number / Stride, number % Stride}; }
    int operator[](int number) const { return link[number]; }
    uint8_t& operator[](int number) { return link[number]; }
};

// The links for any size, the cells numbered as CellNumber does.
struct SizedLinks {
    const Problem& problem;
    Vector<int32_t, true, InlineCount * InlineCount> link;
    explicit SizedLinks(const ProblemState& state) : problem(state) { link.Reserve(state.Na * state.Nb); }
    int Number(int i, int j) const { return CellNumber(problem, i, j); }
    TableCell CellOf(int number) const { return CellOfNumber(problem, number); }
    int operator[](int number) const { return link[number]; }
    int32_t& operator[](int number) { return link[number]; }
};

// The depth-first search of the entering cell's cycle: next links each cell on the path (by
// its number) to the following one, 0 for a cell off the path. Fixed: the problem is of the
// console's sizes with its arrays inline (see RowOf).
template <bool Fixed>
class CycleSearch {
public:
    explicit CycleSearch(const ProblemState& state) : state_(state), next_(state) {}

    // True when the cycle closes; next then holds the ring.
    bool Trace() {
        bool found = false;
        uint8_t direction = SearchColumn;
        Trace(state_.EnterRow, state_.EnterCol, found, direction);
        return found;
    }
    int Next(int number) const { return next_[number]; }
    int Number(int i, int j) const { return next_.Number(i, j); }
    TableCell CellOf(int number) const { return next_.CellOf(number); }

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
        next_[next_.Number(row, column)] = 0;
        direction = static_cast<uint8_t>(direction % 2 + 1);
    }

    // Looks at cell (i, j) as the next corner after (row, column). Returns true when the
    // search is to stop: the cycle has closed here or further on.
    bool TryCorner(int row, int column, int i, int j, bool& found, uint8_t& direction, uint8_t nextDirection) {
        const int current = next_.Number(row, column);
        if (RowOf<Fixed>(state_.Plan, i)[j] > FreeCell) {
            if (next_[next_.Number(i, j)] != 0) return false;  // already on the path
            next_[current] = next_.Number(i, j);
            direction = nextDirection;
            Trace(i, j, found, direction);
            return found;
        }
        if (i == state_.EnterRow && j == state_.EnterCol) {
            next_[current] = next_.Number(state_.EnterRow, state_.EnterCol);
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
void CycleOf(const ProblemState& state, Cycle& cycle) {
    cycle.found = false;
    cycle.length = 0;
    cycle.leaving = 0;
    cycle.theta = 0;
    CycleSearch<Fixed> search(state);
    if (!search.Trace()) return;
    cycle.found = true;
    // The ring from the entering cell, as the search links it.
    const int entering = search.Number(state.EnterRow, state.EnterCol);
    int number = entering;
    do {
        ++cycle.length;
        // A ring of the console's sizes, at most 2 x 6 cells, fits the list inline.
        if (!Fixed && cycle.length > cycle.cell.Capacity()) cycle.cell.Reserve(state.Na + state.Nb);
        EntryOf<Fixed>(cycle.cell, cycle.length) = search.CellOf(number);
        number = search.Next(number);
    } while (number != entering);
    // The leaving cell: the minus cell with the least value, the first in ring order among
    // equal values.
    auto value = [&](int place) {
        const TableCell cell = EntryOf<Fixed>(cycle.cell, place);
        return RowOf<Fixed>(state.Plan, cell.row)[cell.column];
    };
    cycle.leaving = 2;
    for (int place = 4; place <= cycle.length; place += 2)
        if (value(place) < value(cycle.leaving)) cycle.leaving = place;
    cycle.theta = value(cycle.leaving);
}

}  // namespace

Cycle FindCycle(const ProblemState& state) {
    Cycle cycle;
    FindCycle(state, cycle);
    return cycle;
}

void FindCycle(const ProblemState& state, Cycle& cycle) {
    if (TablesInline(state))
        CycleOf<true>(state, cycle);
    else
        CycleOf<false>(state, cycle);
}

void ShiftPlan(Solution& state, const Cycle& cycle) {
    for (int place = 1; place <= cycle.length; ++place)
        state.Plan[cycle.cell[place].row][cycle.cell[place].column] += Cycle::Plus(place) ? cycle.theta : -cycle.theta;
    // The entering cell held FreeCell: it now holds exactly theta.
    state.Plan[state.EnterRow][state.EnterCol] += 1;
    const TableCell leaving = cycle.cell[cycle.leaving];
    state.Plan[leaving.row][leaving.column] = FreeCell;
}

}  // namespace transport
