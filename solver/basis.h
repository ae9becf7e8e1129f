// Basic and free cells of the plan: a basic cell holds a value (0 included), a free cell
// FreeCell. A cell of the table by its row (supplier) and column (consumer).
#pragma once

#include <cstdint>

#include "model/problem_state.h"

namespace transport {

struct TableCell {
    uint8_t row = 0;
    uint8_t column = 0;
    friend bool operator==(const TableCell&, const TableCell&) = default;
};

inline bool IsBasic(const ProblemState& state, int i, int j) { return state.Plan[i][j] > FreeCell; }
inline bool IsFree(const ProblemState& state, int i, int j) { return state.Plan[i][j] == FreeCell; }

// One flag a cell of the table, indexed like Plan.
using CellMask = OneBased<OneBased<bool, MaxDim>, MaxDim>;

}  // namespace transport
