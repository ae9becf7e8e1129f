// The four textbook rules of the first plan written out again, from the README's words alone
// ("The first plan: --start METHOD" and "The maximum and prohibited routes"), as the oracle of
// the program's first plans. Nothing here comes from solver/: the problem is plain vectors, a
// line's cells are sorted rather than scanned, the maximum compares profits the other way round
// rather than negating them, and M is a number, OracleM, rather than a pair of parts.
//
// OracleM stands in for M exactly: every value a rule compares is a·M + b with |a| <= 3 and
// |b| <= 3·9999 (a cost, a difference of two costs for Vogel's penalty, c - u - v for Russell's),
// so with M = 10^9 the numbers order as "a multiple of M first, then the whole part" does.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace transport::oracle {

inline constexpr int64_t OracleM = 1'000'000'000;

// The balanced problem as the rules see it: rows and columns from 0, a stock or need per line,
// the value of every cell (its cost, or on the maximum its profit; M as OracleM, -M as
// -OracleM).
struct RuleProblem {
    int rows = 0;
    int columns = 0;
    std::vector<int64_t> stock, need;
    std::vector<std::vector<int64_t>> value;
    bool maximum = false;
};

// One allocation: the cell (from 1, as the table numbers it) and its amount.
struct RuleStep {
    int row = 0;
    int column = 0;
    int64_t amount = 0;
    friend bool operator==(const RuleStep&, const RuleStep&) = default;
};

namespace rules {

// What the rules keep while they allocate: the remainders, and the steps made.
struct Play {
    const RuleProblem& p;
    std::vector<int64_t> stock, need;
    std::vector<RuleStep> steps;

    explicit Play(const RuleProblem& problem) : p(problem), stock(problem.stock), need(problem.need) {}

    bool Row(int i) const { return stock[static_cast<size_t>(i)] > 0; }
    bool Column(int j) const { return need[static_cast<size_t>(j)] > 0; }
    int64_t Value(int i, int j) const { return p.value[static_cast<size_t>(i)][static_cast<size_t>(j)]; }
    // x is the better value: the cheaper cost, or the larger profit.
    bool Better(int64_t x, int64_t y) const { return p.maximum ? x > y : x < y; }

    // "gets the smaller remainder"; nothing is an allocation of 0.
    void Give(int i, int j) {
        const int64_t amount = std::min(stock[static_cast<size_t>(i)], need[static_cast<size_t>(j)]);
        stock[static_cast<size_t>(i)] -= amount;
        need[static_cast<size_t>(j)] -= amount;
        if (amount > 0) steps.push_back({i + 1, j + 1, amount});
    }

    std::vector<int> RowsInPlay() const {
        std::vector<int> out;
        for (int i = 0; i < p.rows; ++i)
            if (Row(i)) out.push_back(i);
        return out;
    }
    std::vector<int> ColumnsInPlay() const {
        std::vector<int> out;
        for (int j = 0; j < p.columns; ++j)
            if (Column(j)) out.push_back(j);
        return out;
    }
};

// The cells of a row (or a column) still in play as (value, index), best first, the lower
// index first among equal values.
inline std::vector<std::pair<int64_t, int>> LineBestFirst(const Play& play, bool isRow, int line) {
    std::vector<std::pair<int64_t, int>> cells;
    if (isRow) {
        for (int j : play.ColumnsInPlay()) cells.emplace_back(play.Value(line, j), j);
    } else {
        for (int i : play.RowsInPlay()) cells.emplace_back(play.Value(i, line), i);
    }
    std::stable_sort(cells.begin(), cells.end(),
                     [&play](const auto& x, const auto& y) { return play.Better(x.first, y.first); });
    return cells;
}

}  // namespace rules

// From cell (1,1), the smaller of the remaining stock and need; a used-up stock moves down a
// row, a used-up need right a column, both at once down and right; it stops past the last row or
// column.
inline std::vector<RuleStep> NorthwestRule(const RuleProblem& p) {
    rules::Play play(p);
    int i = 0, j = 0;
    while (i < p.rows && j < p.columns) {
        play.Give(i, j);
        const bool down = !play.Row(i), right = !play.Column(j);
        i += down;
        j += right;
    }
    return play.steps;
}

