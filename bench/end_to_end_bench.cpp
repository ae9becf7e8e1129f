// The whole path on dense random problem files: the real program, transport --solve FILE
// --answers (its default first plan, or --start METHOD), against LEMON's network simplex in a
// program of the same shape (this one, `lemon FILE`): the file read by the program's own reader
// (files/problem_file.*), the graph built and solved, F written. Each is a process of its own,
// timed from just before the fork to its end (wait4), which also gives its peak resident
// memory (max RSS); the two run in turn, run for run, and both must write the same F.
//
//   end_to_end_bench write SIZE open|closed|open-limits|closed-limits FILE
//       writes a dense problem SIZE x SIZE (costs 1..1000, stocks and needs 1..1000; closed cuts
//       the larger side down to the smaller's sum) as the program writes problem files; -limits:
//       every tenth route (k % 10 == 0, row by row) has a limit of 1..100
//   end_to_end_bench transit POINTS ROUTES FILE
//       writes a problem through POINTS intermediate points with about ROUTES routes between
//       them (each pair of points a route with the same chance, costs 1..1000; a third of the
//       points send 1..500, a third need 1..500, the rest only pass goods on), M for the rest
//   end_to_end_bench lemon FILE
//       LEMON's side: prints "F = N" (a route's limit its arc's upper bound); a problem through
//       intermediate points solved on the points' own graph (an arc for each route, each
//       point's net stock its supply)
//   end_to_end_bench compare FILE RUNS [METHOD]
//       RUNS of each in turn; prints "program SECONDS KIB" and "lemon SECONDS KIB" for each
//       run, then "median PROGRAM_S LEMON_S RATIO PROGRAM_KIB LEMON_KIB RATIO F" (the memory
//       the largest over the runs)
//       (exit code 3 when the program itself does not end with code 0)
//   end_to_end_bench starts FILE RUNS
//       the program alone from each first plan, rows (the default), vogel and russell, in turn:
//       "start METHOD MEDIAN_S RATIO_TO_ROWS" for each
//   end_to_end_bench json FILE RUNS
//       the program's --solve FILE --format json (every value, as one JSON document) against its
//       --solve FILE --answers, in turn: "json JSON_S ANSWERS_S RATIO JSON_KIB ANSWERS_KIB BYTES"
//   end_to_end_bench read FILE RUNS
//       the program's reader alone in this process: "read BYTES MEDIAN_S MB_PER_S NS_PER_BYTE"
//   end_to_end_bench floor RUNS
//       the same for /bin/true: the least peak memory a process started this way reports
#include <lemon/network_simplex.h>
#include <lemon/smart_graph.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <numeric>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "files/problem_file.h"
#include "files/problem_writer.h"
#include "model/transit.h"

namespace {

using transport::TypedProblem;

int Write(int n, bool closed, bool limits, const char* path) {
    std::mt19937 random(static_cast<uint32_t>(4900 + n + (closed ? 1 : 0)));
    auto uniform = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    TypedProblem p;
    p.Reserve(n, n);
    p.Na = p.Nb = n;
    for (int i = 1; i <= n; ++i) p.A[i] = uniform(1, 1000);
    for (int j = 1; j <= n; ++j) p.B[j] = uniform(1, 1000);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) p.Cost[i][j] = uniform(1, 1000);
    if (closed) {
        int64_t excess = 0;
        for (int k = 1; k <= n; ++k) excess += p.A[k] - p.B[k];
        transport::Vector<int32_t>& side = excess > 0 ? p.A : p.B;
        excess = std::abs(excess);
        while (excess > 0) {
            int32_t& x = side[uniform(1, n)];
            const int32_t cut = static_cast<int32_t>(std::min<int64_t>(x - 1, std::min<int64_t>(excess, uniform(1, 1000))));
            x -= cut;
            excess -= cut;
        }
    }
    if (limits) {
        std::mt19937 limitRandom(static_cast<uint32_t>(3900 + n));
        p.ReserveLimits(n, n);
        for (int k = 0; k < n * n; k += 10) p.limit[k / n + 1][k % n + 1] = std::uniform_int_distribution<int32_t>(1, 100)(limitRandom);
    }
    const std::string text = transport::ProblemFileText(p, "dense " + std::to_string(n) + "x" + std::to_string(n) +
                                                                (closed ? ", closed" : ", open") +
                                                                (limits ? ", limits on every tenth route" : ""));
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return 0;
}

