// Past 12 x 12, transport --solve FILE writes the summary alone and --answers the same list of
// routes: problem files of 13x13 and 40x30 (open and closed, with prohibited routes, on the
// maximum, one without an admissible plan) written, read and solved as the command line does
// it. The routes listed are the solver's optimal plan, they ship every stock and need, their
// cost is the F written, and that F is LEMON's optimum.
#include <gtest/gtest.h>

#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "files/problem_writer.h"
#include "model/program_exit.h"
#include "solver/large/typed_large.h"
#include "tests/oracle/lemon_large.h"
#include "tests/oracle/solve_in_process.h"

namespace transport::oracle {
namespace {

struct Case {
    const char* name;
    int na, nb;
    bool closed;
    int mPercent;  // the share of prohibited routes
    bool maximum;
    bool noAdmissiblePlan;  // A1 ships 900, and only its route to B1 (need 100) is not M
};

const Case Cases[] = {
    {"13x13 open with M", 13, 13, false, 30, false, false},
    {"13x13 without an admissible plan", 13, 13, true, 0, false, true},
    {"40x30 open on the maximum", 40, 30, false, 0, true, false},
    {"40x30 closed, M on the maximum", 40, 30, true, 20, true, false},
    {"30x40 open", 30, 40, false, 0, false, false},
};

TypedProblem Make(const Case& c, uint32_t seed) {
    std::mt19937 random(seed);
    auto uniform = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    TypedProblem p;
    p.Reserve(c.na, c.nb);
    p.Na = c.na;
    p.Nb = c.nb;
    p.maximum = c.maximum;
    for (int i = 1; i <= p.Na; ++i) p.A[i] = uniform(1, 1000);
    for (int j = 1; j <= p.Nb; ++j) p.B[j] = uniform(1, 1000);
    for (int i = 1; i <= p.Na; ++i)
        for (int j = 1; j <= p.Nb; ++j) {
            p.Cost[i][j] = uniform(1, 1000);
            // Every row and column keeps a route that is not M (the reader refuses a stranded one).
            if (i != j && uniform(1, 100) <= c.mPercent) {
                p.Cost[i][j] = 0;
                p.prohibited[i][j] = 1;
            }
        }
    if (c.noAdmissiblePlan) {
        p.A[1] = 900;
        p.B[1] = 100;
        for (int j = 2; j <= p.Nb; ++j) {
            p.Cost[1][j] = 0;
            p.prohibited[1][j] = 1;
        }
    }
    if (c.closed) {
        int64_t excess = 0;
        for (int i = 1; i <= p.Na; ++i) excess += p.A[i];
        for (int j = 1; j <= p.Nb; ++j) excess -= p.B[j];
        if (excess > 0) p.B[p.Nb] += static_cast<int32_t>(excess);
        if (excess < 0) p.A[p.Na] -= static_cast<int32_t>(excess);
    }
    return p;
}

// The cost of a cell of the balanced problem as the report reads it: 0 on a fictitious one.
MNumber CellCost(const TypedProblem& p, int i, int j) {
    if (i > p.Na || j > p.Nb) return MNumber{};
    if (p.prohibited[i][j] != 0) return MNumber{p.maximum ? -1 : 1, 0};
    return MNumber::Whole(p.Cost[i][j]);
}

// The lines "  A12 -> B7  40" of a text (a fictitious row's or column's name marked * or not).
std::vector<large::LargeRoute> ListedRoutes(const std::string& text) {
    static const std::regex line(R"(^  A(\d+) -> B(\d+)\*? +(\d+)( .*)?$)");
    std::vector<large::LargeRoute> routes;
    std::istringstream lines(text);
    for (std::string l; std::getline(lines, l);) {
        std::smatch m;
        if (std::regex_match(l, m, line)) routes.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoll(m[3])});
    }
    return routes;
}

// The value after "F = " on a line of its own (the maximum's note after it).
std::string WrittenF(const std::string& text, const std::string& start = "F = ") {
    std::istringstream lines(text);
    for (std::string l; std::getline(lines, l);)
        if (l.rfind(start, 0) == 0) return l.substr(start.size(), l.find(' ', start.size()) - start.size());
    return "(none)";
}

