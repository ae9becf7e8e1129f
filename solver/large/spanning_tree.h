// The policies of the method's order (solver/method_order.h) for a problem of any size: its basis
// a spanning tree, its entering cell found by block search. The basis is a tree over the rows
// and columns that play (a stock or need above 0), one of the columns its root; each other node
// knows its parent, the amount the cell between them ships, its depth, and its place in the
// tree's preorder (the thread, and the thread backwards). The potentials are kept on the nodes:
// u of a row, v of a column, u + v the key of every basic cell.
//
// Rules:
// - the completion (the first table only): each part of the first plan hung from the tree so
//   far by a cell that ships 0 (see SpanningTreeBasis::Complete); the potentials from the
//   root's v = 0. Later tables keep the potentials the shift has updated.
// - entering cell: block search. The cells are priced row by row in blocks of about the square
//   root of their number, from where the last search stopped, round and round; the first block
//   that holds a negative estimate gives its most negative (the first on ties). A problem where
//   most cells are prohibited (a problem through intermediate points, whose pairs without a route
//   are M) keeps each row's other cells in a list: a row whose potential, and the columns', lie
//   below half of M prices only its listed cells, since a prohibited cell's estimate there is
//   above 0 and could never enter; the blocks are counted in cells as before, so the same cell
//   enters, table for table.
// - leaving cell: the tree is strongly feasible (every basic cell that ships 0 has its row
//   below its column), and stays so: of the cells that bound θ on the cycle, the last one met
//   going round from the apex in the direction of the shift leaves. No basis repeats, so the
//   method ends on degenerate problems too.
// - the shift: θ along the cycle, then the part of the tree below the leaving cell hung again
//   from the entering cell: its potentials shift by the entering estimate, its depths and
//   preorder are rebuilt in one walk over it, the rest of the tree untouched.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "solver/cell_key.h"
#include "solver/large/large_problem.h"

namespace transport::large {

// The problem on the nodes that play: rows 0..rows-1, columns rows..rows+columns-1; cost is
// the keys, rows × columns row by row (int32_t without M, int64_t with it). With limits, cap is
// each cell's limit (rows × columns; NoCap where it takes any amount) and saturated the cells
// the first plan leaves at their limits, outside the basis; without, both are empty.
inline constexpr int32_t NoCap = INT32_MAX;

template <typename Key>
struct TreeProblem {
    int rows = 0;
    int columns = 0;
    std::vector<Key> cost;
    std::vector<int32_t> cap;
    std::vector<char> saturated;
    bool Bounded() const { return !cap.empty(); }
};

struct TreeCell {
    int row;
    int column;
    int64_t amount;
};

// The run's record on the tree: the problem, the first plan until the first table completes
// it into the tree, the tree with its flows and potentials, the entering cell, the table's
// number. With limits, each cell's state as LEMON's network simplex keeps it: the sign its
// estimate is priced with, 1 at 0, -1 at its limit (saturated); a cell of the tree is priced 0
// whatever its sign.
template <typename Key>
struct TreeRecord {
    explicit TreeRecord(const TreeProblem<Key>& p, std::vector<TreeCell> firstPlan);

    const TreeProblem<Key>& problem;
    int rows, columns, nodes;
    int root = 0;
    std::vector<TreeCell> plan;  // the first plan's cells, until the tree is built
    std::vector<int> parent, depth, thread, back;
    std::vector<int64_t> flow, potential;
    std::vector<int8_t> sign;  // rows × columns with limits, else empty
    std::vector<int> stem, order;  // the shift's scratch, kept with the tree it walks
    // The columns whose potential is above HighPotential: while there are none, a prohibited
    // cell's estimate is above 0 in every row whose own potential is not above it either.
    int highColumns = 0;
    int enterRow = 0, enterColumn = 0;  // 0-based on the nodes that play
    int64_t TableNo = 1;

    size_t Size() const { return static_cast<size_t>(nodes); }
    bool IsRow(int node) const { return node < rows; }
    size_t Cell(int row, int column) const { return static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column); }
    int64_t CostOf(int row, int column) const { return problem.cost[Cell(row, column)]; }
    // The room of cell (row, column) up to its limit: INT64_MAX without one.
    int64_t CapOf(int row, int column) const {
        if (!problem.Bounded()) return INT64_MAX;
        const int32_t cap = problem.cap[Cell(row, column)];
        return cap == NoCap ? INT64_MAX : cap;
    }
    // The cap of the cell between the node and its parent.
    int64_t ArcCap(int node) const {
        const int up = parent[static_cast<size_t>(node)];
        return IsRow(node) ? CapOf(node, up - rows) : CapOf(up, node - rows);
    }
    // The key of the cell between the node and its parent.
    int64_t ArcCost(int node) const {
        const int up = parent[static_cast<size_t>(node)];
        return IsRow(node) ? CostOf(node, up - rows) : CostOf(up, node - rows);
    }
    void Link(int x, int y) {
        thread[static_cast<size_t>(x)] = y;
        back[static_cast<size_t>(y)] = x;
    }
};

