// The large solver against LEMON's network simplex on dense random problems: costs 1..1000,
// stocks and needs 1..1000, closed (the larger side cut down to the smaller's sum) or open.
// Both solve the same problem, generated once per process from the size's seed; what is timed
// is the solver alone, from the problem in memory to the optimum (for LEMON: the graph built,
// the costs and supplies set, and run), and the process's peak memory (max RSS) is reported
// after it, so that each solver is measured in a process of its own.
//
//   large_bench time SIZE open|closed|open-limits|closed-limits large|lemon [METHOD] [RUNS]
//       prints "seconds F iterations maxrss_kib" for each run; -limits: every tenth route
//       (k % 10 == 0, row by row) has a limit of 1..100, LEMON's arcs the same upper bounds
//   large_bench count     under callgrind (--collect-atstart=no): 20 problems each of 10x10
//       and 30x30, closed, the solver alone and LEMON alone, one dump per solver and size
#include <lemon/network_simplex.h>
#include <lemon/smart_graph.h>
#include <sys/resource.h>
#include <valgrind/callgrind.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numeric>
#include <random>
#include <string>

#include "model/problem_state.h"
#include "solver/large/large_problem.h"

namespace {

using transport::MNumber;
using transport::large::LargeProblem;

LargeProblem Dense(int n, bool closed, uint32_t seed) {
    std::mt19937 random(seed);
    auto uniform = [&random](int64_t low, int64_t high) { return std::uniform_int_distribution<int64_t>(low, high)(random); };
    LargeProblem p;
    p.rows = p.columns = n;
    for (int i = 0; i < n; ++i) p.stock.push_back(uniform(1, 1000));
    for (int j = 0; j < n; ++j) p.need.push_back(uniform(1, 1000));
    p.cost.resize(static_cast<size_t>(n) * static_cast<size_t>(n));
    for (MNumber& c : p.cost) c = MNumber::Whole(uniform(1, 1000));
    if (closed) {
        int64_t excess = std::accumulate(p.stock.begin(), p.stock.end(), int64_t{0}) -
                         std::accumulate(p.need.begin(), p.need.end(), int64_t{0});
        std::vector<int64_t>& side = excess > 0 ? p.stock : p.need;
        excess = std::abs(excess);
        while (excess > 0) {
            int64_t& x = side[static_cast<size_t>(uniform(0, n - 1))];
            const int64_t cut = std::min(x - 1, std::min<int64_t>(excess, uniform(1, 1000)));
            x -= cut;
            excess -= cut;
        }
    }
    return p;
}

// Every tenth route limited to 1..100.
void LimitEveryTenth(LargeProblem& p, uint32_t seed) {
    std::mt19937 random(seed);
    p.limit.assign(p.cost.size(), transport::NoLimit);
    for (size_t k = 0; k < p.limit.size(); k += 10) p.limit[k] = std::uniform_int_distribution<int64_t>(1, 100)(random);
}

struct Answer {
    int64_t f = 0;
    int64_t iterations = 0;
};

Answer SolveOurs(const LargeProblem& p, transport::FirstPlanMethod method) {
    const transport::large::LargeSolution s = transport::large::SolveLarge(p, method);
    return {s.f.n, s.iterations};
}

// LEMON on the same problem, the surplus left where it is (LEQ: a supplier ships at most its
// stock), every cost positive, so that no consumer gets more than it needs.
Answer SolveLemon(const LargeProblem& p) {
    lemon::SmartDigraph graph;
    graph.reserveNode(p.rows + p.columns);
    graph.reserveArc(p.rows * p.columns);
    for (int k = 0; k < p.rows + p.columns; ++k) graph.addNode();
    lemon::SmartDigraph::NodeMap<int64_t> supply(graph);
    for (int i = 0; i < p.rows; ++i) supply[graph.nodeFromId(i)] = p.stock[static_cast<size_t>(i)];
    for (int j = 0; j < p.columns; ++j) supply[graph.nodeFromId(p.rows + j)] = -p.need[static_cast<size_t>(j)];
    for (int i = 0; i < p.rows; ++i)
        for (int j = 0; j < p.columns; ++j) graph.addArc(graph.nodeFromId(i), graph.nodeFromId(p.rows + j));
    lemon::SmartDigraph::ArcMap<int64_t> cost(graph);
    for (int a = 0; a < p.rows * p.columns; ++a) cost[graph.arcFromId(a)] = p.cost[static_cast<size_t>(a)].n;
    using Simplex = lemon::NetworkSimplex<lemon::SmartDigraph, int64_t, int64_t>;
    Simplex simplex(graph);
    simplex.costMap(cost).supplyMap(supply);
    lemon::SmartDigraph::ArcMap<int64_t> upper(graph, std::numeric_limits<int64_t>::max());
    if (!p.limit.empty()) {
        for (int a = 0; a < p.rows * p.columns; ++a)
            if (p.limit[static_cast<size_t>(a)] != transport::NoLimit) upper[graph.arcFromId(a)] = p.limit[static_cast<size_t>(a)];
        simplex.upperMap(upper);
    }
    const int64_t sumA = std::accumulate(p.stock.begin(), p.stock.end(), int64_t{0});
    const int64_t sumB = std::accumulate(p.need.begin(), p.need.end(), int64_t{0});
    simplex.supplyType(sumA >= sumB ? Simplex::LEQ : Simplex::GEQ);
    if (simplex.run() != Simplex::OPTIMAL) return {-1, 0};
    return {simplex.totalCost<int64_t>(), 0};
}

long MaxRssKib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int Time(int argc, char** argv) {
    if (argc < 5) return 2;
    const int n = std::atoi(argv[2]);
    const bool closed = std::strncmp(argv[3], "closed", 6) == 0;
    const bool limits = std::strstr(argv[3], "-limits") != nullptr;
    const bool lemon = std::strcmp(argv[4], "lemon") == 0;
    transport::FirstPlanMethod method = transport::FirstPlanMethod::Rows;
    if (argc > 5) {
        const auto parsed = transport::ParseFirstPlanMethod(argv[5]);
        if (!parsed) return 2;
        method = *parsed;
    }
    const int runs = argc > 6 ? std::atoi(argv[6]) : 1;
    LargeProblem p = Dense(n, closed, static_cast<uint32_t>(2900 + n + (closed ? 1 : 0)));
    if (limits) LimitEveryTenth(p, static_cast<uint32_t>(3900 + n));
    for (int r = 0; r < runs; ++r) {
        const auto start = std::chrono::steady_clock::now();
        const Answer a = lemon ? SolveLemon(p) : SolveOurs(p, method);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::printf("%.6f %lld %lld %ld\n", took.count(), static_cast<long long>(a.f), static_cast<long long>(a.iterations),
                    MaxRssKib());
    }
    return 0;
}

int Count() {
    for (int n : {10, 30}) {
        std::vector<LargeProblem> problems;
        for (int k = 0; k < 20; ++k) problems.push_back(Dense(n, true, static_cast<uint32_t>(7000 + 100 * n + k)));
        const std::string size = std::to_string(n) + "x" + std::to_string(n);
        int64_t check = 0;
        CALLGRIND_TOGGLE_COLLECT;
        for (const LargeProblem& p : problems) check += SolveOurs(p, transport::FirstPlanMethod::Rows).f;
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(("Large/" + size).c_str());
        CALLGRIND_TOGGLE_COLLECT;
        for (const LargeProblem& p : problems) check -= SolveLemon(p).f;
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(("Lemon/" + size).c_str());
        if (check != 0) {
            std::fprintf(stderr, "the optima differ at %s\n", size.c_str());
            return 1;
        }
    }
    std::printf("problems per size: 20\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "time") == 0) return Time(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "count") == 0) return Count();
    std::fprintf(stderr, "usage: large_bench time SIZE open|closed large|lemon [METHOD] [RUNS] | large_bench count\n");
    return 2;
}
