#include "solver/potentials.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "solver/basis.h"
#include "solver/parts.h"

namespace transport {

namespace {

// The sets the propagation works on, in two forms of one interface: the console's sizes (at
// most InlineCount rows and columns) with every set in one 32-bit word (64-bit ones, each bit a
// 64-bit shift, cost more), and any size in 64-bit words. Each gives: Basic, the basic cells by
// rows and by columns; Known, the rows and columns whose potentials are known; Set, a set of
// rows or columns; and the few operations the propagation and the completion make on them.

// The console's sizes: bits 1..InlineCount of one word.
struct NarrowSets {
    using Word = uint32_t;
    using Set = Word;

    // The basic cells as bit sets: bit j of inRow[i], bit i of inColumn[j].
    struct Basic {
        Word inRow[InlineCount + 1] = {};
        Word inColumn[InlineCount + 1] = {};
        Basic(int, int) {}
        void Add(int i, int j) {
            inRow[i] |= Word{1} << j;
            inColumn[j] |= Word{1} << i;
        }
    };
    // All of them: allRows and allColumns, worked out once.
    struct Known {
        Word rows = 0;
        Word columns = 0;
        Word allRows = 0;
        Word allColumns = 0;
        Known(int na, int nb) : allRows(((Word{1} << na) - 1) << 1), allColumns(((Word{1} << nb) - 1) << 1) {}
    };

    static Set Empty(int) { return 0; }
    // The fresh sets go to the propagation as values, in registers.
    using Fresh = Set;
    // What all known is, read once a propagation.
    struct Goal {
        Word rows, columns;
    };
    static Goal GoalOf(const Known& k) { return {k.allRows, k.allColumns}; }
    static bool AllKnown(const Known& k, Goal g) { return k.rows == g.rows && k.columns == g.columns; }
    static bool AllKnown(const Known& k) { return AllKnown(k, GoalOf(k)); }
    static bool RowKnown(const Known& k, int i) { return (k.rows >> i & Word{1}) != 0; }
    static void KnowRow(Known& k, Set& fresh, int i) {
        k.rows |= Word{1} << i;
        fresh |= Word{1} << i;
    }
    static void KnowColumn(Known& k, Set& fresh, int j) {
        k.columns |= Word{1} << j;
        fresh |= Word{1} << j;
    }
    template <typename Visit>
    static void ForEach(Set set, Visit visit) {
        for (Word bits = set; bits != 0; bits &= bits - 1) visit(std::countr_zero(bits));
    }
    static void Clear(Set& set) { set = 0; }
    // The basic cells of line (bit k of lines[line]) whose other end is not yet known: visit(k)
    // for each, then they become known and fresh. Whether there was one.
    template <typename Visit>
    static bool Take(const Word* lines, int line, Word& known, int&, Set& fresh, Visit visit) {
        const Word found = lines[line] & ~known;
        ForEach(found, visit);
        fresh |= found;
        known |= found;
        return found != 0;
    }
    template <typename Visit>
    static bool TakeColumns(const Basic& b, int i, Known& k, Set& fresh, Visit visit) {
        int count = 0;
        return Take(b.inRow, i, k.columns, count, fresh, visit);
    }
    template <typename Visit>
    static bool TakeRows(const Basic& b, int j, Known& k, Set& fresh, Visit visit) {
        int count = 0;
        return Take(b.inColumn, j, k.rows, count, fresh, visit);
    }
    // The lowest number in a set, 0 for none.
    static int First(Word set) { return set == 0 ? 0 : std::countr_zero(set); }
    static int FirstPendingRow(const Known& k, int) { return First(~k.rows & k.allRows); }
    static int FirstPendingColumn(const Known& k, int) { return First(~k.columns & k.allColumns); }
    static int FirstKnownRow(const Known& k) { return First(k.rows); }
    static int FirstKnownColumn(const Known& k) { return First(k.columns); }

    // The basic cells of the plan into basic and completion's planned.
    template <bool Fixed>
    static void ReadPlan(const ProblemState& state, Basic& basic, BasisCompletion& completion) {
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
    }
    // The completion's list holds a basis of the console's sizes inline.
    template <bool Fixed>
    static void Record(BasisCompletion& completion, const ProblemState&, TableCell cell) {
        EntryOf<Fixed>(completion.cell, completion.count) = cell;
    }
};

// Any size: 64-bit words, the counts of known rows and columns kept.
struct WideSets {
    using Word = BitSet::Word;
    using Set = BitSet;
    static constexpr int WordBits = BitSet::WordBits;

