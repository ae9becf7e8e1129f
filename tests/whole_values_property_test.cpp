// Whole runs of generated problems with long values (costs up to 9999; costs up to 99 with
// prohibited routes M; stocks and needs up to 999999; every first-plan method; open and closed;
// on the minimum and the maximum; routes with limits up to 999999, the artificial row and column
// they may bring, up to 6 x 6), checked at every key wait: the ruling stands whole, every value stands in its field (moved
// into it where it must be) with nothing else there, or shows its mark and stands whole in the
// list beside the table, and the screen outside the table holds exactly that list.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "console/charset/cp866.h"
#include "console/console.h"
#include "console/scan_codes.h"
#include "console/scripted_keys.h"
#include "model/m_number.h"
#include "model/problem_state.h"
#include "model/program_exit.h"
#include "run/run_program.h"
#include "solver/cycle.h"
#include "solver/estimates.h"
#include "solver/objective.h"
#include "texts/catalogue.h"

namespace transport {
namespace {

std::string N(int64_t v) { return std::to_string(v); }

struct Generated {
    int na = 0, nb = 0;
    std::vector<int32_t> a, b;
    std::vector<std::vector<int32_t>> cost;   // -1: M
    std::vector<std::vector<int32_t>> limit;  // -1: none (empty: the run takes no limits)
};

Generated Generate(std::mt19937& random, bool withM, bool closed, bool limits) {
    auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    Generated p;
    p.na = uniform(2, 5);
    p.nb = uniform(2, 5);
    // Large quantities mostly, a small one now and then.
    auto quantity = [&] { return uniform(0, 3) == 0 ? uniform(0, 99) : uniform(100000, 999999); };
    for (int i = 0; i < p.na; ++i) p.a.push_back(quantity());
    for (int j = 0; j < p.nb; ++j) p.b.push_back(quantity());
    p.cost.assign(static_cast<size_t>(p.na), std::vector<int32_t>(static_cast<size_t>(p.nb)));
    for (auto& row : p.cost)
        for (auto& c : row) c = withM ? (uniform(0, 3) == 0 ? -1 : uniform(0, 99)) : uniform(0, 9999);
    // Every row and column keeps an ordinary route, so that the entry takes every M.
    for (int i = 0; i < p.na; ++i) p.cost[static_cast<size_t>(i)][static_cast<size_t>(i % p.nb)] = uniform(0, 99);
    for (int j = 0; j < p.nb; ++j) p.cost[static_cast<size_t>(j % p.na)][static_cast<size_t>(j)] = uniform(0, 99);
    if (limits) {
        // A limit on about half the ordinary routes: small, below a typical amount, or large.
        p.limit.assign(static_cast<size_t>(p.na), std::vector<int32_t>(static_cast<size_t>(p.nb), -1));
        for (int i = 0; i < p.na; ++i)
            for (int j = 0; j < p.nb; ++j) {
                if (p.cost[static_cast<size_t>(i)][static_cast<size_t>(j)] < 0 || uniform(0, 1) == 0) continue;
                const int kind = uniform(0, 2);
                p.limit[static_cast<size_t>(i)][static_cast<size_t>(j)] =
                    kind == 0 ? uniform(0, 99) : kind == 1 ? uniform(1000, 300000) : uniform(300000, 999999);
            }
    }
    if (closed) {
        int64_t sa = 0, sb = 0;
        for (int32_t x : p.a) sa += x;
        for (int32_t x : p.b) sb += x;
        // The larger side cut down from its last entries.
        auto& larger = sa > sb ? p.a : p.b;
        int64_t excess = sa > sb ? sa - sb : sb - sa;
        for (size_t k = larger.size(); k-- > 0 && excess > 0;) {
            const int64_t take = std::min<int64_t>(larger[k], excess);
            larger[k] -= static_cast<int32_t>(take);
            excess -= take;
        }
    }
    return p;
}

std::string Keys(const Generated& p) {
    std::string keys = N(p.na) + "\r" + N(p.nb) + "\r";
    for (int32_t x : p.a) keys += N(x) + "\r";
    for (int32_t x : p.b) keys += N(x) + "\r";
    for (const auto& row : p.cost)
        for (int32_t c : row) keys += (c < 0 ? std::string("M") : N(c)) + "\r";
    for (size_t i = 0; i < p.limit.size(); ++i)  // row by row, the routes M skipped
        for (size_t j = 0; j < p.limit[i].size(); ++j)
            if (p.cost[i][j] >= 0) keys += (p.limit[i][j] < 0 ? std::string() : N(p.limit[i][j])) + "\r";
    return keys + std::string(1000, ' ');
}

enum class Screen { None, Table, Cycle, End };

class WaitChecker {
public:
    explicit WaitChecker(const ProblemState& state) : s_(state) {}

