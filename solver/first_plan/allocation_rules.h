// The five rules of the first plan, each written once for every size: the console's record
// (first_plan_methods.cpp) and the large solver's problem (solver/large/first_plans.cpp) read
// their cells through a table, and the rules work on data structures that scale to 3000 x 3000
// with the rules and ties of first_plan_methods.h, allocation for allocation:
// - rows: each row orders its consumers by the selection sort with exchange (the cheapest, the
//   larger full need among equal costs, the first place among full ties, then that consumer
//   exchanged with the one in the place being filled); a tournament tree over the places finds
//   each pick in log Nb, and a row stops ordering once its stock is used up.
// - north-west corner: the first cell still in play in row order. Cells only ever leave the
//   play, so the walk only moves on: row by row, each from the first column whose need is left.
// - least cost: the cells sorted once by (key, row, column); a cell that has left the play
//   never comes back, so the first cell still in play in that order is the cheapest.
// - Vogel: each row's cells sorted by key, and each column's; a line's two cheapest cells in
//   play are two pointers that only move forward, so every penalty is current at O(1) a look.
// - Russell: u and v are pointers moving back from each line's dearest cell; each row keeps its
//   best cell (the least key - u - v, the lowest column), found again only when that cell leaves
//   the play or its column's v falls, its value shifted when u falls; a search stops once the
//   key less u and the largest v in play can no longer reach the best.
//
// A table gives, 0-based: Rows() and Columns(), the lines the rules allocate on (without the
// artificial row and column of a problem with limits, which take what is left at the end:
// Artificial()); AllRows() and AllColumns() with them; Key(i, j) (solver/cell_key.h) of every
// cell, Stock(i) and Need(j) of every line; Limited() and Limit(i, j) (NoLimit where the route
// takes any amount).
#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "model/problem_state.h"
#include "solver/cell_key.h"
#include "solver/first_plan/first_plan_method.h"

namespace transport::rules {

// One allocation, 0-based; saturated: the cell reached its limit without using up its row or
// column, and leaves the play (not basic).
struct Allocation {
    int row;
    int column;
    int64_t amount;
    bool saturated;
};

// The remainders, the saturated cells and the allocations so far.
template <typename Table>
class Allocator {
    const Table& t_;
    int rows_, columns_;
    std::vector<char> saturated_;  // AllRows() × AllColumns() with limits, else empty

public:
    explicit Allocator(const Table& t)
        : t_(t), rows_(t.Rows()), columns_(t.Columns()), stock(static_cast<size_t>(t.AllRows())),
          need(static_cast<size_t>(t.AllColumns())) {
        for (int i = 0; i < t.AllRows(); ++i) stock[static_cast<size_t>(i)] = t.Stock(i);
        for (int j = 0; j < t.AllColumns(); ++j) need[static_cast<size_t>(j)] = t.Need(j);
        if (t.Limited()) saturated_.assign(static_cast<size_t>(t.AllRows()) * static_cast<size_t>(t.AllColumns()), 0);
    }

    const Table& table() const { return t_; }
    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    bool RowInPlay(int i) const { return stock[static_cast<size_t>(i)] > 0; }
    bool ColumnInPlay(int j) const { return need[static_cast<size_t>(j)] > 0; }
    bool CellInPlay(int i, int j) const {
        if (!RowInPlay(i) || !ColumnInPlay(j)) return false;
        if (!t_.Limited()) return true;
        const int64_t limit = t_.Limit(i, j);
        return limit == NoLimit || (!Saturated(i, j) && limit > 0);
    }
    bool Saturated(int i, int j) const {
        return !saturated_.empty() && saturated_[static_cast<size_t>(i) * static_cast<size_t>(t_.AllColumns()) + static_cast<size_t>(j)];
    }

