// Transport through intermediate points: N points, each with a net stock (positive: it sends
// that much; negative: it needs that much; zero: it only passes goods on) and the costs of the
// routes between them. The program solves it as the transportation table the textbooks build:
// every point with a route out is a supplier, every point with a route in a consumer, and a
// point that is both gets B added to its stock and to its need and a zero cost to itself, where
// B is the larger of the total positive stock and the total need, so that any amount may pass
// through it. A route the points lack is a prohibited cell (M) of the table.
#pragma once

#include <cstdint>
#include <vector>

#include "model/problem_state.h"

namespace transport {

struct TransitProblem {
    int N = 0;
    Vector<int32_t> net;
    Matrix<int32_t> cost;
    Matrix<uint8_t> route;  // 1 where a route from p to q is
    // Room for n points.
    void Reserve(int n) {
        net.Reserve(n);
        cost.Reserve(n, n);
        route.Reserve(n, n);
    }
};

// Which point each row and column of the built table is; points 0 in an ordinary problem.
struct TransitTable {
    int points = 0;     // N
    int32_t extra = 0;  // B
    Vector<int32_t> rowPoint;     // 0 for a row no point has (the fictitious one)
    Vector<int32_t> columnPoint;  // the same for the columns
    // Whether point is a row and a column both: a transit point, whose stock and need hold B.
    bool PassesOn(int point) const;
};

// Why a transit problem has no table.
struct TransitRefusal {
    enum class Kind : uint8_t {
        None,
        StockNoRouteOut,  // a point with a positive stock and no route out
        NeedNoRouteIn,    // a point with a need and no route in
        TooFewRows,       // fewer than 2 suppliers (count: how many)
        TooManyRows,      // more than maxCount suppliers
        TooFewColumns,
        TooManyColumns,
        TooMuch,          // a transit point's stock or need with B beyond MaxQuantity (amount)
    };
    Kind kind = Kind::None;
    int point = 0;       // the point concerned
    int64_t amount = 0;  // the count of rows or columns, or the amount too large
};

struct TypedProblem;

// The table of the transit problem, its rows and columns named in its transit; false with why
// set when it has none, or more than maxCount suppliers or consumers.
bool TableOfTransit(const TransitProblem& transit, TypedProblem& table, TransitRefusal& why, int maxCount);

// The points of a table that TableOfTransit built, read back from the table alone, as the file
// gave them: each point's net stock and the routes between the points. It looks into the table
// it was made from, which must outlive it.
class TransitPoints {
public:
    explicit TransitPoints(const TypedProblem& table);
    int Count() const { return static_cast<int>(row_.size()) - 1; }
    int32_t Net(int p) const;
    // Whether a route leads from p to another point q, and its cost.
    bool HasRoute(int p, int q) const;
    int32_t Cost(int p, int q) const;

private:
    const TypedProblem& table_;
    std::vector<int> row_, column_;  // the table's row and column of each point, 0 where it has none
};

}  // namespace transport