    void Step(const StepReport& report) {
        switch (report.step) {
        case RunStep::TableShown:
            screen_ = Screen::Table;
            plan_ = s_.Plan;
            if (s_.Limited) saturated_ = s_.Saturated;
            lines_[s_.TableNo] = "F" + N(s_.TableNo) + "=" + MNumberString(s_.Prohibited ? PlanValue(s_) : MNumber::Whole(PlanCost(s_)));
            break;
        case RunStep::CycleShown:
            screen_ = Screen::Cycle;
            estimates_ = *report.estimates;
            cycle_ = *report.cycle;
            enterSaturated_ = s_.Limited && s_.EnterSaturated;
            break;
        case RunStep::Optimal:
        case RunStep::NoAdmissiblePlan: screen_ = Screen::End; break;
        default: break;
        }
    }

    // Checks the screen at a pause; true when the list shows the mark of a further part (the
    // caller turns to it with PgDn, and the parts' entries count together).
    bool AtWait(const Console& console) {
        if (screen_ == Screen::None || !failure_.empty()) return false;
        c_ = &console;
        expected_.clear();
        yielded_.clear();
        CheckRuling();
        CheckValues();
        CheckObjectiveLines();
        const bool more = CheckOutside();
        if (!failure_.empty()) failure_ += " (table " + N(s_.TableNo) + ")";
        if (more && failure_.empty()) {
            ++turned_;
            if (turned_ > 40) Fail("no last part");
            return true;
        }
        turned_ = 0;
        screen_ = Screen::None;
        ++checked_;
        return false;
    }

    const std::string& Failure() const { return failure_; }
    int Checked() const { return checked_; }
    int Listed() const { return listed_; }
    int Turns() const { return turns_; }
    int Yielding() const { return yielding_; }

private:
    void Fail(const std::string& what) {
        if (failure_.empty()) failure_ = what;
    }
    std::string Text(int column, int row, int length) const {
        std::string text;
        for (int k = 0; k < length && column + k <= ScreenColumns; ++k) text.push_back(static_cast<char>(c_->At(column + k, row).ch));
        return text;
    }
    void Expect(int column, int row, const std::string& text, int colour, const std::string& what) {
        if (Text(column, row, static_cast<int>(text.size())) != text)
            return Fail(what + " at (" + N(column) + ", " + N(row) + ") reads \"" +
                        Utf8FromCp866(Text(column, row, static_cast<int>(text.size()))) + "\", not \"" + Utf8FromCp866(text) + "\"");
        for (size_t k = 0; k < text.size(); ++k)
            if (colour >= 0 && (c_->At(column + static_cast<int>(k), row).attr & 0x0F) != colour)
                return Fail(what + " at (" + N(column) + ", " + N(row) + ") in colour " +
                            N(c_->At(column + static_cast<int>(k), row).attr & 0x0F));
    }
    void Blank(int from, int to, int row, const std::string& what) {
        if (from <= to) Expect(from, row, std::string(static_cast<size_t>(to - from + 1), ' '), -1, what);
    }
    // A value in its field: at its usual start if it lies within the field there, else moved
    // into it; the mark at the usual start and the entry in the list when it is too long.
    void Field(int row, int first, int last, int usual, const std::string& text, int colour, const std::string& name,
               const std::string& what) {
        const int length = static_cast<int>(text.size());
        if (length > last - first + 1) {
            Blank(first, usual - 1, row, what);
            Expect(usual, row, "*", colour, what + " mark");
            Blank(usual + 1, last, row, what);
            expected_[name + "=" + text] = colour;
            return;
        }
        const int start = usual < first ? first : usual + length - 1 > last ? last - length + 1 : usual;
        Blank(first, start - 1, row, what);
        Expect(start, row, text, colour, what);
        Blank(start + length, last, row, what);
    }