    // The smaller remainder goes to cell (i, j), at most its limit; a quantity of 0 is no
    // allocation. Returns whether the cell saturated.
    bool Allocate(int i, int j) {
        int64_t& s = stock[static_cast<size_t>(i)];
        int64_t& n = need[static_cast<size_t>(j)];
        int64_t amount = std::min(s, n);
        const int64_t limit = t_.Limited() ? t_.Limit(i, j) : NoLimit;
        const bool limited = limit != NoLimit && limit < amount;
        if (limited) {
            amount = limit;
            saturated_[static_cast<size_t>(i) * static_cast<size_t>(t_.AllColumns()) + static_cast<size_t>(j)] = 1;
        }
        s -= amount;
        n -= amount;
        if (amount > 0) steps.push_back({i, j, amount, limited});
        return limited;
    }

    std::vector<int64_t> stock;
    std::vector<int64_t> need;
    std::vector<Allocation> steps;
};

// The order in which row i serves its consumers, the selection sort with exchange over the
// places 0..AllColumns()-1 (the artificial column among them): the places hold consumers; the
// tree's nodes hold the place of the best consumer below them, -1 for none.
template <typename Table>
class RowOrder {
public:
    explicit RowOrder(const Table& t) : t_(t), columns_(t.AllColumns()), size_(1) {
        while (size_ < columns_) size_ *= 2;
        tree_.assign(static_cast<size_t>(2 * size_), -1);
        at_.resize(static_cast<size_t>(columns_));
        key_.resize(static_cast<size_t>(columns_));
    }

    // Starts row i's order: every consumer in its own place.
    void Start(int i) {
        for (int c = 0; c < columns_; ++c) {
            at_[static_cast<size_t>(c)] = c;
            key_[static_cast<size_t>(c)] = t_.Key(i, c);
        }
        for (int p = 0; p < size_; ++p) tree_[static_cast<size_t>(size_ + p)] = p < columns_ ? p : -1;
        for (int node = size_ - 1; node >= 1; --node) Pull(node);
    }
    // The consumer for place p (after places 0..p-1): the best of the places p on, exchanged
    // into place p.
    int Next(int p) {
        const int best = tree_[1];
        const int c = at_[static_cast<size_t>(best)];
        std::swap(at_[static_cast<size_t>(p)], at_[static_cast<size_t>(best)]);
        Set(p, -1);
        if (best != p) Set(best, best);
        return c;
    }
    int Columns() const { return columns_; }

private:
    // Whether the consumer at place x comes before the one at place y.
    bool Before(int x, int y) const {
        const int cx = at_[static_cast<size_t>(x)];
        const int cy = at_[static_cast<size_t>(y)];
        const int64_t kx = key_[static_cast<size_t>(cx)];
        const int64_t ky = key_[static_cast<size_t>(cy)];
        if (kx != ky) return kx < ky;
        const int64_t nx = t_.Need(cx);
        const int64_t ny = t_.Need(cy);
        if (nx != ny) return nx > ny;
        return x < y;
    }
    void Pull(int node) {
        const int l = tree_[static_cast<size_t>(2 * node)];
        const int r = tree_[static_cast<size_t>(2 * node + 1)];
        tree_[static_cast<size_t>(node)] = l < 0 ? r : r < 0 ? l : Before(r, l) ? r : l;
    }
    void Set(int place, int value) {
        int node = size_ + place;
        tree_[static_cast<size_t>(node)] = value;
        for (node /= 2; node >= 1; node /= 2) Pull(node);
    }

