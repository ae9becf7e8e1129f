// A whole run on an arbitrary key script, with the checks that must hold however the keys
// fall: shared by the run fuzzer and its regression tests.
//
// At every key wait once a table is on the screen: the cursor is on row 1 and the table's
// corners stand where it was drawn (nothing scrolled it). At the pause after each table: the
// problem is balanced, the basis complete, the potentials fit it, and the screen shows exactly
// that table. At the pause after a cycle is marked: the marks are the ring that the state
// holds, alternating "(+)" and "(-)" from the entering cell, one of each in every row and
// column they touch, and the shifted plan is again a complete basis. At the end: one of the
// ends that typed keys can lead to, with its report, the ruling intact; after "Решение
// оптимально" no estimate is negative and the last screen shows the optimal table.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "console/charset/cp866.h"
#include "console/console.h"
#include "console/scripted_keys.h"
#include "console/shown_counts.h"
#include "fuzz/key_script.h"
#include "model/problem_state.h"
#include "model/typed_problem.h"
#include "run/run_program.h"
#include "solver/objective.h"
#include "table/entry/number_entry.h"
#include "texts/catalogue.h"

namespace transport::fuzzing {

// The cells of one screen row from a column on, as code page 866 bytes.
inline std::string RowBytes(const Console& console, int column, int row, size_t length) {
    std::string bytes;
    for (int c = column; c <= ScreenColumns && bytes.size() < length; ++c)
        bytes.push_back(static_cast<char>(console.At(c, row).ch));
    return bytes;
}

class RunChecker {
public:
    explicit RunChecker(const ProblemState& state) : state_(state) {}

    const std::string& Failure() const { return failure_; }

    // Called at every key wait.
    void AtWait(const Console& console, size_t wait) {
        if (!failure_.empty() || state_.Na == 0) return;  // no table drawn yet: the run draws it once the counts are typed
        where_ = "at key wait " + std::to_string(wait);
        if (console.CursorRow() != 1)
            Fail("the cursor is on row " + std::to_string(console.CursorRow()) + ", not on row 1");
        lastWaitColumn_ = console.CursorColumn();
        // The corners stand where the table was drawn: nothing scrolled the screen. (The
        // whole ruling is checked at the end.)
        const int right = 8 * state_.Nb + 14, bottom = 3 * state_.Na + 7;
        if (console.At(1, 2).ch != 218 || console.At(right, 2).ch != 191 || console.At(1, bottom).ch != 192 ||
            console.At(right, bottom).ch != 217)
            CheckRuleRows(console);
        // The pauses of WaitForKey: after a table, and after the cycle is marked.
        if (RowBytes(console, 40, 1, KeyPrompt().size()) != KeyPrompt()) return;
        where_ += " (table " + std::to_string(state_.TableNo) + ")";
        if (CycleMarked(console)) {
            CheckProblem(false, false);
            CheckCycle(console);
        } else {
            CheckProblem(true, false);
            CheckRowOne(console, false);
            CheckTable(console);
        }
    }

    // Called once the run has ended with code and report.
    void AtEnd(const Console& console, int code, const std::string& report) {
        where_ = "at the end";
        switch (code) {
        case ExitNormal:
        case ExitInputEnded:
        case ExitBreak:
            if (!report.empty()) Fail("exit code " + std::to_string(code) + " with a report: " + report);
            break;
        case ExitRuntimeError:
            if (report != "Runtime error 106 at 0001:0001.\r\n" && report != "Runtime error 106 at 0001:0002.\r\n")
                Fail("report of error 106 reads: " + report);
            if (state_.Na != 0) Fail("error 106 after the table was drawn");
            break;
        default:
            Fail("exit code " + std::to_string(code) + ", which no typed key can lead to");
        }
        if (console.CursorColumn() < 1 || console.CursorColumn() > ScreenColumns || console.CursorRow() < 1 ||
            console.CursorRow() > ScreenRows)
            Fail("the cursor left the screen");
        if (state_.Na != 0) CheckRuleRows(console, code == ExitBreak && lastWaitColumn_ == ScreenColumns);
        if (code == ExitNormal) {
            CheckProblem(true, true);
            CheckRowOne(console, true);
            CheckTable(console);
        }
    }

private:
    void Fail(const std::string& what) {
        if (failure_.empty()) failure_ = where_ + ": " + what;
    }