    int Right() const { return 8 * s_.Nb + 14; }
    int Bottom() const { return 3 * s_.Na + 7; }

    void CheckRuling() {
        const int nb = s_.Nb;
        auto rule = [&](uint8_t left, uint8_t fill, uint8_t dbl, uint8_t single, uint8_t right) {
            std::string line(1, static_cast<char>(left));
            line.append(7, static_cast<char>(fill)).push_back(static_cast<char>(dbl));
            for (int j = 1; j <= nb; ++j) line.append(7, static_cast<char>(fill)).push_back(static_cast<char>(j == nb ? dbl : single));
            return line.append(4, static_cast<char>(fill)) + static_cast<char>(right);
        };
        for (int row = 2; row <= Bottom(); ++row) {
            if (row == 2) Expect(1, row, rule(218, 196, 210, 194, 191), 1, "top rule");
            else if (row == 5) RuleWithLimits(row, rule(198, 205, 206, 216, 181), "double rule");
            else if (row == 3 * s_.Na + 5) Expect(1, row, rule(198, 205, 206, 216, 181), 1, "double rule");
            else if (row == Bottom()) Expect(1, row, rule(192, 196, 208, 193, 217), 1, "bottom rule");
            else if (row > 5 && row % 3 == 2) RuleWithLimits(row, rule(195, 196, 215, 197, 180), "rule");
            else {
                for (int j = 0; j <= nb; ++j)
                    Expect(8 * j + 9, row, std::string(1, static_cast<char>(j == 0 || j == nb ? 186 : 179)), 1, "bar");
                Expect(1, row, "\xB3", 1, "left border");
                Expect(Right(), row, "\xB3", 1, "right border");
            }
        }
    }

    // The rule above supplier i with the limits of its routes: each right-aligned to the
    // cell's sixth column (its seventh when it fills the cell), the saturated sign before it.
    void RuleWithLimits(int row, std::string line, const std::string& what) {
        const int i = (row - 2) / 3;
        std::string colours(line.size(), 1);
        for (int j = 1; j <= s_.Nb; ++j) {
            if (!HasLimit(s_, i, j)) continue;
            std::string text = N(s_.Limit[i][j]);
            std::string colour(text.size(), 11);
            if (screen_ == Screen::End ? IsSaturated(s_, i, j) : saturated_[i][j]) {
                text.insert(text.begin(), static_cast<char>(254));
                colour.insert(colour.begin(), 12);
            }
            const int last = static_cast<int>(text.size()) < 7 ? 8 * j + 7 : 8 * j + 8;
            line.replace(static_cast<size_t>(last - static_cast<int>(text.size())), text.size(), text);
            colours.replace(static_cast<size_t>(last - static_cast<int>(text.size())), colour.size(), colour);
        }
        Expect(1, row, line, -1, what);
        for (size_t k = 0; k < line.size(); ++k)
            if ((c_->At(1 + static_cast<int>(k), row).attr & 0x0F) != colours[k])
                return Fail(what + " at (" + N(1 + static_cast<int>(k)) + ", " + N(row) + ") in colour " +
                            N(c_->At(1 + static_cast<int>(k), row).attr & 0x0F));
    }

    void CheckValues() {
        const int na = s_.Na, nb = s_.Nb, p = 8 * nb + 10;
        for (int i = 1; i <= na; ++i) {
            const std::string a = N(s_.A[i]);
            Field(3 * i + 4, 2, 8, 8 - static_cast<int>(a.size()), a, 14, "", "stock A" + N(i));
            const std::string alfa = MNumberString(s_.Prohibited ? AlfaValue(s_, i) : MNumber::Whole(s_.alfa[i]));
            Field(3 * i + 3, p, p + 3, p + 1, alfa, 11, "alfa" + N(i), "alfa" + N(i));
        }
        for (int j = 1; j <= nb; ++j) {
            const std::string b = N(s_.B[j]);
            Field(4, 8 * j + 2, 8 * j + 8, 8 * j + 8 - static_cast<int>(b.size()), b, 14, "", "need B" + N(j));
            const std::string betta = MNumberString(s_.Prohibited ? BettaValue(s_, j) : MNumber::Whole(s_.betta[j]));
            Field(3 * na + 6, 8 * j + 2, 8 * j + 8, 8 * j + 3, betta, 11, "betta" + N(j), "betta" + N(j));
        }
        for (int i = 1; i <= na; ++i)
            for (int j = 1; j <= nb; ++j) CheckCell(i, j);
    }

