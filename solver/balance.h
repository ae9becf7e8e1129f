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
    int index = 0;       // the fictitious row or column (0 when closed)
    int32_t amount = 0;  // its stock or need (0 when closed)
};

// What balancing does to the problem (Na, Nb, SumA, SumB), the problem untouched.
inline Balance BalanceOf(const Problem& problem) {
    if (problem.SumA > problem.SumB)
        return {BalanceKind::FictitiousConsumer, problem.Nb + 1, problem.SumA - problem.SumB};
    if (problem.SumA < problem.SumB)
        return {BalanceKind::FictitiousSupplier, problem.Na + 1, problem.SumB - problem.SumA};
    return {};
}

// Adds the fictitious row or column of balance to the problem: its count, its stock or need,
// its costs of 0.
void ApplyBalance(Problem& problem, const Balance& balance);

}  // namespace transport