    static const std::string& KeyPrompt() {
        static const std::string prompt = Cp866("Нажмите любую клавишу");
        return prompt;
    }

    // The mark of cell (i, j) on its cost line: +1 for "(+)", -1 for "(-)", 0 for none.
    static int Mark(const Console& console, int i, int j) {
        const std::string text = RowBytes(console, 8 * j + 6, 3 * i + 3, 3);
        return text == "(+)" ? 1 : text == "(-)" ? -1 : 0;
    }

    bool CycleMarked(const Console& console) const {
        for (int i = 1; i <= state_.Na; ++i)
            for (int j = 1; j <= state_.Nb; ++j)
                if (Mark(console, i, j) != 0) return true;
        return false;
    }

    // The text at (column, row) in the given colour (-1: any colour).
    void ExpectText(const Console& console, int column, int row, std::string_view text, int colour,
                    const char* what) {
        const std::string shown = RowBytes(console, column, row, text.size());
        if (shown != text) {
            Fail(std::string(what) + " at (" + std::to_string(column) + ", " + std::to_string(row) + ") reads \"" +
                 Utf8FromCp866(shown) + "\" instead of \"" + Utf8FromCp866(text) + "\"");
            return;
        }
        if (colour < 0) return;
        for (size_t k = 0; k < text.size(); ++k) {
            const int c = column + static_cast<int>(k);
            if ((console.At(c, row).attr & 0x0F) != colour)
                Fail(std::string(what) + " at (" + std::to_string(c) + ", " + std::to_string(row) + ") has colour " +
                     std::to_string(console.At(c, row).attr & 0x0F) + " instead of " + std::to_string(colour));
        }
    }

    void ExpectBlank(const Console& console, int from, int to, int row, const char* what) {
        if (from <= to) ExpectText(console, from, row, std::string(static_cast<size_t>(to - from + 1), ' '), -1, what);
    }

    // A value in its field (columns first..last of row): from its usual start when it lies
    // within the field there, else moved into the field; one longer than the field shows "*"
    // at its usual start and stands whole in the list beside the table as "name=value".
    void ExpectInField(const Console& console, int row, int first, int last, int usual, const std::string& text,
                       int colour, const std::string& name, const char* what) {
        const int length = static_cast<int>(text.size());
        if (length > last - first + 1) {
            ExpectText(console, usual, row, "*", colour, what);
            ExpectListed(console, name + "=" + text, colour, what);
            return;
        }
        const int start = usual < first ? first : usual + length - 1 > last ? last - length + 1 : usual;
        ExpectBlank(console, first, start - 1, row, what);
        ExpectText(console, start, row, text, colour, what);
        ExpectBlank(console, start + length, last, row, what);
    }

    // The text stands somewhere outside the table, in the colour, with a blank or the screen's
    // edge on either side: whole on a row, or broken into pieces one under the other (each
    // ending at two blanks or the edge). A list shown in parts (its mark on the screen) may
    // hold it in another part.
    void ExpectListed(const Console& console, const std::string& text, int colour, const char* what) {
        auto token = [&](int column, int row) {  // from column to two blanks or the edge
            const std::string line = RowBytes(console, 1, row, ScreenColumns);
            size_t end = static_cast<size_t>(column - 1);
            while (end < line.size() && !(line[end] == ' ' && (end + 1 == line.size() || line[end + 1] == ' '))) ++end;
            return line.substr(static_cast<size_t>(column - 1), end - static_cast<size_t>(column - 1));
        };
        const std::string mark = Cp866(texts::Text(texts::Id::PracticeMore));
        bool inParts = false;
        for (int row = 2; row <= ScreenRows; ++row) {
            const std::string line = RowBytes(console, 1, row, ScreenColumns);
            inParts = inParts || line.find(mark) != std::string::npos;
            for (size_t at = 0; at < line.size(); ++at) {
                const int column = static_cast<int>(at) + 1;
                if (column <= 8 * state_.Nb + 14 && row <= 3 * state_.Na + 7) continue;
                if ((at > 0 && line[at - 1] != ' ') || (console.At(column, row).attr & 0x0F) != colour) continue;
                if (line.compare(at, text.size(), text) == 0) {
                    if (at + text.size() < line.size() && line[at + text.size()] != ' ') continue;
                    return;
                }
                std::string read = token(column, row);
                if (read.empty() || text.compare(0, read.size(), read) != 0) continue;
                for (int next = row + 1; next <= ScreenRows && read.size() < text.size(); ++next) {
                    const std::string piece = token(column, next);
                    if (piece.empty() || text.compare(read.size(), piece.size(), piece) != 0) break;
                    read += piece;
                }
                if (read == text) return;
            }
        }
        if (!inParts) Fail(std::string(what) + " \"" + text + "\" is not listed beside the table");
    }

