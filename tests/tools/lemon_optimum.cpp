// The optimum of a problem file by LEMON's network simplex, for the tests of the program's own
// output: `lemon_optimum FILE` reads the file with the program's reader and prints
// "F MULTIPLE_OF_M NUMBER", or "infeasible" when the limits leave no plan. Each cost is weighted
// as m · W + n, W above every whole sum of the tests' problems, so that the multiple of M is
// minimised first; on the maximum the profits are negated. What stock is left over goes to a node
// of its own at cost 0 (what is needed beyond the stocks comes from it), as balancing adds a
// fictitious consumer or supplier; a route's limit is its arc's capacity.
#include <lemon/network_simplex.h>
#include <lemon/smart_graph.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "files/problem_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lemon_optimum FILE\n");
        return 2;
    }
    std::string error;
    const auto problem = transport::ReadProblemFile(argv[1], error);
    if (!problem) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 65;
    }
    const transport::TypedProblem& p = *problem;
    constexpr int64_t W = int64_t{1} << 40;
    lemon::SmartDigraph graph;
    std::vector<lemon::SmartDigraph::Node> rows, columns;
    lemon::SmartDigraph::NodeMap<int64_t> supply(graph);
    int64_t surplus = 0;
    for (int i = 1; i <= p.Na; ++i) {
        supply[rows.emplace_back(graph.addNode())] = p.A[i];
        surplus += p.A[i];
    }
    for (int j = 1; j <= p.Nb; ++j) {
        supply[columns.emplace_back(graph.addNode())] = -p.B[j];
        surplus -= p.B[j];
    }
    lemon::SmartDigraph::ArcMap<int64_t> cost(graph);
    lemon::SmartDigraph::ArcMap<int64_t> upper(graph);
    constexpr int64_t Unbounded = int64_t{1} << 50;
    for (int i = 1; i <= p.Na; ++i)
        for (int j = 1; j <= p.Nb; ++j) {
            const int64_t weighted = p.prohibited[i][j] != 0 ? (p.maximum ? -W : W) : p.Cost[i][j];
            const auto arc = graph.addArc(rows[static_cast<size_t>(i - 1)], columns[static_cast<size_t>(j - 1)]);
            cost[arc] = p.maximum ? -weighted : weighted;
            upper[arc] = p.limited && p.limit[i][j] >= 0 ? p.limit[i][j] : Unbounded;
        }
    const lemon::SmartDigraph::Node slack = graph.addNode();
    supply[slack] = -surplus;
    for (auto row : rows)
        if (surplus > 0) {
            const auto arc = graph.addArc(row, slack);
            cost[arc] = 0;
            upper[arc] = Unbounded;
        }
    for (auto column : columns)
        if (surplus < 0) {
            const auto arc = graph.addArc(slack, column);
            cost[arc] = 0;
            upper[arc] = Unbounded;
        }
    using Simplex = lemon::NetworkSimplex<lemon::SmartDigraph, int64_t, int64_t>;
    Simplex simplex(graph);
    simplex.costMap(cost).upperMap(upper).supplyMap(supply);
    const auto result = simplex.run();
    if (result == Simplex::INFEASIBLE) {
        std::printf("infeasible\n");
        return 0;
    }
    if (result != Simplex::OPTIMAL) return 70;
    int64_t total = simplex.totalCost<int64_t>();
    if (p.maximum) total = -total;
    const int64_t m = (total >= 0 ? total + W / 2 : total - W / 2) / W;
    std::printf("F %lld %lld\n", static_cast<long long>(m), static_cast<long long>(total - m * W));
    return 0;
}
