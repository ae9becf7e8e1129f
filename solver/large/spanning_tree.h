// The method of potentials on a spanning tree, for the large solver. The basis is a tree over
// the rows and columns that play (a stock or need above 0), one of the columns its root; each
// other node knows its parent, the amount the cell between them ships, its depth, and its
// place in the tree's preorder (the thread, and the thread backwards). The potentials are kept
// on the nodes: u of a row, v of a column, u + v the key of every basic cell.
//
// Rules:
// - entering cell: block pricing. The cells are priced row by row in blocks of about the
//   square root of their number, from where the last search stopped, round and round; the
//   first block that holds a negative estimate gives its most negative (the first on ties).
// - leaving cell: the tree is strongly feasible (every basic cell that ships 0 has its row
//   below its column), and stays so: of the cells that bound θ on the cycle, the last one met
//   going round from the apex in the direction of the shift leaves. No basis repeats, so the
//   method ends on degenerate problems too.
// - the part of the tree below the leaving cell is hung again from the entering cell: its
//   potentials shift by the entering estimate, its depths and preorder are rebuilt in one walk
//   over it, the rest of the tree untouched.
#pragma once

#include <cstdint>
#include <vector>

namespace transport::large {

// The problem on the nodes that play: rows 0..rows-1, columns rows..rows+columns-1; cost is
// the keys, rows × columns row by row (int32_t without M, int64_t with it).
template <typename Key>
struct TreeProblem {
    int rows = 0;
    int columns = 0;
    std::vector<Key> cost;
};

struct TreeCell {
    int row;
    int column;
    int64_t amount;
};

struct TreeResult {
    std::vector<TreeCell> basis;  // rows + columns - 1 cells, 0-based on the nodes that play
    std::vector<int64_t> potential;  // u of the rows, then v of the columns
    int64_t iterations = 0;
};

// The optimum from the first plan: its cells, a plan that ships every stock and need, no
// cycle among them (as every first plan method makes it).
template <typename Key>
TreeResult SolveOnTree(const TreeProblem<Key>& problem, const std::vector<TreeCell>& firstPlan);

}  // namespace transport::large
