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
    bool hasM = false;  // some route is prohibited, or the artificial row and column cost M
    bool limited = false;
    // With limits: the artificial row and column (0-based), after the fictitious ones; -1 for none.
    int artificialRow = -1, artificialColumn = -1;

    explicit Balanced(const LargeProblem& p);

    // Adds the artificial row and column, each taking amount, costs M and their crossing 0.
    void AddArtificial(int64_t amount);

    // The cost (profit) of cell (i, j), 0-based in the balanced problem: a fictitious cell's 0,
    // an artificial one's M (-M on the maximum), their crossing 0.
    MNumber Value(int i, int j) const {
        if (i < problem->rows && j < problem->columns)
            return problem->cost[static_cast<size_t>(i) * static_cast<size_t>(problem->columns) + static_cast<size_t>(j)];
        if (i == artificialRow || j == artificialColumn)
            return i == artificialRow && j == artificialColumn ? MNumber{} : MNumber{problem->maximum ? -1 : 1, 0};
        return MNumber{};
    }
    // Its key.
    int64_t Key(int i, int j) const {
        if (i < problem->rows && j < problem->columns)
            return KeyOf(problem->cost[static_cast<size_t>(i) * static_cast<size_t>(problem->columns) + static_cast<size_t>(j)],
                         problem->maximum);
        return artificialRow < 0 ? 0 : KeyOf(Value(i, j), problem->maximum);
    }
    // Its limit: NoLimit without limits and in the fictitious and artificial rows and columns.
    int64_t Limit(int i, int j) const {
        if (!limited || i >= problem->rows || j >= problem->columns) return NoLimit;
        return problem->limit[static_cast<size_t>(i) * static_cast<size_t>(problem->columns) + static_cast<size_t>(j)];
    }
};

// The first plan's allocations, 0-based cells.
using Allocation = rules::Allocation;
std::vector<Allocation> FirstPlanOf(const Balanced& balanced, FirstPlanMethod method);
// With limits: the stock the method leaves to the artificial row and column (0 when every route
// can take it), on the balanced problem without them.
int64_t UnplacedWithinLimits(const Balanced& balanced, FirstPlanMethod method);

}  // namespace transport::large
