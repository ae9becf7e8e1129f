// The steps in words against the solver's own results on generated problems (closed and open,
// on the minimum and the maximum, with and without prohibited routes): each line of --solve is
// read back, and its entering cell is the first free cell of the extreme estimate (cost − alfa −
// beta, recomputed here from the table), its cycle a closed ring of basic cells through it with
// alternating signs, θ the least amount on a "−" cell and the leaving cell the first of those, F
// before that of the table, F after that of the next table and F before + θ·estimate; the last
// line lists every free cell of the final table with its estimate, all ≥ 0 (≤ 0 on the
// maximum), and the final F is LEMON's optimum.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "files/problem_writer.h"
#include "reports/solve_report.h"
#include "tests/oracle/generated_problems.h"
#include "tests/oracle/variant_problems.h"

namespace transport::oracle {
namespace {

using Cell = std::pair<int, int>;

// A number as the lines write it ("−12", "2M+5", "−M", "M−4") read back.
MNumber ReadNumber(const std::string& words, const std::string& where) {
    std::string text;
    for (size_t at = 0; at < words.size(); ++at) {
        if (words.compare(at, 3, "−") == 0) {
            text.push_back('-');
            at += 2;
        } else {
            text.push_back(words[at]);
        }
    }
    static const std::regex form(R"(^-?\d*M([+-]\d+)?$|^-?\d+$)");
    EXPECT_TRUE(std::regex_match(text, form)) << where << ": " << text;
    if (!std::regex_match(text, form)) return {};
    const size_t m = text.find('M');
    if (m == std::string::npos) return MNumber::Whole(std::stoll(text));
    const std::string multiple = text.substr(0, m);
    MNumber value;
    value.m = multiple.empty() ? 1 : multiple == "-" ? -1 : std::stoll(multiple);
    if (m + 1 < text.size()) value.n = std::stoll(text.substr(m + 1));
    return value;
}

MNumber Estimate(const ProblemState& s, int i, int j) { return CostValue(s, i, j) - AlfaValue(s, i) - BettaValue(s, j); }

// F of the plan, summed here: amount × (cost + costM·M) over the cells that ship something.
MNumber PlanF(const ProblemState& s) {
    MNumber f;
    for (int i = 1; i <= s.Na; ++i)
        for (int j = 1; j <= s.Nb; ++j)
            if (s.Plan[i][j] > 0) f = f + int64_t{s.Plan[i][j]} * CostValue(s, i, j);
    return f;
}

// The generated problem as typed, on the maximum when asked, with up to a third of its routes
// prohibited when asked (every supplier and consumer keeping one).
TypedProblem Typed(const Problem& g, bool maximum, bool prohibited, std::mt19937& random) {
    TypedProblem p = TypedOf(g, maximum);
    if (prohibited) ProhibitRoutes(p, 1 + static_cast<int>(random() % static_cast<unsigned>(p.Na * p.Nb / 3)), random);
    return p;
}

Cell ReadCell(const std::string& row, const std::string& column) { return {std::stoi(row), std::stoi(column)}; }

bool Improves(MNumber estimate, bool maximum) { return maximum ? estimate > MNumber{} : estimate < MNumber{}; }

// One cycle's line against the table it was said of (before) and the next table (after).
void CheckCycleLine(const std::string& line, const ProblemState& s, const ProblemState& next, const std::string& where) {
    static const std::regex form("^Входит клетка A(\\d)B(\\d) \\(оценка (\\S+)\\); цикл (.+); θ = (\\d+), "
                                 "выходит A(\\d)B(\\d); F: (\\S+) → (\\S+)$");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, form)) << where << line;
    const Cell entering = ReadCell(m[1], m[2]);
    const MNumber estimate = ReadNumber(m[3], where);
    const auto [r, c] = entering;
    ASSERT_TRUE(r <= s.Na && c <= s.Nb && s.Plan[r][c] == FreeCell) << where << line;
    ASSERT_EQ(estimate, Estimate(s, r, c)) << where << line;
    ASSERT_TRUE(Improves(estimate, s.Maximum)) << where << line;
    // The extreme estimate, and the first free cell in row order that has it.
    for (int i = 1; i <= s.Na; ++i)
        for (int j = 1; j <= s.Nb; ++j) {
            if (s.Plan[i][j] != FreeCell) continue;
            const MNumber d = Estimate(s, i, j);
            const bool earlier = std::make_pair(i, j) < entering;
            if (s.Maximum)
                ASSERT_TRUE(earlier ? d < estimate : d <= estimate) << where << line << " at A" << i << "B" << j;
            else
                ASSERT_TRUE(earlier ? d > estimate : d >= estimate) << where << line << " at A" << i << "B" << j;
        }