    const Table& t_;
    int columns_;
    int size_;
    std::vector<int> tree_;
    std::vector<int> at_;
    std::vector<int64_t> key_;
};

// Rows: each row in turn serves its consumers in its order, each cell in play with the least of
// the stock left, the need left and its limit, until its stock is used up.
template <typename Table>
void Rows(Allocator<Table>& a) {
    RowOrder<Table> order(a.table());
    for (int i = 0; i < a.Rows(); ++i) {
        if (!a.RowInPlay(i)) continue;
        order.Start(i);
        for (int p = 0; p < order.Columns() && a.RowInPlay(i); ++p) {
            const int c = order.Next(p);
            if (c < a.Columns() && a.CellInPlay(i, c)) a.Allocate(i, c);
        }
    }
}

// North-west corner: the first cell in play in row order, again and again.
template <typename Table>
void Northwest(Allocator<Table>& a) {
    int firstColumn = 0;
    for (int i = 0; i < a.Rows(); ++i) {
        while (firstColumn < a.Columns() && !a.ColumnInPlay(firstColumn)) ++firstColumn;
        for (int j = firstColumn; j < a.Columns() && a.RowInPlay(i); ++j)
            if (a.CellInPlay(i, j)) a.Allocate(i, j);
    }
}

// Least cost: the cells sorted by (key, row, column): the key above the lowest in the high bits,
// the cell's number (below 2^24) in the low ones; keys span less than 2^38, so both fit in 64
// bits. A radix sort on 11 bits at a time, over the bits in use only.
template <typename Table>
void LeastCost(Allocator<Table>& a) {
    const Table& t = a.table();
    const int rows = a.Rows(), columns = a.Columns();
    const size_t cells = static_cast<size_t>(rows) * static_cast<size_t>(columns);
    if (cells == 0) return;
    std::vector<uint64_t> order(cells);
    int64_t low = INT64_MAX, high = INT64_MIN;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            const int64_t k = t.Key(i, j);
            low = std::min(low, k);
            high = std::max(high, k);
        }
    size_t n = 0;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j, ++n) order[n] = static_cast<uint64_t>(t.Key(i, j) - low) << 24 | n;
    int bits = 24;
    while (bits < 64 && (static_cast<uint64_t>(high - low) >> (bits - 24)) != 0) ++bits;
    std::vector<uint64_t> other(cells);
    constexpr int Digit = 11;
    for (int shift = 24; shift < bits; shift += Digit) {
        std::vector<size_t> count((size_t{1} << Digit) + 1, 0);
        for (uint64_t x : order) ++count[((x >> shift) & ((1u << Digit) - 1)) + 1];
        std::partial_sum(count.begin(), count.end(), count.begin());
        for (uint64_t x : order) other[count[(x >> shift) & ((1u << Digit) - 1)]++] = x;
        order.swap(other);
    }
    int64_t left = 0;
    for (int i = 0; i < rows; ++i) left += a.stock[static_cast<size_t>(i)];
    for (size_t k = 0; k < cells && left > 0; ++k) {
        const size_t cell = order[k] & ((uint64_t{1} << 24) - 1);
        const int i = static_cast<int>(cell / static_cast<size_t>(columns));
        const int j = static_cast<int>(cell % static_cast<size_t>(columns));
        if (!a.CellInPlay(i, j)) continue;
        const size_t before = a.steps.size();
        a.Allocate(i, j);
        left -= a.steps[before].amount;
    }
}

// Each row's columns and each column's rows in the order of their keys (ties: the lower index
// first).
template <typename Table>
struct SortedLines {
    std::vector<uint16_t> byRow;     // rows × columns: row i's columns at i · columns
    std::vector<uint16_t> byColumn;  // columns × rows: column j's rows at j · rows

    SortedLines(const Table& t, int rows, int columns)
        : byRow(static_cast<size_t>(rows) * static_cast<size_t>(columns)),
          byColumn(static_cast<size_t>(rows) * static_cast<size_t>(columns)) {
        std::vector<int64_t> key(static_cast<size_t>(std::max(rows, columns)));
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < columns; ++j) key[static_cast<size_t>(j)] = t.Key(i, j);
            SortLine(&byRow[static_cast<size_t>(i) * static_cast<size_t>(columns)], columns, key);
        }
        for (int j = 0; j < columns; ++j) {
            for (int i = 0; i < rows; ++i) key[static_cast<size_t>(i)] = t.Key(i, j);
            SortLine(&byColumn[static_cast<size_t>(j) * static_cast<size_t>(rows)], rows, key);
        }
    }

    // Keys that span little (costs of a few digits) by counting, in the order of the indices;
    // others as key and index packed in one number: keys span less than 2^38, indices 2^16.
    void SortLine(uint16_t* line, int length, const std::vector<int64_t>& key) {
        const auto [low, high] = std::minmax_element(key.begin(), key.begin() + length);
        const uint64_t span = static_cast<uint64_t>(*high - *low);
        if (span <= 4 * static_cast<uint64_t>(length) + 4096) {
            count_.assign(span + 2, 0);
            for (int k = 0; k < length; ++k) ++count_[static_cast<size_t>(key[static_cast<size_t>(k)] - *low) + 1];
            std::partial_sum(count_.begin(), count_.end(), count_.begin());
            for (int k = 0; k < length; ++k)
                line[count_[static_cast<size_t>(key[static_cast<size_t>(k)] - *low)]++] = static_cast<uint16_t>(k);
            return;
        }
        packed_.resize(static_cast<size_t>(length));
        for (int k = 0; k < length; ++k)
            packed_[static_cast<size_t>(k)] = static_cast<uint64_t>(key[static_cast<size_t>(k)] - *low) << 16 | static_cast<uint64_t>(k);
        std::sort(packed_.begin(), packed_.end());
        for (int k = 0; k < length; ++k) line[k] = static_cast<uint16_t>(packed_[static_cast<size_t>(k)] & 0xFFFF);
    }

    std::vector<uint32_t> count_;
    std::vector<uint64_t> packed_;
};