TEST(SummaryPastTwelve, TheRoutesAreTheSolversOptimumAndFIsLemons) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("summary-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    uint32_t seed = 2900;
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        const TypedProblem p = Make(c, ++seed);
        const std::string path = (dir / "p.txt").string();
        std::ofstream(path, std::ios::trunc) << ProblemFileText(p, c.name);

        const Written solved = Solve({"--solve", path.c_str()});
        const Written answers = Solve({"--solve", path.c_str(), "--answers"});
        const large::LargeProblem problem = large::LargeProblemOf(p);
        const large::LargeSolution solution = large::SolveLarge(problem);
        ASSERT_EQ(solution.fault, large::LargeFault::None);

        // The report lists the solver's plan, in its order; the answers the same routes.
        const std::vector<large::LargeRoute> listed = ListedRoutes(solved.out);
        EXPECT_EQ(listed, solution.plan);
        if (!c.noAdmissiblePlan) {
            EXPECT_EQ(ListedRoutes(answers.out), listed);
            EXPECT_EQ(WrittenF(answers.out), WrittenF(solved.out));
        }
        EXPECT_EQ(solved.out.find("Таблица"), std::string::npos) << "no table past 12 x 12";

        // The routes ship every stock and need, the fictitious row's or column's as balancing
        // makes it, and cost the F written, which is LEMON's.
        std::map<int, int64_t> out, in;
        MNumber f;
        for (const large::LargeRoute& r : listed) {
            out[r.row] += r.amount;
            in[r.column] += r.amount;
            f = f + r.amount * CellCost(p, r.row, r.column);
        }
        int64_t sumA = 0, sumB = 0;
        for (int i = 1; i <= p.Na; ++i) {
            EXPECT_EQ(out[i], p.A[i]) << "A" << i;
            sumA += p.A[i];
        }
        for (int j = 1; j <= p.Nb; ++j) {
            EXPECT_EQ(in[j], p.B[j]) << "B" << j;
            sumB += p.B[j];
        }
        EXPECT_EQ(in[p.Nb + 1], std::max<int64_t>(sumA - sumB, 0));
        EXPECT_EQ(out[p.Na + 1], std::max<int64_t>(sumB - sumA, 0));
        EXPECT_EQ(WrittenF(solved.out), MNumberString(f));
        EXPECT_EQ(WrittenF(solved.out), MNumberString(LemonValue(problem)));
        EXPECT_EQ(WrittenF(solved.out, "F первого плана = "), MNumberString(solution.firstF));
        EXPECT_NE(solved.out.find("Таблиц: " + std::to_string(solution.iterations + 1) + " "), std::string::npos);
        EXPECT_EQ(solved.out.find("F = " + MNumberString(f) + " (максимум)\n") != std::string::npos, c.maximum);

        // Without an admissible plan the run ends as the console's does: the prohibited routes
        // named, code 4; --answers says the solution did not reach its end.
        EXPECT_EQ(solved.code, c.noAdmissiblePlan ? ExitNoAdmissiblePlan : ExitNormal);
        EXPECT_EQ(solved.out.find("Нет допустимого плана") != std::string::npos, c.noAdmissiblePlan);
        EXPECT_EQ(f.HasM(), c.noAdmissiblePlan);
        EXPECT_EQ(solved.err.find("нет допустимого плана") != std::string::npos, c.noAdmissiblePlan) << solved.err;
        EXPECT_EQ(answers.out.find("(код 4)") != std::string::npos, c.noAdmissiblePlan) << answers.out;
    }
    std::filesystem::remove_all(dir);
}

// The HTML page and the HTML answers of such a problem: every route a row, F as written in text.
TEST(SummaryPastTwelve, TheHtmlPagesListTheSameRoutes) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("summary-html-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const TypedProblem p = Make(Cases[2], 77);
    const std::string path = (dir / "p.txt").string();
    std::ofstream(path, std::ios::trunc) << ProblemFileText(p, "");
    const Written text = Solve({"--solve", path.c_str()});
    const Written page = Solve({"--solve", path.c_str(), "--format", "html"});
    const Written answers = Solve({"--solve", path.c_str(), "--format", "html", "--answers"});
    const std::vector<large::LargeRoute> listed = ListedRoutes(text.out);
    ASSERT_FALSE(listed.empty());
    auto count = [](const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    };
    for (const large::LargeRoute& r : listed) {
        const std::string name = "A" + std::to_string(r.row) + " -&gt; B" + std::to_string(r.column);
        EXPECT_EQ(count(page.out, "<tr><td>" + name + "</td><td class=\"n\">" + std::to_string(r.amount) + "</td>"), 1u) << name;
        const std::string marked = name + (r.row > p.Na || r.column > p.Nb ? "*" : "");
        EXPECT_EQ(count(answers.out, "<tr><th>" + marked + "</th><td>" + std::to_string(r.amount) + "</td></tr>"), 1u) << marked;
    }
    EXPECT_EQ(count(page.out, "<tr><td>A"), listed.size());
    EXPECT_NE(page.out.find("<p class=\"objective\">F = " + WrittenF(text.out) + " (максимум)</p>"), std::string::npos);
    EXPECT_NE(answers.out.find("<p class=\"objective\">F = " + WrittenF(text.out) + "</p>"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace transport::oracle
