// The practice run (--practice) played by a scripted student against the program's own run of
// the same problem: the student's answers come from the steps the own run reports, and at every
// pause the practice screen must be exactly the own run's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "console/charset/cp866.h"
#include "console/scan_codes.h"
#include "console/scripted_keys.h"
#include "console/shown_counts.h"
#include "files/problem_file.h"
#include "generator/exercise_generator.h"
#include "model/typed_problem.h"
#include "practice/practice_check.h"
#include "practice/practice_score.h"
#include "practice/practice_texts.h"
#include "practice/student_hand.h"
#include "reports/solve_run.h"
#include "run/run_program.h"
#include "session/preset_keys.h"
#include "solver/first_plan/first_plan_methods.h"
#include "solver/objective.h"
#include "table/geometry.h"
#include "texts/catalogue.h"

namespace transport {
namespace {

TypedProblem Problem(int na, int nb, std::vector<int32_t> a, std::vector<int32_t> b, std::vector<int32_t> cost) {
    TypedProblem p;
    p.Na = na;
    p.Nb = nb;
    for (int i = 1; i <= na; ++i) p.A[i] = a[static_cast<size_t>(i - 1)];
    for (int j = 1; j <= nb; ++j) p.B[j] = b[static_cast<size_t>(j - 1)];
    for (int i = 1; i <= na; ++i)
        for (int j = 1; j <= nb; ++j) p.Cost[i][j] = cost[static_cast<size_t>((i - 1) * nb + j - 1)];
    return p;
}

// What the program's own run shows, table by table.
struct TableSteps {
    Matrix<int32_t> plan;
    Vector<int32_t> alfa;
    Vector<int32_t> betta;
    Vector<int32_t> alfaM;  // their multiples of M, with prohibited routes
    Vector<int32_t> bettaM;
    int64_t f = 0;
    MNumber fValue;  // F with its multiple of M
    Estimates estimates;
    Cycle cycle;
    ProblemState state;  // as the table stands shown
    // Routes with a capacity: the limits and the saturated cells of the table, and how its
    // entering cell moves (from saturated: "-"; a flip: it only turns).
    bool limited = false;
    Matrix<int32_t> limit;
    Matrix<bool> saturated;
    bool enterSaturated = false;
    bool flip = false;
    int32_t Shipped(int i, int j) const {
        if (plan[i][j] > 0) return plan[i][j];
        return limited && saturated[i][j] ? limit[i][j] : 0;
    }
};

std::string RowText(const Console& console, int row) {
    std::string bytes;
    for (int column = 1; column <= ScreenColumns; ++column) bytes.push_back(static_cast<char>(console.At(column, row).ch));
    return Utf8FromCp866(bytes);
}

// The screens of the table pauses and of the end: "Нажмите любую клавишу" or "Решение
// оптимально" from column 40 of row 1.
bool TablePause(const Console& console) {
    const std::string row = RowText(console, 1);
    const std::string tail = row.substr(row.find("", 0));
    std::string from40;
    {
        std::string bytes;
        for (int column = 40; column <= ScreenColumns; ++column) bytes.push_back(static_cast<char>(console.At(column, 1).ch));
        from40 = Utf8FromCp866(bytes);
    }
    // "Нет допустимого плана" stands two columns earlier.
    const std::string from38 = Utf8FromCp866(std::string{static_cast<char>(console.At(38, 1).ch), static_cast<char>(console.At(39, 1).ch)}) + from40;
    return from40.rfind("Нажмите любую клавишу", 0) == 0 || from40.rfind("Решение оптимально", 0) == 0 ||
           from38.rfind("Нет допустимого плана", 0) == 0;
}

struct OwnRun {
    std::map<int, TableSteps> tables;
    std::vector<ScreenCells> pauses;
    int code = -1;
};

// The variants of a run of problem: its own, with the first plan by method.
Variants VariantsOf(const TypedProblem& problem, FirstPlanMethod method) {
    return {.maximum = problem.maximum, .prohibited = problem.HasProhibited(), .limits = problem.limited, .start = method};
}

OwnRun RunOwn(const TypedProblem& problem, FirstPlanMethod method) {
    OwnRun own;
    ProblemState state;
    ScriptedKeys keys(EntryKeys(problem));
    keys.Type(std::string(200, ' '));
    keys.OnWait([&](const Console& c, size_t) {
        if (!c.Typing() && TablePause(c)) own.pauses.push_back(c.Cells());
    });
    Console console(keys);
    RunOptions options;
    options.variants = VariantsOf(problem, method);
    options.step = [&](const StepReport& r) {
        TableSteps& t = own.tables[r.state.TableNo];
        if (r.step == RunStep::TableShown) {
            t.plan = r.state.Plan;
            t.alfa = r.state.alfa;
            t.betta = r.state.betta;
            t.alfaM = r.state.alfaM;
            t.bettaM = r.state.bettaM;
            t.f = r.objective;
            t.fValue = r.state.Prohibited ? PlanValue(r.state) : MNumber::Whole(r.objective);
            t.state = r.state;
            t.limited = r.state.Limited;
            if (t.limited) {
                t.limit = r.state.Limit;
                t.saturated = r.state.Saturated;
            }
        }
        if (r.step == RunStep::EstimatesShown) t.estimates = *r.estimates;
        if (r.step == RunStep::CycleShown) {
            t.cycle = *r.cycle;
            t.enterSaturated = r.state.EnterSaturated;
            t.flip = r.state.Flip;
        }
    };
    own.code = RunToExit(state, console, nullptr, options);
    return own;
}

// The student: answers every question from the own run, after the tries given for it
// ("T:label" -> what is typed first: numbers, "F1", "Esc"; "T:enter" -> cells "i,j" chosen
// first; "T:cycle" -> "reverse" to go round the other way, or cells "i,j" marked as a wrong
// first try).
// Whether text is made of the words, each followed by a whole number, from its start; the
// numbers in values.
bool NumbersAfter(const std::string& text, std::initializer_list<const char*> words,
                  std::initializer_list<long long*> values) {
    size_t at = 0;
    auto value = values.begin();
    for (const char* word : words) {
        const std::string w(word);
        if (text.compare(at, w.size(), w) != 0) return false;
        at += w.size();
        const char* begin = text.c_str() + at;
        char* end = nullptr;
        **value++ = std::strtoll(begin, &end, 10);
        if (end == begin) return false;
        at += static_cast<size_t>(end - begin);
    }
    return true;
}

struct Student {
    const OwnRun& own;
    const ProblemState& state;
    ScriptedKeys& keys;
    std::map<std::string, std::vector<std::string>> tries;
    std::vector<std::string> questions;
    bool points = false;  // cells chosen by pointing at them (a click on the page), not by the arrows
    bool followsHints = false;  // each cell of the first plan: F1, then the smaller remainder the hint names


    std::string Next(const std::string& key) {
        auto found = tries.find(key);
        if (found == tries.end() || found->second.empty()) return {};
        std::string first = found->second.front();
        found->second.erase(found->second.begin());
        return first;
    }
    void TypeAnswer(const std::string& text) {
        if (points) keys.Add(KeyEvent::PointAt(static_cast<uint8_t>(CellLeft(1)), static_cast<uint8_t>(PlanRow(1))));
        if (text == "F1") keys.Add(KeyEvent::Scan(scan::F1));
        else if (text == "Esc") keys.Add(KeyEvent::Char(key::Esc));
        else keys.Type(text).Add(KeyEvent::Char(key::Enter));
    }
    void MoveTo(int& i, int& j, int ti, int tj) {
        for (; i < ti; ++i) keys.Add(KeyEvent::Scan(scan::Down));
        for (; i > ti; --i) keys.Add(KeyEvent::Scan(scan::Up));
        for (; j < tj; ++j) keys.Add(KeyEvent::Scan(scan::Right));
        for (; j > tj; --j) keys.Add(KeyEvent::Scan(scan::Left));
    }
    // Cell (ti, tj) chosen from (i, j): by the arrows and Enter, or pointed at: first at its bar
    // and its rule (no cell's: passed over), then somewhere inside it, on either of its lines.
    void Choose(int& i, int& j, int ti, int tj) {
        if (!points) {
            MoveTo(i, j, ti, tj);
            keys.Add(KeyEvent::Char(key::Enter));
            return;
        }
        auto at = [&](int column, int row) { keys.Add(KeyEvent::PointAt(static_cast<uint8_t>(column), static_cast<uint8_t>(row))); };
        at(CellBar(tj), CostRow(ti));
        at(CellLeft(tj), RuleRowAbove(ti));
        at(CellLeft(tj) + (ti + tj) % CellWidth, (ti + tj) % 2 == 0 ? CostRow(ti) : PlanRow(ti));
        i = ti;
        j = tj;
    }