// A prohibited cell's key is at least ProhibitedKey (M less the largest whole part), so where
// u and v are both at most HighPotential its estimate is above 0.
inline constexpr int64_t ProhibitedKey = KeyOfM - MaxLargeCost;
inline constexpr int64_t HighPotential = ProhibitedKey / 2 - 1;

// The entering cell of a table: found, the cell (0-based on the nodes that play) and its estimate.
struct TreeEstimates {
    bool found = false;
    int row = 0;
    int column = 0;
    bool Optimal() const { return !found; }
};

// The entering cell by block search; the place the next search starts from is the pricing's own.
class BlockSearchPricing {
public:
    using EstimatesType = TreeEstimates;
    // Whether the rows' cells that are not prohibited are listed: where most of the problem's
    // are (and the others' keys fit 32 bits), or never (the plain search, for comparison).
    enum class Lists { WhereMostProhibited, Never };
    template <typename Key>
    explicit BlockSearchPricing(const TreeProblem<Key>& problem, Lists lists = Lists::WhereMostProhibited);
    template <typename Key>
    void Price(const TreeRecord<Key>& tree, TreeEstimates& estimates);

    // Each row's cells that are not prohibited, their columns and keys, row after row (the keys
    // in 16 bits where they all fit, else in 32); empty when the problem prices every cell.
    struct Routes {
        std::vector<int64_t> start;  // rows + 1 entries
        std::unique_ptr<uint16_t[]> column;
        std::unique_ptr<int16_t[]> narrow;
        std::unique_ptr<int32_t[]> wide;
        bool Empty() const { return start.empty(); }
    };

private:
    int64_t block_ = 10;
    int nextRow_ = 0, nextColumn_ = 0;
    Routes routes_;
};

// The tree's completion: whether the first table has built the tree.
struct TreeCompletion {
    bool built = false;
};

// The cycle of the entering cell on the tree: its two ends (the entering row and column as
// nodes), where their paths meet, θ and the node whose cell leaves, on the row's side of the
// cycle (outFirst) or the column's; the entering cell's estimate.
struct TreeCycle {
    bool found = false;
    int first = 0, second = 0, apex = 0, out = -1;
    bool outFirst = true;
    bool flip = false;        // with limits: the entering cell's own room is the least: it only
                              // goes from 0 to its limit or back, the tree staying
    bool fromLimit = false;   // the entering cell enters from its limit: its amount falls
    int64_t theta = 0;
    int64_t estimate = 0;
};

// F is not asked for table by table on the tree: the run's F is the solver's to sum.
struct TreeObjective {};

// The basis as a spanning tree.
class SpanningTreeBasis {
public:
    using Completion = TreeCompletion;
    using CycleType = TreeCycle;
    template <typename Key>
    void Complete(TreeRecord<Key>& tree, TreeCompletion& completion);
    template <typename Key>
    void Enter(TreeRecord<Key>& tree, const TreeEstimates& estimates) {
        if (!estimates.found) return;
        tree.enterRow = estimates.row;
        tree.enterColumn = estimates.column;
    }
    template <typename Key>
    TreeObjective Objective(const TreeRecord<Key>&, bool) {
        return {};
    }
    // Whether a cell with M in its key ships.
    template <typename Key>
    bool ShipsProhibited(const TreeRecord<Key>& tree);
    template <typename Key>
    void CycleOf(TreeRecord<Key>& tree, TreeCycle& cycle);
    template <typename Key>
    void Shift(TreeRecord<Key>& tree, const TreeCycle& cycle);
    template <typename Key>
    void NextTable(TreeRecord<Key>& tree) {
        ++tree.TableNo;
    }
};

struct TreeResult {
    std::vector<TreeCell> basis;  // rows + columns - 1 cells, 0-based on the nodes that play
    std::vector<int64_t> potential;  // u of the rows, then v of the columns
    int64_t iterations = 0;
    bool shipsProhibited = false;  // the optimum ships on a cell with M in its key
    std::vector<TreeCell> saturated;  // with limits: the cells at their limits outside the basis
};

// The optimum from the first plan by the method's order with these policies: the first plan's
// cells, a plan that ships every stock and need, no cycle among them (as every first plan
// method makes it). The lists change only how quickly the entering cells are found.
template <typename Key>
TreeResult SolveOnTree(const TreeProblem<Key>& problem, std::vector<TreeCell> firstPlan,
                       BlockSearchPricing::Lists lists = BlockSearchPricing::Lists::WhereMostProhibited);

}  // namespace transport::large
