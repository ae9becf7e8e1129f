// Balancing: a closed problem stays as it is; an open one gets a fictitious supplier (more is
// needed than stocked) or a fictitious consumer (more is stocked than needed) with zero costs,
// which takes the difference.
#pragma once

#include <cstdint>

#include "model/problem_state.h"

namespace transport {

enum class BalanceKind {
    Closed,              // SumA = SumB
    FictitiousConsumer,  // SumA > SumB: column Nb + 1 needs SumA - SumB
    FictitiousSupplier,  // SumA < SumB: row Na + 1 stocks SumB - SumA
};

struct Balance {
    BalanceKind kind = BalanceKind::Closed;
    uint8_t index = 0;   // the fictitious row or column (0 when closed)
    int32_t amount = 0;  // its stock or need (0 when closed)
};

// What balancing does to the problem in state (Na, Nb, SumA, SumB), state untouched.
inline Balance BalanceOf(const ProblemState& state) {
    if (state.SumA > state.SumB)
        return {BalanceKind::FictitiousConsumer, static_cast<uint8_t>(state.Nb + 1), state.SumA - state.SumB};
    if (state.SumA < state.SumB)
        return {BalanceKind::FictitiousSupplier, static_cast<uint8_t>(state.Na + 1), state.SumB - state.SumA};
    return {};
}

// Adds the fictitious row or column of balance to state: its count, its stock or need, its
// costs of 0.
void ApplyBalance(ProblemState& state, const Balance& balance);

// A supplier or a consumer that prohibited routes leave with nowhere to go: a supplier with a
// positive stock whose every route is prohibited and which no fictitious consumer that balancing
// adds can take (there is none, or it needs less than the stock: SumA - SumB < A[i]); a consumer
// with a positive need the same way (SumB - SumA < B[j]). No admissible plan can serve it, so
// such a problem is refused as it is entered, typed or read, at the M that takes the last route.
struct Stranded {
    char letter = 0;  // 'A' a supplier, 'B' a consumer; 0 none
    int index = 0;    // its number
};

// Asked once the cost of route (i, j) is known (M where prohibited[i][j] is not 0), the costs
// before it in row order too and every stock and need: supplier i when (i, j) is its last route,
// else consumer j when (i, j) is the last route of its column, if it is stranded.
Stranded StrandedAt(int na, int nb, const Vector6& a, const Vector6& b, const Matrix6& prohibited, int i, int j);

}  // namespace transport
