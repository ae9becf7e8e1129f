// Long practice runs kept byte for byte: generated problems of every kind, in both languages,
// answered every way a student answers (right, wrong then right, F1, twice wrong, Esc, PgDn,
// Backspace, Enter alone, the arrows or a point at the cell). The whole transcript with its
// score, and every screen a question stood on, are kept as digests, so that any change to what
// the practice asks, marks, notes or counts shows here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "console/charset/cp866.h"
#include "console/scan_codes.h"
#include "console/scripted_keys.h"
#include "model/program_exit.h"
#include "practice/practice_check.h"
#include "practice/practice_score.h"
#include "practice/practice_texts.h"
#include "session/run_assembly.h"
#include "solver/objective.h"
#include "table/entry/practice_marks.h"
#include "table/geometry.h"
#include "texts/language.h"

namespace transport {
namespace {

namespace say = practice_texts;

// FNV-1a, 64 bits: the same digest with every compiler and library.
struct Digest {
    uint64_t value = 0xcbf29ce484222325ULL;
    void Add(std::string_view bytes) {
        for (const char c : bytes) {
            value ^= static_cast<unsigned char>(c);
            value *= 0x100000001b3ULL;
        }
    }
    void Add(uint64_t number) { Add(std::to_string(number) + ";"); }
};

// What the program's own run of the problem shows, table by table: the answers.
struct OwnTable {
    ProblemState state;  // as the table is shown: plan, potentials
    MNumber f;
    Estimates estimates;
    Cycle cycle;
    bool enterSaturated = false;
};

std::map<int, OwnTable> RunOwn(const TypedProblem& problem, FirstPlanMethod method) {
    std::map<int, OwnTable> tables;
    ScriptedKeys keys;
    keys.OnWait([&](const Console&, size_t) { keys.Add(KeyEvent::Char(' ')); });
    RunParts parts{keys, nullptr, &problem, {}, nullptr};
    parts.options.variants.start = method;
    parts.options.step = [&](const StepReport& r) {
        OwnTable& t = tables[r.state.TableNo];
        if (r.step == RunStep::TableShown) {
            t.state = r.state;
            t.f = r.state.Prohibited ? PlanValue(r.state) : MNumber::Whole(r.objective);
        }
        if (r.estimates != nullptr) t.estimates = *r.estimates;
        if (r.step == RunStep::CycleShown) {
            t.cycle = *r.cycle;
            t.enterSaturated = r.state.EnterSaturated;
        }
    };
    AssembledRun run(parts);
    const int code = run.Run();
    EXPECT_TRUE(code == ExitNormal || code == ExitNoAdmissiblePlan) << code;
    return tables;
}

enum class Kind { Value, Entering, Cycle, Saturated, Sign, Leaving };

// A question of the practice as row 1 asks it, with its answer.
struct Asked {
    Kind kind = Kind::Value;
    std::string right;  // a value: as typed ("" for Enter alone)
    bool emptyIsZero = false;
    TableCell cell{};  // a choice of one cell: the right one
};

// The question row 1 begins with, among those table t asks, with its answer; false if none.
bool Identify(const std::string& row, const std::map<int, OwnTable>& own, int t, Asked& asked) {
    const OwnTable& table = own.at(t);
    const ProblemState& s = table.state;
    size_t longest = 0;
    auto offer = [&](const std::string& question, const Asked& a) {
        const std::string bytes = Cp866(question);
        if (bytes.size() > longest && row.compare(0, bytes.size(), bytes) == 0) {
            longest = bytes.size();
            asked = a;
        }
    };
    auto value = [](MNumber v, bool emptyIsZero = false) {
        return Asked{Kind::Value, emptyIsZero && v == MNumber{} ? "" : MNumberString(v), emptyIsZero, {}};
    };
    const ProblemState& first = own.at(1).state;
    for (int i = 1; i <= s.Na; ++i)
        for (int j = 1; j <= s.Nb; ++j) {
            const std::string name = CellName(i, j);
            offer(say::Question(say::PlanLabel(name)), value(MNumber::Whole(ShippedOn(first, i, j)), true));
            if (table.estimates.free[i][j])
                offer(say::Question(say::EstimateLabel(name)), value(table.estimates.Value(i, j)));
        }
    for (int i = 2; i <= s.Na; ++i) offer(say::Question(say::AlfaLabel(i)), value({s.alfaM[i], s.alfa[i]}));
    for (int j = 1; j <= s.Nb; ++j) offer(say::Question(say::BettaLabel(j)), value({s.bettaM[j], s.betta[j]}));
    offer(say::Question(say::ObjectiveLabel(t)), value(table.f));
    offer(say::Question(say::ThetaLabel()), value(MNumber::Whole(table.cycle.theta)));
    offer(say::EnteringQuestion(), {Kind::Entering, "", false, table.estimates.entering});
    offer(say::CycleQuestion(), {Kind::Cycle, "", false, {}});
    offer(say::Question(say::SaturatedLabel()), {Kind::Saturated, "", false, {}});
    const TableCell e = table.estimates.entering;
    offer(say::SignQuestion(CellName(e.row, e.column)), {Kind::Sign, table.enterSaturated ? "-" : "+", false, {}});
    if (table.cycle.length > 0)
        offer(say::LeavingQuestion(), {Kind::Leaving, "", false, table.cycle.cell[table.cycle.leaving]});
    return longest > 0;
}

// How the student meets a question: the moves of its first, second... asking (then: right).
enum class Move { Right, Wrong, Hint, Esc, Turn, Edit, Blank };
const std::vector<std::vector<Move>> Manners = {
    {Move::Right}, {Move::Right}, {Move::Right}, {Move::Right}, {Move::Right}, {Move::Right}, {Move::Right}, {Move::Right},
    {Move::Wrong, Move::Right}, {Move::Wrong, Move::Right}, {Move::Wrong, Move::Right},
    {Move::Hint, Move::Right}, {Move::Hint, Move::Right}, {Move::Wrong, Move::Wrong}, {Move::Wrong, Move::Wrong},
    {Move::Hint, Move::Wrong, Move::Right}, {Move::Turn, Move::Right}, {Move::Edit, Move::Blank, Move::Right},
    {Move::Esc},
};

struct Student {
    const std::map<int, OwnTable>& own;
    ScriptedKeys& keys;
    uint64_t seed;
    const AssembledRun* run = nullptr;
    std::map<std::string, size_t> times;  // how often each question of each table was asked
    std::map<int, std::vector<TableCell>> cycleMarks;  // the cells marked on each table, by the student
    std::vector<TableCell> saturatedMarks;
    Digest screens;
    size_t questions = 0;

