// Whether a basis of a rows x columns table is a spanning tree: rows + columns - 1 cells and no
// cycle among them (each cell joins its row and its column; a cell that joins two already
// joined closes a cycle).
#pragma once

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "solver/large/large_problem.h"

namespace transport {

inline ::testing::AssertionResult IsSpanningTree(const std::vector<large::LargeRoute>& basis, int rows, int columns) {
    if (basis.size() != static_cast<size_t>(rows + columns - 1))
        return ::testing::AssertionFailure() << basis.size() << " basic cells, not " << rows + columns - 1;
    std::vector<int> group(static_cast<size_t>(rows + columns));
    std::iota(group.begin(), group.end(), 0);
    auto find = [&group](int x) {
        while (group[static_cast<size_t>(x)] != x) x = group[static_cast<size_t>(x)] = group[static_cast<size_t>(group[static_cast<size_t>(x)])];
        return x;
    };
    for (const large::LargeRoute& c : basis) {
        const int a = find(c.row - 1), b = find(rows + c.column - 1);
        if (a == b) return ::testing::AssertionFailure() << "a cycle in the basis at " << c.row << "," << c.column;
        group[static_cast<size_t>(a)] = b;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace transport
