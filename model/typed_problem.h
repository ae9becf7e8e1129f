// A problem as the user types it: the two counts, the stocks, the needs and the costs, with
// the limits of the typed entry; and the one way from it to the solver's problem.
#pragma once

#include <cstdint>

#include "model/decimal_digits.h"
#include "model/problem_state.h"
#include "model/transit.h"

namespace transport {

inline constexpr int32_t MaxQuantity = 999999;  // a stock or a need
inline constexpr int32_t MaxCost = 9999;        // a cost
inline constexpr int QuantityDigits = DecimalDigits(MaxQuantity);  // six
inline constexpr int CostDigits = DecimalDigits(MaxCost);          // four

struct TypedProblem {
    int Na = 0;
    int Nb = 0;
    Vector<int32_t> A;
    Vector<int32_t> B;
    Matrix<int32_t> Cost;
    // The problem's own variants, which a run's Variants take (solver/variants.h):
    bool maximum = false;  // the costs are profits
    Matrix<uint8_t> prohibited;  // 1 where the cost is M (Cost 0 there)
    TransitTable transit;        // the points of the rows and columns of a problem through intermediate points
    // Routes with a capacity: limit[i][j] the most route (i, j) may carry, NoLimit (-1) for none;
    // read only when limited (a file's block limits).
    bool limited = false;
    Matrix<int32_t> limit;
    bool HasProhibited() const {
        for (int i = 1; i <= Na; ++i)
            for (int j = 1; j <= Nb; ++j)
                if (prohibited[i][j] != 0) return true;
        return false;
    }
    // Room for na x nb cells at least.
    void Reserve(int na, int nb) {
        A.Reserve(na);
        B.Reserve(nb);
        Cost.Reserve(na, nb);
        prohibited.Reserve(na, nb);
    }
    // Room for the limits of na x nb routes, every route without a limit.
    void ReserveLimits(int na, int nb) {
        limited = true;
        limit.Reserve(na, nb);
        for (int i = 1; i <= na; ++i)
            for (int j = 1; j <= nb; ++j) limit[i][j] = NoLimit;
    }
};

// The typed values of a state whose entry has just ended (before balancing).
TypedProblem TypedProblemOf(const ProblemState& state);

// The solver's problem of a typed one, not yet balanced: its counts, values and sums, and a
// prohibited route's cost as M (-M on the maximum), with room for a fictitious row or column;
// with limits, every route's limit, the rows and columns past the typed ones without one.
Problem ProblemOf(const TypedProblem& typed);

// A run's record that starts from the typed problem: ProblemOf's problem, no plan yet.
ProblemState StateOf(const TypedProblem& typed);

// The typed problem's limits into a problem of the same counts (not yet balanced): Limited and
// Limit, the rows and columns that balancing and the artificial ones may add without one.
void PutLimits(Problem& problem, const TypedProblem& typed);

}  // namespace transport