    int Sign(int i, int j) const {
        if (screen_ != Screen::Cycle) return 0;
        for (int k = 1; k <= cycle_.length; ++k)
            if (cycle_.cell[k].row == i && cycle_.cell[k].column == j) return Cycle::Plus(k) != enterSaturated_ ? 1 : -1;
        return 0;
    }

    void CheckCell(int i, int j) {
        const int left = 8 * j + 2, costRow = 3 * i + 3, planRow = 3 * i + 4;
        const std::string cell = "A" + N(i) + "B" + N(j);
        const std::string cost = IsProhibited(s_, i, j) ? (s_.CostM[i][j] > 0 ? "M" : "-M") : N(s_.Cost[i][j]);
        Blank(left, left, costRow, "cost line of " + cell);
        if (const int sign = Sign(i, j); sign != 0) {
            Expect(left + 1, costRow, cost.substr(0, 3), 11, "cost of " + cell);
            Blank(left + 1 + static_cast<int>(cost.size()), left + 3, costRow, "cost line of " + cell);
            Expect(left + 4, costRow, sign > 0 ? "(+)" : "(-)", 12, "sign of " + cell);
            if (cost.size() > 3) expected_[cell + " c=" + cost] = 11;
        } else {
            Expect(left + 1, costRow, cost, 11, "cost of " + cell);
            Blank(left + 1 + static_cast<int>(cost.size()), left + 6, costRow, "cost line of " + cell);
        }
        const int32_t v = (screen_ == Screen::End ? s_.Plan : plan_)[i][j];
        if (v != FreeCell) {
            const std::string value = N(v);
            const int colour = (c_->At(left + 5, planRow).attr & 0x0F) == 7 && v == 0 ? 7 : 14;
            Field(planRow, left, left + 6, left + 6 - static_cast<int>(value.size()), value, colour, "", "plan of " + cell);
            return;
        }
        if (screen_ != Screen::Cycle) return Blank(left, left + 6, planRow, "plan line of free cell " + cell);
        const std::string d = MNumberString(estimates_.Value(i, j));
        std::string shown = "(" + d + ")";
        if (shown.size() > 7) {
            shown = "(*)";
            expected_[cell + " d=" + d] = 6;
        }
        const bool entering = estimates_.entering.row == i && estimates_.entering.column == j;
        if (entering) {
            if (shown.size() < 6) shown.append(6 - shown.size(), ' ');
            if (shown.size() == 7 && shown[5] != ')') expected_[cell + " d=" + d] = 6;
            Expect(left + 5, planRow, "X", 12, "X of " + cell);
            Expect(left, planRow, shown.substr(0, 5), -1, "estimate of " + cell);
            if (shown.size() > 6) Expect(left + 6, planRow, shown.substr(6), 6, "estimate of " + cell);
            else Blank(left + 6, left + 6, planRow, "plan line of " + cell);
            return;
        }
        Expect(left, planRow, shown, 6, "estimate of " + cell);
        Blank(left + static_cast<int>(shown.size()), left + 6, planRow, "plan line of " + cell);
    }

    int FirstLine() const { return s_.TableNo > 23 ? s_.TableNo - 22 : 1; }
    int LineRow(int t) const { return t + 2 - (FirstLine() - 1); }

