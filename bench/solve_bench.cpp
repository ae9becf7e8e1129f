// Solving: the same generated problems solved by the program's own procedures, from balancing
// to the optimum on the in-memory console with every screen write, by LEMON's network simplex
// (graph built and solved per problem) and by GLPK's primal simplex (problem built and solved
// per problem). Ends with a table of the time per problem of each and the ratios, per size,
// and a second one from alternating blocks (each solver on all problems of a size in turn).
// With --count, under `valgrind --tool=callgrind --collect-atstart=no`, it solves every set
// once with each solver instead and leaves one callgrind dump per solver and size, named
// like the benchmarks ("Program/5x5"): instructions, which do not drift with the load.
#include <benchmark/benchmark.h>
#include <glpk.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_problems.h"
#include "solver/objective.h"

namespace transport::bench {
namespace {

constexpr int ProblemsPerSize = 200;

struct SizeSet {
    std::string name;
    std::vector<Problem> problems;
    std::vector<std::unique_ptr<PreparedRun>> prepared;
};

std::vector<SizeSet>& Sets() {
    static std::vector<SizeSet> sets;
    return sets;
}

// GLPK's simplex on the problem as typed: the surplus stays where it is at no cost.
int64_t GlpkOptimum(const Problem& p) {
    glp_prob* lp = glp_create_prob();
    glp_set_obj_dir(lp, GLP_MIN);
    const bool surplusStock = p.SumA() >= p.SumB();
    glp_add_rows(lp, p.na + p.nb);
    for (int i = 0; i < p.na; ++i)
        glp_set_row_bnds(lp, i + 1, surplusStock ? GLP_UP : GLP_FX, surplusStock ? 0.0 : p.a[i], p.a[i]);
    for (int j = 0; j < p.nb; ++j)
        glp_set_row_bnds(lp, p.na + j + 1, surplusStock ? GLP_FX : GLP_UP, surplusStock ? p.b[j] : 0.0, p.b[j]);
    const int cells = p.na * p.nb;
    glp_add_cols(lp, cells);
    int ia[1 + 2 * 25], ja[1 + 2 * 25];
    double ar[1 + 2 * 25];
    int k = 0;
    for (int i = 0; i < p.na; ++i)
        for (int j = 0; j < p.nb; ++j) {
            const int column = i * p.nb + j + 1;
            glp_set_col_bnds(lp, column, GLP_LO, 0.0, 0.0);
            glp_set_obj_coef(lp, column, p.cost[static_cast<size_t>(i)][static_cast<size_t>(j)]);
            ++k, ia[k] = i + 1, ja[k] = column, ar[k] = 1.0;
            ++k, ia[k] = p.na + j + 1, ja[k] = column, ar[k] = 1.0;
        }
    glp_load_matrix(lp, k, ia, ja, ar);
    glp_smcp parm;
    glp_init_smcp(&parm);
    parm.msg_lev = GLP_MSG_OFF;
    int64_t cost = -1;
    if (glp_simplex(lp, &parm) == 0 && glp_get_status(lp) == GLP_OPT)
        cost = static_cast<int64_t>(glp_get_obj_val(lp) + 0.5);
    glp_delete_prob(lp);
    return cost;
}

void Program(benchmark::State& bench, const SizeSet* set) {
    size_t k = 0;
    for (auto _ : bench) {
        const PreparedRun& run = *set->prepared[k];
        ProblemState state = run.state;
        Console console = run.console;
        const int code = SolveFromBalancing(state, console);
        benchmark::DoNotOptimize(code);
        benchmark::DoNotOptimize(state.Plan);
        benchmark::ClobberMemory();
        if (++k == set->prepared.size()) k = 0;
    }
}

// Only the copies of the prepared state and console that every timed run of the program
// starts from: part of the program's time, shown apart.
void Copy(benchmark::State& bench, const SizeSet* set) {
    size_t k = 0;
    for (auto _ : bench) {
        const PreparedRun& run = *set->prepared[k];
        ProblemState state = run.state;
        Console console = run.console;
        benchmark::DoNotOptimize(&state);
        benchmark::DoNotOptimize(&console);
        benchmark::ClobberMemory();
        if (++k == set->prepared.size()) k = 0;
    }
}

// The solver's steps alone on a copy of the prepared state: no console.
void Solver(benchmark::State& bench, const SizeSet* set) {
    size_t k = 0;
    for (auto _ : bench) {
        ProblemState state = set->prepared[k]->state;
        benchmark::DoNotOptimize(SolveWithoutConsole(state));
        if (++k == set->prepared.size()) k = 0;
    }
}

void Lemon(benchmark::State& bench, const SizeSet* set) {
    size_t k = 0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(oracle::LemonOptimum(set->problems[k]));
        if (++k == set->problems.size()) k = 0;
    }
}

void Glpk(benchmark::State& bench, const SizeSet* set) {
    size_t k = 0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(GlpkOptimum(set->problems[k]));
        if (++k == set->problems.size()) k = 0;
    }
}

