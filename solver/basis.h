// Basic and free cells of the plan: a basic cell holds a value (0 included), a free cell
// FreeCell. A cell of the table by its row (supplier) and column (consumer).
#pragma once

#include <cstdint>

#include "model/problem_state.h"

namespace transport {

// Trivial, so that the lists of cells the steps return are not cleared before they are filled.
struct TableCell {
    int32_t row;
    int32_t column;
    friend bool operator==(const TableCell&, const TableCell&) = default;
};

inline bool IsBasic(const Solution& state, int i, int j) { return state.Plan[i][j] > FreeCell; }
inline bool IsFree(const Solution& state, int i, int j) { return state.Plan[i][j] == FreeCell; }

// One flag a cell of the table, indexed like Plan.
using CellMask = Matrix<bool>;

// A list of cells 1..count, uncleared: each entry is written before it is read.
struct CellList {
    Vector<TableCell, false, InlineCells> cell;
    int count = 0;
    void Add(TableCell c) {
        if (count == cell.Capacity()) cell.Reserve(2 * count);
        cell[++count] = c;
    }
};

}  // namespace transport
