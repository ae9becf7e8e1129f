// The first-plan rules with limits in their direct form, as the console once made them: each
// step looks at every cell in play again. The oracle of the rules written once for every size
// (solver/first_plan/allocation_rules.h), saturated cells and artificial row and column included.
#pragma once

#include <algorithm>

#include "model/problem_state.h"
#include "solver/first_plan/first_plan_method.h"
#include "solver/first_plan/first_plan_steps.h"
#include "solver/first_plan/initial_plan.h"

namespace transport::oracle::direct {

// The stock and the need not yet allocated, and the steps made so far. Every rule looks at the
// cells through their keys: the cost itself (with its multiple of M), negated on the maximum,
// so that the smallest key is always the cell a rule prefers: the cheapest cell, or the most
// profitable one. A prohibited route's key is M, a cost above every number, in every comparison
// and difference the rules make: it comes after every other cell, Vogel's penalty against it
// is M - c, and Russell's u and v are M where it is the largest.
//
// With limits a cell takes at most its limit: a cell that reaches it without using up its row
// or column leaves the play saturated, its row and column staying; a route of limit 0 is never
// in play. The rules look at the rows and columns of the problem without its artificial ones
// (rows x columns); what no route can take at the end goes to them (see AllocateArtificial).
struct Allocator {
    const ProblemState& state;
    int rows;
    int columns;
    Vector<int32_t> stock;
    Vector<int32_t> need;
    FirstPlanSteps steps;
    Matrix<MNumber> key;
    Matrix<bool> saturated;

    explicit Allocator(const ProblemState& s)
        : state(s), rows(s.Artificial ? s.Na - 1 : s.Na), columns(s.Artificial ? s.Nb - 1 : s.Nb), stock(s.Na),
          need(s.Nb), key(s.Na, s.Nb) {
        for (int i = 1; i <= state.Na; ++i) stock[i] = state.A[i];
        for (int j = 1; j <= state.Nb; ++j) need[j] = state.B[j];
        for (int i = 1; i <= state.Na; ++i)
            for (int j = 1; j <= state.Nb; ++j)
                key[i][j] = state.Maximum ? -CostValue(state, i, j) : CostValue(state, i, j);
        if (state.Limited) saturated.Reserve(state.Na, state.Nb);
    }

    bool RowInPlay(int i) const { return stock[i] > 0; }
    bool ColumnInPlay(int j) const { return need[j] > 0; }
    bool CellInPlay(int i, int j) const {
        return RowInPlay(i) && ColumnInPlay(j) && (!HasLimit(state, i, j) || (!saturated[i][j] && state.Limit[i][j] > 0));
    }

