// The balanced problem as the large solver reads it: counts, stocks and needs with the
// fictitious row or column, and each cell's key, the number the rules minimise. A key is the
// cost with its multiple of M folded in, m · Big + n, negated on the maximum: Big exceeds
// twice every whole part a key, a penalty, a potential or an estimate can reach (at most
// 2 · 6001 + 3 costs of 10^6 in magnitude, below 1.3 · 10^10 < 2^34), so two of them compare
// as their MNumbers do, multiples of M first; and their multiples of M (at most 12005 in
// magnitude) times Big stay far below 2^63.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/large/large_problem.h"

namespace transport::large {

inline constexpr int64_t Big = int64_t{1} << 36;

inline int64_t KeyOf(MNumber value, bool maximum) {
    const int64_t key = value.m * Big + value.n;
    return maximum ? -key : key;
}

// The MNumber of a key (a sum or difference of keys), in the problem's own sense again.
inline MNumber ValueOfKey(int64_t key, bool maximum) {
    if (maximum) key = -key;
    // The nearest multiple of Big: the whole part lies within ±Big/2 of it.
    const int64_t shifted = key + Big / 2;
    const int64_t m = shifted >= 0 ? shifted / Big : -((-shifted + Big - 1) / Big);
    return MNumber{m, key - m * Big};
}

struct Balanced {
    const LargeProblem* problem = nullptr;
    LargeBalance balance;
    int rows = 0;  // with the fictitious row
    int columns = 0;
    std::vector<int64_t> stock;
    std::vector<int64_t> need;
    bool hasM = false;  // some route is prohibited

    explicit Balanced(const LargeProblem& p);

    // The key of cell (i, j), 0-based in the balanced problem; a fictitious cell's is 0.
    int64_t Key(int i, int j) const {
        if (i >= problem->rows || j >= problem->columns) return 0;
        return KeyOf(problem->cost[static_cast<size_t>(i) * static_cast<size_t>(problem->columns) + static_cast<size_t>(j)],
                     problem->maximum);
    }
};

// The first plan's allocations, 0-based cells.
struct Allocation {
    int row;
    int column;
    int64_t amount;
};
std::vector<Allocation> FirstPlanOf(const Balanced& balanced, FirstPlanMethod method);

}  // namespace transport::large
