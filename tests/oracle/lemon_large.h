// The optimum of a problem for the large solver (solver/large/) by LEMON's network simplex, the
// oracle of the large solver's tests and of the summary past 12 x 12.
#pragma once

#include <gtest/gtest.h>
#include <lemon/network_simplex.h>
#include <lemon/smart_graph.h>

#include <cstdint>
#include <numeric>
#include <vector>

#include "model/m_number.h"
#include "solver/large/large_problem.h"

namespace transport::oracle {

// The optimum by LEMON: each cost weighted as m · W + n, W above every whole sum these tests
// reach (at most 200 · 1000 units at costs up to 1000), so that the multiple of M is the
// first thing minimised; on the maximum the profits negated. The surplus goes to a node of its
// own, over arcs of cost 0 (on the maximum a supplier must not send a consumer more than it
// needs, however profitable).
inline MNumber LemonValue(const large::LargeProblem& p) {
    constexpr int64_t W = int64_t{1} << 32;
    lemon::SmartDigraph graph;
    std::vector<lemon::SmartDigraph::Node> rows, columns;
    lemon::SmartDigraph::NodeMap<int64_t> supply(graph);
    for (int64_t a : p.stock) supply[rows.emplace_back(graph.addNode())] = a;
    for (int64_t b : p.need) supply[columns.emplace_back(graph.addNode())] = -b;
    lemon::SmartDigraph::ArcMap<int64_t> cost(graph);
    for (int i = 1; i <= p.rows; ++i)
        for (int j = 1; j <= p.columns; ++j) {
            const MNumber c = p.Cost(i, j);
            const int64_t weighted = c.m * W + c.n;
            cost[graph.addArc(rows[static_cast<size_t>(i - 1)], columns[static_cast<size_t>(j - 1)])] =
                p.maximum ? -weighted : weighted;
        }
    const int64_t surplus = std::accumulate(p.stock.begin(), p.stock.end(), int64_t{0}) -
                            std::accumulate(p.need.begin(), p.need.end(), int64_t{0});
    const lemon::SmartDigraph::Node slack = graph.addNode();
    supply[slack] = -surplus;
    for (auto row : rows)
        if (surplus > 0) cost[graph.addArc(row, slack)] = 0;
    for (auto column : columns)
        if (surplus < 0) cost[graph.addArc(slack, column)] = 0;
    using Simplex = lemon::NetworkSimplex<lemon::SmartDigraph, int64_t, int64_t>;
    Simplex simplex(graph);
    simplex.costMap(cost).supplyMap(supply);
    EXPECT_EQ(simplex.run(), Simplex::OPTIMAL);
    int64_t total = simplex.totalCost<int64_t>();
    if (p.maximum) total = -total;
    const int64_t m = (total >= 0 ? total + W / 2 : total - W / 2) / W;
    return MNumber{m, total - m * W};
}

}  // namespace transport::oracle
