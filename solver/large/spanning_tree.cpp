#include "solver/large/spanning_tree.h"

#include <algorithm>
#include <cmath>

namespace transport::large {

namespace {

template <typename Key>
class Tree {
public:
    explicit Tree(const TreeProblem<Key>& p)
        : p_(p), rows_(p.rows), columns_(p.columns), nodes_(p.rows + p.columns), parent_(Size(), -1), depth_(Size(), 0),
          thread_(Size(), 0), back_(Size(), 0), flow_(Size(), 0), potential_(Size(), 0) {
        const double cells = static_cast<double>(rows_) * static_cast<double>(columns_);
        block_ = std::max<int64_t>(10, static_cast<int64_t>(std::sqrt(cells)));
    }

    void Build(const std::vector<TreeCell>& plan) {
        // The first plan's cells as lists of neighbours.
        std::vector<int> start(Size() + 1, 0);
        for (const TreeCell& c : plan) {
            ++start[static_cast<size_t>(c.row) + 1];
            ++start[static_cast<size_t>(rows_ + c.column) + 1];
        }
        for (size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
        std::vector<int> fill(start.begin(), start.end() - 1);
        std::vector<int> neighbour(2 * plan.size());
        std::vector<int64_t> amount(2 * plan.size());
        for (const TreeCell& c : plan) {
            const int a = c.row, b = rows_ + c.column;
            neighbour[static_cast<size_t>(fill[static_cast<size_t>(a)])] = b;
            amount[static_cast<size_t>(fill[static_cast<size_t>(a)]++)] = c.amount;
            neighbour[static_cast<size_t>(fill[static_cast<size_t>(b)])] = a;
            amount[static_cast<size_t>(fill[static_cast<size_t>(b)]++)] = c.amount;
        }
        // Each part of the plan hung from the tree so far: the first from the root, column 0;
        // each further one from its first row, below the column of the tree it costs the least
        // to reach, by a cell that ships 0 with the row below the column.
        std::vector<char> seen(Size(), 0);
        std::vector<int> stack;
        auto explore = [&](int from) {
            seen[static_cast<size_t>(from)] = 1;
            stack.push_back(from);
            while (!stack.empty()) {
                const int x = stack.back();
                stack.pop_back();
                for (int k = start[static_cast<size_t>(x)]; k < start[static_cast<size_t>(x) + 1]; ++k) {
                    const int y = neighbour[static_cast<size_t>(k)];
                    if (seen[static_cast<size_t>(y)]) continue;
                    seen[static_cast<size_t>(y)] = 1;
                    parent_[static_cast<size_t>(y)] = x;
                    flow_[static_cast<size_t>(y)] = amount[static_cast<size_t>(k)];
                    stack.push_back(y);
                }
            }
        };
        root_ = rows_;
        explore(root_);
        for (int i = 0; i < rows_; ++i) {
            if (seen[static_cast<size_t>(i)]) continue;
            int best = -1;
            for (int j = 0; j < columns_; ++j)
                if (seen[static_cast<size_t>(rows_ + j)] && (best < 0 || CostOf(i, j) < CostOf(i, best))) best = j;
            parent_[static_cast<size_t>(i)] = rows_ + best;
            flow_[static_cast<size_t>(i)] = 0;
            explore(i);
        }
        // The preorder, the depths and the potentials from the root's v = 0.
        std::vector<int> childStart(Size() + 1, 0);
        for (int x = 0; x < nodes_; ++x)
            if (x != root_) ++childStart[static_cast<size_t>(parent_[static_cast<size_t>(x)]) + 1];
        for (size_t k = 1; k < childStart.size(); ++k) childStart[k] += childStart[k - 1];
        std::vector<int> child(Size());
        std::vector<int> at(childStart.begin(), childStart.end() - 1);
        for (int x = 0; x < nodes_; ++x)
            if (x != root_) child[static_cast<size_t>(at[static_cast<size_t>(parent_[static_cast<size_t>(x)])]++)] = x;
        std::vector<int> order;
        order.reserve(Size());
        stack.push_back(root_);
        while (!stack.empty()) {
            const int x = stack.back();
            stack.pop_back();
            order.push_back(x);
            for (int k = childStart[static_cast<size_t>(x)]; k < childStart[static_cast<size_t>(x) + 1]; ++k)
                stack.push_back(child[static_cast<size_t>(k)]);
        }
        for (size_t k = 0; k < order.size(); ++k) {
            const int x = order[k];
            const int next = order[(k + 1) % order.size()];
            thread_[static_cast<size_t>(x)] = next;
            back_[static_cast<size_t>(next)] = x;
            if (x == root_) continue;
            const int up = parent_[static_cast<size_t>(x)];
            depth_[static_cast<size_t>(x)] = depth_[static_cast<size_t>(up)] + 1;
            potential_[static_cast<size_t>(x)] = ArcCost(x) - potential_[static_cast<size_t>(up)];
        }
    }

    // Block pricing; false when no cell has a negative estimate.
    bool Price(int& enteringRow, int& enteringColumn) {
        const int64_t cells = static_cast<int64_t>(rows_) * columns_;
        int64_t least = 0;
        int bestRow = -1, bestColumn = -1;
        int64_t left = block_;
        int i = nextRow_, j = nextColumn_;
        const int64_t* v = potential_.data() + rows_;
        for (int64_t priced = 0; priced < cells;) {
            const Key* cost = p_.cost.data() + static_cast<size_t>(i) * static_cast<size_t>(columns_);
            const int64_t u = potential_[static_cast<size_t>(i)];
            const int end = static_cast<int>(std::min<int64_t>(columns_, j + std::min(left, cells - priced)));
            for (int k = j; k < end; ++k) {
                const int64_t d = static_cast<int64_t>(cost[k]) - u - v[k];
                if (d < least) {
                    least = d;
                    bestRow = i;
                    bestColumn = k;
                }
            }
            priced += end - j;
            left -= end - j;
            j = end;
            if (j == columns_) {
                j = 0;
                i = i + 1 == rows_ ? 0 : i + 1;
            }
            if (left == 0) {
                if (bestRow >= 0) break;
                left = block_;
            }
        }
        if (bestRow < 0) return false;
        nextRow_ = i;
        nextColumn_ = j;
        enteringRow = bestRow;
        enteringColumn = bestColumn;
        return true;
    }

    void Pivot(int enteringRow, int enteringColumn) {
        const int first = enteringRow;
        const int second = rows_ + enteringColumn;
        int a = first, b = second;
        while (a != b) {
            const int da = depth_[static_cast<size_t>(a)], db = depth_[static_cast<size_t>(b)];
            if (da >= db) a = parent_[static_cast<size_t>(a)];
            if (db >= da) b = parent_[static_cast<size_t>(b)];
        }
        const int apex = a;
        // θ flows from the apex down to the entering row, across, and up from its column: the
        // rows' cells on the first side and the columns' on the second lose it.
        int64_t theta = INT64_MAX;
        int out = -1;
        bool outFirst = true;
        for (int x = first; x != apex; x = parent_[static_cast<size_t>(x)])
            if (IsRow(x) && flow_[static_cast<size_t>(x)] < theta) {
                theta = flow_[static_cast<size_t>(x)];
                out = x;
            }
        for (int x = second; x != apex; x = parent_[static_cast<size_t>(x)])
            if (!IsRow(x) && flow_[static_cast<size_t>(x)] <= theta) {
                theta = flow_[static_cast<size_t>(x)];
                out = x;
                outFirst = false;
            }
        if (theta > 0) {
            for (int x = first; x != apex; x = parent_[static_cast<size_t>(x)])
                flow_[static_cast<size_t>(x)] += IsRow(x) ? -theta : theta;
            for (int x = second; x != apex; x = parent_[static_cast<size_t>(x)])
                flow_[static_cast<size_t>(x)] += IsRow(x) ? theta : -theta;
        }
        const int inner = outFirst ? first : second;  // the entering cell's end below the leaving cell
        const int outer = outFirst ? second : first;
        const int64_t estimate = static_cast<int64_t>(p_.cost[static_cast<size_t>(enteringRow) * static_cast<size_t>(columns_) +
                                                              static_cast<size_t>(enteringColumn)]) -
                                 potential_[static_cast<size_t>(first)] - potential_[static_cast<size_t>(second)];
        const int64_t rowShift = IsRow(inner) ? estimate : -estimate;

        // The stem, from the inner end up to the node whose cell leaves.
        stem_.clear();
        for (int x = inner;; x = parent_[static_cast<size_t>(x)]) {
            stem_.push_back(x);
            if (x == out) break;
        }
        // The new preorder of the part below: each stem node, then what hung from it apart from
        // the stem node below it (before it in the old preorder, and after its part); the
        // depths and potentials of the part set on the way.
        order_.clear();
        const int base = depth_[static_cast<size_t>(outer)] + 1;
        int previousLast = -1;
        for (size_t k = 0; k < stem_.size(); ++k) {
            const int s = stem_[k];
            const int oldDepth = depth_[static_cast<size_t>(s)];
            const int newDepth = base + static_cast<int>(k);
            // A node's depth is written as it is taken: the walk compares only the depths of
            // nodes not yet taken with the old depth of the stem node.
            auto take = [&](int x) {
                order_.push_back(x);
                depth_[static_cast<size_t>(x)] += newDepth - oldDepth;
                potential_[static_cast<size_t>(x)] += IsRow(x) ? rowShift : -rowShift;
            };
            int last = s;
            if (k == 0) {
                take(s);
            } else {
                for (int x = s; x != stem_[k - 1]; x = thread_[static_cast<size_t>(x)]) take(x);
                last = previousLast;
            }
            for (int x = thread_[static_cast<size_t>(last)]; depth_[static_cast<size_t>(x)] > oldDepth;
                 x = thread_[static_cast<size_t>(x)]) {
                take(x);
                last = x;
            }
            previousLast = last;
        }
        // Out of the thread where it was, into it after the outer end.
        const int before = back_[static_cast<size_t>(out)];
        const int after = thread_[static_cast<size_t>(previousLast)];
        Link(before, after);
        const int next = thread_[static_cast<size_t>(outer)];
        Link(outer, order_.front());
        for (size_t k = 0; k + 1 < order_.size(); ++k) Link(order_[k], order_[k + 1]);
        Link(order_.back(), next);
        // The stem turned over: each cell on it now the lower node's.
        for (size_t k = stem_.size() - 1; k >= 1; --k) {
            parent_[static_cast<size_t>(stem_[k])] = stem_[k - 1];
            flow_[static_cast<size_t>(stem_[k])] = flow_[static_cast<size_t>(stem_[k - 1])];
        }
        parent_[static_cast<size_t>(inner)] = outer;
        flow_[static_cast<size_t>(inner)] = theta;
    }

    TreeResult Result(int64_t iterations) const {
        TreeResult r;
        r.iterations = iterations;
        r.potential = potential_;
        for (int x = 0; x < nodes_; ++x) {
            if (x == root_) continue;
            const int up = parent_[static_cast<size_t>(x)];
            const int row = IsRow(x) ? x : up;
            const int column = (IsRow(x) ? up : x) - rows_;
            r.basis.push_back({row, column, flow_[static_cast<size_t>(x)]});
        }
        return r;
    }

private:
    size_t Size() const { return static_cast<size_t>(nodes_); }
    bool IsRow(int node) const { return node < rows_; }
    int64_t CostOf(int row, int column) const {
        return p_.cost[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)];
    }
    // The key of the cell between the node and its parent.
    int64_t ArcCost(int node) const {
        const int up = parent_[static_cast<size_t>(node)];
        return IsRow(node) ? CostOf(node, up - rows_) : CostOf(up, node - rows_);
    }
    void Link(int x, int y) {
        thread_[static_cast<size_t>(x)] = y;
        back_[static_cast<size_t>(y)] = x;
    }

    const TreeProblem<Key>& p_;
    int rows_, columns_, nodes_;
    int root_ = 0;
    std::vector<int> parent_, depth_, thread_, back_;
    std::vector<int64_t> flow_, potential_;
    int64_t block_ = 10;
    int nextRow_ = 0, nextColumn_ = 0;
    std::vector<int> stem_, order_;
};

}  // namespace

template <typename Key>
TreeResult SolveOnTree(const TreeProblem<Key>& problem, const std::vector<TreeCell>& firstPlan) {
    Tree<Key> tree(problem);
    tree.Build(firstPlan);
    int64_t iterations = 0;
    int row = 0, column = 0;
    while (tree.Price(row, column)) {
        tree.Pivot(row, column);
        ++iterations;
    }
    return tree.Result(iterations);
}

template TreeResult SolveOnTree<int32_t>(const TreeProblem<int32_t>&, const std::vector<TreeCell>&);
template TreeResult SolveOnTree<int64_t>(const TreeProblem<int64_t>&, const std::vector<TreeCell>&);

}  // namespace transport::large