// A line of the table (a row, or a column) as Vogel's and Russell's rules walk it: its cells in
// the order of their keys; inPlay(k) tells whether the line's cell k is still in play.
struct LineWalk {
    const uint16_t* order = nullptr;
    int length = 0;
    int first = 0;   // the cheapest cell in play is at order[first] (length when none)
    int second = 1;  // the next one in play (length when none)
    int last = 0;    // the dearest in play is at order[last] (-1 when none)

    template <typename InPlay>
    void Advance(InPlay inPlay) {
        while (first < length && !inPlay(order[first])) ++first;
        if (second <= first) second = first + 1;
        while (second < length && !inPlay(order[second])) ++second;
    }
    // The dearest pointer, for Russell's rule; true when it moved.
    template <typename InPlay>
    bool AdvanceLast(InPlay inPlay) {
        const int before = last;
        while (last >= 0 && !inPlay(order[last])) --last;
        return last != before;
    }
};

// Vogel: the largest penalty wins (ties: rows before columns, then the lowest index), and its
// cheapest cell in play gets the smaller remainder; a line with one cell in play (limits) has
// the penalty M less its key. Once a single row or column has cells in play, they are filled
// cheapest first.
template <typename Table>
void Vogel(Allocator<Table>& a) {
    const Table& t = a.table();
    const int rows = a.Rows(), columns = a.Columns();
    SortedLines<Table> sorted(t, rows, columns);
    std::vector<LineWalk> row(static_cast<size_t>(rows)), column(static_cast<size_t>(columns));
    for (int i = 0; i < rows; ++i)
        row[static_cast<size_t>(i)] = {&sorted.byRow[static_cast<size_t>(i) * static_cast<size_t>(columns)], columns, 0, 1, 0};
    for (int j = 0; j < columns; ++j)
        column[static_cast<size_t>(j)] = {&sorted.byColumn[static_cast<size_t>(j) * static_cast<size_t>(rows)], rows, 0, 1, 0};
    for (;;) {
        bool bestIsRow = true;
        int best = -1;
        int64_t bestPenalty = 0;
        int rowsWithCells = 0, columnsWithCells = 0, lastRow = 0, lastColumn = 0;
        for (int i = 0; i < rows; ++i) {
            if (!a.RowInPlay(i)) continue;
            LineWalk& walk = row[static_cast<size_t>(i)];
            walk.Advance([&](int j) { return a.CellInPlay(i, j); });
            if (walk.first == walk.length) continue;
            ++rowsWithCells;
            lastRow = i;
            const int64_t cheapest = t.Key(i, walk.order[walk.first]);
            const int64_t penalty = walk.second < walk.length ? t.Key(i, walk.order[walk.second]) - cheapest : KeyOfM - cheapest;
            if (best < 0 || penalty > bestPenalty) best = i, bestIsRow = true, bestPenalty = penalty;
        }
        for (int j = 0; j < columns; ++j) {
            if (!a.ColumnInPlay(j)) continue;
            LineWalk& walk = column[static_cast<size_t>(j)];
            walk.Advance([&](int i) { return a.CellInPlay(i, j); });
            if (walk.first == walk.length) continue;
            ++columnsWithCells;
            lastColumn = j;
            const int64_t cheapest = t.Key(walk.order[walk.first], j);
            const int64_t penalty = walk.second < walk.length ? t.Key(walk.order[walk.second], j) - cheapest : KeyOfM - cheapest;
            if (best < 0 || penalty > bestPenalty) best = j, bestIsRow = false, bestPenalty = penalty;
        }
        if (rowsWithCells == 0 || columnsWithCells == 0) return;
        if (rowsWithCells == 1 || columnsWithCells == 1) {
            // The last line with cells in play takes them cheapest first.
            const bool isRow = rowsWithCells == 1;
            const int line = isRow ? lastRow : lastColumn;
            const LineWalk& walk = isRow ? row[static_cast<size_t>(line)] : column[static_cast<size_t>(line)];
            for (int k = walk.first; k < walk.length && (isRow ? a.RowInPlay(line) : a.ColumnInPlay(line)); ++k) {
                const int cell = walk.order[k];
                const int i = isRow ? line : cell, j = isRow ? cell : line;
                if (a.CellInPlay(i, j)) a.Allocate(i, j);
            }
            continue;
        }
        const LineWalk& walk = bestIsRow ? row[static_cast<size_t>(best)] : column[static_cast<size_t>(best)];
        const int cell = walk.order[walk.first];
        if (bestIsRow) a.Allocate(best, cell);
        else a.Allocate(cell, best);
    }
}

