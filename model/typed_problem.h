// A problem as the user types it: the two counts, the stocks, the needs and the costs, with
// the limits of the typed entry; and the one way from it to the solver's problem.
#pragma once

#include <cstdint>

#include "model/problem_state.h"
#include "model/transit.h"

namespace transport {

inline constexpr int32_t MaxQuantity = 999999;  // six digits for a stock or a need
inline constexpr int32_t MaxCost = 9999;        // four digits for a cost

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
};

// The typed values of a state whose entry has just ended (before balancing).
TypedProblem TypedProblemOf(const ProblemState& state);

// The solver's problem of a typed one, not yet balanced: its counts, values and sums, and a
// prohibited route's cost as M (-M on the maximum), with room for a fictitious row or column.
Problem ProblemOf(const TypedProblem& typed);

// A run's record that starts from the typed problem: ProblemOf's problem, no plan yet.
ProblemState StateOf(const TypedProblem& typed);

}  // namespace transport