    // The ring: the entering cell "+", then the signs alternating; each cell shares its row or its
    // column with the next, in turn, the last with the first; every other cell basic.
    std::vector<std::pair<Cell, bool>> ring;  // cell, plus
    static const std::regex token("A(\\d)B(\\d)(\\+|−)");
    const std::string cycle = m[4];
    for (auto t = std::sregex_iterator(cycle.begin(), cycle.end(), token); t != std::sregex_iterator(); ++t)
        ring.push_back({ReadCell((*t)[1], (*t)[2]), (*t)[3] == "+"});
    ASSERT_GE(ring.size(), 4u) << where << line;
    ASSERT_EQ(ring.size() % 2, 0u) << where << line;
    ASSERT_EQ(ring.front().first, entering) << where << line;
    int32_t least = -1;
    Cell leastCell{};
    for (size_t q = 0; q < ring.size(); ++q) {
        const Cell cell = ring[q].first, to = ring[(q + 1) % ring.size()].first, after = ring[(q + 2) % ring.size()].first;
        ASSERT_EQ(ring[q].second, q % 2 == 0) << where << line;
        ASSERT_NE(cell.first == to.first, cell.second == to.second) << where << line;
        ASSERT_NE(cell.first == to.first, to.first == after.first) << where << line << ": not a turn at " << q + 1;
        for (size_t other = 0; other < q; ++other) ASSERT_NE(ring[other].first, cell) << where << line;
        if (q == 0) continue;
        const int32_t amount = s.Plan[cell.first][cell.second];
        ASSERT_GE(amount, 0) << where << line << ": a free cell in the cycle";
        if (!ring[q].second && (least < 0 || amount < least)) {
            least = amount;
            leastCell = cell;
        }
    }
    ASSERT_EQ(std::stoll(m[5]), least) << where << line;
    ASSERT_EQ(ReadCell(m[6], m[7]), leastCell) << where << line;

    const MNumber before = ReadNumber(m[8], where), after = ReadNumber(m[9], where);
    ASSERT_EQ(before, PlanF(s)) << where << line;
    ASSERT_EQ(after, PlanF(next)) << where << line;
    ASSERT_EQ(after, before + int64_t{least} * estimate) << where << line;
}

// The last line against the final table.
void CheckOptimumLine(const std::string& line, const ProblemState& s, bool admissible, const std::string& where) {
    static const std::regex form("^Оценки свободных клеток: (.+); все оценки (≥|≤) 0( — план оптимален|, но план "
                                 "везёт по запрещённому маршруту \\(M\\) — допустимого плана нет)$");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, form)) << where << line;
    ASSERT_EQ(m[2] == "≤", s.Maximum) << where << line;
    ASSERT_EQ(m[3] == " — план оптимален", admissible) << where << line;
    std::vector<std::pair<Cell, MNumber>> said, free;
    static const std::regex item("A(\\d)B(\\d) = ([^,]+)(, |$)");
    const std::string list = m[1];
    for (auto t = std::sregex_iterator(list.begin(), list.end(), item); t != std::sregex_iterator(); ++t)
        said.push_back({ReadCell((*t)[1], (*t)[2]), ReadNumber((*t)[3], where)});
    for (int i = 1; i <= s.Na; ++i)
        for (int j = 1; j <= s.Nb; ++j)
            if (s.Plan[i][j] == FreeCell) {
                free.push_back({{i, j}, Estimate(s, i, j)});
                ASSERT_FALSE(Improves(free.back().second, s.Maximum)) << where << line;
            }
    ASSERT_EQ(said, free) << where << line;
}

struct Observed {
    std::vector<ProblemState> tables;  // at each table's estimates: its plan and potentials
};

