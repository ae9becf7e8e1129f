// Generated transportation problems for the oracle tests, and their optimum from LEMON's
// network simplex, an optimiser that shares nothing with the program.
#pragma once

#include <lemon/network_simplex.h>
#include <lemon/smart_graph.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/typed_problem.h"

namespace transport::oracle {

// A problem as the user types it: 2..5 suppliers, 2..5 consumers, stocks and needs 0..999999,
// costs 0..9999.
struct Problem {
    int na = 0;
    int nb = 0;
    std::vector<int32_t> a, b;
    std::vector<std::vector<int32_t>> cost;

    int64_t SumA() const { return Sum(a); }
    int64_t SumB() const { return Sum(b); }
    static int64_t Sum(const std::vector<int32_t>& v) {
        int64_t s = 0;
        for (int32_t x : v) s += x;
        return s;
    }
    std::string Describe() const {
        std::string text = "A=(";
        for (int32_t x : a) text += std::to_string(x) + " ";
        text += ") B=(";
        for (int32_t x : b) text += std::to_string(x) + " ";
        text += ") Cost=(";
        for (const auto& row : cost) {
            for (int32_t x : row) text += std::to_string(x) + " ";
            text += "/ ";
        }
        return text + ")";
    }
};

// The kinds of problem generated, each stressing something else.
enum class Kind {
    TiedCosts,     // costs 0..3, small quantities with zeros: many ties and degenerate plans
    SmallValues,   // costs 1..9, quantities 1..30
    RoundValues,   // quantities in steps of 5, zeros included: partial sums meet, degeneracy
    Largest,       // costs up to 9999, quantities up to 999999
    Extremes,      // only the largest and the smallest values
};

inline constexpr Kind AllKinds[] = {Kind::TiedCosts, Kind::SmallValues, Kind::RoundValues, Kind::Largest,
                                    Kind::Extremes};

class ProblemGenerator {
public:
    explicit ProblemGenerator(uint32_t seed) : random_(seed) {}

    // closed: the stocks are cut down (or the needs) until both sums agree.
    Problem Next(Kind kind, bool closed) {
        Problem p;
        p.na = Uniform(2, 5);
        p.nb = Uniform(2, 5);
        for (int i = 0; i < p.na; ++i) p.a.push_back(Quantity(kind));
        for (int j = 0; j < p.nb; ++j) p.b.push_back(Quantity(kind));
        p.cost.assign(p.na, std::vector<int32_t>(p.nb));
        for (auto& row : p.cost)
            for (auto& c : row) c = Cost(kind);
        if (closed) Close(p);
        return p;
    }

private:
    int32_t Uniform(int32_t low, int32_t high) { return std::uniform_int_distribution<int32_t>(low, high)(random_); }

    int32_t Quantity(Kind kind) {
        switch (kind) {
        case Kind::TiedCosts: return Uniform(0, 3) == 0 ? 0 : Uniform(1, 12);
        case Kind::SmallValues: return Uniform(1, 30);
        case Kind::RoundValues: return 5 * Uniform(0, 6);
        case Kind::Largest: return Uniform(0, 9) == 0 ? 0 : Uniform(0, 999999);
        case Kind::Extremes: {
            const int32_t pick[] = {0, 1, 999998, 999999};
            return pick[Uniform(0, 3)];
        }
        }
        return 0;
    }

    int32_t Cost(Kind kind) {
        switch (kind) {
        case Kind::TiedCosts: return Uniform(0, 3);
        case Kind::SmallValues: return Uniform(1, 9);
        case Kind::RoundValues: return Uniform(0, 6);
        case Kind::Largest: return Uniform(0, 9999);
        case Kind::Extremes: {
            const int32_t pick[] = {0, 1, 9998, 9999};
            return pick[Uniform(0, 3)];
        }
        }
        return 0;
    }

    // Lowers entries of the larger side, at random places, until the sums agree.
    void Close(Problem& p) {
        int64_t excess = p.SumA() - p.SumB();
        std::vector<int32_t>& side = excess > 0 ? p.a : p.b;
        if (excess < 0) excess = -excess;
        while (excess > 0) {
            int32_t& x = side[static_cast<size_t>(Uniform(0, static_cast<int32_t>(side.size()) - 1))];
            const int32_t cut = static_cast<int32_t>(std::min<int64_t>(x, Uniform(1, static_cast<int32_t>(std::min<int64_t>(excess, 1000000)))));
            x -= cut;
            excess -= cut;
        }
    }

    std::mt19937 random_;
};

// The least total cost of the problem as typed: the surplus, on whichever side, stays where it
// is at no cost, as it does with the program's fictitious supplier or consumer.
inline int64_t LemonOptimum(const Problem& p) {
    lemon::SmartDigraph graph;
    std::vector<lemon::SmartDigraph::Node> suppliers, consumers;
    lemon::SmartDigraph::NodeMap<int64_t> supply(graph);
    for (int i = 0; i < p.na; ++i) {
        suppliers.push_back(graph.addNode());
        supply[suppliers.back()] = p.a[static_cast<size_t>(i)];
    }
    for (int j = 0; j < p.nb; ++j) {
        consumers.push_back(graph.addNode());
        supply[consumers.back()] = -p.b[static_cast<size_t>(j)];
    }
    lemon::SmartDigraph::ArcMap<int64_t> cost(graph);
    for (int i = 0; i < p.na; ++i)
        for (int j = 0; j < p.nb; ++j)
            cost[graph.addArc(suppliers[static_cast<size_t>(i)], consumers[static_cast<size_t>(j)])] =
                p.cost[static_cast<size_t>(i)][static_cast<size_t>(j)];

    using Simplex = lemon::NetworkSimplex<lemon::SmartDigraph, int64_t, int64_t>;
    Simplex simplex(graph);
    simplex.costMap(cost).supplyMap(supply);
    // With surplus stock every need is met and a supplier may keep some (LEQ: out - in <= supply);
    // with surplus need every stock is shipped and a consumer may stay short (GEQ).
    simplex.supplyType(p.SumA() >= p.SumB() ? Simplex::LEQ : Simplex::GEQ);
    if (simplex.run() != Simplex::OPTIMAL) return -1;
    return simplex.totalCost<int64_t>();
}

// The generated problem as typed, on the maximum when asked: the one conversion from an oracle's
// problem to the program's, of any size.
inline TypedProblem TypedOf(const Problem& g, bool maximum = false) {
    TypedProblem p;
    p.Reserve(g.na, g.nb);
    p.Na = g.na;
    p.Nb = g.nb;
    p.maximum = maximum;
    for (int i = 1; i <= p.Na; ++i) p.A[i] = g.a[static_cast<size_t>(i - 1)];
    for (int j = 1; j <= p.Nb; ++j) p.B[j] = g.b[static_cast<size_t>(j - 1)];
    for (int i = 1; i <= p.Na; ++i)
        for (int j = 1; j <= p.Nb; ++j) p.Cost[i][j] = g.cost[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)];
    return p;
}

}  // namespace transport::oracle
