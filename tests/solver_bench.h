// A bench for the solver's procedures: one problem state on an in-memory console, ways to
// set a problem or a plan, and reading the screen back at exact positions.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <numeric>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/scripted_keys.h"
#include "model/problem_state.h"
#include "run/run_program.h"

namespace transport::testing {

using Rows = std::vector<std::vector<int32_t>>;

// Whether the basic cells form a tree over all rows and columns: Na + Nb - 1 of them, none
// closing a cycle.
inline ::testing::AssertionResult IsSpanningTree(const ProblemState& s) {
    std::vector<int> group(static_cast<size_t>(s.Na + s.Nb + 1));
    std::iota(group.begin(), group.end(), 0);
    auto root = [&](int x) {
        while (group[static_cast<size_t>(x)] != x) x = group[static_cast<size_t>(x)];
        return x;
    };
    int cells = 0;
    for (int i = 1; i <= s.Na; ++i)
        for (int j = 1; j <= s.Nb; ++j) {
            if (s.Plan[i][j] == FreeCell) continue;
            ++cells;
            const int x = root(i), y = root(s.Na + j);
            if (x == y) return ::testing::AssertionFailure() << "cycle through " << i << "," << j;
            group[static_cast<size_t>(x)] = y;
        }
    if (cells != s.Na + s.Nb - 1) return ::testing::AssertionFailure() << cells << " basic cells";
    return ::testing::AssertionSuccess();
}

struct SolverBench {
    ScriptedKeys keys;
    Console console{keys};
    ProblemState state;

    // The problem as typed: stocks, needs and the cost rows; the sums as the program forms them.
    void SetProblem(const std::vector<int32_t>& a, const std::vector<int32_t>& b, const Rows& cost) {
        state.Reserve(static_cast<int>(a.size()), static_cast<int>(b.size()));
        state.Na = static_cast<int>(a.size());
        state.Nb = static_cast<int>(b.size());
        for (int i = 1; i <= state.Na; ++i) state.A[i] = a[i - 1];
        for (int j = 1; j <= state.Nb; ++j) state.B[j] = b[j - 1];
        FormSums(state);
        SetMatrix(state.Cost, cost);
        state.TableNo = 1;
    }

    // A plan, row by row; FreeCell (-1) marks the free cells. Na and Nb follow its shape.
    void SetPlan(const Rows& plan) {
        state.Reserve(static_cast<int>(plan.size()), static_cast<int>(plan[0].size()));
        state.Na = static_cast<int>(plan.size());
        state.Nb = static_cast<int>(plan[0].size());
        SetMatrix(state.Plan, plan);
    }

    void SetCost(const Rows& cost) { SetMatrix(state.Cost, cost); }

    Rows PlanRows() const {
        Rows rows(state.Na, std::vector<int32_t>(state.Nb));
        for (int i = 1; i <= state.Na; ++i)
            for (int j = 1; j <= state.Nb; ++j) rows[i - 1][j - 1] = state.Plan[i][j];
        return rows;
    }

    static void SetMatrix(Matrix<int32_t>& m, const Rows& rows) {
        for (size_t i = 0; i < rows.size(); ++i)
            for (size_t j = 0; j < rows[i].size(); ++j)
                m[static_cast<int>(i + 1)][static_cast<int>(j + 1)] = rows[i][j];
    }
};

inline std::vector<int32_t> Entries(const Vector<int32_t>& v, int count) {
    std::vector<int32_t> out;
    for (int k = 1; k <= count; ++k) out.push_back(v[k]);
    return out;
}

// The bytes of length cells from (column, row).
inline std::string TextAt(const Console& console, int column, int row, size_t length) {
    std::string text;
    for (size_t k = 0; k < length; ++k)
        text.push_back(static_cast<char>(console.At(column + static_cast<int>(k), row).ch));
    return text;
}

// Asserts that text (code page 866 bytes) stands from (column, row), every cell in colour.
inline ::testing::AssertionResult ShowsAt(const Console& console, int column, int row,
                                          const std::string& text, int colour) {
    const std::string shown = TextAt(console, column, row, text.size());
    if (shown != text)
        return ::testing::AssertionFailure()
               << "at (" << column << ", " << row << ") \"" << shown << "\" instead of \"" << text << "\"";
    for (size_t k = 0; k < text.size(); ++k) {
        const int c = column + static_cast<int>(k);
        const int got = console.At(c, row).attr & 0x0F;
        if (got != colour)
            return ::testing::AssertionFailure()
                   << "colour " << got << " instead of " << colour << " at (" << c << ", " << row << ")";
    }
    return ::testing::AssertionSuccess();
}

// Asserts that the cells from column to last of row are blank.
inline ::testing::AssertionResult BlankAt(const Console& console, int column, int last, int row) {
    for (int c = column; c <= last; ++c)
        if (console.At(c, row).ch != ' ')
            return ::testing::AssertionFailure()
                   << "'" << static_cast<char>(console.At(c, row).ch) << "' at (" << c << ", " << row << ")";
    return ::testing::AssertionSuccess();
}

// Cells of the screen that differ between two pictures, as (column, row) pairs.
inline std::vector<std::pair<int, int>> ChangedCells(const ScreenCells& before, const Console& console) {
    std::vector<std::pair<int, int>> changed;
    for (int row = 1; row <= ScreenRows; ++row)
        for (int column = 1; column <= ScreenColumns; ++column)
            if (before[static_cast<size_t>(Console::Index(column, row))] != console.At(column, row))
                changed.emplace_back(column, row);
    return changed;
}

}  // namespace transport::testing