// Before anything is timed: every problem solved by all three, to the same least cost.
bool AllAgree() {
    bool agree = true;
    for (const SizeSet& set : Sets()) {
        for (size_t k = 0; k < set.problems.size(); ++k) {
            ProblemState state = set.prepared[k]->state;
            Console console = set.prepared[k]->console;
            const int code = SolveFromBalancing(state, console);
            const int64_t lemon = oracle::LemonOptimum(set.problems[k]);
            const int64_t glpk = GlpkOptimum(set.problems[k]);
            ProblemState alone = set.prepared[k]->state;
            const int64_t solver = SolveWithoutConsole(alone);
            if (code != ExitNormal || PlanCost(state) != lemon || glpk != lemon || solver != lemon) {
                std::fprintf(stderr, "%s: disagreement on %s: program %lld (exit %d), LEMON %lld, GLPK %lld\n",
                             set.name.c_str(), set.problems[k].Describe().c_str(),
                             static_cast<long long>(PlanCost(state)), code, static_cast<long long>(lemon),
                             static_cast<long long>(glpk));
                agree = false;
            }
        }
    }
    return agree;
}

// Each set solved once by each solver, counted apart; the copies the program's runs start
// from are made before the count, which holds only the solving.
void CountInstructions() {
    for (const SizeSet& set : Sets()) {
        std::vector<ProblemState> states;
        std::vector<Console> consoles;
        states.reserve(set.prepared.size());
        consoles.reserve(set.prepared.size());
        for (const auto& run : set.prepared) {
            states.push_back(run->state);
            consoles.push_back(run->console);
        }
        int64_t sum = 0;
        CALLGRIND_TOGGLE_COLLECT;
        for (size_t k = 0; k < states.size(); ++k) sum += SolveFromBalancing(states[k], consoles[k]);
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(("Program/" + set.name).c_str());
        std::vector<ProblemState> alone(set.prepared.size());
        for (size_t k = 0; k < alone.size(); ++k) alone[k] = set.prepared[k]->state;
        CALLGRIND_TOGGLE_COLLECT;
        for (ProblemState& state : alone) sum += SolveWithoutConsole(state);
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(("Solver/" + set.name).c_str());
        CALLGRIND_TOGGLE_COLLECT;
        for (const Problem& p : set.problems) sum += oracle::LemonOptimum(p);
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(("Lemon/" + set.name).c_str());
        CALLGRIND_TOGGLE_COLLECT;
        for (const Problem& p : set.problems) sum += GlpkOptimum(p);
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(("Glpk/" + set.name).c_str());
        benchmark::DoNotOptimize(sum);
    }
    std::printf("problems per size: %d\n", ProblemsPerSize);
}

