#include "solver/potentials.h"

#include <bit>
#include <cstdint>

#include "solver/basis.h"

namespace transport {

namespace {

// The rows (bit i) and columns (bit j) whose potentials are known.
struct Known {
    unsigned rows = 0;
    unsigned columns = 0;
};

// The basic cells as bit sets: bit j of inRow[i], bit i of inColumn[j].
struct BasicCells {
    unsigned inRow[MaxDim + 1] = {};
    unsigned inColumn[MaxDim + 1] = {};
    void Add(int i, int j) {
        inRow[i] |= 1u << j;
        inColumn[j] |= 1u << i;
    }
};

// Each basic cell gives the potential of its row or column from the other: alfa[i] + betta[j]
// = Cost[i][j]. Looks along the rows and columns that became known last (fresh), the rows
// first, then the columns, round after round, until all are known or a round finds none, and
// adds those it finds to known. Only rows and columns that became known since the last look
// can make others known, so only they are looked along: the same potentials in the same order
// as looking along all of them. WithM: the multiples of M go along too (prohibited routes).
template <bool WithM>
void PropagatePotentials(ProblemState& state, const BasicCells& basic, Known& known, unsigned freshRows,
                         unsigned freshColumns) {
    const unsigned allRows = ((1u << state.Na) - 1) << 1;
    const unsigned allColumns = ((1u << state.Nb) - 1) << 1;
    bool progress = true;
    while (progress && (known.rows != allRows || known.columns != allColumns)) {
        progress = false;
        for (unsigned rows = freshRows; rows != 0; rows &= rows - 1) {
            const int i = std::countr_zero(rows);
            const unsigned found = basic.inRow[i] & ~known.columns;
            for (unsigned columns = found; columns != 0; columns &= columns - 1) {
                const int j = std::countr_zero(columns);
                state.betta[j] = state.Cost[i][j] - state.alfa[i];
                if constexpr (WithM) state.bettaM[j] = state.CostM[i][j] - state.alfaM[i];
            }
            freshColumns |= found;
            known.columns |= found;
            progress = progress || found != 0;
        }
        freshRows = 0;
        for (unsigned columns = freshColumns; columns != 0; columns &= columns - 1) {
            const int j = std::countr_zero(columns);
            const unsigned found = basic.inColumn[j] & ~known.rows;
            for (unsigned rows = found; rows != 0; rows &= rows - 1) {
                const int i = std::countr_zero(rows);
                state.alfa[i] = state.Cost[i][j] - state.betta[j];
                if constexpr (WithM) state.alfaM[i] = state.CostM[i][j] - state.bettaM[j];
            }
            freshRows |= found;
            known.rows |= found;
            progress = progress || found != 0;
        }
        freshColumns = 0;
    }
}

bool AllKnown(const ProblemState& state, const Known& known) {
    return known.rows == ((1u << state.Na) - 1) << 1 && known.columns == ((1u << state.Nb) - 1) << 1;
}

// The lowest number in a set of rows or columns, 0 for none.
int First(unsigned set) { return set == 0 ? 0 : std::countr_zero(set); }

// The free cell that joins a pending group to the known one, to become a zero basic cell. The
// first pending row with the first known column is free, or its row would have become known;
// without such a pair (a row 1 without a basic cell, or only columns pending) the first known
// row with the first pending column is free, or its column would have become known.
void CompletionCell(const ProblemState& state, const Known& known, int& i, int& j) {
    const unsigned pendingRows = ~known.rows & (((1u << state.Na) - 1) << 1);
    const unsigned pendingColumns = ~known.columns & (((1u << state.Nb) - 1) << 1);
    i = First(pendingRows);
    j = First(known.columns);
    if (i == 0 || j == 0) {
        i = First(known.rows);
        j = First(pendingColumns);
    }
}

// The potentials from alfa[1] = 0 over the basic cells; then, for each zero cell that
// completes the basis, on from the row or column it makes known. The result is that of
// starting again from alfa[1] with the zero cell among the basic cells: that start finds the
// same potentials in the same order up to the zero cell, which was never reached, and from it
// on only rows and columns the cell alone joins to the rest.
template <bool WithM>
void Complete(ProblemState& state, BasicCells& basic, BasisCompletion& completion) {
    state.alfa[1] = 0;
    if constexpr (WithM) state.alfaM[1] = 0;
    Known known{1u << 1, 0};
    PropagatePotentials<WithM>(state, basic, known, known.rows, 0);
    while (!AllKnown(state, known)) {
        int i = 0;
        int j = 0;
        CompletionCell(state, known, i, j);
        state.Plan[i][j] = 0;
        basic.Add(i, j);
        ++completion.count;
        ++completion.basicCells;
        completion.cell[completion.count] = TableCell{static_cast<uint8_t>(i), static_cast<uint8_t>(j)};
        if ((known.rows >> i & 1u) == 0) {
            // A pending row joined to a known column.
            state.alfa[i] = state.Cost[i][j] - state.betta[j];
            if constexpr (WithM) state.alfaM[i] = state.CostM[i][j] - state.bettaM[j];
            known.rows |= 1u << i;
            PropagatePotentials<WithM>(state, basic, known, 1u << i, 0);
        } else {
            // A pending column joined to a known row.
            state.betta[j] = state.Cost[i][j] - state.alfa[i];
            if constexpr (WithM) state.bettaM[j] = state.CostM[i][j] - state.alfaM[i];
            known.columns |= 1u << j;
            PropagatePotentials<WithM>(state, basic, known, 0, 1u << j);
        }
    }
}

}  // namespace

BasisCompletion CompleteBasis(ProblemState& state) {
    BasisCompletion completion;
    BasicCells basic;
    const int na = RowCount(state);
    const int nb = ColumnCount(state);
    int basicCells = 0;
    for (int i = 1; i <= na; ++i) {
        unsigned row = 0;
        for (int j = 1; j <= nb; ++j)
            if (IsBasic(state, i, j)) {
                row |= 1u << j;
                basic.inColumn[j] |= 1u << i;
                ++basicCells;
            }
        basic.inRow[i] = row;
        completion.planned[i] = row;
    }
    completion.basicCells = basicCells;
    if (state.Prohibited) Complete<true>(state, basic, completion);
    else Complete<false>(state, basic, completion);
    return completion;
}

}  // namespace transport
