#include "solver/objective.h"


namespace transport {

int64_t PlanCost(const ProblemState& state) {
    int64_t f = 0;
    const int na = RowCount(state);
    const int nb = ColumnCount(state);
    for (int i = 1; i <= na; ++i)
        for (int j = 1; j <= nb; ++j)
            if (state.Plan[i][j] > 0) f += static_cast<int64_t>(state.Plan[i][j]) * state.Cost[i][j];
    return f;
}

}  // namespace transport