// What the lines checked held, so that the rare cases are seen to be among them.
struct Counts {
    int cycles = 0, degenerate = 0, withM = 0, noPlan = 0;
};

void Check(const TypedProblem& p, const std::string& where, Counts& counts) {
    Observed seen;
    RunOptions options;
    options.step = [&seen](const StepReport& report) {
        if (report.step == RunStep::EstimatesShown) seen.tables.push_back(report.state);
    };
    const SolvedFile file = SolveFile("p.txt", p, options);
    const LemonAnswer lemon = LemonOfVariant(p);
    ASSERT_EQ(file.run.code, lemon.feasible ? ExitNormal : ExitNoAdmissiblePlan) << where;
    std::vector<std::string> lines;
    for (const ShownScreen& screen : file.run.screens)
        if (!screen.step.empty()) lines.push_back(screen.step);
    ASSERT_EQ(lines.size(), seen.tables.size()) << where << "a line for each cycle and one for the end";
    counts.noPlan += lemon.feasible ? 0 : 1;
    for (const std::string& line : lines) counts.withM += line.find('M') != std::string::npos ? 1 : 0;
    for (size_t k = 0; k + 1 < seen.tables.size(); ++k) {
        ++counts.cycles;
        counts.degenerate += lines[k].find("θ = 0,") != std::string::npos ? 1 : 0;
        CheckCycleLine(lines[k], seen.tables[k], seen.tables[k + 1], where + "table " + std::to_string(k + 1) + ": ");
        if (::testing::Test::HasFatalFailure()) return;
    }
    CheckOptimumLine(lines.back(), seen.tables.back(), lemon.feasible, where);
    if (lemon.feasible) {
        EXPECT_EQ(PlanF(seen.tables.back()), MNumber::Whole(lemon.value)) << where;
    }
}

void RunKind(Kind kind, uint32_t seed, int count, bool maximum, bool prohibited) {
    ProblemGenerator generator(seed);
    std::mt19937 random(seed);
    Counts counts;
    for (int n = 0; n < count; ++n) {
        const TypedProblem p = Typed(generator.Next(kind, n % 2 == 0), maximum, prohibited, random);
        Check(p, ProblemFileText(p) + "\n", counts);
        if (::testing::Test::HasFatalFailure()) return;
    }
    std::printf("%d problems: %d cycles, %d of them by θ = 0; %d lines with M; %d without an admissible plan\n",
                count, counts.cycles, counts.degenerate, counts.withM, counts.noPlan);
    EXPECT_GT(counts.cycles, count);
    if (kind == Kind::TiedCosts || kind == Kind::RoundValues) {
        EXPECT_GT(counts.degenerate, 0);
    }
    if (prohibited) {
        EXPECT_GT(counts.withM, 0);
        EXPECT_GT(counts.noPlan, 0);
    }
}

TEST(StepExplanationAgainstSolver, TiedCosts) { RunKind(Kind::TiedCosts, 3001, 1500, false, false); }
TEST(StepExplanationAgainstSolver, SmallValues) { RunKind(Kind::SmallValues, 3002, 1500, false, false); }
TEST(StepExplanationAgainstSolver, RoundValues) { RunKind(Kind::RoundValues, 3003, 1500, false, false); }
TEST(StepExplanationAgainstSolver, LargestValues) { RunKind(Kind::Largest, 3004, 800, false, false); }
TEST(StepExplanationAgainstSolver, Extremes) { RunKind(Kind::Extremes, 3005, 800, false, false); }
TEST(StepExplanationAgainstSolver, Maximum) { RunKind(Kind::SmallValues, 3006, 1500, true, false); }
TEST(StepExplanationAgainstSolver, MaximumTiedCosts) { RunKind(Kind::TiedCosts, 3007, 800, true, false); }
TEST(StepExplanationAgainstSolver, Prohibited) { RunKind(Kind::SmallValues, 3008, 1500, false, true); }
TEST(StepExplanationAgainstSolver, ProhibitedRoundValues) { RunKind(Kind::RoundValues, 3009, 800, false, true); }
TEST(StepExplanationAgainstSolver, MaximumWithProhibitedRoutes) { RunKind(Kind::SmallValues, 3010, 500, true, true); }

}  // namespace
}  // namespace transport::oracle