    // The table as last drawn, from its corners on the screen: the top right one on row 2
    // (column 8nb + 14), the bottom left one in column 1 (row 3na + 7).
    bool TableShape(const Console& console, int& na, int& nb) {
        int right = 0, bottom = 0;
        for (int column = 2; column <= ScreenColumns; ++column)
            if (console.At(column, 2).ch == 191) right = column;
        for (int row = 3; row <= ScreenRows; ++row)
            if (console.At(1, row).ch == 192) bottom = row;
        na = (bottom - 7) / 3;
        nb = (right - 14) / 8;
        if (right != 8 * nb + 14 || bottom != 3 * na + 7 || na < 2 || na > MaxDim || nb < 2 || nb > MaxDim) {
            Fail("corners at column " + N(right) + " and row " + N(bottom) + " describe no table");
            return false;
        }
        return true;
    }

    static std::string RuleLine(int nb, uint8_t left, uint8_t fill, uint8_t doubleBar, uint8_t singleBar,
                                uint8_t right) {
        std::string line(1, static_cast<char>(left));
        line.append(7, static_cast<char>(fill)).push_back(static_cast<char>(doubleBar));
        for (int j = 1; j <= nb; ++j)
            line.append(7, static_cast<char>(fill)).push_back(static_cast<char>(j == nb ? doubleBar : singleBar));
        line.append(4, static_cast<char>(fill)).push_back(static_cast<char>(right));
        return line;
    }

    // Only the objective lines (from column 65) share these rows with the table, so the rule
    // rows stand as drawn for as long as the table is on the screen. The one exception is the
    // break key with the cursor in column 80 of row 1 (a number field's echo can get there):
    // the "C" of its "^C" goes to the top left corner.
    void CheckRuleRows(const Console& console, bool breakInColumn80 = false) {
        int na = 0, nb = 0;
        if (!TableShape(console, na, nb)) return;
        const std::string top = RuleLine(nb, 218, 196, 210, 194, 191);
        if (breakInColumn80) {
            ExpectText(console, 1, 2, "C", -1, "the C of ^C");
            ExpectText(console, 2, 2, top.substr(1), 1, "top rule");
        } else {
            ExpectText(console, 1, 2, top, 1, "top rule");
        }
        ExpectText(console, 1, 5, RuleLine(nb, 198, 205, 206, 216, 181), 1, "rule under the header");
        for (int i = 1; i < na; ++i)
            ExpectText(console, 1, 3 * i + 5, RuleLine(nb, 195, 196, 215, 197, 180), 1, "rule between suppliers");
        ExpectText(console, 1, 3 * na + 5, RuleLine(nb, 198, 205, 206, 216, 181), 1, "rule under the suppliers");
        ExpectText(console, 1, 3 * na + 7, RuleLine(nb, 192, 196, 208, 193, 217), 1, "bottom rule");
    }

    static std::string N(int64_t v) { return std::to_string(v); }
    static std::string CellName(int i, int j) { return "(" + N(i) + ", " + N(j) + ")"; }