int WriteTransit(int n, int64_t routes, const char* path) {
    std::mt19937 random(static_cast<uint32_t>(5100 + n));
    auto uniform = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::bernoulli_distribution route(static_cast<double>(routes) / (static_cast<double>(n) * (n - 1)));
    std::string text = "# " + std::to_string(n) + " points, about " + std::to_string(routes) + " routes\ntransit\n" +
                       std::to_string(n) + "\n";
    for (int p = 0; p < n; ++p) {
        const int kind = uniform(0, 2);
        text += std::to_string(kind == 0 ? uniform(1, 500) : kind == 1 ? -uniform(1, 500) : 0);
        text += p + 1 < n ? ' ' : '\n';
    }
    text.reserve(text.size() + static_cast<size_t>(n) * static_cast<size_t>(n) * 3);
    for (int p = 0; p < n; ++p) {
        for (int q = 0; q < n; ++q) {
            if (q > 0) text += ' ';
            if (p == q)
                text += '-';
            else if (route(random))
                text += std::to_string(uniform(1, 1000));
            else
                text += 'M';
        }
        text += '\n';
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return 0;
}

// LEMON on the points of a problem through intermediate points: an arc for each route that is,
// each point's net stock its supply (the surplus left where it is, or a need left short).
int LemonTransit(const TypedProblem& typed) {
    const transport::TransitPoints points(typed);
    const int n = points.Count();
    lemon::SmartDigraph graph;
    graph.reserveNode(n);
    for (int k = 0; k < n; ++k) graph.addNode();
    lemon::SmartDigraph::NodeMap<int64_t> supply(graph);
    int64_t stock = 0, need = 0;
    for (int p = 1; p <= n; ++p) {
        const int64_t net = points.Net(p);
        supply[graph.nodeFromId(p - 1)] = net;
        (net > 0 ? stock : need) += std::abs(net);
    }
    std::vector<int64_t> costs;
    for (int p = 1; p <= n; ++p)
        for (int q = 1; q <= n; ++q)
            if (points.HasRoute(p, q)) {
                graph.addArc(graph.nodeFromId(p - 1), graph.nodeFromId(q - 1));
                costs.push_back(points.Cost(p, q));
            }
    lemon::SmartDigraph::ArcMap<int64_t> cost(graph);
    for (size_t a = 0; a < costs.size(); ++a) cost[graph.arcFromId(static_cast<int>(a))] = costs[a];
    using Simplex = lemon::NetworkSimplex<lemon::SmartDigraph, int64_t, int64_t>;
    Simplex simplex(graph);
    simplex.costMap(cost).supplyMap(supply);
    simplex.supplyType(stock >= need ? Simplex::LEQ : Simplex::GEQ);
    if (simplex.run() != Simplex::OPTIMAL) return 1;
    std::printf("F = %lld\n", static_cast<long long>(simplex.totalCost<int64_t>()));
    return 0;
}

// LEMON on the problem as read: the surplus left where it is (LEQ: a supplier ships at most its
// stock; GEQ: a consumer gets at most its need), as the program's fictitious row or column
// leaves it at cost 0. The typed problem is let go once the graph holds it.
int Lemon(const char* path) {
    std::string error;
    std::optional<TypedProblem> typed = transport::ReadProblemFile(path, error);
    if (!typed) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 65;
    }
    if (typed->transit.points > 0) {
        const TypedProblem points = std::move(*typed);
        typed.reset();
        return LemonTransit(points);
    }
    if (typed->HasProhibited() || typed->maximum) {
        std::fprintf(stderr, "%s: only the minimum without M is compared\n", path);
        return 2;
    }
    const int na = typed->Na, nb = typed->Nb;
    lemon::SmartDigraph graph;
    graph.reserveNode(na + nb);
    graph.reserveArc(na * nb);
    for (int k = 0; k < na + nb; ++k) graph.addNode();
    lemon::SmartDigraph::NodeMap<int64_t> supply(graph);
    int64_t sumA = 0, sumB = 0;
    for (int i = 1; i <= na; ++i) sumA += supply[graph.nodeFromId(i - 1)] = typed->A[i];
    for (int j = 1; j <= nb; ++j) {
        supply[graph.nodeFromId(na + j - 1)] = -typed->B[j];
        sumB += typed->B[j];
    }
    for (int i = 0; i < na; ++i)
        for (int j = 0; j < nb; ++j) graph.addArc(graph.nodeFromId(i), graph.nodeFromId(na + j));
    lemon::SmartDigraph::ArcMap<int64_t> cost(graph);
    for (int i = 1; i <= na; ++i)
        for (int j = 1; j <= nb; ++j) cost[graph.arcFromId((i - 1) * nb + (j - 1))] = typed->Cost[i][j];
    // A route's limit is its arc's upper bound.
    std::optional<lemon::SmartDigraph::ArcMap<int64_t>> upper;
    if (typed->limited) {
        upper.emplace(graph, std::numeric_limits<int64_t>::max());
        for (int i = 1; i <= na; ++i)
            for (int j = 1; j <= nb; ++j)
                if (typed->limit[i][j] != transport::NoLimit) (*upper)[graph.arcFromId((i - 1) * nb + (j - 1))] = typed->limit[i][j];
    }
    typed.reset();
    using Simplex = lemon::NetworkSimplex<lemon::SmartDigraph, int64_t, int64_t>;
    Simplex simplex(graph);
    simplex.costMap(cost).supplyMap(supply);
    if (upper) simplex.upperMap(*upper);
    simplex.supplyType(sumA >= sumB ? Simplex::LEQ : Simplex::GEQ);
    if (simplex.run() != Simplex::OPTIMAL) return 1;
    std::printf("F = %lld\n", static_cast<long long>(simplex.totalCost<int64_t>()));
    return 0;
}