std::string LoadAverage() {
    std::FILE* file = std::fopen("/proc/loadavg", "r");
    char text[64] = "unknown";
    if (file != nullptr) {
        if (std::fscanf(file, "%63s", text) != 1) std::snprintf(text, sizeof text, "unknown");
        std::fclose(file);
    }
    return text;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Alternating blocks: one solver solves every problem of a size twice (a block: the first
// time to warm up, the second timed as a whole), then the next solver, round after round, the order of the three rotating from round to
// round; so each solver runs with its own code and data warm, as it would alone, and all
// three see the same moments of the machine. A run's time per problem of a solver is the
// median over its blocks; several runs give the spread of the ratios.
void AlternatingBlocks(int runs, int rounds) {
    using Clock = std::chrono::steady_clock;
    std::printf("\nAlternating blocks: %d runs of %d rounds; a block: one solver on the %d problems of a size,\n"
                "twice, the second time timed\n",
                runs, rounds, ProblemsPerSize);
    std::printf("load average (1 minute) before: %s, processors: %u\n", LoadAverage().c_str(),
                std::thread::hardware_concurrency());
    std::printf("%-9s %13s %13s %13s %14s %15s %13s %15s\n", "size", "program (us)", "LEMON (us)", "GLPK (us)",
                "program/LEMON", "(least-most)", "GLPK/LEMON", "(least-most)");
    for (const SizeSet& set : Sets()) {
        auto pass = [&](int who) {
            for (size_t k = 0; k < set.problems.size(); ++k) {
                if (who == 0) {
                    ProblemState state = set.prepared[k]->state;
                    Console console = set.prepared[k]->console;
                    benchmark::DoNotOptimize(SolveFromBalancing(state, console));
                    benchmark::ClobberMemory();
                } else if (who == 1) {
                    benchmark::DoNotOptimize(oracle::LemonOptimum(set.problems[k]));
                } else {
                    benchmark::DoNotOptimize(GlpkOptimum(set.problems[k]));
                }
            }
        };
        // A block: the set once to warm the solver's code and data up, then once timed.
        auto block = [&](int who) {
            pass(who);
            const auto start = Clock::now();
            pass(who);
            return std::chrono::duration<double, std::micro>(Clock::now() - start).count() /
                   static_cast<double>(set.problems.size());
        };
        std::vector<double> perRun[3], programRatio, glpkRatio;
        for (int run = 0; run < runs; ++run) {
            std::vector<double> times[3];
            for (int round = 0; round < rounds; ++round)
                for (int step = 0; step < 3; ++step) {
                    const int who = (round + step) % 3;
                    times[who].push_back(block(who));
                }
            for (int who = 0; who < 3; ++who) perRun[who].push_back(Median(times[who]));
            programRatio.push_back(perRun[0].back() / perRun[1].back());
            glpkRatio.push_back(perRun[2].back() / perRun[1].back());
        }
        auto spread = [](const std::vector<double>& values) {
            char text[32];
            std::snprintf(text, sizeof text, "(%.2f-%.2f)", *std::min_element(values.begin(), values.end()),
                          *std::max_element(values.begin(), values.end()));
            return std::string(text);
        };
        std::printf("%-9s %13.3f %13.3f %13.3f %14.2f %15s %13.2f %15s\n", set.name.c_str(), Median(perRun[0]),
                    Median(perRun[1]), Median(perRun[2]), Median(programRatio), spread(programRatio).c_str(),
                    Median(glpkRatio), spread(glpkRatio).c_str());
    }
    std::printf("load average (1 minute) after: %s\n", LoadAverage().c_str());
    std::printf("(times per problem: the median of the runs' medians; ratios: their median, least and most)\n");
}

// The usual console output, and the mean time per problem of every benchmark kept for the
// table of ratios at the end (the median when repetitions are asked for).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate && run.aggregate_name != "median") continue;
            const std::string name = run.run_name.function_name;  // "Program/5x5"
            const size_t slash = name.find('/');
            if (slash == std::string::npos) continue;
            auto& entry = times_[name.substr(slash + 1)][name.substr(0, slash)];
            if (aggregate || !entry.fromMedian) entry = {run.GetAdjustedRealTime(), aggregate};
        }
    }

    void PrintRatios() const {
        std::printf("\nTime per problem (the median of the repetitions, if any)\n");
        std::printf("%-9s %13s %13s %13s %14s %13s %18s\n", "size", "program (us)", "LEMON (us)", "GLPK (us)",
                    "program/LEMON", "GLPK/LEMON", "of which copy (us)");
        for (const SizeSet& set : Sets()) {
            const auto found = times_.find(set.name);
            if (found == times_.end()) continue;
            auto time = [&](const char* who) {
                const auto t = found->second.find(who);
                return t == found->second.end() ? -1.0 : t->second.ns / 1000.0;
            };
            // A figure, or "-" where its benchmark did not run.
            auto figure = [](double value, int width, int precision) {
                char text[32];
                if (value < 0) std::snprintf(text, sizeof text, "%*s", width, "-");
                else std::snprintf(text, sizeof text, "%*.*f", width, precision, value);
                return std::string(text);
            };
            const double program = time("Program"), lemon = time("Lemon"), glpk = time("Glpk");
            const bool withLemon = lemon > 0;
            std::printf("%-9s %s %s %s %s %s %s\n", set.name.c_str(), figure(program, 13, 3).c_str(),
                        figure(lemon, 13, 3).c_str(), figure(glpk, 13, 3).c_str(),
                        figure(withLemon && program >= 0 ? program / lemon : -1, 14, 2).c_str(),
                        figure(withLemon && glpk >= 0 ? glpk / lemon : -1, 13, 2).c_str(),
                        figure(time("Copy"), 18, 3).c_str());
        }
    }

private:
    struct Time {
        double ns = 0;
        bool fromMedian = false;
    };
    std::map<std::string, std::map<std::string, Time>> times_;
};

}  // namespace
}  // namespace transport::bench

int main(int argc, char** argv) {
    using namespace transport::bench;
    struct Size {
        const char* name;
        int na, nb;
        bool closed;
    };
    const Size sizes[] = {{"2x2", 2, 2, true}, {"3x3", 3, 3, true}, {"4x4", 4, 4, true},
                          {"5x5", 5, 5, true}, {"5x5open", 5, 5, false}};
    Sets().reserve(std::size(sizes));
    for (const Size& size : sizes) {
        SizeSet set;
        set.name = size.name;
        set.problems = FixedSizeProblems(size.na, size.nb, size.closed, ProblemsPerSize, 2024);
        for (const Problem& p : set.problems) set.prepared.push_back(std::make_unique<PreparedRun>(p));
        Sets().push_back(std::move(set));
    }
    glp_term_out(GLP_OFF);
    if (!AllAgree()) return 1;
    if (argc > 1 && std::string(argv[1]) == "--count") {
        CountInstructions();
        return 0;
    }

    for (const SizeSet& set : Sets()) {
        benchmark::RegisterBenchmark(("Program/" + set.name).c_str(), Program, &set);
        benchmark::RegisterBenchmark(("Solver/" + set.name).c_str(), Solver, &set);
        benchmark::RegisterBenchmark(("Lemon/" + set.name).c_str(), Lemon, &set);
        benchmark::RegisterBenchmark(("Glpk/" + set.name).c_str(), Glpk, &set);
        benchmark::RegisterBenchmark(("Copy/" + set.name).c_str(), Copy, &set);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    AlternatingBlocks(5, 21);
    benchmark::Shutdown();
    return 0;
}