    // The problem from the first table on: balanced with at most one fictitious row or
    // column, typed values in their ranges, nothing outside the table's rows and columns, and
    // a complete basis (a spanning tree of the rows and columns) that ships every stock and
    // need. With potentials: alfa + betta is the cost of every basic cell; when optimal, no
    // free cell has a negative estimate.
    void CheckProblem(bool potentials, bool optimal) {
        if (!failure_.empty()) return;
        CheckValues();
        if (failure_.empty()) CheckBasis();
        if (failure_.empty() && potentials) CheckPotentials(optimal);
    }

    void CheckValues() {
        const ProblemState& s = state_;
        const int na = s.Na, nb = s.Nb;
        if (na < 2 || na > MaxDim || nb < 2 || nb > MaxDim || (na == MaxDim && nb == MaxDim))
            return Fail("counts " + N(na) + " x " + N(nb));
        if (s.TableNo < 1) return Fail("table number 0");
        const bool extraColumn = s.SumA > s.SumB, extraRow = s.SumA < s.SumB;
        const int typedRows = na - (extraRow ? 1 : 0), typedColumns = nb - (extraColumn ? 1 : 0);
        if (typedRows > MaxCount || typedColumns > MaxCount || typedRows < 2 || typedColumns < 2)
            return Fail("typed counts " + N(typedRows) + " x " + N(typedColumns));
        int64_t sumA = 0, sumB = 0;
        for (int i = 1; i <= typedRows; ++i) {
            if (s.A[i] < 0 || s.A[i] > MaxQuantity) return Fail("stock A" + N(i) + " = " + N(s.A[i]));
            sumA += s.A[i];
        }
        for (int j = 1; j <= typedColumns; ++j) {
            if (s.B[j] < 0 || s.B[j] > MaxQuantity) return Fail("need B" + N(j) + " = " + N(s.B[j]));
            sumB += s.B[j];
        }
        if (sumA != s.SumA || sumB != s.SumB) return Fail("SumA or SumB is not the sum of the typed values");
        if (extraRow && s.A[na] != s.SumB - s.SumA) return Fail("the fictitious stock is not SumB - SumA");
        if (extraColumn && s.B[nb] != s.SumA - s.SumB) return Fail("the fictitious need is not SumA - SumB");
        for (int i = 1; i <= MaxDim; ++i) {
            for (int j = 1; j <= MaxDim; ++j) {
                const int32_t cost = s.Cost[i][j];
                if (i > na || j > nb) {
                    if (cost != 0 || s.Plan[i][j] != 0)
                        return Fail("cell " + CellName(i, j) + " outside the table is set");
                    continue;
                }
                const bool fictitious = (extraRow && i == na) || (extraColumn && j == nb);
                if (cost < 0 || cost > MaxCost || (fictitious && cost != 0))
                    return Fail("cost of " + CellName(i, j) + " = " + N(cost));
            }
            if (i > na && (s.A[i] != 0 || s.alfa[i] != 0)) return Fail("row " + N(i) + " outside the table is set");
            if (i > nb && (s.B[i] != 0 || s.betta[i] != 0)) return Fail("column " + N(i) + " outside the table is set");
        }
    }

