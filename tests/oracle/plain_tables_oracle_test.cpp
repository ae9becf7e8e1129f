// The report of problems larger than the console (7x4, 1x6, 12x12; closed and open, with M, on
// the maximum, with routes' limits): every plain table read back from --solve's text and checked against an
// independent walk of the solver's steps on the same problem: the plan, the zero cells, F and
// its terms, the potentials, the estimates, the entering cell, the cycle with its signs and
// theta; the optimum against LEMON's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "model/problem_sizes.h"
#include "model/program_exit.h"
#include "model/typed_problem.h"
#include "reports/html_report.h"
#include "reports/sheets.h"
#include "reports/solve_report.h"
#include "solver/balance.h"
#include "solver/bounded.h"
#include "solver/cycle.h"
#include "solver/estimates.h"
#include "solver/first_plan/first_plan_methods.h"
#include "solver/objective.h"
#include "solver/potentials.h"
#include "texts/catalogue.h"
#include "texts/cell_names.h"
#include "explain/step_explanation.h"
#include "tests/oracle/variant_problems.h"

namespace transport::oracle {
namespace {

using texts::Id;

struct Case {
    const char* name;
    int na, nb;
    uint32_t seed;
    int shift;  // the stocks' total less the needs': 0 closed, > 0 a surplus, < 0 a shortage
    int prohibited = 0;  // routes drawn prohibited (M)
    bool maximum = false;
    FirstPlanMethod start = FirstPlanMethod::Rows;
    int code = ExitNormal;  // how the run ends: at the optimum, or with no admissible plan
};

// A problem of na x nb, costs 1..40 (ties and degenerate steps come often), stocks 0..60; the
// needs drawn to the stocks' total plus shift.
TypedProblem Generated(const Case& c) {
    std::mt19937 random(c.seed);
    auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    TypedProblem p;
    p.Reserve(c.na, c.nb);
    p.Na = c.na;
    p.Nb = c.nb;
    p.maximum = c.maximum;
    int total = 0;
    for (int i = 1; i <= c.na; ++i) total += p.A[i] = uniform(0, 60);
    int needs = total - c.shift;
    for (int j = 1; j <= c.nb; ++j) {
        p.B[j] = j == c.nb ? std::max(needs, 0) : uniform(0, std::max(needs, 0) / (c.nb - j + 1) * 2);
        p.B[j] = std::min(p.B[j], std::max(needs, 0));
        needs -= p.B[j];
    }
    for (int i = 1; i <= c.na; ++i)
        for (int j = 1; j <= c.nb; ++j) p.Cost[i][j] = uniform(1, 40);
    ProhibitRoutes(p, c.prohibited, random);
    return p;
}

// UTF-8 lines as characters, so that a column is a place in the line.
std::u32string Characters(const std::string& text) {
    std::u32string out;
    for (size_t k = 0; k < text.size();) {
        const auto c = static_cast<unsigned char>(text[k]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? c : c & (0xFF >> (length + 1));
        for (int m = 1; m < length; ++m) code = (code << 6) | (static_cast<unsigned char>(text[k + m]) & 0x3F);
        out.push_back(code);
        k += static_cast<size_t>(length);
    }
    return out;
}

std::string Utf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::string Trimmed(std::u32string text) {
    while (!text.empty() && text.front() == U' ') text.erase(0, 1);
    while (!text.empty() && text.back() == U' ') text.pop_back();
    return Utf8(text);
}

// The report read line by line.
class Reader {
public:
    explicit Reader(const std::string& text) {
        for (size_t at = 0; at < text.size();) {
            const size_t end = text.find('\n', at);
            lines_.push_back(text.substr(at, end - at));
            at = end == std::string::npos ? text.size() : end + 1;
        }
    }
    // Moves past the next line that is exactly line; false when there is none.
    bool Past(const std::string& line) {
        while (next_ < lines_.size())
            if (lines_[next_++] == line) return true;
        return false;
    }
    bool AtLine(const std::string& line) const { return next_ < lines_.size() && lines_[next_] == line; }
    std::string Line() { return next_ < lines_.size() ? lines_[next_++] : std::string(); }
    // A grid under the heading line that comes next: each row's name and its cells, read by the
    // places of the headings, which stand right-aligned over their columns.
    std::vector<std::vector<std::string>> Grid(size_t rows) {
        const std::u32string heading = Characters(Line());
        std::vector<size_t> rights;  // one past the last character of each heading
        for (size_t k = 0; k < heading.size(); ++k)
            if (heading[k] != U' ' && (k + 1 == heading.size() || heading[k + 1] == U' ')) rights.push_back(k + 1);
        std::vector<std::vector<std::string>> grid;
        for (size_t r = 0; r < rows; ++r) {
            std::u32string line = Characters(Line());
            const size_t label = line.find(U' ');
            line.resize(std::max(line.size(), rights.back()), U' ');
            std::vector<std::string> row{Trimmed(line.substr(0, label))};
            size_t left = label;
            for (size_t right : rights) {
                row.push_back(Trimmed(line.substr(left, right - left)));
                left = right;
            }
            grid.push_back(row);
        }
        return grid;
    }

private:
    std::vector<std::string> lines_;
    size_t next_ = 0;
};

MNumber ValueOf(const ProblemState& s) { return s.Prohibited ? PlanValue(s) : MNumber::Whole(PlanCost(s)); }
MNumber Alfa(const ProblemState& s, int i) { return s.Prohibited || s.Maximum ? AlfaValue(s, i) : MNumber::Whole(s.alfa[i]); }
MNumber Betta(const ProblemState& s, int j) { return s.Prohibited || s.Maximum ? BettaValue(s, j) : MNumber::Whole(s.betta[j]); }
MNumber CostOf(const ProblemState& s, int i, int j) { return s.Prohibited || s.Maximum ? CostValue(s, i, j) : MNumber::Whole(s.Cost[i][j]); }

// The sum of the terms "c×a" of an objective line, c a number or M with its sign.
MNumber SumOfTerms(const std::string& terms) {
    MNumber sum;
    size_t at = 0;
    int sign = 1;
    while (at < terms.size()) {
        const size_t times = terms.find("×", at);
        if (times == std::string::npos) break;
        const std::string cost = terms.substr(at, times - at);
        size_t end = times + std::string("×").size();
        size_t next = terms.find(' ', end);
        const int64_t amount = std::stoll(terms.substr(end, next - end));
        const std::optional<MNumber> c = ReadMNumber(cost);
        EXPECT_TRUE(c) << cost;
        if (c) sum = sum + (sign * amount) * *c;
        if (next == std::string::npos) break;
        sign = terms.compare(next, 3, " - ") == 0 ? -1 : 1;
        at = next + 3;
    }
    return sum;
}

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class PlainTables : public ::testing::TestWithParam<Case> {};

TEST_P(PlainTables, EveryTableIsTheSolversStep) {
    const Case& c = GetParam();
    const TypedProblem problem = Generated(c);
    ASSERT_EQ(SizeClassOf(problem.Na, problem.Nb), SizeClass::Tables);
    RunOptions options;
    options.variants.start = c.start;
    const SolvedFile file = SolveFile(c.name, problem, options);
    const std::string text = SolvedText(file);
    EXPECT_TRUE(file.run.screens.empty());

    // The walk: the solver's steps one by one, as the method's order takes them.
    ProblemState s = StateOf(problem);
    Variants variants{problem.maximum, problem.HasProhibited(), false, c.start};
    variants.PutInto(s);
    const Balance balance = BalanceOf(s);
    if (balance.kind != BalanceKind::Closed) ApplyBalance(s, balance);
    BuildFirstPlan(s, c.start);
    s.TableNo = 1;
    std::vector<TableCell> firstPlan;
    for (int i = 1; i <= s.Na; ++i)
        for (int j = 1; j <= s.Nb; ++j)
            if (s.Plan[i][j] > 0) firstPlan.push_back({i, j});

    Reader report(text);
    const auto rows = static_cast<size_t>(s.Na);
    auto name = [](int i, int j) { return texts::CellName(texts::CellForm::Steps, i, j).String(); };
    // The first plan's allocations: each cell the method ships on, its amount.
    ASSERT_TRUE(report.Past(std::string(texts::Text(Id::PlainCostsHeading))));
    report.Grid(rows + 1);
    report.Line();
    if (balance.kind != BalanceKind::Closed) report.Line();  // the fictitious row's or column's note
    const std::string allocations = report.Line();
    for (const TableCell& cell : firstPlan)
        EXPECT_NE(allocations.find(name(cell.row, cell.column) + " = " + std::to_string(s.Plan[cell.row][cell.column])),
                  std::string::npos)
            << allocations;

    int table = 1;
    MethodEnd end = MethodEnd::Optimal;
    for (;; ++table) {
        SCOPED_TRACE(std::string(c.name) + ", table " + std::to_string(table));
        ASSERT_LE(table, 200);
        const BasisCompletion completion = CompleteBasis(s);
        const Estimates e = EstimatesOf(s);
        const bool improves = !e.Optimal();
        Cycle cycle;
        if (improves) {
            s.EnterRow = e.entering.row;
            s.EnterCol = e.entering.column;
            cycle = FindCycle(s);
            ASSERT_TRUE(cycle.found);
        }
        auto sign = [&](int i, int j) -> std::string {
            for (int place = 1; place <= cycle.length && improves; ++place)
                if (cycle.cell[place] == TableCell{i, j}) return Cycle::Plus(place) ? "(+)" : "(-)";
            return "";
        };

        ASSERT_TRUE(report.Past(texts::Fill(Id::TableTitle, {table})));
        ASSERT_TRUE(report.Past(""));
        report.Line();  // the plan's caption
        const auto plan = report.Grid(rows + 2);
        for (int i = 1; i <= s.Na; ++i) {
            const auto& row = plan[static_cast<size_t>(i - 1)];
            for (int j = 1; j <= s.Nb; ++j) {
                const std::string amount = IsBasic(s, i, j) ? std::to_string(s.Plan[i][j]) : "";
                EXPECT_EQ(row[static_cast<size_t>(j)], amount + sign(i, j)) << name(i, j);
                // The potentials hold on the basic cells.
                if (IsBasic(s, i, j)) {
                    EXPECT_EQ(Alfa(s, i) + Betta(s, j), CostOf(s, i, j)) << name(i, j);
                }
            }
            EXPECT_EQ(row[static_cast<size_t>(s.Nb + 1)], std::to_string(s.A[i]));
            EXPECT_EQ(row[static_cast<size_t>(s.Nb + 2)], MNumberString(Alfa(s, i)));
        }
        for (int j = 1; j <= s.Nb; ++j) {
            EXPECT_EQ(plan[rows][static_cast<size_t>(j)], std::to_string(s.B[j]));
            EXPECT_EQ(plan[rows + 1][static_cast<size_t>(j)], MNumberString(Betta(s, j)));
        }
        // The zero cells of a degenerate basis, named.
        std::string line = report.Line();
        if (completion.count > 0) {
            for (int k = 1; k <= completion.count; ++k)
                EXPECT_NE(line.find(name(completion.cell[k].row, completion.cell[k].column)), std::string::npos) << line;
            line = report.Line();
        }
        // F: its value, and its terms add up to it.
        std::string head = "F";  // (built in steps: GCC 12 warns of a false overlap in "F" + ...)
        head += std::to_string(table);
        head += " = ";
        ASSERT_EQ(line.rfind(head, 0), 0u) << line;
        const size_t equals = line.rfind(" = ");
        EXPECT_EQ(line.substr(equals + 3), MNumberString(ValueOf(s))) << line;
        EXPECT_EQ(SumOfTerms(line.substr(head.size(), equals - head.size())), ValueOf(s)) << line;

        // The estimates of the free cells, c - alfa - betta; the entering cell bracketed, the
        // first of the least (the largest on the maximum).
        ASSERT_EQ(report.Line(), "");
        if (s.Na * s.Nb > s.Na + s.Nb - 1) {
            report.Line();  // the estimates' caption
            const auto estimates = report.Grid(rows);
            TableCell best{0, 0};
            for (int i = 1; i <= s.Na; ++i)
                for (int j = 1; j <= s.Nb; ++j) {
                    const std::string shown = estimates[static_cast<size_t>(i - 1)][static_cast<size_t>(j)];
                    if (!IsFree(s, i, j)) {
                        EXPECT_EQ(shown, "") << name(i, j);
                        continue;
                    }
                    const MNumber d = CostOf(s, i, j) - Alfa(s, i) - Betta(s, j);
                    if (best.row == 0 || (problem.maximum ? d > CostOf(s, best.row, best.column) - Alfa(s, best.row) - Betta(s, best.column)
                                                          : d < CostOf(s, best.row, best.column) - Alfa(s, best.row) - Betta(s, best.column)))
                        best = {i, j};
                    const bool entering = improves && TableCell{i, j} == e.entering;
                    std::string want = MNumberString(d);
                    if (entering) want = std::string(1, '[').append(want).append("]");
                    EXPECT_EQ(shown, want) << name(i, j);
                }
            if (improves) {
                EXPECT_EQ(best, e.entering);
            }
            ASSERT_EQ(report.Line(), "");
        }
        const std::string step = report.Line();
        if (!improves) {
            end = variants.prohibited && UsesProhibitedRoute(s) ? MethodEnd::NoAdmissiblePlan : MethodEnd::Optimal;
            EXPECT_EQ(step, OptimumText(e, end == MethodEnd::Optimal));
            break;
        }
        // The cycle: rows and columns in turn, theta the least amount on a minus cell.
        int32_t theta = INT32_MAX;
        for (int place = 1; place <= cycle.length; ++place) {
            const TableCell here = cycle.cell[place], next = cycle.cell[place % cycle.length + 1];
            EXPECT_TRUE(place % 2 == 1 ? here.column == next.column : here.row == next.row) << place;
            if (!Cycle::Plus(place)) theta = std::min(theta, s.Plan[here.row][here.column]);
        }
        EXPECT_EQ(cycle.theta, theta);
        EXPECT_NE(step.find(name(e.entering.row, e.entering.column)), std::string::npos) << step;
        EXPECT_NE(step.find("θ = " + std::to_string(theta) + ","), std::string::npos) << step;
        ShiftPlan(s, cycle);
        ++s.TableNo;
    }
    EXPECT_EQ(file.plain.tables.size(), static_cast<size_t>(table));
    EXPECT_EQ(file.run.code, end == MethodEnd::Optimal ? ExitNormal : ExitNoAdmissiblePlan);
    EXPECT_EQ(file.run.code, c.code);
    EXPECT_FALSE(report.Past(texts::Fill(Id::TableTitle, {table + 1})));

    // The optimum is LEMON's; the summary and the answer sheet say its F.
    const LemonAnswer lemon = LemonOfVariant(problem);
    ASSERT_EQ(lemon.feasible, end == MethodEnd::Optimal);
    if (lemon.feasible) {
        EXPECT_EQ(file.summary.F, lemon.value);
        EXPECT_NE(text.find(std::string(texts::Text(Id::SummaryHeading)) + "\n"), std::string::npos);
        EXPECT_NE(AnswerText(file).find("F = " + std::to_string(lemon.value) + "\n"), std::string::npos);
    }
}

// Each size of the report: the brief 7x4 and the full 12x12, a single row, open both ways,
// with prohibited routes and on the maximum, by every first plan.
const Case Cases[] = {
    {"closed 7x4", 7, 4, 11, 0},
    {"surplus 7x4", 7, 4, 12, 25, 0, false, FirstPlanMethod::Vogel},
    {"shortage 4x7 M", 4, 7, 13, -30, 4},
    {"one row 1x6", 1, 6, 14, 10},
    {"closed 12x12", 12, 12, 15, 0, 0, false, FirstPlanMethod::Northwest},
    {"shortage 12x12", 12, 12, 16, -40, 0, false, FirstPlanMethod::LeastCost},
    {"surplus 12x12 M", 12, 12, 17, 50, 20},
    {"maximum 12x12 M", 12, 12, 18, 0, 12, true, FirstPlanMethod::Russell},
    {"maximum 9x6", 9, 6, 19, 15, 0, true},
    {"no admissible plan 7x3", 7, 3, 20, 0, 14, false, FirstPlanMethod::Rows, ExitNoAdmissiblePlan},
    {"no admissible plan 8x4", 8, 4, 22, 0, 22, true, FirstPlanMethod::LeastCost, ExitNoAdmissiblePlan},
};

INSTANTIATE_TEST_SUITE_P(Sizes, PlainTables, ::testing::ValuesIn(Cases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});


// Routes with a capacity: the plain tables of the bounded method read back and checked against
// a walk of its steps, each step's choice worked out here from the rules: the entering cell
// that breaks the rule most, theta from the cycle's amounts and rooms, the leaving cell or the
// flip; the optimum LEMON's with the limits as upper bounds.
struct LimitsCase {
    const char* name;
    int na, nb;
    uint32_t seed;
    int shift;
    bool maximum = false;
    FirstPlanMethod start = FirstPlanMethod::Rows;
    int code = ExitNormal;
    // What the run must meet: a flip, a saturated entering cell, the artificial row and column.
    bool flip = false, saturatedEntering = false, artificial = false;
};

void PrintTo(const LimitsCase& c, std::ostream* out) { *out << c.name; }

// Generated as above, with limits on about half the routes around the amounts that would go
// there (so that many bind), a few of them 0.
TypedProblem GeneratedWithLimits(const LimitsCase& c) {
    TypedProblem p = Generated({c.name, c.na, c.nb, c.seed, c.shift, 0, c.maximum, c.start});
    std::mt19937 random(c.seed * 7 + 1);
    auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    p.ReserveLimits(p.Na, p.Nb);
    for (int i = 1; i <= p.Na; ++i)
        for (int j = 1; j <= p.Nb; ++j)
            if (uniform(0, 1) == 1) p.limit[i][j] = uniform(0, 5) == 0 ? 0 : uniform(1, 25);
    return p;
}

class PlainTablesWithLimits : public ::testing::TestWithParam<LimitsCase> {};

TEST_P(PlainTablesWithLimits, EveryTableIsTheBoundedMethodsStep) {
    const LimitsCase& c = GetParam();
    const TypedProblem problem = GeneratedWithLimits(c);
    RunOptions options;
    options.variants.start = c.start;
    const SolvedFile file = SolveFile(c.name, problem, options);
    ASSERT_EQ(file.size, SizeClass::Tables);
    const std::string text = SolvedText(file);

    // The walk, as the method's order takes the bounded form's steps.
    ProblemState s = StateOf(problem);
    Variants variants{problem.maximum, true, true, c.start};
    variants.PutInto(s);
    const Balance balance = BalanceOf(s);
    if (balance.kind != BalanceKind::Closed) ApplyBalance(s, balance);
    BoundedBasis::FirstPlan(s, c.start);
    EXPECT_EQ(s.Artificial, c.artificial);
    s.TableNo = 1;
    auto name = [](int i, int j) { return texts::CellName(texts::CellForm::Steps, i, j).String(); };
    const auto rows = static_cast<size_t>(s.Na);

    Reader report(text);
    ASSERT_TRUE(report.Past(std::string(texts::Text(Id::PlainCostsHeading))));
    const auto costs = report.Grid(rows + 1);
    for (int j = 1; j <= s.Nb; ++j) EXPECT_EQ(costs[rows][static_cast<size_t>(j)], std::to_string(s.B[j]));
    // The limits once, beside the costs: every route's, "-" for none.
    ASSERT_TRUE(report.Past(std::string(texts::Text(Id::PlainLimitsHeading))));
    const auto limits = report.Grid(rows);
    for (int i = 1; i <= s.Na; ++i)
        for (int j = 1; j <= s.Nb; ++j)
            EXPECT_EQ(limits[static_cast<size_t>(i - 1)][static_cast<size_t>(j)], HasLimit(s, i, j) ? std::to_string(s.Limit[i][j]) : "-")
                << name(i, j);
    ASSERT_EQ(report.Line(), "");
    const std::string allocations = report.Line();
    EXPECT_EQ(text.find(texts::Fill(Id::PlainArtificial, {texts::SupplierName(s.Na).View(), texts::ConsumerName(s.Nb).View()})) !=
                  std::string::npos,
              s.Artificial);
    for (int i = 1; i <= s.Na; ++i)
        for (int j = 1; j <= s.Nb; ++j)
            if (IsSaturated(s, i, j)) {
                EXPECT_NE(allocations.find(name(i, j) + " = ■" + std::to_string(s.Limit[i][j])), std::string::npos) << allocations;
            }

    int table = 1;
    bool flipped = false, fromSaturated = false;
    for (;; ++table) {
        SCOPED_TRACE(std::string(c.name) + ", table " + std::to_string(table));
        ASSERT_LE(table, 300);
        BasisCompletion completion;
        BoundedBasis::Complete(s, completion);
        Estimates e;
        BoundedPricing::Price(s, e);
        // The entering cell: the one that breaks the rule most, the first in row order.
        TableCell best{0, 0};
        MNumber most;
        for (int i = 1; i <= s.Na; ++i)
            for (int j = 1; j <= s.Nb; ++j) {
                if (!IsFree(s, i, j)) continue;
                MNumber d = CostOf(s, i, j) - Alfa(s, i) - Betta(s, j);
                if (IsSaturated(s, i, j) == problem.maximum) d = -d;  // how far it breaks the rule
                if (d > MNumber{} && (best.row == 0 || d > most)) {
                    best = {i, j};
                    most = d;
                }
            }
        const bool improves = best.row != 0;
        ASSERT_EQ(improves, !e.Optimal());
        Cycle cycle;
        bool fromSat = false, flip = false;
        int32_t theta = 0;
        TableCell leaving{0, 0};
        if (improves) {
            ASSERT_EQ(best, e.entering);
            s.EnterRow = best.row;
            s.EnterCol = best.column;
            BoundedBasis::CycleOf(s, cycle);
            ASSERT_TRUE(cycle.found);
            fromSat = IsSaturated(s, best.row, best.column);
            // theta: the least of the losing cells' amounts, the gaining cells' rooms, and the
            // entering cell's own room, which wins a tie.
            std::optional<int32_t> least;
            for (int place = 2; place <= cycle.length; ++place) {
                const TableCell cell = cycle.cell[place];
                const bool gains = (place % 2 == 1) != fromSat;
                std::optional<int32_t> bound;
                if (!gains) bound = s.Plan[cell.row][cell.column];
                else if (HasLimit(s, cell.row, cell.column)) bound = s.Limit[cell.row][cell.column] - s.Plan[cell.row][cell.column];
                if (bound && (!least || *bound < *least)) {
                    least = bound;
                    leaving = cell;
                }
            }
            if (HasLimit(s, best.row, best.column) && (!least || s.Limit[best.row][best.column] <= *least)) {
                least = s.Limit[best.row][best.column];
                flip = true;
            }
            ASSERT_TRUE(least);
            theta = *least;
            EXPECT_EQ(cycle.theta, theta);
            EXPECT_EQ(s.Flip, flip);
            flipped = flipped || flip;
            fromSaturated = fromSaturated || fromSat;
        }
        auto sign = [&](int i, int j) -> std::string {
            for (int place = 1; place <= cycle.length && improves; ++place)
                if (cycle.cell[place] == TableCell{i, j}) return ((place % 2 == 1) != fromSat) ? "(+)" : "(-)";
            return "";
        };

        ASSERT_TRUE(report.Past(texts::Fill(Id::TableTitle, {table})));
        ASSERT_TRUE(report.Past(""));
        report.Line();
        const auto plan = report.Grid(rows + 2);
        for (int i = 1; i <= s.Na; ++i) {
            const auto& row = plan[static_cast<size_t>(i - 1)];
            for (int j = 1; j <= s.Nb; ++j) {
                const std::string amount = IsBasic(s, i, j)       ? std::to_string(s.Plan[i][j])
                                           : IsSaturated(s, i, j) ? "■" + std::to_string(s.Limit[i][j])
                                                                  : "";
                EXPECT_EQ(row[static_cast<size_t>(j)], amount + sign(i, j)) << name(i, j);
                if (IsBasic(s, i, j)) {
                    EXPECT_EQ(Alfa(s, i) + Betta(s, j), CostOf(s, i, j)) << name(i, j);
                }
            }
            EXPECT_EQ(row[static_cast<size_t>(s.Nb + 2)], MNumberString(Alfa(s, i)));
        }
        for (int j = 1; j <= s.Nb; ++j) EXPECT_EQ(plan[rows + 1][static_cast<size_t>(j)], MNumberString(Betta(s, j)));
        std::string line = report.Line();
        if (completion.count > 0) line = report.Line();
        std::string head = "F";
        head += std::to_string(table);
        head += " = ";
        ASSERT_EQ(line.rfind(head, 0), 0u) << line;
        const size_t equals = line.rfind(" = ");
        EXPECT_EQ(line.substr(equals + 3), MNumberString(PlanValue(s))) << line;
        EXPECT_EQ(SumOfTerms(line.substr(head.size(), equals - head.size())), PlanValue(s)) << line;
        ASSERT_EQ(report.Line(), "");
        report.Line();  // the estimates' caption
        const auto estimates = report.Grid(rows);
        for (int i = 1; i <= s.Na; ++i)
            for (int j = 1; j <= s.Nb; ++j) {
                const std::string shown = estimates[static_cast<size_t>(i - 1)][static_cast<size_t>(j)];
                std::string want = IsFree(s, i, j) ? MNumberString(CostOf(s, i, j) - Alfa(s, i) - Betta(s, j)) : "";
                if (improves && TableCell{i, j} == best) want = "[" + want + "]";
                EXPECT_EQ(shown, want) << name(i, j);
            }
        ASSERT_EQ(report.Line(), "");
        const std::string step = report.Line();
        if (!improves) {
            const bool admissible = !UsesProhibitedRoute(s);
            EXPECT_EQ(file.run.code, admissible ? ExitNormal : ExitNoAdmissiblePlan);
            if (!admissible) {
                EXPECT_TRUE(step.ends_with(texts::Fill(Id::EstimatesButArtificial, {""}))) << step;
            }
            break;
        }
        const TableCell entering = best;
        EXPECT_NE(step.find(texts::Fill(fromSat ? Id::BoundedEnterSaturated : Id::BoundedEnterEmpty,
                                        {name(entering.row, entering.column), NumberInWords(e.Value(entering.row, entering.column))})),
                  std::string::npos)
            << step;
        EXPECT_NE(step.find("θ = " + std::to_string(theta) + ","), std::string::npos) << step;
        const std::string leaves =
            flip ? texts::Fill(fromSat ? Id::BoundedFlipToEmpty : Id::BoundedFlipToSaturated, {name(entering.row, entering.column)})
                 : texts::Fill(sign(leaving.row, leaving.column) == "(-)" ? Id::BoundedLeavesEmpty : Id::BoundedLeavesSaturated,
                               {name(leaving.row, leaving.column)});
        EXPECT_NE(step.find(leaves), std::string::npos) << step;
        BoundedBasis::Shift(s, cycle);
        ++s.TableNo;
    }
    EXPECT_EQ(file.plain.tables.size(), static_cast<size_t>(table));
    EXPECT_EQ(file.run.code, c.code);
    EXPECT_EQ(flipped, c.flip);
    EXPECT_EQ(fromSaturated, c.saturatedEntering);
    EXPECT_FALSE(report.Past(texts::Fill(Id::TableTitle, {table + 1})));

    const LemonAnswer lemon = LemonOfVariant(problem);
    ASSERT_EQ(lemon.feasible, c.code == ExitNormal);
    if (lemon.feasible) {
        EXPECT_EQ(file.summary.F, lemon.value);
        EXPECT_EQ(file.summary.FM, 0);
        EXPECT_NE(AnswerText(file).find("F = " + std::to_string(lemon.value) + "\n"), std::string::npos);
    }
}

// Binding limits at the brief's 7x4 and at 12x12, closed and open, on the maximum, by several
// first plans; each run meets a flip, most a saturated entering cell, most the artificial row
// and column; two end without an admissible plan.
const LimitsCase LimitsCases[] = {
    {"closed 7x4", 7, 4, 3202, 0, false, FirstPlanMethod::Rows, ExitNormal, true, true, true},
    {"no admissible plan 7x4", 7, 4, 3201, 0, false, FirstPlanMethod::Rows, ExitNoAdmissiblePlan, true, true, true},
    {"no admissible plan 7x4, no saturated entering", 7, 4, 3205, 0, false, FirstPlanMethod::Rows, ExitNoAdmissiblePlan, true, false, true},
    {"closed 12x12 Vogel", 12, 12, 3301, 0, false, FirstPlanMethod::Vogel, ExitNormal, true, true, true},
    {"surplus 12x12 maximum", 12, 12, 3402, 40, true, FirstPlanMethod::LeastCost, ExitNormal, true, true, false},
    {"shortage 9x6", 9, 6, 3504, -20, false, FirstPlanMethod::Rows, ExitNormal, true, false, true},
};

INSTANTIATE_TEST_SUITE_P(Sizes, PlainTablesWithLimits, ::testing::ValuesIn(LimitsCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

}  // namespace
}  // namespace transport::oracle