struct Run {
    double seconds = 0;
    long kib = 0;
    int code = -1;
};

// The process of argv, its standard output to out, timed from the fork to its end.
Run Start(const std::vector<std::string>& argv, const std::string& out) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || dup2(fd, 1) < 0) _exit(127);
        close(fd);
        execv(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.kib = usage.ru_maxrss;
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

// The first "F = " of a file, as the answers and LEMON's side write it.
std::string FOf(const std::string& path) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("F = ", 0) == 0) return line.substr(4);
    return "(none)";
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string SelfPath() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

int Compare(const std::string& file, int runs, const char* method) {
    std::vector<std::string> program{TRANSPORT_PROGRAM, "--solve", file, "--answers"};
    if (method != nullptr) {
        program.emplace_back("--start");
        program.emplace_back(method);
    }
    const std::vector<std::string> lemon{SelfPath(), "lemon", file};
    const std::string programOut = file + ".program", lemonOut = file + ".lemon";
    std::vector<double> ours, theirs;
    long ourKib = 0, theirKib = 0;
    std::string f;
    for (int r = 0; r < runs; ++r) {
        // The order turns each round, so that neither always runs on the other's warm caches.
        for (int k = 0; k < 2; ++k) {
            const bool first = (r + k) % 2 == 0;
            const Run run = Start(first ? program : lemon, first ? programOut : lemonOut);
            if (run.code != 0) {
                std::fprintf(stderr, "%s: %s ended with code %d\n", file.c_str(), first ? "the program" : "LEMON", run.code);
                return first ? 3 : 1;
            }
            std::printf("%s %.6f %ld\n", first ? "program" : "lemon", run.seconds, run.kib);
            (first ? ours : theirs).push_back(run.seconds);
            long& kib = first ? ourKib : theirKib;
            kib = std::max(kib, run.kib);
        }
        const std::string a = FOf(programOut), b = FOf(lemonOut);
        if (a != b) {
            std::fprintf(stderr, "%s: the program's F = %s, LEMON's %s\n", file.c_str(), a.c_str(), b.c_str());
            return 1;
        }
        f = a;
    }
    const double a = Median(ours), b = Median(theirs);
    std::printf("median %.6f %.6f %.3f %ld %ld %.3f %s\n", a, b, a / b, ourKib, theirKib,
                static_cast<double>(ourKib) / static_cast<double>(theirKib), f.c_str());
    return 0;
}