    // Each line whole in its row; those above the table's own may instead give their rows to
    // the list (blank or list there), as lines that scrolled off.
    void CheckObjectiveLines() {
        for (int t = FirstLine(); t <= s_.TableNo; ++t) {
            const std::string& line = lines_[t];
            std::string shown = line;
            if (line.size() > 16) {
                shown = "F" + N(t) + "=*";
                expected_[line] = 10;
            }
            if (t < s_.TableNo && Text(65, LineRow(t), static_cast<int>(shown.size())) != shown) {
                yielded_.insert(LineRow(t));
                continue;
            }
            Expect(65, LineRow(t), shown, 10, "objective line " + N(t));
            Blank(65 + static_cast<int>(shown.size()), 80, LineRow(t), "objective line " + N(t));
        }
        if (!yielded_.empty()) ++yielding_;
    }

    // Outside the table and the objective lines: the entries listed, each once, in its colour,
    // and nothing else; an entry wider than its place in pieces one under the other. At the
    // last part the entries of all the parts are the expected ones. True when the mark of a
    // further part stands.
    bool CheckOutside() {
        const int lastLine = LineRow(s_.TableNo);
        const std::string mark = Cp866(texts::Text(texts::Id::PracticeMore));
        std::map<std::pair<int, int>, std::string> tokens;  // (column, row) -> text
        bool more = false;
        for (int row = 2; row <= ScreenRows; ++row) {
            const int from = row <= Bottom() ? Right() + 1 : 1;
            const int to = row >= 3 && row <= lastLine && !yielded_.contains(row) ? 64 : 80;
            int column = from;
            while (column <= to) {
                if (c_->At(column, row).ch == ' ') {
                    ++column;
                    continue;
                }
                int end = column;  // an entry ends at two blanks
                while (end + 1 <= to && !(c_->At(end + 1, row).ch == ' ' && (end + 2 > to || c_->At(end + 2, row).ch == ' ')))
                    ++end;
                const std::string entry = Text(column, row, end - column + 1);
                if (entry == mark) more = true;
                else tokens[{column, row}] = entry;
                column = end + 1;
            }
        }
        auto prefixOfExpected = [&](const std::string& text) {
            const auto at = expected_.lower_bound(text);
            return at != expected_.end() && at->first.compare(0, text.size(), text) == 0;
        };
        std::set<std::pair<int, int>> used;
        for (const auto& [place, text] : tokens) {
            if (used.contains(place)) continue;
            std::string entry = text;
            for (std::pair<int, int> next{place.first, place.second + 1};
                 !expected_.contains(entry) && tokens.contains(next) && prefixOfExpected(entry + tokens[next]); ++next.second) {
                entry += tokens[next];
                used.insert(next);
            }
            if (found_.contains(entry)) Fail("listed twice: " + Utf8FromCp866(entry));
            found_[entry] = c_->At(place.first, place.second).attr & 0x0F;
        }
        if (more) return true;
        listed_ += static_cast<int>(expected_.size());
        if (found_ != expected_) {
            std::string shown, want;
            for (const auto& [text, colour] : found_) shown += "[" + Utf8FromCp866(text) + "/" + N(colour) + "]";
            for (const auto& [text, colour] : expected_) want += "[" + text + "/" + N(colour) + "]";
            Fail("beside the table " + shown + " instead of " + want);
        }
        turns_ += turned_;
        found_.clear();
        return false;
    }