    // The smaller remainder goes to cell (i, j), at most its limit; a zero quantity is no
    // allocation.
    void Allocate(int i, int j) {
        int32_t amount = std::min(stock[i], need[j]);
        const bool limited = HasLimit(state, i, j) && state.Limit[i][j] < amount;
        if (limited) amount = state.Limit[i][j];
        stock[i] -= amount;
        need[j] -= amount;
        if (limited) saturated[i][j] = true;
        if (amount <= 0) return;
        steps.Add(FirstPlanStep{i, j, amount, limited});
    }
};

inline void NorthwestCorner(Allocator& a) {
    if (a.state.Limited) {
        // The north-west corner of what is still in play: the first cell in play in row order,
        // which is the corner the walk below reaches when no cell is saturated.
        for (;;) {
            int row = 0;
            int column = 0;
            for (int i = 1; i <= a.rows && row == 0; ++i)
                for (int j = 1; j <= a.columns && row == 0; ++j)
                    if (a.CellInPlay(i, j)) row = i, column = j;
            if (row == 0) return;
            a.Allocate(row, column);
        }
    }
    int i = 1;
    int j = 1;
    while (i <= a.state.Na && j <= a.state.Nb) {
        a.Allocate(i, j);
        const bool stockUsedUp = !a.RowInPlay(i);
        const bool needUsedUp = !a.ColumnInPlay(j);
        if (stockUsedUp) ++i;
        if (needUsedUp) ++j;
    }
}

inline void LeastCost(Allocator& a) {
    for (;;) {
        int bestRow = 0;
        int bestColumn = 0;
        for (int i = 1; i <= a.rows; ++i)
            for (int j = 1; j <= a.columns; ++j)
                if (a.CellInPlay(i, j) && (bestRow == 0 || a.key[i][j] < a.key[bestRow][bestColumn])) {
                    bestRow = i;
                    bestColumn = j;
                }
        if (bestRow == 0) return;
        a.Allocate(bestRow, bestColumn);
    }
}

// A row (isRow) or a column of the table, for the rules that treat both alike.
struct Line {
    bool isRow = true;
    int index = 0;
};

inline int LineLength(const Allocator& a, Line line) { return line.isRow ? a.columns : a.rows; }

// The k-th cell of the line as (row, column).
inline int RowOf(Line line, int k) { return line.isRow ? line.index : k; }
inline int ColumnOf(Line line, int k) { return line.isRow ? k : line.index; }

inline MNumber CostAt(const Allocator& a, Line line, int k) { return a.key[RowOf(line, k)][ColumnOf(line, k)]; }
bool InPlayAt(const Allocator& a, Line line, int k) { return a.CellInPlay(RowOf(line, k), ColumnOf(line, k)); }

// The position of the cheapest cell of the line still in play, the lowest on ties; 0 if none.
inline int CheapestInLine(const Allocator& a, Line line) {
    int best = 0;
    for (int k = 1; k <= LineLength(a, line); ++k)
        if (InPlayAt(a, line, k) && (best == 0 || CostAt(a, line, k) < CostAt(a, line, best))) best = k;
    return best;
}

// The second cheapest cell's cost less the cheapest one's, over the cells still in play; on the
// maximum the largest profit less the second largest. While two rows and two columns are in
// play, every line in play has two cells in play; with limits a line may have one alone, and
// then what it cannot ship there goes at M: its penalty is M less its cell's cost.
inline MNumber Penalty(const Allocator& a, Line line) {
    const int cheapest = CheapestInLine(a, line);
    int second = 0;
    for (int k = 1; k <= LineLength(a, line); ++k)
        if (k != cheapest && InPlayAt(a, line, k) && (second == 0 || CostAt(a, line, k) < CostAt(a, line, second)))
            second = k;
    if (second == 0) return MNumber{1, 0} - CostAt(a, line, cheapest);
    return CostAt(a, line, second) - CostAt(a, line, cheapest);
}

// The last line in play takes its cells cheapest first.
inline void FillLine(Allocator& a, Line line) {
    for (int k = CheapestInLine(a, line); k != 0; k = CheapestInLine(a, line)) a.Allocate(RowOf(line, k), ColumnOf(line, k));
}

inline void Vogel(Allocator& a) {
    for (;;) {
        // A line counts while it has a cell in play: in a balanced problem, while its
        // remainder is above 0.
        int rows = 0, columns = 0, lastRow = 0, lastColumn = 0;
        for (int i = 1; i <= a.rows; ++i)
            if (CheapestInLine(a, Line{true, i}) != 0) {
                ++rows;
                lastRow = i;
            }
        for (int j = 1; j <= a.columns; ++j)
            if (CheapestInLine(a, Line{false, j}) != 0) {
                ++columns;
                lastColumn = j;
            }
        if (rows == 0 || columns == 0) return;
        if (rows == 1) {
            FillLine(a, Line{true, lastRow});
            continue;
        }
        if (columns == 1) {
            FillLine(a, Line{false, lastColumn});
            continue;
        }
        Line best;
        MNumber bestPenalty;
        bool chosen = false;
        for (int i = 1; i <= a.rows; ++i) {
            if (CheapestInLine(a, Line{true, i}) == 0) continue;
            const MNumber penalty = Penalty(a, Line{true, i});
            if (!chosen || penalty > bestPenalty) {
                chosen = true;
                best = Line{true, i};
                bestPenalty = penalty;
            }
        }
        for (int j = 1; j <= a.columns; ++j) {
            if (CheapestInLine(a, Line{false, j}) == 0) continue;
            const MNumber penalty = Penalty(a, Line{false, j});
            if (!chosen || penalty > bestPenalty) {
                chosen = true;
                best = Line{false, j};
                bestPenalty = penalty;
            }
        }
        const int k = CheapestInLine(a, best);
        a.Allocate(RowOf(best, k), ColumnOf(best, k));
    }
}

// Russell: u of a row is the largest key among its cells in play, v of a column the same; the
// cell in play with the most negative key - u - v (ties: the first in row order) gets the
// smaller remainder. With costs as keys this is the textbook rule; on the maximum the keys are
// the negated profits, so u and v are the smallest profits and the cell with the most positive
// profit - u - v wins.
inline void Russell(Allocator& a) {
    for (;;) {
        Vector<MNumber> u(a.rows);
        Vector<MNumber> v(a.columns);
        Vector<bool> uSet(a.rows);
        Vector<bool> vSet(a.columns);
        for (int i = 1; i <= a.rows; ++i) {
            if (!a.RowInPlay(i)) continue;
            for (int j = 1; j <= a.columns; ++j) {
                if (!a.CellInPlay(i, j)) continue;
                if (!uSet[i] || a.key[i][j] > u[i]) u[i] = a.key[i][j], uSet[i] = true;
                if (!vSet[j] || a.key[i][j] > v[j]) v[j] = a.key[i][j], vSet[j] = true;
            }
        }
        int bestRow = 0;
        int bestColumn = 0;
        MNumber best;
        for (int i = 1; i <= a.rows; ++i) {
            if (!a.RowInPlay(i)) continue;
            for (int j = 1; j <= a.columns; ++j) {
                if (!a.CellInPlay(i, j)) continue;
                const MNumber delta = a.key[i][j] - u[i] - v[j];
                if (bestRow == 0 || delta < best) {
                    bestRow = i;
                    bestColumn = j;
                    best = delta;
                }
            }
        }
        if (bestRow == 0) return;
        a.Allocate(bestRow, bestColumn);
    }
}

// The program's own rule with limits: each row in turn serves its consumers in the order of
// ConsumerOrder, each cell still in play with the least of the stock left, the need left and
// its limit.
inline void RowsWithLimits(Allocator& a) {
    for (int i = 1; i <= a.rows; ++i) {
        const Vector<int32_t> order = ConsumerOrder(a.state, i);
        for (int p = 1; p <= a.state.Nb; ++p)
            if (order[p] <= a.columns && a.CellInPlay(i, order[p])) a.Allocate(i, order[p]);
    }
}

// What no route could take: a supplier's stock left to the artificial consumer, then a
// consumer's need left from the artificial supplier, each using up its row or column.
inline void AllocateArtificial(Allocator& a) {
    if (!a.state.Artificial) return;
    for (int i = 1; i <= a.rows; ++i)
        if (a.RowInPlay(i)) a.Allocate(i, a.state.Nb);
    for (int j = 1; j <= a.columns; ++j)
        if (a.ColumnInPlay(j)) a.Allocate(a.state.Na, j);
}

// The allocations of a method on a problem with limits, the artificial ones last.
inline Allocator LimitedAllocations(const ProblemState& state, FirstPlanMethod method) {
    Allocator allocator(state);
    switch (method) {
    case FirstPlanMethod::Rows: RowsWithLimits(allocator); break;
    case FirstPlanMethod::Northwest: NorthwestCorner(allocator); break;
    case FirstPlanMethod::LeastCost: LeastCost(allocator); break;
    case FirstPlanMethod::Vogel: Vogel(allocator); break;
    case FirstPlanMethod::Russell: Russell(allocator); break;
    }
    AllocateArtificial(allocator);
    return allocator;
}


}  // namespace transport::oracle::direct