int Starts(const std::string& file, int runs) {
    const char* const methods[] = {"rows", "vogel", "russell"};
    std::vector<double> times[3];
    for (int r = 0; r < runs; ++r)
        for (int k = 0; k < 3; ++k) {
            const int m = (r + k) % 3;
            const Run run = Start({TRANSPORT_PROGRAM, "--solve", file, "--answers", "--start", methods[m]}, file + ".start");
            if (run.code != 0) {
                std::fprintf(stderr, "%s: the program from %s ended with code %d\n", file.c_str(), methods[m], run.code);
                return 1;
            }
            times[m].push_back(run.seconds);
        }
    const double rows = Median(times[0]);
    for (int m = 0; m < 3; ++m) std::printf("start %s %.6f %.3f\n", methods[m], Median(times[m]), Median(times[m]) / rows);
    return 0;
}

int Json(const std::string& file, int runs) {
    const std::vector<std::string> json{TRANSPORT_PROGRAM, "--solve", file, "--format", "json"};
    const std::vector<std::string> answers{TRANSPORT_PROGRAM, "--solve", file, "--answers"};
    std::vector<double> times[2];
    long kib[2] = {0, 0};
    for (int r = 0; r < runs; ++r)
        for (int k = 0; k < 2; ++k) {
            const int which = (r + k) % 2;
            const Run run = Start(which == 0 ? json : answers, file + (which == 0 ? ".json" : ".answers"));
            if (run.code != 0) {
                std::fprintf(stderr, "%s: the program (%s) ended with code %d\n", file.c_str(),
                             which == 0 ? "--format json" : "--answers", run.code);
                return 1;
            }
            times[which].push_back(run.seconds);
            kib[which] = std::max(kib[which], run.kib);
        }
    std::ifstream in(file + ".json", std::ios::binary | std::ios::ate);
    const double a = Median(times[0]), b = Median(times[1]);
    std::printf("json %.6f %.6f %.3f %ld %ld %lld\n", a, b, a / b, kib[0], kib[1], static_cast<long long>(in.tellg()));
    return 0;
}

int Read(const char* path, int runs) {
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        std::string error;
        const auto start = std::chrono::steady_clock::now();
        const std::optional<TypedProblem> typed = transport::ReadProblemFile(path, error);
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!typed) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 65;
        }
    }
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const double bytes = static_cast<double>(in.tellg());
    const double median = Median(times);
    std::printf("read %.0f %.6f %.1f %.2f\n", bytes, median, bytes / median / 1e6, median / bytes * 1e9);
    return 0;
}

int Floor(int runs) {
    long least = 0;
    for (int r = 0; r < runs; ++r) {
        const Run run = Start({"/bin/true"}, "/dev/null");
        least = r == 0 ? run.kib : std::min(least, run.kib);
    }
    std::printf("floor %ld\n", least);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "write") == 0)
        return Write(std::atoi(argv[2]), std::strncmp(argv[3], "closed", 6) == 0, std::strstr(argv[3], "-limits") != nullptr,
                     argv[4]);
    if (argc == 5 && std::strcmp(argv[1], "transit") == 0) return WriteTransit(std::atoi(argv[2]), std::atoll(argv[3]), argv[4]);
    if (argc == 3 && std::strcmp(argv[1], "lemon") == 0) return Lemon(argv[2]);
    if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "compare") == 0)
        return Compare(argv[2], std::atoi(argv[3]), argc == 5 ? argv[4] : nullptr);
    if (argc == 4 && std::strcmp(argv[1], "starts") == 0) return Starts(argv[2], std::atoi(argv[3]));
    if (argc == 4 && std::strcmp(argv[1], "json") == 0) return Json(argv[2], std::atoi(argv[3]));
    if (argc == 4 && std::strcmp(argv[1], "read") == 0) return Read(argv[2], std::atoi(argv[3]));
    if (argc == 3 && std::strcmp(argv[1], "floor") == 0) return Floor(std::atoi(argv[2]));
    std::fprintf(stderr,
                 "usage: end_to_end_bench write SIZE open|closed[-limits] FILE | transit POINTS ROUTES FILE | lemon FILE |\n"
                 "       compare FILE RUNS [METHOD] | starts FILE RUNS |\n"
                 "       json FILE RUNS | read FILE RUNS | floor RUNS\n");
    return 2;
}
