// The course's variants of generated problems, and their optimum by LEMON: the problem on the
// maximum (a profit q becomes the cost Q - q), prohibited routes (left out of LEMON's graph) and
// routes with a capacity (the arcs' upper bounds).
#pragma once

#include <lemon/network_simplex.h>
#include <lemon/smart_graph.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "model/typed_problem.h"
#include "tests/oracle/generated_problems.h"

namespace transport::oracle {

inline constexpr int64_t Q = 10000;  // above every profit

struct LemonAnswer {
    bool feasible = false;  // some plan avoids the prohibited routes
    int64_t value = 0;      // the least cost, or the largest profit
};

// A route held to at least low and at most high units (within its limit).
struct HeldRoute {
    int i = 0;
    int j = 0;
    int64_t low = 0;
    int64_t high = 0;
};

// LEMON's optimum of the problem with its variants; with held, that route kept within its bounds;
// with flows, what each route ships there, Na x Nb from (0, 0), prohibited routes 0.
inline LemonAnswer LemonOfVariant(const TypedProblem& p, const HeldRoute* held = nullptr,
                                  std::vector<std::vector<int64_t>>* flows = nullptr) {
    lemon::SmartDigraph graph;
    std::vector<lemon::SmartDigraph::Node> suppliers, consumers;
    lemon::SmartDigraph::NodeMap<int64_t> supply(graph);
    int64_t sumA = 0, sumB = 0;
    for (int i = 1; i <= p.Na; ++i) {
        suppliers.push_back(graph.addNode());
        supply[suppliers.back()] = p.A[i];
        sumA += p.A[i];
    }
    for (int j = 1; j <= p.Nb; ++j) {
        consumers.push_back(graph.addNode());
        supply[consumers.back()] = -p.B[j];
        sumB += p.B[j];
    }
    lemon::SmartDigraph::ArcMap<int64_t> cost(graph);
    lemon::SmartDigraph::ArcMap<int64_t> lower(graph);
    lemon::SmartDigraph::ArcMap<int64_t> upper(graph);
    std::vector<std::vector<int>> arcs(static_cast<size_t>(p.Na), std::vector<int>(static_cast<size_t>(p.Nb), -1));
    for (int i = 1; i <= p.Na; ++i)
        for (int j = 1; j <= p.Nb; ++j)
            if (p.prohibited[i][j] == 0) {
                const auto arc = graph.addArc(suppliers[static_cast<size_t>(i - 1)], consumers[static_cast<size_t>(j - 1)]);
                arcs[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)] = graph.id(arc);
                cost[arc] = p.maximum ? Q - p.Cost[i][j] : p.Cost[i][j];
                lower[arc] = 0;
                upper[arc] = p.limited && p.limit[i][j] != NoLimit ? p.limit[i][j] : std::max(sumA, sumB);
                if (held != nullptr && held->i == i && held->j == j) {
                    lower[arc] = std::max(lower[arc], held->low);
                    upper[arc] = std::min(upper[arc], held->high);
                }
            }
    using Simplex = lemon::NetworkSimplex<lemon::SmartDigraph, int64_t, int64_t>;
    Simplex simplex(graph);
    simplex.costMap(cost).lowerMap(lower).upperMap(upper).supplyMap(supply);
    simplex.supplyType(sumA >= sumB ? Simplex::LEQ : Simplex::GEQ);
    if (simplex.run() != Simplex::OPTIMAL) return {};
    if (flows != nullptr) {
        flows->assign(static_cast<size_t>(p.Na), std::vector<int64_t>(static_cast<size_t>(p.Nb), 0));
        for (size_t i = 0; i < arcs.size(); ++i)
            for (size_t j = 0; j < arcs[i].size(); ++j)
                if (arcs[i][j] >= 0) (*flows)[i][j] = simplex.flow(graph.arcFromId(arcs[i][j]));
    }
    const int64_t total = simplex.totalCost<int64_t>();
    return {true, p.maximum ? Q * std::min(sumA, sumB) - total : total};
}

// routes drawn at random prohibited (cost M), every supplier and consumer keeping one route: a
// draw that would take a row's or a column's last route is passed over.
inline void ProhibitRoutes(TypedProblem& p, int routes, std::mt19937& random) {
    for (int k = 0; k < routes; ++k) {
        const int i = 1 + static_cast<int>(random() % static_cast<unsigned>(p.Na));
        const int j = 1 + static_cast<int>(random() % static_cast<unsigned>(p.Nb));
        p.prohibited[i][j] = 1;
        bool rowKept = false, columnKept = false;
        for (int c = 1; c <= p.Nb; ++c) rowKept = rowKept || p.prohibited[i][c] == 0;
        for (int r = 1; r <= p.Na; ++r) columnKept = columnKept || p.prohibited[r][j] == 0;
        if (rowKept && columnKept)
            p.Cost[i][j] = 0;
        else
            p.prohibited[i][j] = 0;
    }
}

}  // namespace transport::oracle
