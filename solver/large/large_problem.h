// Problems of any size, from 1x1 to 3000x3000, and their optimum by the method of potentials on
// a spanning tree: the input as plain vectors, the optimal plan, its basis and potentials, F,
// the first plan and its F, and the number of iterations.
//
// The problem is balanced as the console balances it (solver/balance.h): more stocked than
// needed adds a fictitious consumer after the last column, more needed than stocked a
// fictitious supplier after the last row, with costs of 0; rows and columns of the results
// are numbered from 1 in the balanced problem.
//
// Limits, which keep every number of the method exact in 64 bits: counts 1..3000, stocks and
// needs 0..10^9, a cost's whole part |n| <= 10^6 and its multiple of M -1, 0 or 1. F of the
// plan is then below 3000·10^9·10^6 = 3·10^18 in its whole part; it is summed in 128 bits and
// checked all the same.
#pragma once

#include <cstdint>
#include <vector>

#include "model/m_number.h"
#include "model/problem_sizes.h"
#include "solver/balance.h"
#include "solver/first_plan/first_plan_method.h"

namespace transport::large {

inline constexpr int MaxLargeCount = FileMaxCount;  // as many rows and columns as a problem file holds
inline constexpr int64_t MaxLargeQuantity = 1'000'000'000;
inline constexpr int64_t MaxLargeCost = 1'000'000;

struct LargeProblem {
    int rows = 0;                // suppliers
    int columns = 0;             // consumers
    std::vector<int64_t> stock;  // rows entries
    std::vector<int64_t> need;   // columns entries
    // rows × columns, row by row: cost (i, j) at (i - 1) · columns + (j - 1). A prohibited route
    // is M (on the maximum, where the costs are profits, -M), with any whole part.
    std::vector<MNumber> cost;
    bool maximum = false;  // the costs are profits and F is to be as large as possible
    // Routes with a capacity: rows × columns like cost, the most each route may carry (NoLimit,
    // -1, where it takes any amount, 0..10^9 otherwise); empty without limits. What no route
    // can take goes to an artificial supplier and consumer at M, as the console's bounded
    // method has it (solver/bounded.h).
    std::vector<int64_t> limit;

    MNumber Cost(int i, int j) const {
        return cost[static_cast<size_t>(i - 1) * static_cast<size_t>(columns) + static_cast<size_t>(j - 1)];
    }
};

// What keeps a problem from being solved, the first fault found.
enum class LargeFault {
    None,
    Count,     // rows or columns outside 1..3000
    Sizes,     // the vectors do not have rows, columns and rows × columns entries
    Quantity,  // a stock or need outside 0..10^9
    Cost,      // a whole part beyond ±10^6 or a multiple of M other than -1, 0, 1
    Limit,     // a limit other than NoLimit or 0..10^9
};
LargeFault CheckLargeProblem(const LargeProblem& problem);

// A cell of the balanced problem and what it ships: a route of a plan, an allocation of the
// first plan, a cell of the basis (0 where it ships nothing).
struct LargeRoute {
    int row = 0;
    int column = 0;
    int64_t amount = 0;
    friend bool operator==(const LargeRoute&, const LargeRoute&) = default;
};

// The fictitious row or column balancing adds (solver/balance.h): its kind as the console's,
// its number and its stock or need.
using LargeBalance = BalanceOfWidth<int64_t>;

struct LargeSolution {
    LargeFault fault = LargeFault::None;  // the rest is empty unless None
    LargeBalance balance;
    int rows = 0;                         // the balanced problem's counts, the artificial row and column included
    int columns = 0;
    int64_t artificial = 0;  // with limits: what the artificial row and column take in the first plan (0: none)
    std::vector<LargeRoute> firstPlan;  // the first plan's allocations in the order made
    std::vector<uint8_t> firstSaturated;  // with limits: for each of them, whether it left the play saturated
    MNumber firstF;
    std::vector<LargeRoute> plan;   // the optimal plan's routes that ship, in row order
    std::vector<LargeRoute> basis;  // its rows + columns - 1 basic cells, in row order
    std::vector<LargeRoute> saturated;  // with limits: its cells at their limits outside the basis, in row order
    // The potentials of the basis: u[i - 1] + v[j - 1] is the cost of every basic cell (i, j),
    // u of row 1 is 0; the cost less u and v is >= 0 in every cell (<= 0 on the maximum).
    std::vector<MNumber> u;
    std::vector<MNumber> v;
    MNumber f;                  // the optimum (the largest profit on the maximum)
    int64_t iterations = 0;     // the pivots of the method of potentials, from the first plan
    bool noAdmissiblePlan = false;  // the optimum ships on a prohibited or an artificial route
};

// The first plan of the balanced problem by the method, as the console's first plan methods
// make it (solver/first_plan/first_plan_methods.h): for rows the cells row by row, each row's in the
// order it serves its consumers; for the others in the order of the allocations.
std::vector<LargeRoute> LargeFirstPlan(const LargeProblem& problem, FirstPlanMethod method);

// The optimum from the method's first plan.
LargeSolution SolveLarge(const LargeProblem& problem, FirstPlanMethod method = FirstPlanMethod::Rows);

}  // namespace transport::large
