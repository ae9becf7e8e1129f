#include "solver/large/spanning_tree.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "solver/large/balanced.h"
#include "solver/method_order.h"

namespace transport::large {

template <typename Key>
TreeRecord<Key>::TreeRecord(const TreeProblem<Key>& p, std::vector<TreeCell> firstPlan)
    : problem(p), rows(p.rows), columns(p.columns), nodes(p.rows + p.columns), plan(std::move(firstPlan)),
      parent(Size(), -1), depth(Size(), 0), thread(Size(), 0), back(Size(), 0), flow(Size(), 0), potential(Size(), 0) {
    if (!p.Bounded()) return;
    sign.assign(p.cap.size(), 1);
    for (size_t k = 0; k < p.saturated.size(); ++k)
        if (p.saturated[k]) sign[k] = -1;
}

template <typename Key>
BlockSearchPricing::BlockSearchPricing(const TreeProblem<Key>& p, Lists lists) {
    const double cells = static_cast<double>(p.rows) * static_cast<double>(p.columns);
    block_ = std::max<int64_t>(10, static_cast<int64_t>(std::sqrt(cells)));
    // Keys without M never reach ProhibitedKey; with limits every cell is priced with its sign.
    if constexpr (std::is_same_v<Key, int64_t>) {
        if (p.Bounded() || lists == Lists::Never) return;
        // Each row's cells below ProhibitedKey written one after the other, every cell written
        // and only those kept, as long as they are at most half of the cells (where more are
        // not prohibited, the plain search over the row is the quicker).
        const size_t cells = p.cost.size(), most = cells / 2, columns = static_cast<size_t>(p.columns);
        static_assert(MaxLargeCount + 2 <= UINT16_MAX, "a column fits 16 bits");
        std::unique_ptr<uint16_t[]> column(new uint16_t[most + columns + 1]);
        std::unique_ptr<int32_t[]> wide(new int32_t[most + columns + 1]);
        std::vector<int64_t> start;
        start.reserve(static_cast<size_t>(p.rows) + 1);
        start.push_back(0);
        size_t n = 0;
        bool narrow = true;
        for (size_t i = 0; i < static_cast<size_t>(p.rows); ++i) {
            const Key* row = p.cost.data() + i * columns;
            for (size_t j = 0; j < columns; ++j) {
                const int64_t key = row[j];
                column[n] = static_cast<uint16_t>(j);
                wide[n] = static_cast<int32_t>(key);  // the listed keys checked below
                n += key < ProhibitedKey;
            }
            if (n > most) return;
            start.push_back(static_cast<int64_t>(n));
            // A key of -M is not listed: the plain search.
            for (size_t k = static_cast<size_t>(start[i]); k < n; ++k) {
                const int64_t key = row[column[k]];
                if (key < INT32_MIN) return;
                narrow = narrow && key >= INT16_MIN && key <= INT16_MAX;
            }
        }
        routes_.start = std::move(start);
        routes_.column = std::move(column);
        if (narrow) {
            routes_.narrow.reset(new int16_t[n + 1]);
            for (size_t k = 0; k < n; ++k) routes_.narrow[k] = static_cast<int16_t>(wide[k]);
        } else {
            routes_.wide = std::move(wide);
        }
    }
}

namespace {

// The least estimate of the listed cells from..to of a row below least, its column in best.
template <typename ListedKey>
inline void PriceListed(const uint16_t* column, const ListedKey* key, ptrdiff_t from, ptrdiff_t to, int64_t u,
                        const int64_t* v, int64_t& least, int& best) {
    // key - v against least + u: one subtraction a cell.
    int64_t bound = least + u;
#pragma GCC unroll 4
    for (ptrdiff_t c = from; c < to; ++c) {
        const int64_t d = key[c] - v[column[c]];
        if (d < bound) {
            bound = d;
            best = column[c];
        }
    }
    least = bound - u;
}

// The block search itself; with limits each estimate priced with its cell's sign, so that a
// cell at its limit improves the plan when its estimate is above 0.
template <bool Bounded, typename Key>
bool BlockSearch(const TreeRecord<Key>& tree, const BlockSearchPricing::Routes& routes, int64_t block, int& nextRow,
                 int& nextColumn, int& bestRow, int& bestColumn) {
    // The lists hold while no column's potential is high; a row whose own is prices every cell.
    const bool listed = !routes.Empty() && tree.highColumns == 0;
    const int rows = tree.rows, columns = tree.columns;
    const int64_t cells = static_cast<int64_t>(rows) * columns;
    int64_t least = 0;
    bestRow = -1;
    bestColumn = -1;
    int64_t left = block;
    int i = nextRow, j = nextColumn;
    const int64_t* v = tree.potential.data() + rows;
    for (int64_t priced = 0; priced < cells;) {
        const Key* cost = tree.problem.cost.data() + static_cast<size_t>(i) * static_cast<size_t>(columns);
        const int8_t* sign = Bounded ? tree.sign.data() + static_cast<size_t>(i) * static_cast<size_t>(columns) : nullptr;
        const int64_t u = tree.potential[static_cast<size_t>(i)];
        const int end = static_cast<int>(std::min<int64_t>(columns, j + std::min(left, cells - priced)));
        if (listed && u <= HighPotential) {
            // The row's listed cells from column j on, up to end: the prohibited ones between
            // them are above 0.
            const uint16_t* column = routes.column.get();
            const uint16_t* first = column + routes.start[static_cast<size_t>(i)];
            const uint16_t* last = column + routes.start[static_cast<size_t>(i) + 1];
            const ptrdiff_t from = j == 0 ? first - column : std::lower_bound(first, last, static_cast<uint16_t>(j)) - column;
            const ptrdiff_t to = end == columns ? last - column : std::lower_bound(column + from, last, static_cast<uint16_t>(end)) - column;
            const int64_t before = least;
            if (routes.narrow)
                PriceListed(column, routes.narrow.get(), from, to, u, v, least, bestColumn);
            else
                PriceListed(column, routes.wide.get(), from, to, u, v, least, bestColumn);
            if (least < before) bestRow = i;
        } else {
            for (int k = j; k < end; ++k) {
                int64_t d = static_cast<int64_t>(cost[k]) - u - v[k];
                if constexpr (Bounded) d *= sign[k];
                if (d < least) {
                    least = d;
                    bestRow = i;
                    bestColumn = k;
                }
            }
        }
        priced += end - j;
        left -= end - j;
        j = end;
        if (j == columns) {
            j = 0;
            i = i + 1 == rows ? 0 : i + 1;
        }
        if (left == 0) {
            if (bestRow >= 0) break;
            left = block;
        }
    }
    if (bestRow < 0) return false;
    nextRow = i;
    nextColumn = j;
    return true;
}

}  // namespace

template <typename Key>
void BlockSearchPricing::Price(const TreeRecord<Key>& tree, TreeEstimates& estimates) {
    int row = 0, column = 0;
    estimates.found = tree.problem.Bounded() ? BlockSearch<true>(tree, routes_, block_, nextRow_, nextColumn_, row, column)
                                             : BlockSearch<false>(tree, routes_, block_, nextRow_, nextColumn_, row, column);
    if (!estimates.found) return;
    estimates.row = row;
    estimates.column = column;
}

template <typename Key>
void SpanningTreeBasis::Complete(TreeRecord<Key>& t, TreeCompletion& completion) {
    if (completion.built) return;
    completion.built = true;
    const std::vector<TreeCell>& plan = t.plan;
    const int rows = t.rows;
    // The first plan's cells as lists of neighbours.
    std::vector<int> start(t.Size() + 1, 0);
    for (const TreeCell& c : plan) {
        ++start[static_cast<size_t>(c.row) + 1];
        ++start[static_cast<size_t>(rows + c.column) + 1];
    }
    for (size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
    std::vector<int> fill(start.begin(), start.end() - 1);
    std::vector<int> neighbour(2 * plan.size());
    std::vector<int64_t> amount(2 * plan.size());
    for (const TreeCell& c : plan) {
        const int a = c.row, b = rows + c.column;
        neighbour[static_cast<size_t>(fill[static_cast<size_t>(a)])] = b;
        amount[static_cast<size_t>(fill[static_cast<size_t>(a)]++)] = c.amount;
        neighbour[static_cast<size_t>(fill[static_cast<size_t>(b)])] = a;
        amount[static_cast<size_t>(fill[static_cast<size_t>(b)]++)] = c.amount;
    }
    // Each part of the plan hung from the tree so far: the first from the root, column 0;
    // each further one from its first row, below the column of the tree it costs the least
    // to reach, by a cell that ships 0 with the row below the column.
    std::vector<char> seen(t.Size(), 0);
    std::vector<int> stack;
    auto explore = [&](int from) {
        seen[static_cast<size_t>(from)] = 1;
        stack.push_back(from);
        while (!stack.empty()) {
            const int x = stack.back();
            stack.pop_back();
            for (int k = start[static_cast<size_t>(x)]; k < start[static_cast<size_t>(x) + 1]; ++k) {
                const int y = neighbour[static_cast<size_t>(k)];
                if (seen[static_cast<size_t>(y)]) continue;
                seen[static_cast<size_t>(y)] = 1;
                t.parent[static_cast<size_t>(y)] = x;
                t.flow[static_cast<size_t>(y)] = amount[static_cast<size_t>(k)];
                stack.push_back(y);
            }
        }
    };
    t.root = rows;
    explore(t.root);
    for (int i = 0; i < rows; ++i) {
        if (seen[static_cast<size_t>(i)]) continue;
        // With limits by a cell with room, at 0 (so that the tree stays strongly feasible) where
        // there is one.
        auto room = [&t](int r, int c) { return !t.problem.Bounded() || (t.CapOf(r, c) > 0 && t.sign[t.Cell(r, c)] == 1); };
        int best = -1;
        bool bestRoom = false;
        for (int j = 0; j < t.columns; ++j) {
            if (!seen[static_cast<size_t>(rows + j)]) continue;
            const bool hasRoom = room(i, j);
            if (best < 0 || (hasRoom && !bestRoom) || (hasRoom == bestRoom && t.CostOf(i, j) < t.CostOf(i, best))) {
                best = j;
                bestRoom = hasRoom;
            }
        }
        t.parent[static_cast<size_t>(i)] = rows + best;
        t.flow[static_cast<size_t>(i)] = 0;
        if (t.problem.Bounded()) {
            // Without a cell with room, by a saturated one at its limit (or one of limit 0).
            int8_t& sign = t.sign[t.Cell(i, best)];
            if (sign < 0) t.flow[static_cast<size_t>(i)] = t.CapOf(i, best);
            sign = 1;
        }
        explore(i);
    }
    t.plan = {};
    // The preorder, the depths and the potentials from the root's v = 0.
    std::vector<int> childStart(t.Size() + 1, 0);
    for (int x = 0; x < t.nodes; ++x)
        if (x != t.root) ++childStart[static_cast<size_t>(t.parent[static_cast<size_t>(x)]) + 1];
    for (size_t k = 1; k < childStart.size(); ++k) childStart[k] += childStart[k - 1];
    std::vector<int> child(t.Size());
    std::vector<int> at(childStart.begin(), childStart.end() - 1);
    for (int x = 0; x < t.nodes; ++x)
        if (x != t.root) child[static_cast<size_t>(at[static_cast<size_t>(t.parent[static_cast<size_t>(x)])]++)] = x;
    std::vector<int> order;
    order.reserve(t.Size());
    stack.push_back(t.root);
    while (!stack.empty()) {
        const int x = stack.back();
        stack.pop_back();
        order.push_back(x);
        for (int k = childStart[static_cast<size_t>(x)]; k < childStart[static_cast<size_t>(x) + 1]; ++k)
            stack.push_back(child[static_cast<size_t>(k)]);
    }
    for (size_t k = 0; k < order.size(); ++k) {
        const int x = order[k];
        const int next = order[(k + 1) % order.size()];
        t.Link(x, next);
        if (x == t.root) continue;
        const int up = t.parent[static_cast<size_t>(x)];
        t.depth[static_cast<size_t>(x)] = t.depth[static_cast<size_t>(up)] + 1;
        t.potential[static_cast<size_t>(x)] = t.ArcCost(x) - t.potential[static_cast<size_t>(up)];
    }
    t.highColumns = static_cast<int>(std::count_if(t.potential.begin() + rows, t.potential.end(),
                                                   [](int64_t v) { return v > HighPotential; }));
}

template <typename Key>
bool SpanningTreeBasis::ShipsProhibited(const TreeRecord<Key>& t) {
    for (int x = 0; x < t.nodes; ++x)
        if (x != t.root && t.flow[static_cast<size_t>(x)] > 0 && ValueOfKey(t.ArcCost(x), false).HasM()) return true;
    return false;
}

template <typename Key>
void SpanningTreeBasis::CycleOf(TreeRecord<Key>& t, TreeCycle& cycle) {
    const bool bounded = t.problem.Bounded();
    const int rowNode = t.enterRow;
    const int columnNode = t.rows + t.enterColumn;
    // From its limit the entering cell's amount falls: the cycle runs the other way round.
    const bool fromLimit = bounded && t.sign[t.Cell(t.enterRow, t.enterColumn)] < 0;
    const int first = fromLimit ? columnNode : rowNode;
    const int second = fromLimit ? rowNode : columnNode;
    int a = first, b = second;
    while (a != b) {
        const int da = t.depth[static_cast<size_t>(a)], db = t.depth[static_cast<size_t>(b)];
        if (da >= db) a = t.parent[static_cast<size_t>(a)];
        if (db >= da) b = t.parent[static_cast<size_t>(b)];
    }
    const int apex = a;
    // θ flows from the apex down to first, across, and up from second: on the first side the
    // rows' cells lose it and the columns' gain it, on the second side the other way round. A
    // cell that loses bounds θ by its amount, one that gains by its room to its limit; the
    // entering cell by its own limit.
    int64_t theta = bounded ? t.CapOf(t.enterRow, t.enterColumn) : INT64_MAX;
    int out = -1;
    bool outFirst = true;
    for (int x = first; x != apex; x = t.parent[static_cast<size_t>(x)]) {
        const int64_t f = t.flow[static_cast<size_t>(x)];
        const int64_t d = t.IsRow(x) ? f : bounded ? t.ArcCap(x) - f : INT64_MAX;
        if (d < theta) {
            theta = d;
            out = x;
        }
    }
    for (int x = second; x != apex; x = t.parent[static_cast<size_t>(x)]) {
        const int64_t f = t.flow[static_cast<size_t>(x)];
        const int64_t d = !t.IsRow(x) ? f : bounded ? t.ArcCap(x) - f : INT64_MAX;
        if (d <= theta) {
            theta = d;
            out = x;
            outFirst = false;
        }
    }
    cycle = TreeCycle{true, first, second, apex, out, outFirst, out < 0, fromLimit, theta,
                      t.CostOf(t.enterRow, t.enterColumn) - t.potential[static_cast<size_t>(rowNode)] -
                          t.potential[static_cast<size_t>(columnNode)]};
}

template <typename Key>
void SpanningTreeBasis::Shift(TreeRecord<Key>& t, const TreeCycle& c) {
    const int first = c.first, second = c.second, apex = c.apex, out = c.out;
    const int64_t theta = c.theta;
    if (theta > 0) {
        for (int x = first; x != apex; x = t.parent[static_cast<size_t>(x)])
            t.flow[static_cast<size_t>(x)] += t.IsRow(x) ? -theta : theta;
        for (int x = second; x != apex; x = t.parent[static_cast<size_t>(x)])
            t.flow[static_cast<size_t>(x)] += t.IsRow(x) ? theta : -theta;
    }
    const size_t entering = t.problem.Bounded() ? t.Cell(t.enterRow, t.enterColumn) : 0;
    if (c.flip) {
        // From 0 to its limit or back; the tree stays.
        t.sign[entering] = static_cast<int8_t>(-t.sign[entering]);
        return;
    }
    if (t.problem.Bounded()) {
        // The leaving cell stays out at 0 or at its limit; the entering one is priced 0 in the tree.
        const int up = t.parent[static_cast<size_t>(out)];
        const size_t leaving = t.IsRow(out) ? t.Cell(out, up - t.rows) : t.Cell(up, out - t.rows);
        t.sign[leaving] = t.flow[static_cast<size_t>(out)] == 0 ? 1 : -1;
        t.sign[entering] = 1;
    }
    const int inner = c.outFirst ? first : second;  // the entering cell's end below the leaving cell
    const int outer = c.outFirst ? second : first;
    const int64_t rowShift = t.IsRow(inner) ? c.estimate : -c.estimate;
    std::vector<int>& stem = t.stem;
    std::vector<int>& order = t.order;

    // The stem, from the inner end up to the node whose cell leaves.
    stem.clear();
    for (int x = inner;; x = t.parent[static_cast<size_t>(x)]) {
        stem.push_back(x);
        if (x == out) break;
    }
    // The new preorder of the part below: each stem node, then what hung from it apart from
    // the stem node below it (before it in the old preorder, and after its part); the
    // depths and potentials of the part set on the way.
    order.clear();
    const int base = t.depth[static_cast<size_t>(outer)] + 1;
    int previousLast = -1;
    for (size_t k = 0; k < stem.size(); ++k) {
        const int s = stem[k];
        const int oldDepth = t.depth[static_cast<size_t>(s)];
        const int newDepth = base + static_cast<int>(k);
        // A node's depth is written as it is taken: the walk compares only the depths of
        // nodes not yet taken with the old depth of the stem node.
        auto take = [&](int x) {
            order.push_back(x);
            t.depth[static_cast<size_t>(x)] += newDepth - oldDepth;
            int64_t& potential = t.potential[static_cast<size_t>(x)];
            const bool column = !t.IsRow(x), high = potential > HighPotential;
            potential += column ? -rowShift : rowShift;
            t.highColumns += static_cast<int>(column) * (static_cast<int>(potential > HighPotential) - static_cast<int>(high));
        };
        int last = s;
        if (k == 0) {
            take(s);
        } else {
            for (int x = s; x != stem[k - 1]; x = t.thread[static_cast<size_t>(x)]) take(x);
            last = previousLast;
        }
        for (int x = t.thread[static_cast<size_t>(last)]; t.depth[static_cast<size_t>(x)] > oldDepth;
             x = t.thread[static_cast<size_t>(x)]) {
            take(x);
            last = x;
        }
        previousLast = last;
    }
    // Out of the thread where it was, into it after the outer end.
    const int before = t.back[static_cast<size_t>(out)];
    const int after = t.thread[static_cast<size_t>(previousLast)];
    t.Link(before, after);
    const int next = t.thread[static_cast<size_t>(outer)];
    t.Link(outer, order.front());
    for (size_t k = 0; k + 1 < order.size(); ++k) t.Link(order[k], order[k + 1]);
    t.Link(order.back(), next);
    // The stem turned over: each cell on it now the lower node's.
    for (size_t k = stem.size() - 1; k >= 1; --k) {
        t.parent[static_cast<size_t>(stem[k])] = stem[k - 1];
        t.flow[static_cast<size_t>(stem[k])] = t.flow[static_cast<size_t>(stem[k - 1])];
    }
    t.parent[static_cast<size_t>(inner)] = outer;
    t.flow[static_cast<size_t>(inner)] = c.fromLimit ? t.CapOf(t.enterRow, t.enterColumn) - theta : theta;
}

template <typename Key>
[[gnu::flatten]] TreeResult SolveOnTree(const TreeProblem<Key>& problem, std::vector<TreeCell> firstPlan,
                                        BlockSearchPricing::Lists lists) {
    TreeRecord<Key> tree(problem, std::move(firstPlan));
    BlockSearchPricing pricing(problem, lists);
    SpanningTreeBasis basis;
    QuietHand hand;
    Variants variants;
    variants.prohibited = std::is_same_v<Key, int64_t>;  // keys with M: the end asks whether one ships
    const MethodEnd end = RunTables(tree, variants, hand, pricing, basis);
    TreeResult r;
    r.iterations = tree.TableNo - 1;
    r.shipsProhibited = end == MethodEnd::NoAdmissiblePlan;
    r.potential = std::move(tree.potential);
    for (int x = 0; x < tree.nodes; ++x) {
        if (x == tree.root) continue;
        const int up = tree.parent[static_cast<size_t>(x)];
        const int row = tree.IsRow(x) ? x : up;
        const int column = (tree.IsRow(x) ? up : x) - tree.rows;
        r.basis.push_back({row, column, tree.flow[static_cast<size_t>(x)]});
    }
    if (problem.Bounded())
        for (int i = 0; i < tree.rows; ++i)
            for (int j = 0; j < tree.columns; ++j)
                if (tree.sign[tree.Cell(i, j)] < 0 && tree.CapOf(i, j) > 0) r.saturated.push_back({i, j, tree.CapOf(i, j)});
    return r;
}

template TreeResult SolveOnTree<int32_t>(const TreeProblem<int32_t>&, std::vector<TreeCell>, BlockSearchPricing::Lists);
template TreeResult SolveOnTree<int64_t>(const TreeProblem<int64_t>&, std::vector<TreeCell>, BlockSearchPricing::Lists);

}  // namespace transport::large