// Of the cells whose row has stock left and whose column has need left, the cheapest (the most
// profitable on the maximum) gets the smaller remainder; ties: the lowest row, then the lowest
// column.
inline std::vector<RuleStep> LeastCostRule(const RuleProblem& p) {
    rules::Play play(p);
    for (;;) {
        bool found = false;
        int bi = 0, bj = 0;
        for (int i : play.RowsInPlay())
            for (int j : play.ColumnsInPlay())
                if (!found || play.Better(play.Value(i, j), play.Value(bi, bj))) {
                    found = true;
                    bi = i;
                    bj = j;
                }
        if (!found) return play.steps;
        play.Give(bi, bj);
    }
}

// The penalty of every row and column still in play is the difference of its two cheapest cells
// still in play (on the maximum the largest profit less the second largest); the largest penalty
// wins (ties: rows before columns, then the lowest index) and its cheapest cell (ties: the lowest
// index) gets the smaller remainder; once a single row or column is left, its cells are filled
// cheapest first (the most profitable first on the maximum; ties: the lowest index).
inline std::vector<RuleStep> VogelRule(const RuleProblem& p) {
    rules::Play play(p);
    for (;;) {
        const std::vector<int> rows = play.RowsInPlay(), columns = play.ColumnsInPlay();
        if (rows.empty() || columns.empty()) return play.steps;
        if (rows.size() == 1 || columns.size() == 1) {
            const bool isRow = rows.size() == 1;
            const int line = isRow ? rows[0] : columns[0];
            for (const auto& [value, k] : rules::LineBestFirst(play, isRow, line)) {
                (void)value;
                isRow ? play.Give(line, k) : play.Give(k, line);
            }
            continue;
        }
        // Every line in play has at least two cells in play here.
        bool bestIsRow = true;
        int bestLine = -1;
        int64_t bestPenalty = 0;
        for (const bool isRow : {true, false})
            for (int line : isRow ? rows : columns) {
                const auto cells = rules::LineBestFirst(play, isRow, line);
                const int64_t penalty = p.maximum ? cells[0].first - cells[1].first : cells[1].first - cells[0].first;
                if (bestLine < 0 || penalty > bestPenalty) {
                    bestIsRow = isRow;
                    bestLine = line;
                    bestPenalty = penalty;
                }
            }
        const int k = rules::LineBestFirst(play, bestIsRow, bestLine)[0].second;
        bestIsRow ? play.Give(bestLine, k) : play.Give(k, bestLine);
    }
}

// For each row still in play the largest cost among its cells still in play (u), for each
// column the same (v); the cell still in play with the most negative cost - u - v gets the
// smaller remainder; ties: the first in row order. On the maximum u and v are the smallest
// profits and the most positive profit - u - v wins.
inline std::vector<RuleStep> RussellRule(const RuleProblem& p) {
    rules::Play play(p);
    for (;;) {
        const std::vector<int> rows = play.RowsInPlay(), columns = play.ColumnsInPlay();
        if (rows.empty() || columns.empty()) return play.steps;
        // The worst value of a line: the largest cost, or the smallest profit.
        auto worst = [&play](const std::vector<int64_t>& values) {
            return play.p.maximum ? *std::min_element(values.begin(), values.end())
                                  : *std::max_element(values.begin(), values.end());
        };
        std::vector<int64_t> u(static_cast<size_t>(p.rows)), v(static_cast<size_t>(p.columns));
        for (int i : rows) {
            std::vector<int64_t> values;
            for (int j : columns) values.push_back(play.Value(i, j));
            u[static_cast<size_t>(i)] = worst(values);
        }
        for (int j : columns) {
            std::vector<int64_t> values;
            for (int i : rows) values.push_back(play.Value(i, j));
            v[static_cast<size_t>(j)] = worst(values);
        }
        bool found = false;
        int bi = 0, bj = 0;
        int64_t best = 0;
        for (int i : rows)
            for (int j : columns) {
                const int64_t delta = play.Value(i, j) - u[static_cast<size_t>(i)] - v[static_cast<size_t>(j)];
                // On the minimum the most negative, on the maximum the most positive.
                if (!found || play.Better(delta, best)) {
                    found = true;
                    bi = i;
                    bj = j;
                    best = delta;
                }
            }
        play.Give(bi, bj);
    }
}

}  // namespace transport::oracle
