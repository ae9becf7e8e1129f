// The five first-plan methods of solver/first_plan/first_plan_methods.h at any size, with the same rules
// and the same ties, allocation for allocation:
// - rows: each row orders its consumers by the console's selection sort with exchange (the
//   cheapest, the larger full need among equal costs, the first place among full ties, then
//   that consumer exchanged with the one in the place being filled); a tournament tree over
//   the places finds each pick in log Nb, and a row stops ordering once its stock is used up.
// - north-west corner: as it is.
// - least cost: the cells sorted once by (key, row, column); a cell that has left the play
//   never comes back, so the first cell still in play in that order is the cheapest.
// - Vogel: each row's cells sorted by key, and each column's; a line's two cheapest cells in
//   play are two pointers that only move forward, so every penalty is current at O(1) a look.
// - Russell: u and v are pointers moving back from each line's dearest cell; each row keeps its
//   best cell (the least key - u - v, the lowest column), found again only when its column
//   leaves the play or that column's v falls, its value shifted when u falls; a search stops
//   once the key less u and the largest v in play can no longer reach the best.
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "solver/large/balanced.h"

namespace transport::large {

namespace {

struct Remainders {
    std::vector<int64_t> stock;
    std::vector<int64_t> need;
    std::vector<Allocation> steps;

    explicit Remainders(const Balanced& b) : stock(b.stock), need(b.need) {}

    bool CellInPlay(int i, int j) const { return stock[static_cast<size_t>(i)] > 0 && need[static_cast<size_t>(j)] > 0; }

    // The smaller remainder goes to cell (i, j); nothing is recorded for 0.
    void Allocate(int i, int j) {
        int64_t& s = stock[static_cast<size_t>(i)];
        int64_t& n = need[static_cast<size_t>(j)];
        const int64_t amount = std::min(s, n);
        if (amount <= 0) return;
        s -= amount;
        n -= amount;
        steps.push_back({i, j, amount});
    }
};

// The row rule: the places 0..nb-1 of the row's order hold consumers; the tree's nodes hold
// the place of the best consumer below them, -1 for none.
class RowOrder {
public:
    RowOrder(const Balanced& b) : b_(b), size_(1) {
        while (size_ < b.columns) size_ *= 2;
        tree_.assign(static_cast<size_t>(2 * size_), -1);
        at_.resize(static_cast<size_t>(b.columns));
        key_.resize(static_cast<size_t>(b.columns));
    }