// Russell: u of a row is the largest key among its cells in play, v of a column the same; the
// cell in play with the most negative key - u - v (ties: the first in row order) gets the
// smaller remainder.
template <typename Table>
void Russell(Allocator<Table>& a) {
    const Table& t = a.table();
    const int rows = a.Rows(), columns = a.Columns();
    SortedLines<Table> sorted(t, rows, columns);
    const size_t nr = static_cast<size_t>(rows), nc = static_cast<size_t>(columns);
    std::vector<LineWalk> row(nr), column(nc);
    for (size_t i = 0; i < nr; ++i) row[i] = {&sorted.byRow[i * nc], columns, 0, 1, columns - 1};
    for (size_t j = 0; j < nc; ++j) column[j] = {&sorted.byColumn[j * nr], rows, 0, 1, rows - 1};
    auto rowCells = [&a](size_t i) { return [&a, i](int j) { return a.CellInPlay(static_cast<int>(i), j); }; };
    auto columnCells = [&a](size_t j) { return [&a, j](int i) { return a.CellInPlay(i, static_cast<int>(j)); }; };
    std::vector<int64_t> u(nr, 0), v(nc, 0);
    std::vector<int> bestColumn(nr, -1);
    std::vector<int64_t> bestDelta(nr, 0);
    std::vector<char> vFell(nc, 0);
    // u of row i and v of column j from their dearest cells in play; true when it moved.
    auto updateU = [&](size_t i) {
        const bool moved = row[i].AdvanceLast(rowCells(i));
        if (row[i].last >= 0) u[i] = t.Key(static_cast<int>(i), row[i].order[row[i].last]);
        return moved;
    };
    auto updateV = [&](size_t j) {
        const bool moved = column[j].AdvanceLast(columnCells(j));
        if (column[j].last >= 0) v[j] = t.Key(column[j].order[column[j].last], static_cast<int>(j));
        return moved;
    };
    for (size_t i = 0; i < nr; ++i)
        if (a.RowInPlay(static_cast<int>(i))) updateU(i);
    for (size_t j = 0; j < nc; ++j)
        if (a.ColumnInPlay(static_cast<int>(j))) updateV(j);
    int64_t vMax = 0;
    auto findVMax = [&] {
        bool any = false;
        for (size_t j = 0; j < nc; ++j)
            if (a.ColumnInPlay(static_cast<int>(j)) && (!any || v[j] > vMax)) vMax = v[j], any = true;
    };
    // The row's best cell: the least key - u - v over its cells in play, the lowest column.
    auto search = [&](size_t i) {
        LineWalk& walk = row[i];
        walk.Advance(rowCells(i));
        int best = -1;
        int64_t bestD = 0, bestKey = 0;
        for (int k = walk.first; k < walk.length; ++k) {
            const int j = walk.order[k];
            if (!a.CellInPlay(static_cast<int>(i), j)) continue;
            const int64_t key = t.Key(static_cast<int>(i), j);
            if (best >= 0) {
                const int64_t bound = key - u[i] - vMax;
                if (bound > bestD || (bound == bestD && key == bestKey)) break;
            }
            const int64_t d = key - u[i] - v[static_cast<size_t>(j)];
            if (best < 0 || d < bestD || (d == bestD && j < best)) {
                best = j;
                bestD = d;
                bestKey = key;
            }
        }
        bestColumn[i] = best;
        bestDelta[i] = bestD;
    };
    findVMax();
    for (size_t i = 0; i < nr; ++i)
        if (a.RowInPlay(static_cast<int>(i))) search(i);
    for (;;) {
        int bi = -1;
        for (size_t i = 0; i < nr; ++i)
            if (a.RowInPlay(static_cast<int>(i)) && bestColumn[i] >= 0 && (bi < 0 || bestDelta[i] < bestDelta[static_cast<size_t>(bi)]))
                bi = static_cast<int>(i);
        if (bi < 0) return;
        const int bj = bestColumn[static_cast<size_t>(bi)];
        const bool saturated = a.Allocate(bi, bj);
        const bool rowLeft = !a.RowInPlay(bi);
        const bool columnLeft = !a.ColumnInPlay(bj);
        // The v that may fall: every column's when the row leaves, the column's own when its
        // cell saturates; the u likewise.
        bool anyFell = false;
        if (rowLeft) {
            for (size_t j = 0; j < nc; ++j) {
                vFell[j] = a.ColumnInPlay(static_cast<int>(j)) && updateV(j);
                anyFell = anyFell || vFell[j];
            }
        } else if (saturated && !columnLeft) {
            vFell[static_cast<size_t>(bj)] = updateV(static_cast<size_t>(bj));
            anyFell = vFell[static_cast<size_t>(bj)];
        }
        if (columnLeft) {
            for (size_t i = 0; i < nr; ++i)
                if (a.RowInPlay(static_cast<int>(i))) updateU(i);
        } else if (saturated && !rowLeft) {
            updateU(static_cast<size_t>(bi));
        }
        if (rowLeft || anyFell) findVMax();
        for (size_t i = 0; i < nr; ++i) {
            if (!a.RowInPlay(static_cast<int>(i))) continue;
            const int j = bestColumn[i];
            if (j < 0 || !a.CellInPlay(static_cast<int>(i), j) || vFell[static_cast<size_t>(j)])
                search(i);
            else
                bestDelta[i] = t.Key(static_cast<int>(i), j) - u[i] - v[static_cast<size_t>(j)];
        }
        if (rowLeft) std::fill(vFell.begin(), vFell.end(), 0);
        else if (saturated) vFell[static_cast<size_t>(bj)] = 0;
    }
}

// What no route could take: a supplier's stock left to the artificial consumer, then a
// consumer's need left from the artificial supplier, each using up its row or column.
template <typename Table>
void AllocateArtificial(Allocator<Table>& a) {
    if (!a.table().Artificial()) return;
    const int na = a.table().AllRows() - 1, nb = a.table().AllColumns() - 1;
    for (int i = 0; i < a.Rows(); ++i)
        if (a.RowInPlay(i)) a.Allocate(i, nb);
    for (int j = 0; j < a.Columns(); ++j)
        if (a.ColumnInPlay(j)) a.Allocate(na, j);
}

// The allocations of the method on the table, the artificial ones last.
template <typename Table>
Allocator<Table> Allocate(const Table& t, FirstPlanMethod method) {
    Allocator<Table> a(t);
    switch (method) {
    case FirstPlanMethod::Rows: Rows(a); break;
    case FirstPlanMethod::Northwest: Northwest(a); break;
    case FirstPlanMethod::LeastCost: LeastCost(a); break;
    case FirstPlanMethod::Vogel: Vogel(a); break;
    case FirstPlanMethod::Russell: Russell(a); break;
    }
    AllocateArtificial(a);
    return a;
}

}  // namespace transport::rules