    void Key(uint8_t code) { keys.Add(KeyEvent::Char(code)); }
    void Scan(uint8_t code) { keys.Add(KeyEvent::Scan(code)); }

    // Cell (ti, tj) chosen: by the arrows from the highlight (at, kept as the keys move it)
    // and Enter, or pointed at.
    void Choose(const Console&, int ti, int tj, bool point) {
        if (point || at.row == 0) {
            keys.Add(KeyEvent::PointAt(static_cast<uint8_t>(CellLeft(tj) + 2), static_cast<uint8_t>(PlanRow(ti))));
        } else {
            for (int i = at.row; i < ti; ++i) Scan(scan::Down);
            for (int i = at.row; i > ti; --i) Scan(scan::Up);
            for (int j = at.column; j < tj; ++j) Scan(scan::Right);
            for (int j = at.column; j > tj; --j) Scan(scan::Left);
            Key(key::Enter);
        }
        at = {static_cast<uint8_t>(ti), static_cast<uint8_t>(tj)};
    }
    TableCell at{};

    void Answer(const Console& console) {
        std::string row;
        for (int column = 1; column <= ScreenColumns; ++column) row.push_back(static_cast<char>(console.At(column, 1).ch));
        for (const Cell& cell : console.Cells()) screens.Add(std::string{static_cast<char>(cell.ch), static_cast<char>(cell.attr)});
        if (++questions > 5000) {
            ADD_FAILURE() << "the practice keeps asking: " << Utf8FromCp866(row);
            keys.Add(KeyEvent::End());
            return;
        }
        const int t = run->state().TableNo;
        int hi = 0, hj = 0;
        const ProblemState& s = run->state();
        at = CellAtPosition(console.CursorColumn(), console.CursorRow(), s.Na, s.Nb, hi, hj)
                 ? TableCell{static_cast<uint8_t>(hi), static_cast<uint8_t>(hj)}
                 : TableCell{};
        Asked asked;
        if (!Identify(row, own, t, asked)) {
            ADD_FAILURE() << "unexpected question: " << Utf8FromCp866(row);
            keys.Add(KeyEvent::End());
            return;
        }
        const std::string question = std::to_string(t) + ":" + row.substr(0, row.find(':'));
        Digest manner;
        manner.Add(seed);
        manner.Add(question);
        const std::vector<Move>& moves = Manners[manner.value % Manners.size()];
        const size_t time = times[question]++;
        const Move move = time < moves.size() ? moves[time] : Move::Right;
        const bool point = (manner.value >> 8) % 2 == 1;
        if (move == Move::Hint) return Scan(scan::F1);
        if (move == Move::Esc) return Key(key::Esc);
        if (move == Move::Turn) Scan(scan::PageDown);
        switch (asked.kind) {
        case Kind::Value: return Value(asked, move);
        case Kind::Sign: return Key(static_cast<uint8_t>(move == Move::Wrong ? (asked.right == "+" ? '-' : '+') : asked.right[0]));
        case Kind::Entering:
        case Kind::Leaving: {
            TableCell chosen = asked.cell;
            if (move == Move::Wrong) chosen = {1, static_cast<uint8_t>(asked.cell == TableCell{1, 1} ? 2 : 1)};
            return Choose(console, chosen.row, chosen.column, point);
        }
        case Kind::Cycle: return CycleMarks(console, t, move, point);
        case Kind::Saturated: return SaturatedMarks(console, move, point);
        }
    }

