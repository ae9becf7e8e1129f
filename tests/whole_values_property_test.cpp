// Whole runs of generated problems with long values (costs up to 9999; costs up to 99 with
// prohibited routes M; stocks and needs up to 999999; every first-plan method; open and closed),
// checked at every key wait: the ruling stands whole, every value stands in its field (moved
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
#include "console/scripted_keys.h"
#include "model/m_number.h"
#include "model/problem_state.h"
#include "run/run_program.h"
#include "solver/cycle.h"
#include "solver/estimates.h"
#include "solver/objective.h"

namespace transport {
namespace {

std::string N(int64_t v) { return std::to_string(v); }

struct Generated {
    int na = 0, nb = 0;
    std::vector<int32_t> a, b;
    std::vector<std::vector<int32_t>> cost;  // -1: M
};

Generated Generate(std::mt19937& random, bool withM, bool closed) {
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
    return keys + std::string(400, ' ');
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
            lines_[s_.TableNo] = "F" + N(s_.TableNo) + "=" + MNumberString(s_.Prohibited ? PlanValue(s_) : MNumber::Whole(PlanCost(s_)));
            break;
        case RunStep::CycleShown:
            screen_ = Screen::Cycle;
            estimates_ = *report.estimates;
            cycle_ = *report.cycle;
            break;
        case RunStep::Optimal:
        case RunStep::NoAdmissiblePlan: screen_ = Screen::End; break;
        default: break;
        }
    }

    void AtWait(const Console& console) {
        if (screen_ == Screen::None || !failure_.empty()) return;
        c_ = &console;
        expected_.clear();
        CheckRuling();
        CheckValues();
        CheckObjectiveLines();
        CheckOutside();
        if (!failure_.empty()) failure_ += " (table " + N(s_.TableNo) + ")";
        screen_ = Screen::None;
        ++checked_;
    }

    const std::string& Failure() const { return failure_; }
    int Checked() const { return checked_; }
    int Listed() const { return listed_; }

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
                        Utf8FromCp866(Text(column, row, static_cast<int>(text.size()))) + "\", not \"" + text + "\"");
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
            else if (row == 5 || row == 3 * s_.Na + 5) Expect(1, row, rule(198, 205, 206, 216, 181), 1, "double rule");
            else if (row == Bottom()) Expect(1, row, rule(192, 196, 208, 193, 217), 1, "bottom rule");
            else if (row > 5 && row % 3 == 2) Expect(1, row, rule(195, 196, 215, 197, 180), 1, "rule");
            else {
                for (int j = 0; j <= nb; ++j)
                    Expect(8 * j + 9, row, std::string(1, static_cast<char>(j == 0 || j == nb ? 186 : 179)), 1, "bar");
                Expect(1, row, "\xB3", 1, "left border");
                Expect(Right(), row, "\xB3", 1, "right border");
            }
        }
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
            if (cycle_.cell[k].row == i && cycle_.cell[k].column == j) return Cycle::Plus(k) ? 1 : -1;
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

    void CheckObjectiveLines() {
        for (int t = FirstLine(); t <= s_.TableNo; ++t) {
            const std::string& line = lines_[t];
            std::string shown = line;
            if (line.size() > 16) {
                shown = "F" + N(t) + "=*";
                expected_[line] = 10;
            }
            Expect(65, LineRow(t), shown, 10, "objective line " + N(t));
            Blank(65 + static_cast<int>(shown.size()), 80, LineRow(t), "objective line " + N(t));
        }
    }

    // Outside the table and the objective lines: the entries listed, each once, in its colour,
    // and nothing else.
    void CheckOutside() {
        const int lastLine = LineRow(s_.TableNo);
        std::map<std::string, int> found;
        for (int row = 2; row <= ScreenRows; ++row) {
            const int from = row <= Bottom() ? Right() + 1 : 1;
            const int to = row >= 3 && row <= lastLine ? 64 : 80;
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
                found[entry] = c_->At(column, row).attr & 0x0F;
                column = end + 1;
            }
        }
        listed_ += static_cast<int>(expected_.size());
        if (found != expected_) {
            std::string shown, want;
            for (const auto& [text, colour] : found) shown += "[" + Utf8FromCp866(text) + "/" + N(colour) + "]";
            for (const auto& [text, colour] : expected_) want += "[" + text + "/" + N(colour) + "]";
            Fail("beside the table " + shown + " instead of " + want);
        }
    }

    const ProblemState& s_;
    const Console* c_ = nullptr;
    Screen screen_ = Screen::None;
    Matrix<int32_t> plan_;
    Estimates estimates_;
    Cycle cycle_;
    std::map<int, std::string> lines_;
    std::map<std::string, int> expected_;
    std::string failure_;
    int checked_ = 0;
    int listed_ = 0;
};

struct Config {
    bool withM;
    bool closed;
};

TEST(WholeValuesProperty, EveryValueStandsWholeAndNothingCoversTheRulingOrStaysBehind) {
    std::mt19937 random(20240917);
    int runs = 0, screens = 0, listed = 0;
    for (const Config config : {Config{false, true}, Config{false, false}, Config{true, true}, Config{true, false}})
        for (const FirstPlanMethod method : AllFirstPlanMethods)
            for (int k = 0; k < 25; ++k) {
                const Generated p = Generate(random, config.withM, config.closed);
                ProblemState state;
                ScriptedKeys keys;
                keys.Type(Keys(p));
                WaitChecker checker(state);
                keys.OnWait([&](const Console& console, size_t) { checker.AtWait(console); });
                Console console(keys);
                RunOptions options;
                options.variants.prohibited = config.withM;
                options.variants.start = method;
                options.step = [&](const StepReport& report) { checker.Step(report); };
                const int code = RunToExit(state, console, nullptr, options);
                ++runs;
                screens += checker.Checked();
                listed += checker.Listed();
                std::string keysText = Keys(p);
                keysText.resize(keysText.size() - 400);
                ASSERT_TRUE(code == ExitNormal || code == ExitNoAdmissiblePlan) << code << " for " << keysText;
                ASSERT_EQ(checker.Failure(), "") << "keys " << keysText << " method " << static_cast<int>(method);
            }
    EXPECT_EQ(runs, 500);
    EXPECT_GT(screens, 2000);  // every run's waits were checked
    EXPECT_GT(listed, 500);    // and many of them listed values whole
    std::printf("%d screens, %d entries listed\n", screens, listed);
}

}  // namespace
}  // namespace transport
