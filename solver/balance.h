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

// The fictitious row or column balancing adds, in the width of the problem's quantities: the
// console's 32 bits, or 64 for the large solver (solver/large/), whose 3000 stocks of 10^9 need it.
template <typename Amount>
struct BalanceOfWidth {
    BalanceKind kind = BalanceKind::Closed;
    int index = 0;      // the fictitious row or column (0 when closed)
    Amount amount = 0;  // its stock or need (0 when closed)
};
using Balance = BalanceOfWidth<int32_t>;

// What balancing does to a problem of na suppliers and nb consumers with these sums of stocks
// and needs: the one rule of balancing, for every size.
template <typename Amount>
constexpr BalanceOfWidth<Amount> BalanceOfSums(int na, int nb, Amount sumA, Amount sumB) {
    if (sumA > sumB) return {BalanceKind::FictitiousConsumer, nb + 1, sumA - sumB};
    if (sumA < sumB) return {BalanceKind::FictitiousSupplier, na + 1, sumB - sumA};
    return {};
}

// What balancing does to the problem (Na, Nb, SumA, SumB), the problem untouched.
inline Balance BalanceOf(const Problem& problem) {
    return BalanceOfSums(problem.Na, problem.Nb, problem.SumA, problem.SumB);
}

// Adds the fictitious row or column of balance to the problem: its count, its stock or need,
// its costs of 0.
void ApplyBalance(Problem& problem, const Balance& balance);

// The problem balanced: BalanceOf's balance applied to it, and returned.
inline Balance MakeBalanced(Problem& problem) {
    const Balance balance = BalanceOf(problem);
    ApplyBalance(problem, balance);
    return balance;
}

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
// The matrix holds int32_t as the typed entry keeps it, or uint8_t as a problem file's.
template <typename Flag>
Stranded StrandedAt(int na, int nb, const Vector<int32_t>& a, const Vector<int32_t>& b, const Matrix<Flag>& prohibited,
                    int i, int j) {
    int64_t sumA = 0, sumB = 0;
    for (int k = 1; k <= na; ++k) sumA += a[k];
    for (int k = 1; k <= nb; ++k) sumB += b[k];
    if (j == nb && a[i] > 0 && a[i] > sumA - sumB) {
        bool route = false;
        for (int k = 1; k <= nb; ++k) route = route || prohibited[i][k] == 0;
        if (!route) return {'A', i};
    }
    if (i == na && b[j] > 0 && b[j] > sumB - sumA) {
        bool route = false;
        for (int k = 1; k <= na; ++k) route = route || prohibited[k][j] == 0;
        if (!route) return {'B', j};
    }
    return {};
}

}  // namespace transport