    // Basic cells have Plan >= 0, every other cell is FreeCell; Na + Nb - 1 basic cells that
    // join all rows and columns without a cycle, and ship every stock and every need.
    void CheckBasis() {
        const ProblemState& s = state_;
        const int na = s.Na, nb = s.Nb;
        std::vector<int> group(static_cast<size_t>(na + nb));  // rows 0..na-1, then the columns
        std::iota(group.begin(), group.end(), 0);
        auto root = [&](int k) {
            while (group[static_cast<size_t>(k)] != k) k = group[static_cast<size_t>(k)];
            return k;
        };
        int basic = 0;
        for (int i = 1; i <= na; ++i) {
            for (int j = 1; j <= nb; ++j) {
                const int32_t v = s.Plan[i][j];
                if (v < FreeCell) return Fail("Plan at " + CellName(i, j) + " = " + N(v));
                if (v == FreeCell) continue;
                ++basic;
                const int a = root(i - 1), b = root(na + j - 1);
                if (a == b) return Fail("the basic cells close a cycle at " + CellName(i, j));
                group[static_cast<size_t>(a)] = b;
            }
        }
        if (basic != na + nb - 1) return Fail(N(basic) + " basic cells instead of Na + Nb - 1");

        for (int i = 1; i <= na; ++i) {
            int64_t total = 0;
            for (int j = 1; j <= nb; ++j) total += std::max<int32_t>(s.Plan[i][j], 0);
            if (total != s.A[i]) return Fail("row " + N(i) + " ships " + N(total) + " of " + N(s.A[i]));
        }
        for (int j = 1; j <= nb; ++j) {
            int64_t total = 0;
            for (int i = 1; i <= na; ++i) total += std::max<int32_t>(s.Plan[i][j], 0);
            if (total != s.B[j]) return Fail("column " + N(j) + " gets " + N(total) + " of " + N(s.B[j]));
        }
    }

    void CheckPotentials(bool optimal) {
        const ProblemState& s = state_;
        if (s.alfa[1] != 0) return Fail("alfa[1] = " + N(s.alfa[1]));
        for (int i = 1; i <= s.Na; ++i) {
            for (int j = 1; j <= s.Nb; ++j) {
                const int64_t estimate = int64_t{s.Cost[i][j]} - s.alfa[i] - s.betta[j];
                if (s.Plan[i][j] != FreeCell && estimate != 0)
                    return Fail("alfa + betta is not the cost of basic cell " + CellName(i, j));
                if (optimal && s.Plan[i][j] == FreeCell && estimate < 0)
                    return Fail("free cell " + CellName(i, j) + " has a negative estimate");
            }
        }
    }

    // Row 1 at the pause after a table, or after "Решение оптимально".
    void CheckRowOne(const Console& console, bool optimum) {
        if (!failure_.empty()) return;
        const ProblemState& s = state_;
        const std::string title = Cp866("Таблица N") + std::to_string(s.TableNo);
        ExpectText(console, 1, 1, title, 14, "title");
        ExpectBlank(console, 1 + static_cast<int>(title.size()), 19, 1, "row 1 after the title");
        ExpectText(console, 20, 1, Cp866(s.SumA == s.SumB ? "Закрытая задача" : "Открытая задача"), 7, "problem type");
        ExpectBlank(console, 35, 39, 1, "row 1 after the problem type");
        int cursor = 40;
        if (optimum) {
            ExpectText(console, 40, 1, Cp866("Решение оптимально"), 12, "the optimum");
            ExpectBlank(console, 58, 59, 1, "row 1 after the optimum");
            ExpectText(console, 60, 1, "(any key)", 6, "the last key's prompt");
            ExpectBlank(console, 69, ScreenColumns, 1, "row 1 after the prompt");
        } else {
            ExpectText(console, 40, 1, KeyPrompt(), 6, "the key prompt");
            ExpectBlank(console, 61, ScreenColumns, 1, "row 1 after the key prompt");
            cursor = 61;
        }
        if (console.CursorColumn() != cursor || console.CursorRow() != 1)
            Fail("the cursor stands at (" + std::to_string(console.CursorColumn()) + ", " +
                 std::to_string(console.CursorRow()) + ")");
    }

