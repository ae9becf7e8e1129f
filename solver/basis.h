// Basic and free cells of the plan: a basic cell holds a value (0 included), a free cell
// FreeCell.
#pragma once

#include "model/problem_state.h"

namespace transport {

inline bool IsBasic(const ProblemState& state, int i, int j) { return state.Plan[i][j] > FreeCell; }
inline bool IsFree(const ProblemState& state, int i, int j) { return state.Plan[i][j] == FreeCell; }

}  // namespace transport