    void Serve(int i, std::vector<int64_t>& remaining, std::vector<Allocation>& steps) {
        const int64_t stock = b_.stock[static_cast<size_t>(i)];
        if (stock <= 0) return;
        const int nb = b_.columns;
        for (int c = 0; c < nb; ++c) {
            at_[static_cast<size_t>(c)] = c;
            key_[static_cast<size_t>(c)] = b_.Key(i, c);
        }
        for (int p = 0; p < size_; ++p) tree_[static_cast<size_t>(size_ + p)] = p < nb ? p : -1;
        for (int node = size_ - 1; node >= 1; --node) Pull(node);
        int64_t shipped = 0;
        for (int p = 0; p < nb && shipped < stock; ++p) {
            const int best = tree_[1];
            const int c = at_[static_cast<size_t>(best)];
            std::swap(at_[static_cast<size_t>(p)], at_[static_cast<size_t>(best)]);
            Set(p, -1);
            if (best != p) Set(best, best);
            const int64_t value = std::min(remaining[static_cast<size_t>(c)], stock - shipped);
            if (value <= 0) continue;
            remaining[static_cast<size_t>(c)] -= value;
            shipped += value;
            steps.push_back({i, c, value});
        }
    }

private:
    // Whether the consumer at place x comes before the one at place y.
    bool Before(int x, int y) const {
        const int cx = at_[static_cast<size_t>(x)];
        const int cy = at_[static_cast<size_t>(y)];
        const int64_t kx = key_[static_cast<size_t>(cx)];
        const int64_t ky = key_[static_cast<size_t>(cy)];
        if (kx != ky) return kx < ky;
        const int64_t nx = b_.need[static_cast<size_t>(cx)];
        const int64_t ny = b_.need[static_cast<size_t>(cy)];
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

    const Balanced& b_;
    int size_;
    std::vector<int> tree_;
    std::vector<int> at_;
    std::vector<int64_t> key_;
};

void Rows(const Balanced& b, Remainders& r) {
    RowOrder order(b);
    for (int i = 0; i < b.rows; ++i) order.Serve(i, r.need, r.steps);
}

void Northwest(const Balanced& b, Remainders& r) {
    int i = 0, j = 0;
    while (i < b.rows && j < b.columns) {
        r.Allocate(i, j);
        const bool stockUsedUp = r.stock[static_cast<size_t>(i)] <= 0;
        const bool needUsedUp = r.need[static_cast<size_t>(j)] <= 0;
        if (stockUsedUp) ++i;
        if (needUsedUp) ++j;
    }
}

// The cells sorted by (key, row, column): the key above the lowest in the high bits, the cell's
// number (below 2^24) in the low ones; keys span less than 2^38, so both fit in 64 bits. A
// radix sort on 11 bits at a time, over the bits in use only.
void LeastCost(const Balanced& b, Remainders& r) {
    const size_t cells = static_cast<size_t>(b.rows) * static_cast<size_t>(b.columns);
    std::vector<uint64_t> order(cells);
    int64_t low = INT64_MAX, high = INT64_MIN;
    for (int i = 0; i < b.rows; ++i)
        for (int j = 0; j < b.columns; ++j) {
            const int64_t k = b.Key(i, j);
            low = std::min(low, k);
            high = std::max(high, k);
        }
    size_t n = 0;
    for (int i = 0; i < b.rows; ++i)
        for (int j = 0; j < b.columns; ++j, ++n)
            order[n] = static_cast<uint64_t>(b.Key(i, j) - low) << 24 | n;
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
    int64_t left = std::accumulate(r.stock.begin(), r.stock.end(), int64_t{0});
    for (size_t k = 0; k < cells && left > 0; ++k) {
        const size_t cell = order[k] & ((uint64_t{1} << 24) - 1);
        const int i = static_cast<int>(cell / static_cast<size_t>(b.columns));
        const int j = static_cast<int>(cell % static_cast<size_t>(b.columns));
        if (!r.CellInPlay(i, j)) continue;
        const size_t before = r.steps.size();
        r.Allocate(i, j);
        left -= r.steps[before].amount;
    }
}

// Each row's columns and each column's rows in the order of their keys (ties: the lower
// index first).
struct SortedLines {
    std::vector<uint16_t> byRow;     // rows × columns: row i's columns at i · columns
    std::vector<uint16_t> byColumn;  // columns × rows: column j's rows at j · rows

