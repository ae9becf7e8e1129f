// The balanced problem as the large solver reads it: counts, stocks and needs with the
// fictitious row or column, and each cell's key (solver/cell_key.h), the number the rules
// and the method minimise.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/cell_key.h"
#include "solver/first_plan/allocation_rules.h"
#include "solver/large/large_problem.h"

namespace transport::large {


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
using Allocation = rules::Allocation;
std::vector<Allocation> FirstPlanOf(const Balanced& balanced, FirstPlanMethod method);

}  // namespace transport::large