    void Answer(const Console& console) {
        const std::string row = RowText(console, 1);
        const std::string question = row.substr(0, row.find(':'));
        questions.push_back(question);
        std::string screen;
        for (int r = 1; r <= ScreenRows; ++r) screen += RowText(console, r) + "\n";
        screens.push_back(screen);
        if (questions.size() > 3000) {
            ADD_FAILURE() << "the practice keeps asking: " << row;
            keys.Add(KeyEvent::End());
            return;
        }
        const int t = state.TableNo;
        const TableSteps& table = own.tables.at(t);
        const std::string key = std::to_string(t) + ":" + question;
        int i = 0, j = 0;
        if (std::sscanf(question.c_str(), "План A%d-B%d", &i, &j) == 2 ||
            std::sscanf(question.c_str(), "Оценка A%d-B%d", &i, &j) == 2) {
            if (const std::string first = Next(key); !first.empty()) return TypeAnswer(first);
            if (followsHints && question.rfind("План", 0) == 0) return FollowHint(console);
            if (question.rfind("Оценка", 0) == 0) return TypeAnswer(MNumberString(table.estimates.Value(i, j)));
            const int32_t x = own.tables.at(1).Shipped(i, j);
            return TypeAnswer(x > 0 ? std::to_string(x) : "");
        }
        if (const std::string first = Next(key); !first.empty() && question != "Цикл" && question != "Вводимая клетка" &&
                                                 question != "Насыщенные клетки" && question != "Выходящая клетка")
            return TypeAnswer(first);
        // Routes with a capacity: the saturated cells of the first plan marked with Enter, then
        // Space; the entering cell's sign; the leaving cell (the entering one for a flip).
        if (question == "Насыщенные клетки") {
            int ci = (console.CursorRow() - 4) / 3, cj = (console.CursorColumn() - 7) / 8;
            const TableSteps& first = own.tables.at(1);
            for (int r = 1; r <= state.Na; ++r)
                for (int c = 1; c <= state.Nb; ++c)
                    if (first.saturated[r][c]) Choose(ci, cj, r, c);
            keys.Add(KeyEvent::Char(' '));
            return;
        }
        if (question.rfind("Знак вводимой клетки", 0) == 0) {
            const std::string first = Next(std::to_string(t) + ":sign");
            keys.Type(!first.empty() ? first : table.enterSaturated ? "-" : "+");
            return;
        }
        if (question == "Выходящая клетка") {
            int ci = (console.CursorRow() - 4) / 3, cj = (console.CursorColumn() - 7) / 8;
            const TableCell leaving = table.cycle.cell[table.cycle.leaving];
            int ti = leaving.row, tj = leaving.column;
            if (const std::string first = Next(std::to_string(t) + ":leaving"); !first.empty())
                std::sscanf(first.c_str(), "%d,%d", &ti, &tj);
            Choose(ci, cj, ti, tj);
            return;
        }
        if (std::sscanf(question.c_str(), "alfa%d", &i) == 1) return TypeAnswer(MNumberString({table.alfaM[i], table.alfa[i]}));
        if (std::sscanf(question.c_str(), "betta%d", &j) == 1)
            return TypeAnswer(MNumberString({table.bettaM[j], table.betta[j]}));
        if (question == "F таблицы " + std::to_string(t)) return TypeAnswer(MNumberString(table.fValue));
        if (question == "Тета") return TypeAnswer(std::to_string(table.cycle.theta));
        // The highlight stands where the cursor is.
        if (question == "Вводимая клетка") {
            int ci = (console.CursorRow() - 4) / 3, cj = (console.CursorColumn() - 7) / 8;
            std::string first = Next(std::to_string(t) + ":enter");
            if (first == "F1" || first == "Esc") return TypeAnswer(first);
            int ti = table.estimates.entering.row, tj = table.estimates.entering.column;
            if (!first.empty()) std::sscanf(first.c_str(), "%d,%d", &ti, &tj);
            Choose(ci, cj, ti, tj);
            return;
        }
        if (question == "Цикл") {
            int ci = (console.CursorRow() - 3) / 3, cj = (console.CursorColumn() - 7) / 8;
            std::string first = Next(std::to_string(t) + ":cycle");
            if (first == "F1" || first == "Esc") return TypeAnswer(first);
            std::vector<TableCell> cells;
            const Cycle& c = table.cycle;
            if (first == "reverse")
                for (int k = c.length; k >= 2; --k) cells.push_back(c.cell[k]);
            else if (first == "none") {
            } else if (!first.empty()) {
                int a = 0, b = 0;
                std::sscanf(first.c_str(), "%d,%d", &a, &b);
                cells.push_back({static_cast<uint8_t>(a), static_cast<uint8_t>(b)});
            } else if (!marked_[t])
                for (int k = 2; k <= c.length; ++k) cells.push_back(c.cell[k]);
            marked_[t] = marked_[t] || first.empty() || first == "reverse";
            if (first == "none" || (!first.empty() && first != "reverse")) marked_[t] = false;
            for (const TableCell& cell : cells) Choose(ci, cj, cell.row, cell.column);
            keys.Add(KeyEvent::Char(' '));
            return;
        }
        ADD_FAILURE() << "unexpected question: " << row;
        keys.Add(KeyEvent::End());
    }
    // The hint on the screen, if any: the amount is the smaller remainder it names, nothing
    // where it says the method ships nothing there; without one, F1.
    void FollowHint(const Console& console) {
        std::string screen;
        for (int r = 1; r <= ScreenRows; ++r) screen += RowText(console, r) + " ";
        const size_t at = screen.find("Подсказка: ");
        if (at == std::string::npos) return TypeAnswer("F1");
        const std::string hint = screen.substr(at + std::string("Подсказка: ").size());
        if (hint.rfind("метод не ставит сюда ничего", 0) == 0) return TypeAnswer("");
        // Read by hand, not by sscanf: the Cyrillic words of a format are matched by the locale a
        // test before may have left (C.UTF-8 fails them).
        long long step = 0, count = 0, i = 0, j = 0, stock = 0, need = 0;
        const size_t remainders = hint.find("остатки");
        if (!NumbersAfter(hint, {"перевозка ", " из "}, {&step, &count}) || remainders == std::string::npos ||
            !NumbersAfter(hint.substr(remainders), {"остатки A", " = ", ", B", " = "}, {&i, &stock, &j, &need})) {
            ADD_FAILURE() << "a hint the student cannot follow: " << hint.substr(0, 80);
            return TypeAnswer("Esc");
        }
        hintSteps.push_back(static_cast<int>(step));
        TypeAnswer(std::to_string(std::min(stock, need)));
    }
    std::vector<int> hintSteps;  // the allocation each hint followed named, in the order asked
    std::vector<std::string> screens;  // the screen at each question
    std::map<int, bool> marked_;
};

struct PracticeRun {
    PracticeRecord record;
    std::vector<ScreenCells> pauses;
    std::vector<std::string> notes;
    std::vector<std::string> questions;
    std::vector<int> hintSteps;
    std::vector<std::string> screens;
    int code = -1;
};

PracticeRun RunPracticeOf(const TypedProblem& problem, FirstPlanMethod method, const OwnRun& own,
                          std::map<std::string, std::vector<std::string>> tries = {}, bool points = false,
                          bool followsHints = false, const std::function<void(const Console&)>& atEveryWait = {}) {
    PracticeRun run;
    ProblemState state;
    ScriptedKeys keys(EntryKeys(problem));
    Student student{own, state, keys, std::move(tries), {}, points, followsHints, {}, {}, {}};
    Console* seen = nullptr;
    keys.OnWait([&](const Console& c, size_t) {
        if (atEveryWait) atEveryWait(c);
        if (keys.Remaining() > 0) return;
        if (!c.Typing()) {
            if (TablePause(c)) run.pauses.push_back(c.Cells());
            // A cell pointed at ends no pause.
            if (points) keys.Add(KeyEvent::PointAt(static_cast<uint8_t>(CellLeft(1)), static_cast<uint8_t>(CostRow(1))));
            keys.Add(KeyEvent::Char(' '));
            return;
        }
        student.Answer(c);
    });
    Console console(keys);
    seen = &console;
    (void)seen;
    RunOptions options;
    options.variants = VariantsOf(problem, method);
    run.record.note = [&](const std::string& line) { run.notes.push_back(line); };
    options.hand = PracticeHand(run.record);
    run.code = RunToExit(state, console, nullptr, options);
    run.questions = student.questions;
    run.hintSteps = student.hintSteps;
    run.screens = student.screens;
    return run;
}

// The first difference of two screens, or "".
std::string Difference(const ScreenCells& a, const ScreenCells& b) {
    for (int row = 1; row <= ScreenRows; ++row)
        for (int column = 1; column <= ScreenColumns; ++column) {
            const Cell& x = a[static_cast<size_t>(Console::Index(column, row))];
            const Cell& y = b[static_cast<size_t>(Console::Index(column, row))];
            if (!(x == y))
                return "row " + std::to_string(row) + " column " + std::to_string(column) + ": '" +
                       Utf8FromCp866(std::string(1, static_cast<char>(x.ch))) + "' attr " + std::to_string(x.attr) +
                       ", own run '" + Utf8FromCp866(std::string(1, static_cast<char>(y.ch))) + "' attr " +
                       std::to_string(y.attr);
        }
    return {};
}

void ExpectSamePauses(const PracticeRun& practice, const OwnRun& own) {
    ASSERT_EQ(practice.pauses.size(), own.pauses.size());
    for (size_t k = 0; k < own.pauses.size(); ++k)
        EXPECT_EQ(Difference(practice.pauses[k], own.pauses[k]), "") << "pause " << k + 1;
}

int Total(const PracticeScore& score, PracticeStep step) {
    int n = 0;
    for (int o = 0; o < PracticeOutcomeCount; ++o) n += score.Of(step, static_cast<PracticeOutcome>(o));
    return n;
}

const TypedProblem Closed34 = Problem(3, 4, {7, 9, 18}, {5, 8, 7, 14}, {19, 30, 50, 10, 70, 30, 40, 60, 40, 8, 70, 20});
const TypedProblem OpenConsumer = Problem(2, 3, {30, 40}, {20, 25, 15}, {4, 6, 9, 7, 3, 8});
const TypedProblem OpenSupplier = Problem(2, 3, {20, 20}, {15, 15, 15}, {4, 6, 9, 7, 3, 8});
const TypedProblem Degenerate = Problem(3, 3, {10, 20, 30}, {10, 20, 30}, {1, 5, 5, 5, 1, 5, 5, 5, 1});

struct AllRightCase {
    const char* name;
    const TypedProblem* problem;
    FirstPlanMethod method;
};

// Every answer right at the first try: every step counts so, and every pause is the own run's.
TEST(Practice, AllAnswersRightGiveTheOwnRunsScreensAtEveryPause) {
    const AllRightCase cases[] = {
        {"rows", &Closed34, FirstPlanMethod::Rows},
        {"northwest", &Closed34, FirstPlanMethod::Northwest},
        {"least-cost", &Closed34, FirstPlanMethod::LeastCost},
        {"vogel", &Closed34, FirstPlanMethod::Vogel},
        {"russell", &Closed34, FirstPlanMethod::Russell},
        {"fictitious consumer", &OpenConsumer, FirstPlanMethod::Rows},
        {"fictitious supplier", &OpenSupplier, FirstPlanMethod::Northwest},
        {"degenerate", &Degenerate, FirstPlanMethod::Rows},
    };
    for (const AllRightCase& c : cases) {
        SCOPED_TRACE(c.name);
        const OwnRun own = RunOwn(*c.problem, c.method);
        ASSERT_EQ(own.code, 0);
        const PracticeRun practice = RunPracticeOf(*c.problem, c.method, own);
        EXPECT_EQ(practice.code, 0);
        EXPECT_TRUE(practice.record.finished);
        ExpectSamePauses(practice, own);
        const int tables = static_cast<int>(own.tables.size());
        const PracticeScore& s = practice.record.score;
        for (int step = 0; step < PracticeStepCount; ++step)
            for (int o = 1; o < PracticeOutcomeCount; ++o)
                EXPECT_EQ(s.count[step][o], 0) << "step " << step << " outcome " << o;
        int frees = 0;
        for (const auto& [t, table] : own.tables)
            for (int i = 1; i <= table.estimates.rows; ++i)
                for (int j = 1; j <= table.estimates.columns; ++j) frees += table.estimates.free[i][j] ? 1 : 0;
        EXPECT_EQ(Total(s, PracticeStep::Objective), tables);
        EXPECT_EQ(Total(s, PracticeStep::Estimates), frees);
        EXPECT_EQ(Total(s, PracticeStep::Entering), tables - 1);
        EXPECT_EQ(Total(s, PracticeStep::Cycle), tables - 1);
        EXPECT_EQ(Total(s, PracticeStep::Theta), tables - 1);
        EXPECT_GT(Total(s, PracticeStep::FirstPlan), 0);
        EXPECT_GT(Total(s, PracticeStep::Potentials), 0);
    }
}

bool Noted(const PracticeRun& run, const std::string& part) {
    for (const std::string& line : run.notes)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// The first basic cell of table 1 as "i,j".
std::string FirstBasic(const OwnRun& own) {
    for (int i = 1; i <= MaxDim; ++i)
        for (int j = 1; j <= MaxDim; ++j)
            if (own.tables.at(1).plan[i][j] >= 0 && !own.tables.at(1).estimates.free[i][j])
                return std::to_string(i) + "," + std::to_string(j);
    return "1,1";
}

int FreeCellsOfTable(const OwnRun& own, int t) {
    int n = 0;
    for (int i = 1; i <= MaxDim; ++i)
        for (int j = 1; j <= MaxDim; ++j) n += own.tables.at(t).estimates.free[i][j] ? 1 : 0;
    return n;
}

struct MistakeCase {
    const char* name;
    std::map<std::string, std::vector<std::string>> tries;
    PracticeStep step;
    PracticeOutcome outcome;
    int count;              // of that outcome in that step (-1: the free cells of table 1)
    const char* note;       // a line of the attempts that must be there
};

// Wrong tries, hints and Esc: each counted as it happened, with its line among the attempts,
// and still no mark of the practice left at any pause.
TEST(Practice, WrongTriesHintsAndEscAreCountedAndLeaveNoMark) {
    const OwnRun own = RunOwn(Closed34, FirstPlanMethod::Rows);
    const std::vector<MistakeCase> cases = {
        {"wrong, then right", {{"1:alfa2", {"99"}}}, PracticeStep::Potentials, PracticeOutcome::AfterRetry, 1,
         "alfa2: 99 - неверно: alfa2 = c"},
        {"twice wrong: shown", {{"1:F таблицы 1", {"1", "2"}}}, PracticeStep::Objective, PracticeOutcome::Shown, 1,
         "F таблицы 1: показано 1110"},
        {"F1", {{"1:betta1", {"F1"}}}, PracticeStep::Potentials, PracticeOutcome::WithHint, 1, "betta1: подсказка"},
        {"Esc shows the rest of the estimates", {{"1:Оценка A1-B1", {"Esc"}}}, PracticeStep::Estimates,
         PracticeOutcome::Shown, -1, "Esc: остаток шага показан"},
        {"a plan cell wrong, then right", {{"1:План A1-B1", {"5"}}}, PracticeStep::FirstPlan, PracticeOutcome::AfterRetry,
         1, "План A1-B1: 5 - неверно: в A1-B1 метод ничего не ставит"},
        {"a basic cell chosen to enter", {{"1:enter", {FirstBasic(own)}}}, PracticeStep::Entering,
         PracticeOutcome::AfterRetry, 1, "базисная: входит свободная клетка"},
        {"the cycle in the other direction", {{"1:cycle", {"reverse"}}, {"2:cycle", {"reverse"}}}, PracticeStep::Cycle,
         PracticeOutcome::FirstTry, 2, "цикл: A"},
        {"the cycle ended with cells missing", {{"1:cycle", {"none"}}}, PracticeStep::Cycle, PracticeOutcome::AfterRetry,
         1, "неверно: не хватает клеток"},
        {"theta twice wrong", {{"1:Тета", {"0", "100"}}}, PracticeStep::Theta, PracticeOutcome::Shown, 1,
         "Тета: 100 - неверно: тета - наименьшая перевозка в клетках (-)"},
    };
    for (const MistakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PracticeRun practice = RunPracticeOf(Closed34, FirstPlanMethod::Rows, own, c.tries);
        EXPECT_EQ(practice.code, 0);
        ExpectSamePauses(practice, own);
        const int count = c.count >= 0 ? c.count : FreeCellsOfTable(own, 1);
        EXPECT_EQ(practice.record.score.Of(c.step, c.outcome), count);
        EXPECT_TRUE(Noted(practice, c.note)) << c.note;
    }
}

// Cells pointed at (a click or a tap on the page) choose as the arrows and Enter do, in the
// entering cell and in the cycle, right and wrong; a point beside the cells, at a pause or
// while a value is typed is passed over.
TEST(Practice, CellsPointedAtChooseAsTheArrowsAndEnterDo) {
    const OwnRun own = RunOwn(Closed34, FirstPlanMethod::Rows);
    const std::map<std::string, std::vector<std::string>> tries = {
        {"1:enter", {FirstBasic(own)}}, {"1:cycle", {"reverse"}}, {"2:cycle", {"1,1"}}};
    const PracticeRun practice = RunPracticeOf(Closed34, FirstPlanMethod::Rows, own, tries, true);
    EXPECT_EQ(practice.code, 0);
    EXPECT_TRUE(practice.record.finished);
    ExpectSamePauses(practice, own);
    const PracticeScore& s = practice.record.score;
    EXPECT_EQ(s.Of(PracticeStep::Entering, PracticeOutcome::AfterRetry), 1);
    EXPECT_EQ(s.Of(PracticeStep::Entering, PracticeOutcome::FirstTry), static_cast<int>(own.tables.size()) - 2);
    EXPECT_EQ(s.Of(PracticeStep::Cycle, PracticeOutcome::AfterRetry), 1);
    EXPECT_EQ(s.Of(PracticeStep::Cycle, PracticeOutcome::FirstTry), static_cast<int>(own.tables.size()) - 2);
    EXPECT_TRUE(Noted(practice, "базисная: входит свободная клетка"));
    for (int o = 1; o < PracticeOutcomeCount; ++o)
        for (const PracticeStep step : {PracticeStep::FirstPlan, PracticeStep::Potentials, PracticeStep::Estimates})
            EXPECT_EQ(s.Of(step, static_cast<PracticeOutcome>(o)), 0);
}

// A problem whose first table has two free cells with the same least estimate.
std::optional<TypedProblem> ProblemWithATie() {
    uint64_t seed = 12345;
    auto next = [&seed](int n) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int32_t>((seed >> 33) % static_cast<uint64_t>(n));
    };
    for (int attempt = 0; attempt < 2000; ++attempt) {
        std::vector<int32_t> a = {10 * (1 + next(6)), 10 * (1 + next(6)), 10 * (1 + next(6))};
        std::vector<int32_t> b = {10 * (1 + next(6)), 10 * (1 + next(6)), 0};
        b[2] = a[0] + a[1] + a[2] - b[0] - b[1];
        if (b[2] <= 0) continue;
        std::vector<int32_t> cost;
        for (int k = 0; k < 9; ++k) cost.push_back(1 + next(9));
        const TypedProblem p = Problem(3, 3, a, b, cost);
        const OwnRun own = RunOwn(p, FirstPlanMethod::Rows);
        const Estimates& e = own.tables.at(1).estimates;
        if (e.Optimal()) continue;
        int least = 0;
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) least += e.free[i][j] && e.value[i][j] == e.least ? 1 : 0;
        if (least >= 2) return p;
    }
    return std::nullopt;
}

// A tie of the least estimate: the later cell is refused with the tie rule, the first one taken.
TEST(Practice, ATieOfTheLeastEstimateTakesTheFirstCellByRows) {
    const auto problem = ProblemWithATie();
    ASSERT_TRUE(problem);
    const OwnRun own = RunOwn(*problem, FirstPlanMethod::Rows);
    const Estimates& e = own.tables.at(1).estimates;
    std::string later;
    for (int i = 3; i >= 1 && later.empty(); --i)
        for (int j = 3; j >= 1 && later.empty(); --j)
            if (e.free[i][j] && e.value[i][j] == e.least && !(e.entering == TableCell{uint8_t(i), uint8_t(j)}))
                later = std::to_string(i) + "," + std::to_string(j);
    const PracticeRun practice = RunPracticeOf(*problem, FirstPlanMethod::Rows, own, {{"1:enter", {later}}});
    EXPECT_EQ(practice.code, 0);
    ExpectSamePauses(practice, own);
    EXPECT_EQ(practice.record.score.Of(PracticeStep::Entering, PracticeOutcome::AfterRetry), 1);
    EXPECT_TRUE(Noted(practice, "оценки равны: входит первая по строкам"));
}

// A degenerate first plan: the program puts the zero cells in and says which.
TEST(Practice, ADegeneratePlanGetsItsZeroCellsFromTheProgram) {
    const OwnRun own = RunOwn(Degenerate, FirstPlanMethod::Rows);
    const PracticeRun practice = RunPracticeOf(Degenerate, FirstPlanMethod::Rows, own);
    EXPECT_TRUE(Noted(practice, "План вырожден: нули в "));  // two zero cells
    EXPECT_TRUE(Noted(practice, "дополняют базис до 5 клеток"));
}

// The first plan's reasons and hints are the method's own allocations, M a cost above every
// number: Russell on A1 M 8 13 18 / A2 4 M 8 1 / ... ships first on A2-B1, never on A1-B1
// (worked in solver/first_plan/first_plan_methods.h), and before its sixth step A1 and B4 keep 40 each
// (90 - 30 - 20 and 160 - 80 - 40).
TEST(PracticeFirstPlan, ReasonsAndHintsFollowTheRuleWithProhibitedRoutes) {
    std::string error;
    const auto problem = ParseProblemText("p.txt", "4 4 90 10 80 40 10 30 20 160 M 8 13 18 4 M 8 1 7 14 9 6 13 6 3 5", error);
    ASSERT_TRUE(problem.has_value()) << error;
    std::optional<ProblemState> balanced;
    RunOptions options;
    options.step = [&balanced](const StepReport& report) {
        if (report.step == RunStep::Balanced) balanced = report.state;
    };
    SolveProblem(*problem, options, false);
    ASSERT_TRUE(balanced.has_value());
    const FirstPlanMethod russell = FirstPlanMethod::Russell;
    const FirstPlanSteps steps = FirstPlanAllocations(*balanced, russell);
    EXPECT_EQ(FirstPlanReason(*balanced, steps, russell, 2, 1), "A2-B1: перевозка 1 из 6, меньший из остатков A2 и B1");
    EXPECT_EQ(FirstPlanReason(*balanced, steps, russell, 1, 1), "в A1-B1 метод ничего не ставит (аппроксимация Рассела)");
    EXPECT_EQ(FirstPlanHint(*balanced, steps, 1, 1), "метод не ставит сюда ничего: Enter");
    EXPECT_EQ(FirstPlanHint(*balanced, steps, 1, 4), "перевозка 6 из 6: остатки A1 = 40, B4 = 40");
}

// A student who types every cell of the first plan from its hint alone (the smaller of the two
// remainders it names) gets each right: the hint's allocation is the method's own, at its
// moment, on generated problems of every kind, on the minimum and the maximum, by every method.
TEST(PracticeFirstPlan, AStudentWhoFollowsTheHintsBuildsTheMethodsPlan) {
    const ExerciseKind kinds[] = {ExerciseKind::Closed, ExerciseKind::Surplus, ExerciseKind::Shortage,
                                  ExerciseKind::Degenerate, ExerciseKind::Prohibited};
    int runs = 0;
    for (const ExerciseKind kind : kinds)
        for (const bool maximum : {false, true})
            for (int number = 1; number <= 2; ++number) {
                const auto problem = MakeExercise(3, 4, kind, 27, number, maximum);
                if (!problem) continue;
                for (const FirstPlanMethod method : AllFirstPlanMethods) {
                    SCOPED_TRACE(std::string(ExerciseKindName(kind)) + (maximum ? " max " : " ") +
                                 std::to_string(number) + " " + std::string(FirstPlanMethodName(method)));
                    const OwnRun own = RunOwn(*problem, method);
                    const PracticeRun practice = RunPracticeOf(*problem, method, own, {}, false, true);
                    ++runs;
                    EXPECT_EQ(practice.code, own.code);
                    ExpectSamePauses(practice, own);
                    const PracticeScore& s = practice.record.score;
                    EXPECT_EQ(s.Of(PracticeStep::FirstPlan, PracticeOutcome::AfterRetry), 0);
                    EXPECT_EQ(s.Of(PracticeStep::FirstPlan, PracticeOutcome::Shown), 0);
                    EXPECT_EQ(s.Of(PracticeStep::FirstPlan, PracticeOutcome::FirstTry), 0);
                    // Every allocation of the method is hinted once.
                    std::vector<int> steps = practice.hintSteps;
                    std::sort(steps.begin(), steps.end());
                    for (size_t k = 0; k < steps.size(); ++k) EXPECT_EQ(steps[k], static_cast<int>(k) + 1);
                    EXPECT_FALSE(steps.empty());
                }
            }
    EXPECT_GE(runs, 80);
}

// The issue's own case: rows serves A1-B2 (cost 1) first, so A1-B1 is its second allocation,
// with 5 left of A1.
TEST(PracticeFirstPlan, RowsHintsFollowTheRowsOwnOrder) {
    const TypedProblem p = Problem(2, 2, {20, 10}, {15, 15}, {5, 1, 2, 3});
    const OwnRun own = RunOwn(p, FirstPlanMethod::Rows);
    const PracticeRun practice = RunPracticeOf(p, FirstPlanMethod::Rows, own, {{"1:План A1-B1", {"F1", "15"}}});
    EXPECT_TRUE(Noted(practice, "План A1-B1: подсказка (перевозка 2 из 3: остатки A1 = 5, B1 = 15)"));
    EXPECT_TRUE(Noted(practice, "План A1-B1: 15 - неверно: A1-B1: перевозка 2 из 3, меньший из остатков A1 и B1"));
}

bool OnScreen(const PracticeRun& run, const std::string& part) {
    for (const std::string& screen : run.screens)
        if (screen.find(part) != std::string::npos) return true;
    return false;
}

// A second wrong try, of a value, of the entering cell or of the cycle, keeps its reason on the
// screen with the answer, which reads as the answer, not as praise.
TEST(Practice, ASecondWrongTryShowsItsReasonAndTheAnswer) {
    const OwnRun own = RunOwn(Closed34, FirstPlanMethod::Rows);
    struct Case {
        const char* name;
        std::map<std::string, std::vector<std::string>> tries;
        const char* shown;
    };
    const Case cases[] = {
        {"a value", {{"1:alfa2", {"98", "99"}}}, "Правильный ответ: alfa2 = -20"},
        {"the entering cell", {{"1:enter", {FirstBasic(own), FirstBasic(own)}}}, "базисная: входит свободная клетка. Правильный ответ: вводится"},
        {"the cycle", {{"1:cycle", {"none", "none"}}}, "Неверно: не хватает клеток"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PracticeRun practice = RunPracticeOf(Closed34, FirstPlanMethod::Rows, own, c.tries);
        ExpectSamePauses(practice, own);
        EXPECT_TRUE(OnScreen(practice, c.shown)) << c.shown;
        EXPECT_FALSE(OnScreen(practice, "Правильно:"));
    }
}

// A free cell marked in the cycle: the reason names it and says why it cannot be there.
TEST(Practice, AFreeCellMarkedInTheCycleIsNamedWithTheRule) {
    const OwnRun own = RunOwn(Closed34, FirstPlanMethod::Rows);
    const Cycle& cycle = own.tables.at(1).cycle;
    std::string wrong;
    for (int i = 1; i <= 3 && wrong.empty(); ++i)
        for (int j = 1; j <= 4 && wrong.empty(); ++j) {
            bool inCycle = false;
            for (int k = 1; k <= cycle.length; ++k) inCycle = inCycle || cycle.cell[k] == TableCell{uint8_t(i), uint8_t(j)};
            if (!inCycle && own.tables.at(1).estimates.free[i][j]) wrong = std::to_string(i) + "," + std::to_string(j);
        }
    ASSERT_FALSE(wrong.empty());
    const PracticeRun practice = RunPracticeOf(Closed34, FirstPlanMethod::Rows, own, {{"1:cycle", {wrong}}});
    std::string name = "A";  // appended piece by piece: GCC 12 warns of "A" + string falsely
    name += wrong.substr(0, 1);
    name += "-B";
    name += wrong.substr(2, 1);
    EXPECT_TRUE(Noted(practice, name + " не в цикле: цикл поворачивает только в базисных клетках")) << name;
}

TypedProblem WithVariants(TypedProblem p, bool maximum, std::vector<std::pair<int, int>> prohibited) {
    p.maximum = maximum;
    for (const auto& [i, j] : prohibited) p.prohibited[i][j] = 1;
    return p;
}

// On the maximum (the tmux test's problem), as typed
const TypedProblem Maximum34 =
    WithVariants(Problem(3, 4, {20, 30, 25}, {15, 20, 25, 10}, {7, 3, 8, 6, 5, 9, 2, 7, 4, 6, 9, 5}), true, {});
// Prohibited routes that every plan must use: no admissible plan. On the minimum (the page's
// #2,2,30,20,25,25,M,2,3,M) and on the maximum.
const TypedProblem NoAdmissible = WithVariants(Problem(2, 2, {30, 20}, {25, 25}, {0, 2, 3, 0}), false, {{1, 1}, {2, 2}});
const TypedProblem NoAdmissibleMax = WithVariants(Problem(2, 2, {10, 10}, {15, 5}, {1, 0, 0, 1}), true, {{1, 2}, {2, 1}});
// A prohibited route the optimum leaves: the run ends optimal, with M on the way.
const TypedProblem AvoidsM = WithVariants(Problem(2, 3, {30, 40}, {20, 25, 25}, {4, 0, 9, 7, 3, 8}), false, {{1, 2}});
// Both: the maximum with a prohibited route.
const TypedProblem MaximumAvoidsM =
    WithVariants(Problem(2, 3, {30, 40}, {20, 25, 25}, {4, 6, 0, 7, 3, 8}), true, {{1, 3}});

struct VariantCase {
    const char* name;
    const TypedProblem* problem;
    int code;          // of the own run, and of the practice
    const char* note;  // the closing note
};

// Practice on every problem the program solves: the maximum, prohibited routes (values in M
// typed as the program writes them), and the end without an admissible plan, which ends and
// scores as the own run does; every value right at the first try, every pause the own run's.
TEST(Practice, EveryVariantIsPractisedToTheOwnRunsEnd) {
    const VariantCase cases[] = {
        {"maximum", &Maximum34, 0, "все оценки не больше 0: план оптимален, F = "},
        {"no admissible plan", &NoAdmissible, 4, "все оценки не меньше 0, но оптимальный план везёт по запрещённому маршруту"},
        {"no admissible plan on the maximum", &NoAdmissibleMax, 4, "все оценки не больше 0, но оптимальный план"},
        {"a prohibited route left", &AvoidsM, 0, "все оценки не меньше 0: план оптимален, F = "},
        {"the maximum with a prohibited route", &MaximumAvoidsM, 0, "все оценки не больше 0: план оптимален, F = "},
    };
    for (const VariantCase& c : cases) {
        SCOPED_TRACE(c.name);
        const OwnRun own = RunOwn(*c.problem, FirstPlanMethod::Rows);
        ASSERT_EQ(own.code, c.code);
        const PracticeRun practice = RunPracticeOf(*c.problem, FirstPlanMethod::Rows, own);
        EXPECT_EQ(practice.code, c.code);
        EXPECT_TRUE(practice.record.finished);
        ExpectSamePauses(practice, own);
        EXPECT_TRUE(Noted(practice, c.note)) << c.note;
        for (int step = 0; step < PracticeStepCount; ++step)
            for (int o = 1; o < PracticeOutcomeCount; ++o)
                EXPECT_EQ(practice.record.score.count[step][o], 0) << "step " << step << " outcome " << o;
        EXPECT_EQ(Total(practice.record.score, PracticeStep::Objective), static_cast<int>(own.tables.size()));
    }
}

// A value in M typed with the Cyrillic letter, in either case, as a cost is: right, and shown
// as the program writes it; a wrong one in M is told wrong.
TEST(Practice, AValueInMIsTypedAsACostIs) {
    const OwnRun own = RunOwn(NoAdmissible, FirstPlanMethod::Rows);
    // Rows: A1-B2 gets 25, A1-B1 (M) 5, A2-B1 20; betta1 = M, alfa2 = 3 - M.
    ASSERT_EQ(own.tables.at(1).alfaM[2], -1);
    ASSERT_EQ(own.tables.at(1).alfa[2], 3);
    const PracticeRun practice = RunPracticeOf(NoAdmissible, FirstPlanMethod::Rows, own,
                                               {{"1:alfa2", {"-\xAC+3"}}, {"1:betta1", {"2M", "\x8C"}}});
    EXPECT_EQ(practice.code, 4);
    ExpectSamePauses(practice, own);
    EXPECT_TRUE(Noted(practice, "alfa2: -M+3 - верно"));
    EXPECT_TRUE(Noted(practice, "betta1: 2M - неверно"));
    EXPECT_TRUE(Noted(practice, "betta1: M - верно"));
    EXPECT_EQ(practice.record.score.Of(PracticeStep::Potentials, PracticeOutcome::AfterRetry), 1);
}

// The list of whole values stands while the practice asks: the long F of table 1 (north-west
// ships 999998 on the prohibited A1 - B1) is listed under the table on row 14 at table 2, and a
// second wrong betta2 there tells its reason and the answer in the rows under the table, below
// the list instead of over it. The pauses are the own run's.
TEST(Practice, AMessageBesideTheTableLeavesTheListOfWholeValuesStanding) {
    const TypedProblem longF = WithVariants(Problem(2, 3, {999999, 999999}, {999998, 2, 999998}, {0, 9999, 1, 1, 9999, 0}),
                                            false, {{1, 1}, {2, 3}});
    const OwnRun own = RunOwn(longF, FirstPlanMethod::Northwest);
    ASSERT_GE(own.tables.size(), 2u);
    const PracticeRun practice = RunPracticeOf(longF, FirstPlanMethod::Northwest, own, {{"2:betta2", {"5", "6"}}});
    ExpectSamePauses(practice, own);
    const std::string entry = "F1=1999996M+19998";
    int asked = 0, boxes = 0;
    for (const std::string& screen : practice.screens) {
        std::vector<std::string> rows;
        for (size_t at = 0; at < screen.size();) {
            const size_t end = screen.find('\n', at);
            rows.push_back(screen.substr(at, end - at));
            at = end + 1;
        }
        // Table 2's potentials: F1 shows its mark on row 3.
        if (rows[2].find("F1=* ") == std::string::npos || rows[2].find("F2") != std::string::npos) continue;
        ++asked;
        EXPECT_EQ(rows[13].substr(0, entry.size()), entry) << screen;
        for (size_t r = 14; r < rows.size(); ++r) boxes += rows[r].find("Правильный ответ") != std::string::npos ? 1 : 0;
    }
    EXPECT_GE(asked, 5);  // alfa2, betta1, betta2 twice, betta3
    EXPECT_GE(boxes, 1);  // the answer stood under the list
}

// Values longer than their fields are typed whole and right at the first try (betta2 = -M+10000
// of table 2 is eight characters in a cell of seven), and no echo runs over a rule or a bar:
// neither a wrong alfa of seven characters, nor a wrong F in M of fourteen, at every key.
TEST(Practice, ALongValueIsTypedWholeAndItsEchoStaysInItsField) {
    const TypedProblem longF = WithVariants(Problem(2, 3, {999999, 999999}, {999998, 2, 999998}, {0, 9999, 1, 1, 9999, 0}),
                                            false, {{1, 1}, {2, 3}});
    const OwnRun own = RunOwn(longF, FirstPlanMethod::Northwest);
    ASSERT_EQ(own.tables.at(2).bettaM[2], -1);
    ASSERT_EQ(own.tables.at(2).betta[2], 10000);
    int waits = 0;
    std::string broken;
    const auto ruling = [&](const Console& c) {
        if (!c.Typing() || !broken.empty() || c.At(1, TopRuleRow).ch != 0xDA) return;  // the table drawn
        ++waits;
        const int na = 2, nb = 3;
        for (int row = TopRuleRow; row <= BottomRuleRow(na); ++row) {
            const bool rule = row == TopRuleRow || row == BottomRuleRow(na) || row == NeedRow + 1 ||
                              (row > NeedRow + 1 && (row - 2) % 3 == 0);
            for (int column = 1; column <= TableWidth(nb); ++column) {
                const uint8_t ch = c.At(column, row).ch;
                bool bar = column == 1 || column == TableWidth(nb);
                for (int j = 0; j <= nb; ++j) bar = bar || column == CellBar(j);
                if ((rule || bar) && (ch < 0xB3 || ch > 0xDA))
                    broken = "row " + std::to_string(row) + " column " + std::to_string(column) + ": " + RowText(c, row);
            }
        }
        for (int row = 1; row <= ScreenRows; ++row)
            if (c.At(ScreenColumns, row).ch != ' ') broken = "column 80 of row " + std::to_string(row);
    };
    const PracticeRun practice = RunPracticeOf(longF, FirstPlanMethod::Northwest, own,
                                               {{"1:alfa2", {"-123456"}}, {"1:F таблицы 1", {"12M+1234567890"}}}, false,
                                               false, ruling);
    ExpectSamePauses(practice, own);
    EXPECT_EQ(broken, "");
    EXPECT_GT(waits, 40);
    EXPECT_TRUE(Noted(practice, "betta2: -M+10000 - верно"));
    EXPECT_EQ(practice.record.score.Of(PracticeStep::Potentials, PracticeOutcome::AfterRetry), 1);
    EXPECT_EQ(practice.record.score.Of(PracticeStep::Objective, PracticeOutcome::AfterRetry), 1);
    for (int step = 0; step < PracticeStepCount; ++step) {
        EXPECT_EQ(practice.record.score.Of(static_cast<PracticeStep>(step), PracticeOutcome::Shown), 0) << step;
        EXPECT_EQ(practice.record.score.Of(static_cast<PracticeStep>(step), PracticeOutcome::WithHint), 0) << step;
    }
}

// The practice's message as the screen shows it at table t of a table of six rows: behind the
// question on row 1 (to its ':' and the blanks after it), or in the box right of the table under
// the objective lines, its lines joined by blanks.
std::string MessageOfSixRows(const Console& console, int nb, int t) {
    auto trimmed = [](std::string text) {
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    };
    std::string text;
    const std::string row = RowText(console, 1);
    if (size_t colon = row.find(':'); colon != std::string::npos) {
        colon = row.find_first_not_of(' ', colon + 1);
        if (colon != std::string::npos) text = trimmed(row.substr(colon));
    }
    for (int r = ObjectiveRow(t) + 2; r <= ScreenRows; ++r) {
        std::string bytes;
        for (int column = TableWidth(nb) + 2; column <= ScreenColumns; ++column)
            bytes.push_back(static_cast<char>(console.At(column, r).ch));
        const std::string line = trimmed(Utf8FromCp866(bytes));
        if (line.empty()) continue;
        if (!text.empty()) text += ' ';
        text += line;
    }
    return text;
}

// A late table of a problem with six rows and the longest lists its texts name: every text the
// practice shows there stands whole, in one place or in parts turned with PgDn (each part whole,
// the parts joined the whole text), the transcript notes it once, and every pause is still the
// own run's. The problem: a 5x5 made open (a fictitious supplier A6), found by a search of
// generated problems; with the north-west corner its table 13 of 14 ships on ten cells (F of ten
// terms) and its cycle has ten cells. The student takes F's hint and theta's, and marks every
// free cell in the cycle, twice.
TEST(Practice, ALateTableOfSixRowsShowsEveryTextWholeInParts) {
    const TypedProblem late = Problem(5, 5, {277, 125, 661, 800, 939}, {946, 694, 305, 422, 827},
                                      {3, 2, 3, 2, 9, 6, 2, 3, 3, 3, 7, 4, 5, 9, 3, 2, 6, 6, 7, 4, 1, 6, 7, 4, 4});
    constexpr int T = 13;
    const OwnRun own = RunOwn(late, FirstPlanMethod::Northwest);
    ASSERT_EQ(own.code, 0);
    const TableSteps& table = own.tables.at(T);
    ASSERT_EQ(table.state.Na, 6);
    const int nb = table.state.Nb;
    int shipped = 0;
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= nb; ++j) shipped += table.plan[i][j] > 0 ? 1 : 0;
    ASSERT_EQ(shipped, 10);
    ASSERT_EQ(table.cycle.length, 10);

    namespace pt = practice_texts;
    std::string mark = " ";  // appended: GCC 12 warns of " " + string falsely
    mark += texts::Text(texts::Id::PracticeMore);
    struct Said {
        std::string text;  // the parts joined
        size_t parts = 0;
        bool reachesColumn79 = false;  // on row 1, to the last column a text may take
    };
    std::vector<Said> said;
    std::vector<std::string> parts;
    int cycleTries = 0;
    PracticeRun run;
    ProblemState state;
    ScriptedKeys keys(EntryKeys(late));
    Student student{own, state, keys, {{"13:F таблицы 13", {"F1"}}, {"13:Тета", {"F1"}}}, {}, false, false, {}, {}, {}};
    keys.OnWait([&](const Console& c, size_t) {
        if (keys.Remaining() > 0) return;
        if (!c.Typing()) {
            if (TablePause(c)) run.pauses.push_back(c.Cells());
            keys.Add(KeyEvent::Char(' '));
            return;
        }
        if (state.TableNo == T) {
            for (int r = 1; r <= ScreenRows; ++r) EXPECT_EQ(c.At(ScreenColumns, r).ch, ' ') << "column 80 of row " << r;
            const std::string shown = MessageOfSixRows(c, nb, T);
            if (shown.size() > mark.size() && shown.compare(shown.size() - mark.size(), mark.size(), mark) == 0) {
                parts.push_back(shown.substr(0, shown.size() - mark.size()));
                if (parts.size() < 20) keys.Add(KeyEvent::Scan(scan::PageDown));
                else ADD_FAILURE() << "no last part: " << shown;
                return;
            }
            parts.push_back(shown);
            std::string whole;
            for (const std::string& part : parts) {
                if (!whole.empty()) whole += ' ';
                whole += part;
            }
            said.push_back({whole, parts.size(), parts.size() == 1 && c.At(ScreenColumns - 1, 1).ch != ' '});
            parts.clear();
            const std::string row = RowText(c, 1);
            if (row.rfind("Цикл:", 0) == 0 && cycleTries++ < 2) {
                if (cycleTries == 1) {  // every free cell but the entering one, then Space; again Space
                    int ci = (c.CursorRow() - 3) / 3, cj = (c.CursorColumn() - 7) / 8;
                    for (int i = 1; i <= 6; ++i)
                        for (int j = 1; j <= nb; ++j)
                            if (table.estimates.free[i][j] && !(table.estimates.entering == TableCell{uint8_t(i), uint8_t(j)}))
                                student.Choose(ci, cj, i, j);
                }
                keys.Add(KeyEvent::Char(' '));
                return;
            }
        }
        student.Answer(c);
    });
    Console console(keys);
    RunOptions options;
    options.variants = VariantsOf(late, FirstPlanMethod::Northwest);
    run.record.note = [&](const std::string& line) { run.notes.push_back(line); };
    options.hand = PracticeHand(run.record);
    run.code = RunToExit(state, console, nullptr, options);
    EXPECT_EQ(run.code, 0);
    ExpectSamePauses(run, own);
    EXPECT_EQ(cycleTries, 2);

    // The long texts, whole as the transcript has them.
    std::string fault;
    const std::string wrongNote = "Таблица 13. цикл: ";
    for (const std::string& note : run.notes)
        if (note.rfind(wrongNote, 0) == 0 && note.find(" - неверно: ") != std::string::npos)
            fault = note.substr(note.find(" - неверно: ") + std::string(" - неверно: ").size());
    ASSERT_FALSE(fault.empty());
    std::string cycle;
    for (int k = 1; k <= table.cycle.length; ++k) {
        if (k > 1) cycle += ' ';
        cycle += CellName(table.cycle.cell[k].row, table.cycle.cell[k].column);
        cycle += k % 2 ? "(+)" : "(-)";
    }
    const std::string terms = ObjectiveTerms(table.state);
    const std::vector<std::string> longTexts = {pt::Hint(terms), pt::Wrong(fault), pt::CycleWrongThenShown(fault, cycle),
                                                pt::Hint(ThetaHint(table.state, table.cycle, table.plan))};
    size_t mostParts = 0;
    for (const std::string& text : longTexts) {
        const auto found = std::find_if(said.begin(), said.end(), [&](const Said& s) { return s.text == text; });
        EXPECT_TRUE(found != said.end()) << "not shown whole: " << text;
        if (found != said.end()) mostParts = std::max(mostParts, found->parts);
    }
    EXPECT_GE(mostParts, 2u) << "no text of the table needed parts";
    for (const Said& s : said) {
        SCOPED_TRACE(s.text);
        EXPECT_FALSE(s.reachesColumn79) << "cut on row 1?";
        if (s.parts > 1) {
            EXPECT_NE(std::find(longTexts.begin(), longTexts.end(), s.text), longTexts.end());
        }
    }
    EXPECT_EQ(std::count(run.notes.begin(), run.notes.end(), pt::Noted(T, pt::HintNoted(pt::ObjectiveLabel(T), terms))), 1);
}

// Routes with a capacity: the worked 3x3 of the limits' golden screens (A1 - B2 at most 5, A2 - B3
// at most 20): its first plan has the saturated A1 - B2, which enters table 1 with "-" and only
// flips; table 2's A3 - B1 enters with "+" and A3 - B3 leaves. Every answer right at the first
// try, every pause the own run's, to its end.
TypedProblem WithLimits(TypedProblem p, std::vector<std::tuple<int, int, int32_t>> limits) {
    p.ReserveLimits(p.Na, p.Nb);
    for (const auto& [i, j, limit] : limits) p.limit[i][j] = limit;
    return p;
}
const TypedProblem Limits33 =
    WithLimits(Problem(3, 3, {30, 50, 10}, {20, 40, 30}, {3, 3, 8, 8, 2, 8, 3, 7, 9}), {{1, 2, 5}, {2, 3, 20}});

TEST(PracticeWithLimits, EveryStepRightEndsOnTheOwnRunsScreens) {
    const OwnRun own = RunOwn(Limits33, FirstPlanMethod::Rows);
    ASSERT_EQ(own.code, 0);
    ASSERT_EQ(own.tables.size(), 3u);
    ASSERT_TRUE(own.tables.at(1).saturated[1][2]);
    ASSERT_TRUE(own.tables.at(1).enterSaturated && own.tables.at(1).flip);
    const PracticeRun practice = RunPracticeOf(Limits33, FirstPlanMethod::Rows, own);
    EXPECT_EQ(practice.code, 0);
    EXPECT_TRUE(practice.record.finished);
    ExpectSamePauses(practice, own);
    for (int step = 0; step < PracticeStepCount; ++step)
        for (int o = 1; o < PracticeOutcomeCount; ++o)
            EXPECT_EQ(practice.record.score.count[step][o], 0) << "step " << step << " outcome " << o;
    // Nine cells and the saturated ones; two entering cells each with its sign; two thetas each
    // with its leaving cell.
    EXPECT_EQ(Total(practice.record.score, PracticeStep::FirstPlan), 10);
    EXPECT_EQ(Total(practice.record.score, PracticeStep::Entering), 4);
    EXPECT_EQ(Total(practice.record.score, PracticeStep::Theta), 4);
    EXPECT_TRUE(Noted(practice, "Таблица 1. План A1-B2: 5 - верно"));
    EXPECT_TRUE(Noted(practice, "Таблица 1. Насыщенные клетки: A1-B2 - верно"));
    EXPECT_TRUE(Noted(practice, "Таблица 1. Знак A1-B2: - - верно"));
    EXPECT_TRUE(Noted(practice, "Таблица 1. цикл: A1-B2(-) "));
    EXPECT_TRUE(Noted(practice, "Таблица 1. Выходящая клетка: A1-B2 - верно"));
    EXPECT_TRUE(Noted(practice, "Таблица 2. Знак A3-B1: + - верно"));
    EXPECT_TRUE(Noted(practice, "Таблица 2. Выходящая клетка: A3-B3 - верно"));
    EXPECT_TRUE(Noted(practice, "все оценки не меньше 0: план оптимален, F = 380"));
}

// The reasons and hints of the steps with limits name them: an amount past a limit, a cell that
// keeps the bounded rule chosen to enter, the wrong sign, theta and the leaving cell; each wrong
// once, then right, and the pauses still the own run's.
TEST(PracticeWithLimits, ReasonsAndHintsNameTheLimits) {
    const OwnRun own = RunOwn(Limits33, FirstPlanMethod::Rows);
    const PracticeRun practice =
        RunPracticeOf(Limits33, FirstPlanMethod::Rows, own,
                      {{"1:План A1-B2", {"F1", "20"}}, {"1:enter", {"2,1"}}, {"1:sign", {"+"}}, {"1:Тета", {"F1", "15"}},
                       {"1:leaving", {"2,3"}}, {"2:enter", {"F1", "1,2"}}});
    EXPECT_EQ(practice.code, 0);
    ExpectSamePauses(practice, own);
    for (const char* note : {
             "План A1-B2: подсказка (перевозка 1 из 6: остатки A1 = 30, B2 = 40, предел 5)",
             "План A1-B2: 20 - неверно: A1-B2: перевозка 1 из 6 доходит до предела 5, остатки A1 и B2 не исчерпаны: клетка насыщена",
             "вводимая клетка: A2-B1 - неверно: у пустой клетки A2-B1 оценка 5 >= 0: условие выполнено",
             "Знак A1-B2: + - неверно: пустая клетка входит со знаком (+), насыщенная - со знаком (-)",
             "Тета: подсказка (клетки (-): A2-B3 15; вводимая A1-B2: 5)",
             "Тета: 15 - неверно: тета - наименьшее из перевозок клеток (-), остатков до предела клеток (+)",
             "Выходящая клетка: A2-B3 - неверно: тета = 5 достигается в A1-B2",
             "Таблица 2. вводимая клетка: подсказка (входит клетка, больше всех нарушающая условие (пустая: оценка < 0, "
             "насыщенная: > 0), на 1;",
             "Таблица 2. вводимая клетка: A1-B2 - неверно: у пустой клетки A1-B2 оценка 1 >= 0",
         })
        EXPECT_TRUE(Noted(practice, note)) << note;
    EXPECT_EQ(practice.record.score.Of(PracticeStep::Entering, PracticeOutcome::AfterRetry), 2);
    EXPECT_EQ(practice.record.score.Of(PracticeStep::Entering, PracticeOutcome::WithHint), 1);
    EXPECT_EQ(practice.record.score.Of(PracticeStep::Theta, PracticeOutcome::WithHint), 1);
    EXPECT_EQ(practice.record.score.Of(PracticeStep::Theta, PracticeOutcome::AfterRetry), 1);
}

// theta's hint names a "+" cell's room to its limit: with A2 - B2 at most 45 (it ships 35) the
// worked 3x3 runs as before, and its first cycle's "+" cell A2 - B2 has 10 to its limit.
TEST(PracticeWithLimits, ThetasHintNamesThePlusCellsRoom) {
    const TypedProblem problem = WithLimits(Problem(3, 3, {30, 50, 10}, {20, 40, 30}, {3, 3, 8, 8, 2, 8, 3, 7, 9}),
                                            {{1, 2, 5}, {2, 3, 20}, {2, 2, 45}});
    const OwnRun own = RunOwn(problem, FirstPlanMethod::Rows);
    const PracticeRun practice = RunPracticeOf(problem, FirstPlanMethod::Rows, own, {{"1:Тета", {"F1"}}});
    EXPECT_EQ(practice.code, 0);
    ExpectSamePauses(practice, own);
    EXPECT_TRUE(Noted(practice, "Тета: подсказка (клетки (-): A2-B3 15; до предела в (+): A2-B2 10; вводимая A1-B2: 5)"));
}

// Practice with limits on the maximum, on an open problem, with prohibited routes, where the
// limits leave stock no route can take (the artificial row and column at M, to the end without
// an admissible plan), and by every first plan's method: every answer right at the first try
// ends as the own run does, every pause the own run's.
TEST(PracticeWithLimits, EveryVariantAndMethodEndsAsTheOwnRun) {
    TypedProblem maximum = Limits33;
    maximum.maximum = true;
    const TypedProblem open = WithLimits(Problem(2, 3, {30, 40}, {20, 25, 15}, {4, 6, 9, 7, 3, 8}), {{2, 2, 10}, {1, 1, 5}});
    const TypedProblem withM = WithLimits(WithVariants(Problem(2, 3, {30, 40}, {20, 25, 25}, {4, 0, 9, 7, 3, 8}), false, {{1, 2}}),
                                          {{2, 2, 30}, {1, 3, 10}});
    const TypedProblem tooTight = WithLimits(Problem(2, 2, {10, 10}, {10, 10}, {1, 2, 3, 4}), {{1, 1, 2}, {1, 2, 3}});
    struct LimitsCase {
        const char* name;
        const TypedProblem* problem;
        int code;
    };
    const LimitsCase cases[] = {{"maximum", &maximum, 0}, {"open", &open, 0}, {"M", &withM, 0}, {"no admissible plan", &tooTight, 4}};
    for (const LimitsCase& c : cases)
        for (const FirstPlanMethod method : {FirstPlanMethod::Rows, FirstPlanMethod::Northwest, FirstPlanMethod::LeastCost,
                                             FirstPlanMethod::Vogel, FirstPlanMethod::Russell}) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::string(FirstPlanMethodTitle(method)));
            const OwnRun own = RunOwn(*c.problem, method);
            ASSERT_EQ(own.code, c.code);
            const PracticeRun practice = RunPracticeOf(*c.problem, method, own);
            EXPECT_EQ(practice.code, c.code);
            EXPECT_TRUE(practice.record.finished);
            ExpectSamePauses(practice, own);
            for (int step = 0; step < PracticeStepCount; ++step)
                for (int o = 1; o < PracticeOutcomeCount; ++o)
                    EXPECT_EQ(practice.record.score.count[step][o], 0) << "step " << step << " outcome " << o;
            // The end says why there is no admissible plan: the limits' artificial routes, not a
            // prohibited one.
            if (c.code == 4) {
                ASSERT_FALSE(practice.notes.empty());
                EXPECT_NE(practice.notes.back().find("по искусственному маршруту (M): пределы маршрутов не вмещают всего"), std::string::npos)
                    << practice.notes.back();
            }
        }
}

}  // namespace
}  // namespace transport
