#include "solver/potentials.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "solver/basis.h"

namespace transport {

namespace {

using Word = BitSet::Word;
constexpr int WordBits = BitSet::WordBits;

// Calls visit(k) for every k of the set, in ascending order.
template <typename Visit>
void ForEach(const BitSet& set, Visit visit) {
    for (int w = 0; w < set.Words(); ++w)
        for (Word bits = set.WordAt(w); bits != 0; bits &= bits - 1) visit(w * WordBits + std::countr_zero(bits));
}

// The lowest number in a set of rows or columns, 0 for none.
int First(const BitSet& set) {
    for (int w = 0; w < set.Words(); ++w)
        if (set.WordAt(w) != 0) return w * WordBits + std::countr_zero(set.WordAt(w));
    return 0;
}

// The rows and the columns whose potentials are known, and those still pending.
struct Known {
    BitSet rows;
    BitSet columns;
    int rowsKnown = 0;
    int columnsKnown = 0;
    Known(int na, int nb) : rows(na), columns(nb) {}
};

// The basic cells as bit sets: bit j of inRow's row i, bit i of inColumn's row j.
struct BasicCells {
    RowBitSets inRow;
    RowBitSets inColumn;
    BasicCells(int na, int nb) {
        inRow.Reserve(na, nb);
        inColumn.Reserve(nb, na);
        for (int i = 1; i <= na; ++i)
            for (int w = 0; w < inRow.Words(); ++w) inRow.WordAt(i, w) = 0;
        for (int j = 1; j <= nb; ++j)
            for (int w = 0; w < inColumn.Words(); ++w) inColumn.WordAt(j, w) = 0;
    }
    void Add(int i, int j) {
        inRow.WordAt(i, j / WordBits) |= Word{1} << (j % WordBits);
        inColumn.WordAt(j, i / WordBits) |= Word{1} << (i % WordBits);
    }
};

// Each basic cell gives the potential of its row or column from the other: alfa[i] + betta[j]
// = Cost[i][j]. Looks along the rows and columns that became known last (fresh), the rows
// first, then the columns, round after round, until all are known or a round finds none, and
// adds those it finds to known. Only rows and columns that became known since the last look
// can make others known, so only they are looked along: the same potentials in the same order
// as looking along all of them. WithM: the multiples of M go along too (prohibited routes).
template <bool WithM>
void PropagatePotentials(ProblemState& state, const BasicCells& basic, Known& known, BitSet& freshRows,
                         BitSet& freshColumns) {
    const int na = state.Na;
    const int nb = state.Nb;
    bool progress = true;
    while (progress && (known.rowsKnown != na || known.columnsKnown != nb)) {
        progress = false;
        ForEach(freshRows, [&](int i) {
            for (int w = 0; w < known.columns.Words(); ++w) {
                const Word found = basic.inRow.WordAt(i, w) & ~known.columns.WordAt(w);
                for (Word columns = found; columns != 0; columns &= columns - 1) {
                    const int j = w * WordBits + std::countr_zero(columns);
                    state.betta[j] = state.Cost[i][j] - state.alfa[i];
                    if constexpr (WithM) state.bettaM[j] = state.CostM[i][j] - state.alfaM[i];
                    ++known.columnsKnown;
                }
                freshColumns.WordAt(w) |= found;
                known.columns.WordAt(w) |= found;
                progress = progress || found != 0;
            }
        });
        freshRows.Clear();
        ForEach(freshColumns, [&](int j) {
            for (int w = 0; w < known.rows.Words(); ++w) {
                const Word found = basic.inColumn.WordAt(j, w) & ~known.rows.WordAt(w);
                for (Word rows = found; rows != 0; rows &= rows - 1) {
                    const int i = w * WordBits + std::countr_zero(rows);
                    state.alfa[i] = state.Cost[i][j] - state.betta[j];
                    if constexpr (WithM) state.alfaM[i] = state.CostM[i][j] - state.bettaM[j];
                    ++known.rowsKnown;
                }
                freshRows.WordAt(w) |= found;
                known.rows.WordAt(w) |= found;
                progress = progress || found != 0;
            }
        });
        freshColumns.Clear();
    }
}

// The lowest pending row or column (1..count not in known), 0 for none.
int FirstPending(const BitSet& known, int count) {
    for (int k = 1; k <= count; ++k)
        if (!known.Has(k)) return k;
    return 0;
}

// The free cell that joins a pending group to the known one, to become a zero basic cell. The
// first pending row with the first known column is free, or its row would have become known;
// without such a pair (a row 1 without a basic cell, or only columns pending) the first known
// row with the first pending column is free, or its column would have become known.
void CompletionCell(const ProblemState& state, const Known& known, int& i, int& j) {
    i = FirstPending(known.rows, state.Na);
    j = First(known.columns);
    if (i == 0 || j == 0) {
        i = First(known.rows);
        j = FirstPending(known.columns, state.Nb);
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
    Known known(state.Na, state.Nb);
    BitSet freshRows(state.Na);
    BitSet freshColumns(state.Nb);
    known.rows.Add(1);
    known.rowsKnown = 1;
    freshRows.Add(1);
    PropagatePotentials<WithM>(state, basic, known, freshRows, freshColumns);
    while (known.rowsKnown != state.Na || known.columnsKnown != state.Nb) {
        int i = 0;
        int j = 0;
        CompletionCell(state, known, i, j);
        state.Plan[i][j] = 0;
        basic.Add(i, j);
        ++completion.count;
        ++completion.basicCells;
        if (completion.count > completion.cell.Capacity()) completion.cell.Reserve(state.Na + state.Nb);
        completion.cell[completion.count] = TableCell{i, j};
        if (!known.rows.Has(i)) {
            // A pending row joined to a known column.
            state.alfa[i] = state.Cost[i][j] - state.betta[j];
            if constexpr (WithM) state.alfaM[i] = state.CostM[i][j] - state.bettaM[j];
            known.rows.Add(i);
            ++known.rowsKnown;
            freshRows.Add(i);
        } else {
            // A pending column joined to a known row.
            state.betta[j] = state.Cost[i][j] - state.alfa[i];
            if constexpr (WithM) state.bettaM[j] = state.CostM[i][j] - state.alfaM[i];
            known.columns.Add(j);
            ++known.columnsKnown;
            freshColumns.Add(j);
        }
        PropagatePotentials<WithM>(state, basic, known, freshRows, freshColumns);
    }
}

// The console's sizes, at most InlineCount rows and columns: every set in one word.
namespace narrow {

using Word = uint32_t;  // bits 1..InlineCount

// The rows (bit i) and columns (bit j) whose potentials are known.
// All of them: allRows and allColumns, worked out once.
struct Known {
    Word rows = 0;
    Word columns = 0;
    Word allRows = 0;
    Word allColumns = 0;
};

// The basic cells as bit sets: bit j of inRow[i], bit i of inColumn[j].
struct BasicCells {
    Word inRow[InlineCount + 1] = {};
    Word inColumn[InlineCount + 1] = {};
    void Add(int i, int j) {
        inRow[i] |= Word{1} << j;
        inColumn[j] |= Word{1} << i;
    }
};

// Each basic cell gives the potential of its row or column from the other: alfa[i] + betta[j]
// = Cost[i][j]. Looks along the rows and columns that became known last (fresh), the rows
// first, then the columns, round after round, until all are known or a round finds none, and
// adds those it finds to known. Only rows and columns that became known since the last look
// can make others known, so only they are looked along: the same potentials in the same order
// as looking along all of them. WithM: the multiples of M go along too (prohibited routes).
template <bool WithM, bool Fixed>
void PropagatePotentials(ProblemState& state, const BasicCells& basic, Known& known, Word freshRows,
                         Word freshColumns) {
    const Word allRows = known.allRows;
    const Word allColumns = known.allColumns;
    bool progress = true;
    while (progress && (known.rows != allRows || known.columns != allColumns)) {
        progress = false;
        for (Word rows = freshRows; rows != 0; rows &= rows - 1) {
            const int i = std::countr_zero(rows);
            const Word found = basic.inRow[i] & ~known.columns;
            for (Word columns = found; columns != 0; columns &= columns - 1) {
                const int j = std::countr_zero(columns);
                EntryOf<Fixed>(state.betta, j) = RowOf<Fixed>(state.Cost, i)[j] - EntryOf<Fixed>(state.alfa, i);
                if constexpr (WithM)
                    EntryOf<Fixed>(state.bettaM, j) =
                        RowOf<Fixed>(state.CostM, i)[j] - EntryOf<Fixed>(state.alfaM, i);
            }
            freshColumns |= found;
            known.columns |= found;
            progress = progress || found != 0;
        }
        freshRows = 0;
        for (Word columns = freshColumns; columns != 0; columns &= columns - 1) {
            const int j = std::countr_zero(columns);
            const Word found = basic.inColumn[j] & ~known.rows;
            for (Word rows = found; rows != 0; rows &= rows - 1) {
                const int i = std::countr_zero(rows);
                EntryOf<Fixed>(state.alfa, i) = RowOf<Fixed>(state.Cost, i)[j] - EntryOf<Fixed>(state.betta, j);
                if constexpr (WithM)
                    EntryOf<Fixed>(state.alfaM, i) =
                        RowOf<Fixed>(state.CostM, i)[j] - EntryOf<Fixed>(state.bettaM, j);
            }
            freshRows |= found;
            known.rows |= found;
            progress = progress || found != 0;
        }
        freshColumns = 0;
    }
}

bool AllKnown(const Known& known) { return known.rows == known.allRows && known.columns == known.allColumns; }

// The lowest number in a set of rows or columns, 0 for none.
int First(Word set) { return set == 0 ? 0 : std::countr_zero(set); }

// The free cell that joins a pending group to the known one, to become a zero basic cell. The
// first pending row with the first known column is free, or its row would have become known;
// without such a pair (a row 1 without a basic cell, or only columns pending) the first known
// row with the first pending column is free, or its column would have become known.
void CompletionCell(const Known& known, int& i, int& j) {
    const Word pendingRows = ~known.rows & known.allRows;
    const Word pendingColumns = ~known.columns & known.allColumns;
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
template <bool WithM, bool Fixed>
void Complete(ProblemState& state, BasicCells& basic, BasisCompletion& completion) {
    EntryOf<Fixed>(state.alfa, 1) = 0;
    if constexpr (WithM)
        EntryOf<Fixed>(state.alfaM, 1) =
            0;
    Known known{Word{1} << 1, 0, ((Word{1} << state.Na) - 1) << 1, ((Word{1} << state.Nb) - 1) << 1};
    PropagatePotentials<WithM, Fixed>(state, basic, known, known.rows, 0);
    while (!AllKnown(known)) {
        int i = 0;
        int j = 0;
        CompletionCell(known, i, j);
        RowOf<Fixed>(state.Plan, i)[j] = 0;
        basic.Add(i, j);
        ++completion.count;
        ++completion.basicCells;
        EntryOf<Fixed>(completion.cell, completion.count) = TableCell{i, j};
        if ((known.rows >> i & Word{1}) == 0) {
            // A pending row joined to a known column.
            EntryOf<Fixed>(state.alfa, i) = RowOf<Fixed>(state.Cost, i)[j] - EntryOf<Fixed>(state.betta, j);
            if constexpr (WithM)
                EntryOf<Fixed>(state.alfaM, i) =
                    RowOf<Fixed>(state.CostM, i)[j] - EntryOf<Fixed>(state.bettaM, j);
            known.rows |= Word{1} << i;
            PropagatePotentials<WithM, Fixed>(state, basic, known, Word{1} << i, 0);
        } else {
            // A pending column joined to a known row.
            EntryOf<Fixed>(state.betta, j) = RowOf<Fixed>(state.Cost, i)[j] - EntryOf<Fixed>(state.alfa, i);
            if constexpr (WithM)
                EntryOf<Fixed>(state.bettaM, j) =
                    RowOf<Fixed>(state.CostM, i)[j] - EntryOf<Fixed>(state.alfaM, i);
            known.columns |= Word{1} << j;
            PropagatePotentials<WithM, Fixed>(state, basic, known, 0, Word{1} << j);
        }
    }
}

// The basic cells of the plan into their bit sets and into completion, then the potentials
// and the completion.
template <bool WithM, bool Fixed>
void CompleteBasis(ProblemState& state, BasisCompletion& completion) {
    BasicCells basic;
    const int na = state.Na;
    const int nb = state.Nb;
    int basicCells = 0;
    for (int i = 1; i <= na; ++i) {
        const auto plan = RowOf<Fixed>(state.Plan, i);
        Word row = 0;
        for (int j = 1; j <= nb; ++j)
            if (plan[j] > FreeCell) {
                row |= Word{1} << j;
                basic.inColumn[j] |= Word{1} << i;
                ++basicCells;
            }
        basic.inRow[i] = row;
        if constexpr (Fixed)
            completion.planned.InlineWord(i) = row;
        else
            completion.planned.WordAt(i, 0) = row;
    }
    completion.basicCells = basicCells;
    Complete<WithM, Fixed>(state, basic, completion);
}

}  // namespace narrow

}  // namespace

BasisCompletion CompleteBasis(ProblemState& state) {
    BasisCompletion completion;
    CompleteBasis(state, completion);
    return completion;
}

void CompleteBasis(ProblemState& state, BasisCompletion& completion) {
    completion.count = 0;
    const int na = state.Na;
    const int nb = state.Nb;
    // The console's sizes fit the completion's inline arrays as they come.
    if (na <= InlineCount && nb <= InlineCount) {
        // The arrays at their fixed places when the order has found them all inline.
        if (state.Fixed) {
            if (state.Prohibited) narrow::CompleteBasis<true, true>(state, completion);
            else narrow::CompleteBasis<false, true>(state, completion);
        } else if (state.Prohibited) {
            narrow::CompleteBasis<true, false>(state, completion);
        } else {
            narrow::CompleteBasis<false, false>(state, completion);
        }
        return;
    }
    completion.planned.Reserve(na, nb);
    BasicCells basic(na, nb);
    int basicCells = 0;
    for (int i = 1; i <= na; ++i)
        for (int w = 0; w < basic.inRow.Words(); ++w) {
            Word row = 0;
            for (int j = w == 0 ? 1 : w * WordBits, last = std::min(nb, (w + 1) * WordBits - 1); j <= last; ++j)
                if (IsBasic(state, i, j)) {
                    row |= Word{1} << (j % WordBits);
                    basic.inColumn.WordAt(j, i / WordBits) |= Word{1} << (i % WordBits);
                    ++basicCells;
                }
            basic.inRow.WordAt(i, w) = row;
            completion.planned.WordAt(i, w) = row;
        }
    completion.basicCells = basicCells;
    if (state.Prohibited) Complete<true>(state, basic, completion);
    else Complete<false>(state, basic, completion);
}

}  // namespace transport