    explicit SortedLines(const Balanced& b) : byRow(static_cast<size_t>(b.rows) * static_cast<size_t>(b.columns)),
          byColumn(static_cast<size_t>(b.rows) * static_cast<size_t>(b.columns)) {
        std::vector<int64_t> key(static_cast<size_t>(std::max(b.rows, b.columns)));
        for (int i = 0; i < b.rows; ++i) {
            for (int j = 0; j < b.columns; ++j) key[static_cast<size_t>(j)] = b.Key(i, j);
            SortLine(&byRow[static_cast<size_t>(i) * static_cast<size_t>(b.columns)], b.columns, key);
        }
        for (int j = 0; j < b.columns; ++j) {
            for (int i = 0; i < b.rows; ++i) key[static_cast<size_t>(i)] = b.Key(i, j);
            SortLine(&byColumn[static_cast<size_t>(j) * static_cast<size_t>(b.rows)], b.rows, key);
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

// A line of the table (a row, or a column) as Vogel's and Russell's rules walk it: its cells
// in the order of their keys, the other side's remainders telling which are still in play.
struct LineWalk {
    const uint16_t* order = nullptr;
    int length = 0;
    int first = 0;   // the cheapest cell in play is at order[first] (length when none)
    int second = 1;  // the next one in play
    int last = 0;    // the dearest in play is at order[last] (-1 when none)

    void Advance(const std::vector<int64_t>& other) {
        while (first < length && other[order[first]] <= 0) ++first;
        if (second <= first) second = first + 1;
        while (second < length && other[order[second]] <= 0) ++second;
    }
    // The dearest pointer, for Russell's rule; true when it moved.
    bool AdvanceLast(const std::vector<int64_t>& other) {
        const int before = last;
        while (last >= 0 && other[order[last]] <= 0) --last;
        return last != before;
    }
};

void Vogel(const Balanced& b, Remainders& r) {
    SortedLines sorted(b);
    std::vector<LineWalk> row(static_cast<size_t>(b.rows)), column(static_cast<size_t>(b.columns));
    for (int i = 0; i < b.rows; ++i)
        row[static_cast<size_t>(i)] = {&sorted.byRow[static_cast<size_t>(i) * static_cast<size_t>(b.columns)], b.columns, 0, 1, 0};
    for (int j = 0; j < b.columns; ++j)
        column[static_cast<size_t>(j)] = {&sorted.byColumn[static_cast<size_t>(j) * static_cast<size_t>(b.rows)], b.rows, 0, 1, 0};
    int rowsInPlay = 0, columnsInPlay = 0;
    for (int64_t s : r.stock) rowsInPlay += s > 0;
    for (int64_t n : r.need) columnsInPlay += n > 0;
    auto allocate = [&](int i, int j) {
        r.Allocate(i, j);
        rowsInPlay -= r.stock[static_cast<size_t>(i)] <= 0;
        columnsInPlay -= r.need[static_cast<size_t>(j)] <= 0;
    };
    while (rowsInPlay > 0 && columnsInPlay > 0) {
        if (rowsInPlay == 1 || columnsInPlay == 1) {
            // The last line in play takes its cells cheapest first.
            const bool isRow = rowsInPlay == 1;
            const std::vector<int64_t>& own = isRow ? r.stock : r.need;
            const std::vector<int64_t>& other = isRow ? r.need : r.stock;
            const int line = static_cast<int>(std::find_if(own.begin(), own.end(), [](int64_t x) { return x > 0; }) - own.begin());
            LineWalk& walk = isRow ? row[static_cast<size_t>(line)] : column[static_cast<size_t>(line)];
            for (int k = walk.first; k < walk.length && own[static_cast<size_t>(line)] > 0; ++k) {
                const int cell = walk.order[k];
                if (other[static_cast<size_t>(cell)] <= 0) continue;
                if (isRow) allocate(line, cell);
                else allocate(cell, line);
            }
            continue;
        }
        bool bestIsRow = true;
        int best = -1;
        int64_t bestPenalty = 0;
        auto consider = [&](std::vector<LineWalk>& lines, const std::vector<int64_t>& own,
                            const std::vector<int64_t>& other, bool isRow) {
            for (size_t k = 0; k < lines.size(); ++k) {
                if (own[k] <= 0) continue;
                LineWalk& walk = lines[k];
                walk.Advance(other);
                const int x = walk.order[walk.first];
                const int y = walk.order[walk.second];
                const int line = static_cast<int>(k);
                const int64_t penalty = isRow ? b.Key(line, y) - b.Key(line, x) : b.Key(y, line) - b.Key(x, line);
                if (best < 0 || penalty > bestPenalty) {
                    best = line;
                    bestIsRow = isRow;
                    bestPenalty = penalty;
                }
            }
        };
        consider(row, r.stock, r.need, true);
        consider(column, r.need, r.stock, false);
        const LineWalk& walk = bestIsRow ? row[static_cast<size_t>(best)] : column[static_cast<size_t>(best)];
        const int cell = walk.order[walk.first];
        if (bestIsRow) allocate(best, cell);
        else allocate(cell, best);
    }
}

void Russell(const Balanced& b, Remainders& r) {
    SortedLines sorted(b);
    const size_t nr = static_cast<size_t>(b.rows), nc = static_cast<size_t>(b.columns);
    std::vector<LineWalk> row(nr), column(nc);
    for (size_t i = 0; i < nr; ++i) row[i] = {&sorted.byRow[i * nc], b.columns, 0, 1, b.columns - 1};
    for (size_t j = 0; j < nc; ++j) column[j] = {&sorted.byColumn[j * nr], b.rows, 0, 1, b.rows - 1};
    std::vector<int64_t> u(nr, 0), v(nc, 0);
    std::vector<int> bestColumn(nr, -1);
    std::vector<int64_t> bestDelta(nr, 0);
    std::vector<char> vFell(nc, 0);
    for (size_t i = 0; i < nr; ++i)
        if (r.stock[i] > 0) {
            row[i].AdvanceLast(r.need);
            if (row[i].last >= 0) u[i] = b.Key(static_cast<int>(i), row[i].order[row[i].last]);
        }
    for (size_t j = 0; j < nc; ++j)
        if (r.need[j] > 0) {
            column[j].AdvanceLast(r.stock);
            if (column[j].last >= 0) v[j] = b.Key(column[j].order[column[j].last], static_cast<int>(j));
        }
    int64_t vMax = 0;
    auto findVMax = [&] {
        bool any = false;
        for (size_t j = 0; j < nc; ++j)
            if (r.need[j] > 0 && (!any || v[j] > vMax)) vMax = v[j], any = true;
    };
    // The row's best cell: the least key - u - v over its cells in play, the lowest column.
    auto search = [&](size_t i) {
        LineWalk& walk = row[i];
        walk.Advance(r.need);
        int best = -1;
        int64_t bestD = 0, bestKey = 0;
        for (int k = walk.first; k < walk.length; ++k) {
            const int j = walk.order[k];
            if (r.need[static_cast<size_t>(j)] <= 0) continue;
            const int64_t key = b.Key(static_cast<int>(i), j);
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
        if (r.stock[i] > 0) search(i);
    for (;;) {
        int bi = -1;
        for (size_t i = 0; i < nr; ++i)
            if (r.stock[i] > 0 && bestColumn[i] >= 0 && (bi < 0 || bestDelta[i] < bestDelta[static_cast<size_t>(bi)]))
                bi = static_cast<int>(i);
        if (bi < 0) return;
        const int bj = bestColumn[static_cast<size_t>(bi)];
        r.Allocate(bi, bj);
        const bool rowLeft = r.stock[static_cast<size_t>(bi)] <= 0;
        const bool columnLeft = r.need[static_cast<size_t>(bj)] <= 0;
        if (rowLeft)
            for (size_t j = 0; j < nc; ++j) {
                vFell[j] = 0;
                if (r.need[j] <= 0 || !column[j].AdvanceLast(r.stock)) continue;
                vFell[j] = 1;
                if (column[j].last >= 0) v[j] = b.Key(column[j].order[column[j].last], static_cast<int>(j));
            }
        if (columnLeft)
            for (size_t i = 0; i < nr; ++i)
                if (r.stock[i] > 0 && row[i].AdvanceLast(r.need) && row[i].last >= 0)
                    u[i] = b.Key(static_cast<int>(i), row[i].order[row[i].last]);
        if (rowLeft) findVMax();
        for (size_t i = 0; i < nr; ++i) {
            if (r.stock[i] <= 0) continue;
            const int j = bestColumn[i];
            if (j < 0 || r.need[static_cast<size_t>(j)] <= 0 || (rowLeft && vFell[static_cast<size_t>(j)]))
                search(i);
            else
                bestDelta[i] = b.Key(static_cast<int>(i), j) - u[i] - v[static_cast<size_t>(j)];
        }
    }
}

}  // namespace

std::vector<Allocation> FirstPlanOf(const Balanced& balanced, FirstPlanMethod method) {
    Remainders r(balanced);
    switch (method) {
    case FirstPlanMethod::Rows: Rows(balanced, r); break;
    case FirstPlanMethod::Northwest: Northwest(balanced, r); break;
    case FirstPlanMethod::LeastCost: LeastCost(balanced, r); break;
    case FirstPlanMethod::Vogel: Vogel(balanced, r); break;
    case FirstPlanMethod::Russell: Russell(balanced, r); break;
    }
    return std::move(r.steps);
}

}  // namespace transport::large