    // The table of the state: the frame and labels, every value where the table puts it,
    // the free cells' plan lines blank and the objective line of this table.
    void CheckTable(const Console& console) {
        if (!failure_.empty()) return;
        const ProblemState& s = state_;
        const int na = s.Na, nb = s.Nb;
        auto number = [](int64_t v) { return std::to_string(v); };
        const int alfaColumn = 8 * nb + 10, bettaRow = 3 * na + 6;
        int shownNa = 0, shownNb = 0;
        if (!TableShape(console, shownNa, shownNb)) return;
        if (shownNa != na || shownNb != nb) return Fail("the table on the screen is not the last one drawn");

        // The bars of every cell line: no value runs over them.
        for (int row = 3; row <= bettaRow; ++row) {
            if (row == 5 || (row > 5 && row % 3 == 2)) continue;  // a rule line
            const std::string bar(1, static_cast<char>(179)), doubleBar(1, static_cast<char>(186));
            ExpectText(console, 1, row, bar, 1, "left border");
            ExpectText(console, 9, row, doubleBar, 1, "double bar");
            for (int j = 1; j <= nb; ++j) ExpectText(console, 8 * j + 9, row, j == nb ? doubleBar : bar, 1, "bar");
            ExpectText(console, 8 * nb + 14, row, bar, 1, "right border");
        }

        ExpectText(console, 4, 3, "\\Bj", 9, "label");
        ExpectText(console, 4, 4, "Ai\\", 9, "label");
        ExpectText(console, alfaColumn, 4, "alfa", 9, "label");
        ExpectText(console, 3, bettaRow, "betta", 9, "label");
        for (int i = 1; i <= na; ++i) {
            ExpectText(console, 5, 3 * i + 3, "A" + number(i), 9, "row label");
            ExpectInField(console, 3 * i + 4, 2, 8, 7 - DigitOffset(s.A[i]), number(s.A[i]), 14, "", "stock");
            ExpectInField(console, 3 * i + 3, alfaColumn, alfaColumn + 3, alfaColumn + 1, number(s.alfa[i]), 11,
                          "alfa" + number(i), "alfa");
        }
        for (int j = 1; j <= nb; ++j) {
            ExpectText(console, 8 * j + 5, 3, "B" + number(j), 9, "column label");
            ExpectInField(console, 4, 8 * j + 2, 8 * j + 8, 8 * j + 7 - DigitOffset(s.B[j]), number(s.B[j]), 14, "",
                          "need");
            ExpectInField(console, bettaRow, 8 * j + 2, 8 * j + 8, 8 * j + 3, number(s.betta[j]), 11,
                          "betta" + number(j), "betta");
        }

        for (int i = 1; i <= na; ++i) {
            for (int j = 1; j <= nb; ++j) {
                const int first = 8 * j + 2, last = 8 * j + 8, costRow = 3 * i + 3, planRow = 3 * i + 4;
                const std::string cost = number(s.Cost[i][j]);
                ExpectBlank(console, first, first, costRow, "cost line");
                ExpectText(console, first + 1, costRow, cost, 11, "cost");
                const int afterCost = first + 1 + static_cast<int>(cost.size());
                ExpectBlank(console, afterCost, last, costRow, "cost line after the cost");
                const int32_t v = s.Plan[i][j];
                if (v == FreeCell) {
                    ExpectBlank(console, first, last, planRow, "plan line of a free cell");
                    continue;
                }
                const int start = 8 * j + 7 - DigitOffset(v);
                const int colour = v == 0 && (console.At(8 * j + 7, planRow).attr & 0x0F) == 7 ? 7 : 14;
                ExpectBlank(console, first, start - 1, planRow, "plan line before the quantity");
                ExpectText(console, start, planRow, number(v), colour, "quantity");
                ExpectBlank(console, last, last, planRow, "plan line after the quantity");
            }
        }

        // The objective line of the table; from table 24 on the lines have scrolled and the
        // last one stands on row 25, cut at the screen's edge.
        std::string line = "F" + number(s.TableNo) + "=" + number(PlanCost(s));
        int row = s.TableNo + 2;
        if (row > ScreenRows) row = ScreenRows;
        if (line.size() > ScreenColumns - 65 + 1) {
            ExpectListed(console, line, 10, "objective line");
            line = "F" + number(s.TableNo) + "=*";
        }
        ExpectText(console, 65, row, line, 10, "objective line");
    }