    void Value(const Asked& asked, Move move) {
        std::string typed = asked.right;
        if (move == Move::Wrong) typed = asked.emptyIsZero && !asked.right.empty() ? "" : asked.right == "1" ? "2" : "1";
        if (move == Move::Edit) typed = "9\b" + typed;
        if (move == Move::Blank) typed.clear();
        keys.Type(typed);
        Key(key::Enter);
    }

    // The cells of the cycle from the entering cell's; a wrong end: too few, or with a free cell.
    void CycleMarks(const Console& console, int t, Move move, bool point) {
        const OwnTable& table = own.at(t);
        const Cycle& c = table.cycle;
        std::vector<TableCell>& marked = cycleMarks[t];
        auto toggle = [&](TableCell cell) {
            Choose(console, cell.row, cell.column, point);
            point = !point;
            const auto at = std::find(marked.begin(), marked.end(), cell);
            if (at != marked.end()) marked.erase(at);
            else marked.push_back(cell);
        };
        if (move == Move::Wrong && marked.empty()) {
            for (int i = 1; i <= table.state.Na && marked.empty(); ++i)
                for (int j = 1; j <= table.state.Nb && marked.empty(); ++j)
                    if (table.estimates.free[i][j] && !(TableCell{static_cast<uint8_t>(i), static_cast<uint8_t>(j)} == c.cell[1]))
                        toggle({static_cast<uint8_t>(i), static_cast<uint8_t>(j)});
        } else if (move != Move::Wrong) {
            Choose(console, c.cell[1].row, c.cell[1].column, point);  // the entering cell: always its sign
            while (!marked.empty()) toggle(marked.front());
            for (int k = 2; k <= c.length; ++k) toggle(c.cell[k]);
        }
        Key(' ');
    }