    const ProblemState& s_;
    const Console* c_ = nullptr;
    Screen screen_ = Screen::None;
    Matrix<int32_t> plan_;
    Estimates estimates_;
    Cycle cycle_;
    Matrix<bool> saturated_;       // with limits: the table's saturated cells
    bool enterSaturated_ = false;  // the cycle's signs turned: the entering cell leaves its limit
    std::map<int, std::string> lines_;
    std::map<std::string, int> expected_;
    std::map<std::string, int> found_;  // over the parts of a pause
    std::set<int> yielded_;             // rows the objective lines gave to the list
    int turned_ = 0;                    // parts turned at this pause
    int turns_ = 0;
    int yielding_ = 0;
    std::string failure_;
    int checked_ = 0;
    int listed_ = 0;
};

struct Config {
    const char* name;
    bool withM;
    bool closed;
    bool maximum;
    bool limits;
    int runs;  // a run each, of every first-plan method
};

TEST(WholeValuesProperty, EveryValueStandsWholeAndNothingCoversTheRulingOrStaysBehind) {
    const Config configs[] = {
        {"closed", false, true, false, false, 25},
        {"open", false, false, false, false, 25},
        {"closed with M", true, true, false, false, 25},
        {"open with M", true, false, false, false, 25},
        {"closed on the maximum", false, true, true, false, 15},
        {"open with M on the maximum", true, false, true, false, 15},
        {"closed with limits", false, true, false, true, 25},
        {"open with limits", false, false, false, true, 25},
        {"limits and M", true, true, false, true, 20},
        {"limits on the maximum", false, false, true, true, 20},
        {"limits and M on the maximum", true, true, true, true, 15},
    };
    std::mt19937 random(20240917);
    int runs = 0, screens = 0, listed = 0, artificial = 0, saturated = 0, turns = 0, yielding = 0, refusedRuns = 0;
    for (const Config& config : configs)
        for (const FirstPlanMethod method : AllFirstPlanMethods)
            for (int k = 0; k < config.runs; ++k) {
                SCOPED_TRACE(config.name);
                const Generated p = Generate(random, config.withM, config.closed, config.limits);
                ProblemState state;
                ScriptedKeys keys;
                std::string entry = Keys(p);
                entry.resize(entry.size() - 1000);
                keys.Type(entry);
                WaitChecker checker(state);
                int pauses = 0;
                // Past the entry every wait is a pause: PgDn while the list has a further part,
                // else a blank.
                keys.OnWait([&](const Console& console, size_t) {
                    if (keys.Remaining() > 0) return;
                    const bool turn = checker.AtWait(console);
                    if (++pauses > 2000) keys.Add(KeyEvent::End());
                    else if (turn) keys.Add(KeyEvent::Scan(scan::PageDown));
                    else keys.Add(KeyEvent::Char(' '));
                });
                Console console(keys);
                RunOptions options;
                options.variants.prohibited = config.withM;
                options.variants.maximum = config.maximum;
                options.variants.limits = config.limits;
                options.variants.start = method;
                options.step = [&](const StepReport& report) {
                    checker.Step(report);
                    if (report.step == RunStep::TableShown && report.state.Limited) {
                        artificial += report.state.Artificial ? 1 : 0;
                        for (int i = 1; i <= report.state.Na; ++i)
                            for (int j = 1; j <= report.state.Nb; ++j) saturated += IsSaturated(report.state, i, j) ? 1 : 0;
                    }
                };
                const int code = RunToExit(state, console, nullptr, options);
                ++runs;
                screens += checker.Checked();
                listed += checker.Listed();
                turns += checker.Turns();
                yielding += checker.Yielding();
                std::string keysText = Keys(p);
                keysText.resize(keysText.size() - 1000);
                for (char& c : keysText) c = c == '\r' ? ',' : c;
                // An open 5 x 5 with limits may need a table of 7 rows or columns: refused.
                const bool refused = config.limits && code == ExitUsage && state.Artificial && (state.Na > 6 || state.Nb > 6);
                refusedRuns += refused ? 1 : 0;
                ASSERT_TRUE(code == ExitNormal || code == ExitNoAdmissiblePlan || refused) << code << " for " << keysText;
                ASSERT_EQ(checker.Failure(), "") << "keys " << keysText << " method " << static_cast<int>(method);
            }
    EXPECT_EQ(runs, 235 * static_cast<int>(std::size(AllFirstPlanMethods)));
    EXPECT_GT(screens, 4000);   // every run's waits were checked
    EXPECT_GT(listed, 1000);    // and many of them listed values whole
    EXPECT_GT(artificial, 50);  // tables with the artificial row and column
    EXPECT_GT(saturated, 200);  // saturated cells, their sign in the rule
    EXPECT_LT(refusedRuns, runs / 20);
    EXPECT_GT(yielding, 0);     // lists that took the objective lines' rows
    EXPECT_GT(turns, 0);        // and lists in parts
    std::printf("%d screens, %d entries listed, %d artificial tables, %d saturated cells, %d screens yielding, %d turns\n",
                screens, listed, artificial, saturated, yielding, turns);
}

}  // namespace
}  // namespace transport