    // The cycle marked on the screen is a ring: from the entering cell, with its "X", along
    // its column to the other marked cell, along that one's row, and so on, every marked cell
    // once, "(+)" and "(-)" in turn, and no other mark; it has one "(+)" and one "(-)" in every
    // row and column it touches.
    void CheckCycle(const Console& console) {
        if (!failure_.empty()) return;
        const ProblemState& s = state_;
        const int na = s.Na, nb = s.Nb;
        if (s.EnterRow < 1 || s.EnterRow > na || s.EnterCol < 1 || s.EnterCol > nb)
            return Fail("entering cell " + CellName(s.EnterRow, s.EnterCol));
        ExpectText(console, 8 * s.EnterCol + 7, 3 * s.EnterRow + 4, "X", 12, "the entering cell's X");
        if (s.Plan[s.EnterRow][s.EnterCol] == FreeCell) Fail("the entering cell is still free");

        // Per row and per column: the number of signs and their sum.
        std::vector<int> rowSigns(MaxDim + 1), rowSum(MaxDim + 1), columnSigns(MaxDim + 1), columnSum(MaxDim + 1);
        int marks = 0;
        for (int i = 1; i <= na; ++i) {
            for (int j = 1; j <= nb; ++j) {
                const int mark = Mark(console, i, j);
                if (mark == 0) continue;
                ExpectText(console, 8 * j + 6, 3 * i + 3, mark > 0 ? "(+)" : "(-)", 12, "cycle sign");
                ++marks;
                ++rowSigns[static_cast<size_t>(i)];
                rowSum[static_cast<size_t>(i)] += mark;
                ++columnSigns[static_cast<size_t>(j)];
                columnSum[static_cast<size_t>(j)] += mark;
            }
        }
        for (size_t k = 1; k <= MaxDim; ++k) {
            const std::string line = N(static_cast<int64_t>(k));
            if ((rowSigns[k] != 0 && rowSigns[k] != 2) || rowSum[k] != 0)
                return Fail("row " + line + " has " + N(rowSigns[k]) + " signs, not one of each");
            if ((columnSigns[k] != 0 && columnSigns[k] != 2) || columnSum[k] != 0)
                return Fail("column " + line + " has " + N(columnSigns[k]) + " signs, not one of each");
        }

        int i = s.EnterRow, j = s.EnterCol, position = 0;
        bool alongColumn = true;
        do {
            if (Mark(console, i, j) != (position % 2 == 0 ? 1 : -1))
                return Fail("ring cell " + CellName(i, j) + " at position " + N(position) + " has the wrong sign");
            // The other marked cell of the column (or the row): there is exactly one.
            int next = 0;
            for (int k = 1; k <= (alongColumn ? na : nb); ++k)
                if (k != (alongColumn ? i : j) && Mark(console, alongColumn ? k : i, alongColumn ? j : k) != 0) next = k;
            if (next == 0) return Fail("the ring ends at " + CellName(i, j));
            (alongColumn ? i : j) = next;
            alongColumn = !alongColumn;
            if (++position > na * nb) return Fail("the ring does not come back to the entering cell");
        } while (i != s.EnterRow || j != s.EnterCol);
        if (position != marks) return Fail(N(marks) + " signs for a ring of " + N(position));
        if (position < 4) return Fail("a ring of " + N(position) + " cells");
    }

    const ProblemState& state_;
    int lastWaitColumn_ = 0;  // where the cursor stood at the last key wait, on row 1
    std::string where_;
    std::string failure_;
};

struct RunOutcome {
    int code = 0;
    std::string report;
    std::string failure;  // the first check that failed, empty when all held
    size_t waits = 0;     // key waits
    ProblemState state;   // as the run left them
    ScreenCells screen{};
};

// Plays a key script (fuzz/key_script.h) through the whole program and checks the run.
inline RunOutcome PlayRunScript(const uint8_t* data, size_t size) {
    ProblemState state;
    ScriptedKeys keys(DecodeKeyScript(data, size));
    RunChecker checker(state);
    keys.OnWait([&](const Console& console, size_t wait) { checker.AtWait(console, wait); });
    Console console(keys);
    RunOutcome outcome;
    outcome.code = RunToExit(state, console, &outcome.report);
    checker.AtEnd(console, outcome.code, outcome.report);
    outcome.failure = checker.Failure();
    outcome.waits = keys.Waits();
    outcome.state = state;
    outcome.screen = console.Cells();
    return outcome;
}

}  // namespace transport::fuzzing