    // The saturated cells of the first plan; a wrong end: none marked, or one more; a cell
    // without a limit chosen first.
    void SaturatedMarks(const Console& console, Move move, bool point) {
        const ProblemState& s = own.at(1).state;
        auto toggle = [&](int i, int j) {
            Choose(console, i, j, point);
            const TableCell cell{static_cast<uint8_t>(i), static_cast<uint8_t>(j)};
            const auto at = std::find(saturatedMarks.begin(), saturatedMarks.end(), cell);
            if (at != saturatedMarks.end()) saturatedMarks.erase(at);
            else saturatedMarks.push_back(cell);
        };
        for (int i = 1; i <= s.Na; ++i)
            for (int j = 1; j <= s.Nb; ++j) {
                const bool want = move == Move::Wrong ? HasLimit(s, i, j) && !IsSaturated(s, i, j) : IsSaturated(s, i, j);
                const bool has = std::find(saturatedMarks.begin(), saturatedMarks.end(),
                                           TableCell{static_cast<uint8_t>(i), static_cast<uint8_t>(j)}) != saturatedMarks.end();
                if (!HasLimit(s, i, j) && move == Move::Edit) Choose(console, i, j, point);
                if (HasLimit(s, i, j) && want != has) toggle(i, j);
            }
        Key(' ');
    }
};

struct Kept {
    std::string transcript;
    uint64_t screens = 0;
    PracticeScore score;
    bool finished = false;
};

Kept Practise(const TypedProblem& problem, FirstPlanMethod method, uint64_t seed) {
    const std::map<int, OwnTable> own = RunOwn(problem, method);
    Kept kept;
    ScriptedKeys keys;
    Student student{own, keys, seed, nullptr, {}, {}, {}, {}, 0};
    keys.OnWait([&](const Console& c, size_t) {
        if (keys.Remaining() > 0) return;
        if (c.Typing()) return student.Answer(c);
        keys.Add(KeyEvent::Char(' '));  // a pause
    });
    std::FILE* file = std::tmpfile();
    PracticeRecord record;
    RunParts parts{keys, file, &problem, {}, &record};
    parts.options.variants.start = method;
    AssembledRun run(parts);
    student.run = &run;
    record.note = [&run](const std::string& line) { run.Note(line); };
    const int code = run.Run();
    run.FinishTranscript(code, record.score.Text());
    std::fflush(file);
    std::rewind(file);
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) kept.transcript.append(buffer, n);
    EXPECT_TRUE(run.CloseTranscript());
    kept.screens = student.screens.value;
    kept.score = record.score;
    kept.finished = record.finished;
    return kept;
}

// A problem as the exercise generator made it: -1 for a cost M, for a route without a limit.
struct Given {
    int na, nb;
    std::vector<int32_t> a, b, cost, limits;
    bool maximum;
};

TypedProblem Made(const Given& g) {
    TypedProblem p;
    p.Na = g.na;
    p.Nb = g.nb;
    p.maximum = g.maximum;
    for (int i = 1; i <= g.na; ++i) p.A[i] = g.a[static_cast<size_t>(i - 1)];
    for (int j = 1; j <= g.nb; ++j) p.B[j] = g.b[static_cast<size_t>(j - 1)];
    if (!g.limits.empty()) p.ReserveLimits(g.na, g.nb);
    for (int i = 1; i <= g.na; ++i)
        for (int j = 1; j <= g.nb; ++j) {
            const size_t k = static_cast<size_t>((i - 1) * g.nb + j - 1);
            p.prohibited[i][j] = g.cost[k] < 0 ? 1 : 0;
            p.Cost[i][j] = g.cost[k] < 0 ? 0 : g.cost[k];
            if (!g.limits.empty()) p.limit[i][j] = g.limits[k];
        }
    return p;
}

struct LongRun {
    const char* name;
    texts::Language language;
    Given problem;
    FirstPlanMethod method;
    uint64_t seed;        // of the student's manners
    uint64_t transcript;  // the digests of the practice as it stands
    uint64_t screens;
};

// Problems from the exercise generator (kind, seed): closed 3x4 (11), degenerate 3x3 (12),
// prohibited 3x4 on the maximum (15), limits 3x3 (14); surplus 3x4 (18), shortage 4x3 (18),
// limits 3x4 on the maximum (23), prohibited 4x4 (24). The digests were taken from the practice
// before its steps shared one loop of questions.
const LongRun LongRuns[] = {
    {"closed 3x4, rows", texts::Language::Russian,
     {3, 4, {260, 180, 50}, {90, 140, 160, 100}, {6, 5, 2, 9, 9, 2, 9, 7, 2, 7, 6, 2}, {}, false},
     FirstPlanMethod::Rows, 11, 13493141430232164351ULL, 1789737539351311492ULL},
    {"degenerate 3x3, northwest", texts::Language::Russian,
     {3, 3, {200, 150, 200}, {150, 100, 300}, {4, 2, 4, 1, 9, 7, 4, 1, 6}, {}, false},
     FirstPlanMethod::Northwest, 12, 17895072914455803575ULL, 7447650781058078288ULL},
    {"prohibited 3x4 on the maximum, least cost", texts::Language::Russian,
     {3, 4, {210, 230, 260}, {280, 60, 180, 180}, {5, 9, 4, 8, 1, 1, -1, 8, 2, 3, 2, 6}, {}, true},
     FirstPlanMethod::LeastCost, 15, 2068797407271535429ULL, 15660051767715193694ULL},
    {"limits 3x3, northwest", texts::Language::Russian,
     {3, 3, {70, 240, 160}, {200, 60, 210}, {9, 9, 4, 6, 1, 8, 9, 9, 9}, {10, -1, -1, -1, 50, -1, -1, -1, -1}, false},
     FirstPlanMethod::Northwest, 14, 17548941454607556775ULL, 3775751775086444882ULL},
    {"surplus 3x4, rows", texts::Language::English,
     {3, 4, {180, 270, 210}, {180, 40, 110, 200}, {4, 1, 2, 6, 7, 2, 6, 7, 6, 7, 2, 1}, {}, false},
     FirstPlanMethod::Rows, 18, 16459947462805314648ULL, 2901790347076280859ULL},
    {"shortage 4x3, northwest", texts::Language::English,
     {4, 3, {160, 250, 300, 220}, {440, 440, 350}, {8, 5, 5, 8, 9, 2, 4, 8, 5, 6, 8, 4}, {}, false},
     FirstPlanMethod::Northwest, 18, 14527953798907920086ULL, 12831671709461247502ULL},
    {"limits 3x4 on the maximum, least cost", texts::Language::English,
     {3, 4, {210, 190, 280}, {110, 100, 220, 250}, {5, 4, 9, 9, 9, 5, 4, 2, 5, 6, 8, 9},
      {-1, -1, -1, -1, -1, 60, -1, -1, -1, -1, -1, 50}, true},
     FirstPlanMethod::LeastCost, 23, 10789751723425149388ULL, 1427295351627005980ULL},
    {"prohibited 4x4, northwest", texts::Language::English,
     {4, 4, {180, 260, 40, 70}, {100, 170, 120, 160}, {8, 7, 6, 9, 9, 4, 5, 7, 6, 6, -1, 1, 1, 1, 8, 5}, {}, false},
     FirstPlanMethod::Northwest, 24, 16376232446716040715ULL, 17051229148366574159ULL},
};

TEST(PracticeTranscript, LongRunsKeepTheirTranscriptScreensAndScoreByteForByte) {
    int outcomes[PracticeOutcomeCount] = {};
    for (const LongRun& c : LongRuns) {
        SCOPED_TRACE(c.name);
        const TypedProblem problem = Made(c.problem);
        texts::SetProgramLanguage(c.language);
        const Kept kept = Practise(problem, c.method, c.seed);
        texts::SetProgramLanguage(texts::Language::Russian);
        EXPECT_TRUE(kept.finished);
        Digest transcript;
        transcript.Add(kept.transcript);
        EXPECT_EQ(transcript.value, c.transcript) << kept.transcript;
        EXPECT_EQ(kept.screens, c.screens);
        for (int step = 0; step < PracticeStepCount; ++step)
            for (int o = 0; o < PracticeOutcomeCount; ++o) outcomes[o] += kept.score.count[step][o];
    }
    // The runs meet every outcome the score counts.
    for (int o = 0; o < PracticeOutcomeCount; ++o) EXPECT_GT(outcomes[o], 0) << "outcome " << o;
}

}  // namespace
}  // namespace transport
