/*
 * Turns a net of points into a transportation table and reads the points back from it. The builder
 * totals the net stocks and needs, picks as rows the points with a route out and as columns those
 * with a route in, then fills quantities and costs. The row-to-point and column-to-point maps it
 * leaves in the table are what the reading side inverts, so both must agree on where the extra
 * quantity was added.
 */
#include "model/transit.h"

#include <algorithm>
#include <vector>

#include "model/typed_problem.h"

namespace transport {

bool TransitTable::PassesOn(int point) const {
    bool row = false;
    bool column = false;
    for (int k = 1; k <= rowPoint.Capacity(); ++k) row = row || rowPoint[k] == point;
    for (int k = 1; k <= columnPoint.Capacity(); ++k) column = column || columnPoint[k] == point;
    return point != 0 && row && column;
}

// On failure, why says what stopped it. Refusals before the table is reset leave the caller's
// table as it was; a TooMuch refusal comes later and leaves it partly filled.
bool TableOfTransit(const TransitProblem& transit, TypedProblem& table, TransitRefusal& why, int maxCount) {
    const int n = transit.N;
    int64_t stock = 0;
    int64_t need = 0;
    for (int p = 1; p <= n; ++p) {
        if (transit.net[p] > 0) stock += transit.net[p];
        if (transit.net[p] < 0) need -= transit.net[p];
    }
    // With nets 10, -4 and -3 the stock is 10 and the need 7, so extra is 10.
    const int64_t extra = std::max(stock, need);
    // A route from a point to itself doesn't count, so it can't make the point a row or a column.
    auto out = [&](int p) {
        for (int q = 1; q <= n; ++q)
            if (q != p && transit.route[p][q] != 0) return true;
        return false;
    };
    auto in = [&](int q) {
        for (int p = 1; p <= n; ++p)
            if (p != q && transit.route[p][q] != 0) return true;
        return false;
    };
    std::vector<int> rows, columns;
    for (int p = 1; p <= n; ++p) {
        if (transit.net[p] > 0 && !out(p)) return why = {TransitRefusal::Kind::StockNoRouteOut, p, transit.net[p]}, false;
        if (transit.net[p] < 0 && !in(p)) return why = {TransitRefusal::Kind::NeedNoRouteIn, p, -transit.net[p]}, false;
        // A point with routes both ways enters both lists; one with none enters neither, and the
        // checks above let it through only with a net of 0.
        if (out(p)) rows.push_back(p);
        if (in(p)) columns.push_back(p);
    }
    const auto count = [](const std::vector<int>& v) { return static_cast<int64_t>(v.size()); };
    if (rows.size() < 2) return why = {TransitRefusal::Kind::TooFewRows, 0, count(rows)}, false;
    if (count(rows) > maxCount) return why = {TransitRefusal::Kind::TooManyRows, 0, count(rows)}, false;
    if (columns.size() < 2) return why = {TransitRefusal::Kind::TooFewColumns, 0, count(columns)}, false;
    if (count(columns) > maxCount) return why = {TransitRefusal::Kind::TooManyColumns, 0, count(columns)}, false;

    table = TypedProblem{};
    table.Na = static_cast<int>(rows.size());
    table.Nb = static_cast<int>(columns.size());
    table.transit.points = n;
    table.transit.extra = static_cast<int32_t>(extra);  // at most 2 maxCount x MaxQuantity
    table.Reserve(table.Na, table.Nb);
    table.transit.rowPoint.Reserve(table.Na + 1);
    table.transit.columnPoint.Reserve(table.Nb + 1);
    auto both = [&](int p) { return out(p) && in(p); };
    for (int i = 1; i <= table.Na; ++i) {
        const int p = rows[static_cast<size_t>(i - 1)];
        // Summed in 64 bits and checked before narrowing. With extra 10, a transit point of net 5
        // gets A = 15 here and B = 10 below.
        const int64_t a = std::max(transit.net[p], 0) + (both(p) ? extra : 0);
        if (a > MaxQuantity) return why = {TransitRefusal::Kind::TooMuch, p, a}, false;
        table.transit.rowPoint[i] = p;
        table.A[i] = static_cast<int32_t>(a);
    }
    for (int j = 1; j <= table.Nb; ++j) {
        const int q = columns[static_cast<size_t>(j - 1)];
        const int64_t b = std::max(-transit.net[q], 0) + (both(q) ? extra : 0);
        if (b > MaxQuantity) return why = {TransitRefusal::Kind::TooMuch, q, b}, false;
        table.transit.columnPoint[j] = q;
        table.B[j] = static_cast<int32_t>(b);
    }
    for (int i = 1; i <= table.Na; ++i)
        for (int j = 1; j <= table.Nb; ++j) {
            const int p = table.transit.rowPoint[i];
            const int q = table.transit.columnPoint[j];
            // Tested before the routes, so a point's own cell stays open at cost 0: what it
            // doesn't pass on rests there.
            if (p == q) {
                table.Cost[i][j] = 0;
            } else if (transit.route[p][q] != 0) {
                table.Cost[i][j] = transit.cost[p][q];
            } else {
                table.Cost[i][j] = 0;
                table.prohibited[i][j] = 1;
            }
        }
    why = {};
    return true;
}

// The vectors have one slot more than there are points, so point numbers index them directly and
// slot 0 belongs to no point.
TransitPoints::TransitPoints(const TypedProblem& table)
    : table_(table), row_(static_cast<size_t>(table.transit.points) + 1), column_(row_.size()) {
    for (int i = 1; i <= table.Na; ++i) row_[static_cast<size_t>(table.transit.rowPoint[i])] = i;
    for (int j = 1; j <= table.Nb; ++j) column_[static_cast<size_t>(table.transit.columnPoint[j])] = j;
}

// Undoes the builder's sums: with extra 10, A = 10 and B = 14 give 0 - 4 = -4.
int32_t TransitPoints::Net(int p) const {
    const int i = row_[static_cast<size_t>(p)];
    const int j = column_[static_cast<size_t>(p)];
    // A point both a row and a column holds B in its stock and in its need; one that is neither
    // has no route, and the reader took it only with a net stock of 0.
    const int32_t extra = i != 0 && j != 0 ? table_.transit.extra : 0;
    const int32_t stock = i != 0 ? table_.A[i] - extra : 0;
    const int32_t need = j != 0 ? table_.B[j] - extra : 0;
    return stock - need;
}

bool TransitPoints::HasRoute(int p, int q) const {
    const int i = row_[static_cast<size_t>(p)];
    const int j = column_[static_cast<size_t>(q)];
    // The p != q test is needed because a transit point's own cell isn't prohibited, though it is
    // no route.
    return p != q && i != 0 && j != 0 && table_.prohibited[i][j] == 0;
}

// A missing route also gives 0, so only HasRoute tells it from a free one.
int32_t TransitPoints::Cost(int p, int q) const {
    return HasRoute(p, q) ? table_.Cost[row_[static_cast<size_t>(p)]][column_[static_cast<size_t>(q)]] : 0;
}

}  // namespace transport