    // The basic cells as bit sets: bit j of inRow's row i, bit i of inColumn's row j.
    struct Basic {
        RowBitSets inRow;
        RowBitSets inColumn;
        Basic(int na, int nb) {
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
    struct Known {
        BitSet rows;
        BitSet columns;
        int rowsKnown = 0;
        int columnsKnown = 0;
        int na, nb;
        Known(int na_, int nb_) : rows(na_), columns(nb_), na(na_), nb(nb_) {}
    };

    static Set Empty(int capacity) { return BitSet(capacity); }
    using Fresh = Set&;
    struct Goal {
        int rows, columns;
    };
    static Goal GoalOf(const Known& k) { return {k.na, k.nb}; }
    static bool AllKnown(const Known& k, Goal g) { return k.rowsKnown == g.rows && k.columnsKnown == g.columns; }
    static bool AllKnown(const Known& k) { return AllKnown(k, GoalOf(k)); }
    static bool RowKnown(const Known& k, int i) { return k.rows.Has(i); }
    static void KnowRow(Known& k, Set& fresh, int i) {
        k.rows.Add(i);
        ++k.rowsKnown;
        fresh.Add(i);
    }
    static void KnowColumn(Known& k, Set& fresh, int j) {
        k.columns.Add(j);
        ++k.columnsKnown;
        fresh.Add(j);
    }
    template <typename Visit>
    static void ForEach(const Set& set, Visit visit) {
        for (int w = 0; w < set.Words(); ++w)
            for (Word bits = set.WordAt(w); bits != 0; bits &= bits - 1) visit(w * WordBits + std::countr_zero(bits));
    }
    static void Clear(Set& set) { set.Clear(); }
    template <typename Visit>
    static bool Take(const RowBitSets& lines, int line, BitSet& known, int& count, Set& fresh, Visit visit) {
        bool any = false;
        for (int w = 0; w < known.Words(); ++w) {
            const Word found = lines.WordAt(line, w) & ~known.WordAt(w);
            for (Word bits = found; bits != 0; bits &= bits - 1) {
                visit(w * WordBits + std::countr_zero(bits));
                ++count;
            }
            fresh.WordAt(w) |= found;
            known.WordAt(w) |= found;
            any = any || found != 0;
        }
        return any;
    }
    template <typename Visit>
    static bool TakeColumns(const Basic& b, int i, Known& k, Set& fresh, Visit visit) {
        return Take(b.inRow, i, k.columns, k.columnsKnown, fresh, visit);
    }
    template <typename Visit>
    static bool TakeRows(const Basic& b, int j, Known& k, Set& fresh, Visit visit) {
        return Take(b.inColumn, j, k.rows, k.rowsKnown, fresh, visit);
    }
    // The lowest number in a set, 0 for none.
    static int First(const BitSet& set) {
        for (int w = 0; w < set.Words(); ++w)
            if (set.WordAt(w) != 0) return w * WordBits + std::countr_zero(set.WordAt(w));
        return 0;
    }
    // The lowest of 1..count not in known, 0 for none.
    static int FirstPending(const BitSet& known, int count) {
        for (int k = 1; k <= count; ++k)
            if (!known.Has(k)) return k;
        return 0;
    }
    static int FirstPendingRow(const Known& k, int na) { return FirstPending(k.rows, na); }
    static int FirstPendingColumn(const Known& k, int nb) { return FirstPending(k.columns, nb); }
    static int FirstKnownRow(const Known& k) { return First(k.rows); }
    static int FirstKnownColumn(const Known& k) { return First(k.columns); }

    template <bool>
    static void ReadPlan(const ProblemState& state, Basic& basic, BasisCompletion& completion) {
        const int na = state.Na;
        const int nb = state.Nb;
        completion.planned.Reserve(na, nb);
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
    }
    template <bool>
    static void Record(BasisCompletion& completion, const ProblemState& state, TableCell cell) {
        if (completion.count > completion.cell.Capacity()) completion.cell.Reserve(state.Na + state.Nb);
        completion.cell[completion.count] = cell;
    }
};

// Each basic cell gives the potential of its row or column from the other: alfa[i] + betta[j]
// = Cost[i][j]. Looks along the rows and columns that became known last (fresh), the rows
// first, then the columns, round after round, until all are known or a round finds none, and
// adds those it finds to known. Only rows and columns that became known since the last look
// can make others known, so only they are looked along: the same potentials in the same order
// as looking along all of them. The values with their multiples of M in a run with M
// (Values::Value).
template <typename Sets, typename Values>
void PropagatePotentials(const Values p, const typename Sets::Basic& basic, typename Sets::Known& known,
                         typename Sets::Fresh freshRows, typename Sets::Fresh freshColumns) {
    const typename Sets::Goal goal = Sets::GoalOf(known);
    bool progress = true;
    while (progress && !Sets::AllKnown(known, goal)) {
        progress = false;
        Sets::ForEach(freshRows, [&](int i) {
            const bool found = Sets::TakeColumns(basic, i, known, freshColumns, [&](int j) { p.SetBetta(j, p.Cost(i, j) - p.Alfa(i)); });
            progress = progress || found;
        });
        Sets::Clear(freshRows);
        Sets::ForEach(freshColumns, [&](int j) {
            const bool found = Sets::TakeRows(basic, j, known, freshRows, [&](int i) { p.SetAlfa(i, p.Cost(i, j) - p.Betta(j)); });
            progress = progress || found;
        });
        Sets::Clear(freshColumns);
    }
}

// The free cell that joins a pending group to the known one, to become a zero basic cell. The
// first pending row with the first known column is free, or its row would have become known;
// without such a pair (a row 1 without a basic cell, or only columns pending) the first known
// row with the first pending column is free, or its column would have become known.
template <typename Sets>
void CompletionCell(const typename Sets::Known& known, int na, int nb, int& i, int& j) {
    i = Sets::FirstPendingRow(known, na);
    j = Sets::FirstKnownColumn(known);
    if (i == 0 || j == 0) {
        i = Sets::FirstKnownRow(known);
        j = Sets::FirstPendingColumn(known, nb);
    }
}

// The potentials from alfa[1] = 0 over the basic cells; then, for each zero cell that
// completes the basis, on from the row or column it makes known. The result is that of
// starting again from alfa[1] with the zero cell among the basic cells: that start finds the
// same potentials in the same order up to the zero cell, which was never reached, and from it
// on only rows and columns the cell alone joins to the rest.
template <typename Sets, bool WithM, bool Fixed>
void Complete(ProblemState& state, BasisCompletion& completion) {
    typename Sets::Basic basic(state.Na, state.Nb);
    Sets::template ReadPlan<Fixed>(state, basic, completion);
    const RecordParts<WithM, Fixed> p{state};
    p.SetAlfa(1, {});
    typename Sets::Known known(state.Na, state.Nb);
    typename Sets::Set freshRows = Sets::Empty(state.Na);
    typename Sets::Set freshColumns = Sets::Empty(state.Nb);
    Sets::KnowRow(known, freshRows, 1);
    PropagatePotentials<Sets>(p, basic, known, freshRows, freshColumns);
    while (!Sets::AllKnown(known)) {
        // The fresh sets are empty once a propagation ends short of all (the narrow ones
        // went to it as copies).
        Sets::Clear(freshRows);
        Sets::Clear(freshColumns);
        int i = 0;
        int j = 0;
        CompletionCell<Sets>(known, state.Na, state.Nb, i, j);
        RowOf<Fixed>(state.Plan, i)[j] = 0;
        basic.Add(i, j);
        ++completion.count;
        ++completion.basicCells;
        Sets::template Record<Fixed>(completion, state, TableCell{i, j});
        if (!Sets::RowKnown(known, i)) {
            // A pending row joined to a known column.
            p.SetAlfa(i, p.Cost(i, j) - p.Betta(j));
            Sets::KnowRow(known, freshRows, i);
        } else {
            // A pending column joined to a known row.
            p.SetBetta(j, p.Cost(i, j) - p.Alfa(i));
            Sets::KnowColumn(known, freshColumns, j);
        }
        PropagatePotentials<Sets>(p, basic, known, freshRows, freshColumns);
    }
}

}  // namespace

BasisCompletion CompleteBasis(ProblemState& state) {
    BasisCompletion completion;
    CompleteBasis(state, completion);
    return completion;
}

void CompleteBasis(ProblemState& state, BasisCompletion& completion) {
    completion.count = 0;
    // The console's sizes fit the completion's inline arrays as they come, and are read at
    // the arrays' fixed places when the order has found them all inline.
    if (state.Na <= InlineCount && state.Nb <= InlineCount) {
        if (TablesInline(state)) {
            if (state.Prohibited) Complete<NarrowSets, true, true>(state, completion);
            else Complete<NarrowSets, false, true>(state, completion);
        } else if (state.Prohibited) {
            Complete<NarrowSets, true, false>(state, completion);
        } else {
            Complete<NarrowSets, false, false>(state, completion);
        }
        return;
    }
    if (state.Prohibited) Complete<WideSets, true, false>(state, completion);
    else Complete<WideSets, false, false>(state, completion);
}

}  // namespace transport
