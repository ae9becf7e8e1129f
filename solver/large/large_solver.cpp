/*
 * Takes a problem from its check to its optimum. A problem that passes is balanced; with limits a
 * trial run of the first plan's rule shows how much stays unplaced, and an artificial row and
 * column are added for that amount. Rows and columns with a stock or need of 0 are kept out of the
 * tree search and joined to its basis afterwards by cells that ship 0. Inside, indices start at 0
 * and potentials are kept as keys; cells are numbered from 1 and potentials turned into the
 * problem's values on the way out.
 */
#include <algorithm>
#include <numeric>
#include <utility>

#include "solver/large/balanced.h"
#include "solver/large/large_problem.h"
#include "solver/large/spanning_tree.h"

namespace transport::large {

LargeFault CheckLargeProblem(const LargeProblem& p) {
    // Checked first, so that the counts are positive and their product at most 9,000,000 when the
    // sizes are compared below.
    if (p.rows < 1 || p.rows > MaxLargeCount || p.columns < 1 || p.columns > MaxLargeCount) return LargeFault::Count;
    if (p.stock.size() != static_cast<size_t>(p.rows) || p.need.size() != static_cast<size_t>(p.columns) ||
        p.cost.size() != static_cast<size_t>(p.rows) * static_cast<size_t>(p.columns))
        return LargeFault::Sizes;
    // True for a value out of range, so any_of stops at the first bad one.
    auto quantity = [](int64_t x) { return x < 0 || x > MaxLargeQuantity; };
    if (std::any_of(p.stock.begin(), p.stock.end(), quantity) || std::any_of(p.need.begin(), p.need.end(), quantity))
        return LargeFault::Quantity;
    for (const MNumber& c : p.cost)
        if (c.n < -MaxLargeCost || c.n > MaxLargeCost || c.m < -1 || c.m > 1) return LargeFault::Cost;
    // An empty vector means no limits and passes; the loop below then has nothing to check.
    if (!p.limit.empty() && p.limit.size() != p.cost.size()) return LargeFault::Sizes;
    for (int64_t l : p.limit)
        if (l != NoLimit && (l < 0 || l > MaxLargeQuantity)) return LargeFault::Limit;
    return LargeFault::None;
}

// Holds a pointer to the problem, which must therefore outlive this object. The stocks and needs
// are its own, since balancing appends to them.
Balanced::Balanced(const LargeProblem& p)
    : problem(&p), rows(p.rows), columns(p.columns), stock(p.stock), need(p.need) {
    // The int64_t start value makes the sum 64 bits wide: 3000 stocks of 10^9 give 3·10^12.
    const int64_t sumA = std::accumulate(stock.begin(), stock.end(), int64_t{0});
    const int64_t sumB = std::accumulate(need.begin(), need.end(), int64_t{0});
    balance = BalanceOfSums(p.rows, p.columns, sumA, sumB);
    // The fictitious column or row's costs of 0 are Key's.
    if (balance.kind == BalanceKind::FictitiousConsumer) {
        // The added column's number, counted from 1, is also the new count: after 3 columns it is
        // number 4, and columns becomes 4.
        columns = balance.index;
        need.push_back(balance.amount);
    } else if (balance.kind == BalanceKind::FictitiousSupplier) {
        rows = balance.index;
        stock.push_back(balance.amount);
    }
    hasM = std::any_of(p.cost.begin(), p.cost.end(), [](const MNumber& c) { return c.HasM(); });
    limited = !p.limit.empty();
}

// Adds the same amount to both sides, so the problem stays balanced. The old counts are the new
// 0-based indices: with 3 rows the artificial one has index 3 and rows becomes 4. Setting hasM
// makes SolveLarge take the 64-bit keys.
void Balanced::AddArtificial(int64_t amount) {
    artificialRow = rows++;
    artificialColumn = columns++;
    stock.push_back(amount);
    need.push_back(amount);
    hasM = true;
}

namespace {

// The cost (profit) of a cell of the balanced problem, 1-based.
MNumber ValueAt(const Balanced& b, int i, int j) { return b.Value(i - 1, j - 1); }

__extension__ typedef __int128 Wide;

// The plan's F, summed in 128 bits; false when a part leaves 64 bits (beyond the limits).
bool PlanValue(const Balanced& b, const std::vector<LargeRoute>& routes, MNumber& f) {
    // The whole part and the multiple of M are summed apart: 5 units at 3 and 2 units at M + 1
    // give n = 17 and m = 2.
    Wide n = 0, m = 0;
    for (const LargeRoute& r : routes) {
        const MNumber c = ValueAt(b, r.row, r.column);
        n += static_cast<Wide>(r.amount) * c.n;
        m += static_cast<Wide>(r.amount) * c.m;
    }
    // On false f is left as it was.
    if (n > INT64_MAX || n < INT64_MIN || m > INT64_MAX || m < INT64_MIN) return false;
    f = MNumber{static_cast<int64_t>(m), static_cast<int64_t>(n)};
    return true;
}

std::vector<LargeRoute> RoutesOf(const std::vector<Allocation>& steps) {
    std::vector<LargeRoute> routes;
    routes.reserve(steps.size());
    // From 0-based to 1-based. The saturated flag is not carried over; SolveLarge keeps it in a
    // list of its own.
    for (const Allocation& a : steps) routes.push_back({a.row + 1, a.column + 1, a.amount});
    return routes;
}

// The method of potentials on the rows and columns that play; the basis and the potentials
// (as keys, 0-based on the balanced problem) of those rows and columns.
template <typename Key>
TreeResult SolvePlaying(const Balanced& b, const std::vector<int>& playRows, const std::vector<int>& playColumns,
                        const std::vector<int>& rowPlace, const std::vector<int>& columnPlace,
                        const std::vector<Allocation>& first) {
    TreeProblem<Key> tree;
    tree.rows = static_cast<int>(playRows.size());
    tree.columns = static_cast<int>(playColumns.size());
    const size_t cells = playRows.size() * playColumns.size();
    tree.cost.resize(cells);
    size_t k = 0;
    // Row by row over the playing cells only: with 3 playing columns, the cell at places (1, 2)
    // has index 1 · 3 + 2 = 5. The caps and the saturated marks use the same index.
    for (int i : playRows)
        for (int j : playColumns) tree.cost[k++] = static_cast<Key>(b.Key(i, j));
    if (b.limited) {
        tree.cap.resize(cells);
        tree.saturated.assign(cells, 0);
        k = 0;
        for (int i : playRows)
            for (int j : playColumns) {
                const int64_t limit = b.Limit(i, j);
                // A checked limit is at most 10^9 and fits 32 bits.
                tree.cap[k++] = limit == NoLimit ? NoCap : static_cast<int32_t>(limit);
            }
    }
    std::vector<TreeCell> plan;
    plan.reserve(first.size());
    for (const Allocation& a : first) {
        // Every allocation has to lie in a playing row and column, as the others have place -1.
        const int row = rowPlace[static_cast<size_t>(a.row)], column = columnPlace[static_cast<size_t>(a.column)];
        // A saturated cell starts outside the tree at its limit, so it is marked instead of listed
        // and its amount comes from cap. The marks exist only with limits.
        if (a.saturated)
            tree.saturated[static_cast<size_t>(row) * playColumns.size() + static_cast<size_t>(column)] = 1;
        else
            plan.push_back({row, column, a.amount});
    }
    return SolveOnTree(tree, std::move(plan));
}

// The balanced problem, with limits its artificial row and column when the method leaves
// something no route can take.
Balanced Prepared(const LargeProblem& problem, FirstPlanMethod method) {
    Balanced b(problem);
    if (b.limited) {
        // Stocks and needs have equal sums and each allocation lowers both alike, so what is left
        // of the stocks is also left of the needs, and one amount serves the new row and column.
        // The first plan must then be made by this same method, since the amount is what that
        // method leaves.
        const int64_t left = UnplacedWithinLimits(b, method);
        if (left > 0) b.AddArtificial(left);
    }
    return b;
}

}  // namespace

std::vector<LargeRoute> LargeFirstPlan(const LargeProblem& problem, FirstPlanMethod method) {
    if (CheckLargeProblem(problem) != LargeFault::None) return {};
    return RoutesOf(FirstPlanOf(Prepared(problem, method), method));
}

LargeSolution SolveLarge(const LargeProblem& problem, FirstPlanMethod method) {
    LargeSolution s;
    s.fault = CheckLargeProblem(problem);
    if (s.fault != LargeFault::None) return s;
    const Balanced b = Prepared(problem, method);
    s.balance = b.balance;
    s.rows = b.rows;
    s.columns = b.columns;
    if (b.artificialRow >= 0) s.artificial = b.stock[static_cast<size_t>(b.artificialRow)];
    const std::vector<Allocation> first = FirstPlanOf(b, method);
    s.firstPlan = RoutesOf(first);
    if (b.limited)
        for (const Allocation& a : first) s.firstSaturated.push_back(a.saturated ? 1 : 0);
    if (!PlanValue(b, s.firstPlan, s.firstF)) {
        s.fault = LargeFault::Quantity;
        return s;
    }

    // The rows and columns that play, and their places among them.
    std::vector<int> playRows, playColumns;
    // With stocks 4, 0, 6 playRows is {0, 2} and rowPlace is {0, -1, 1}: one leads from the tree's
    // rows to the problem's, the other back.
    std::vector<int> rowPlace(static_cast<size_t>(b.rows), -1), columnPlace(static_cast<size_t>(b.columns), -1);
    for (int i = 0; i < b.rows; ++i)
        if (b.stock[static_cast<size_t>(i)] > 0) {
            rowPlace[static_cast<size_t>(i)] = static_cast<int>(playRows.size());
            playRows.push_back(i);
        }
    for (int j = 0; j < b.columns; ++j)
        if (b.need[static_cast<size_t>(j)] > 0) {
            columnPlace[static_cast<size_t>(j)] = static_cast<int>(playColumns.size());
            playColumns.push_back(j);
        }

    std::vector<int64_t> u(static_cast<size_t>(b.rows), 0), v(static_cast<size_t>(b.columns), 0);
    std::vector<char> rowSet(static_cast<size_t>(b.rows), 0), columnSet(static_cast<size_t>(b.columns), 0);
    // The sums are equal, so without playing rows there are no playing columns either.
    if (!playRows.empty()) {
        const TreeResult tree =
            b.hasM ? SolvePlaying<int64_t>(b, playRows, playColumns, rowPlace, columnPlace, first)
                   : SolvePlaying<int32_t>(b, playRows, playColumns, rowPlace, columnPlace, first);
        s.iterations = tree.iterations;
        s.noAdmissiblePlan = tree.shipsProhibited;
        for (const TreeCell& c : tree.saturated)
            s.saturated.push_back({playRows[static_cast<size_t>(c.row)] + 1, playColumns[static_cast<size_t>(c.column)] + 1, c.amount});
        for (const TreeCell& c : tree.basis)
            s.basis.push_back({playRows[static_cast<size_t>(c.row)] + 1, playColumns[static_cast<size_t>(c.column)] + 1, c.amount});
        // The tree's potentials hold the playing rows first, then the playing columns.
        for (size_t k = 0; k < playRows.size(); ++k) {
            u[static_cast<size_t>(playRows[k])] = tree.potential[k];
            rowSet[static_cast<size_t>(playRows[k])] = 1;
        }
        for (size_t k = 0; k < playColumns.size(); ++k) {
            v[static_cast<size_t>(playColumns[k])] = tree.potential[playRows.size() + k];
            columnSet[static_cast<size_t>(playColumns[k])] = 1;
        }
    } else {
        // Without a row marked here the search below would find no best row for the first column.
        rowSet[0] = 1;  // nothing ships: the basis grows from row 1 alone, u = 0
    }
    // A row or column that does not play joins the basis by its cell of the least estimate,
    // which ships 0 and makes that estimate 0: the columns first, against the rows that have
    // potentials, then the rows against every column.
    for (int j = 0; j < b.columns; ++j) {
        if (columnSet[static_cast<size_t>(j)]) continue;
        int best = -1;
        for (int i = 0; i < b.rows; ++i)
            if (rowSet[static_cast<size_t>(i)] &&
                (best < 0 || b.Key(i, j) - u[static_cast<size_t>(i)] < b.Key(best, j) - u[static_cast<size_t>(best)]))
                best = i;
        // With u of 0 and 2 and keys 7 and 8 the estimates are 7 and 6: the second row is taken, v
        // = 6, and the estimates become 1 and 0, none below 0.
        v[static_cast<size_t>(j)] = b.Key(best, j) - u[static_cast<size_t>(best)];
        columnSet[static_cast<size_t>(j)] = 1;
        s.basis.push_back({best + 1, j + 1, 0});
    }
    for (int i = 0; i < b.rows; ++i) {
        if (rowSet[static_cast<size_t>(i)]) continue;
        int best = 0;
        for (int j = 1; j < b.columns; ++j)
            if (b.Key(i, j) - v[static_cast<size_t>(j)] < b.Key(i, best) - v[static_cast<size_t>(best)]) best = j;
        // By now every column has its v, also those just joined, so the least over all of them
        // leaves no cell of this row below 0. Each joined row or column adds one cell, which
        // brings the basis to rows + columns - 1.
        u[static_cast<size_t>(i)] = b.Key(i, best) - v[static_cast<size_t>(best)];
        rowSet[static_cast<size_t>(i)] = 1;
        s.basis.push_back({i + 1, best + 1, 0});
    }
    // The joined cells were appended last and the tree lists its cells by node, so row order has
    // to be made here.
    std::sort(s.basis.begin(), s.basis.end(),
              [](const LargeRoute& x, const LargeRoute& y) { return x.row != y.row ? x.row < y.row : x.column < y.column; });
    for (const LargeRoute& c : s.basis)
        if (c.amount > 0) s.plan.push_back(c);
    if (!s.saturated.empty()) {
        // A cell saturated at a limit of 0 ships nothing.
        for (const LargeRoute& c : s.saturated)
            if (c.amount > 0) s.plan.push_back(c);
        std::sort(s.plan.begin(), s.plan.end(),
                  [](const LargeRoute& x, const LargeRoute& y) { return x.row != y.row ? x.row < y.row : x.column < y.column; });
    }

    // u of row 1 made 0, the keys turned back into the problem's values.
    const int64_t shift = u[0];
    // Taking the shift from every u and adding it to every v keeps each sum: u = 3, 5 and v = 4
    // become u = 0, 2 and v = 7, with sums 7 and 9 as before.
    for (int64_t x : u) s.u.push_back(ValueOfKey(x - shift, problem.maximum));
    for (int64_t x : v) s.v.push_back(ValueOfKey(x + shift, problem.maximum));
    if (!PlanValue(b, s.plan, s.f)) {
        s.fault = LargeFault::Quantity;
        return s;
    }
    // The order's end tells it of the basis; a saturated cell of M ships outside it.
    s.noAdmissiblePlan = s.noAdmissiblePlan || std::any_of(s.saturated.begin(), s.saturated.end(), [&b](const LargeRoute& r) {
                             return ValueAt(b, r.row, r.column).HasM();
                         });
    return s;
}

}  // namespace transport::large
