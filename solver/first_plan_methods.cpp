/*
 * Builds a first plan by repeatedly choosing a cell and giving it the smaller of what its row and
 * column have left. The north-west, least-cost and Vogel rules share one Allocator: a rule picks
 * the cell, and Allocate lowers the remainders that decide which cells stay in play for the next
 * choice. FirstPlanAllocations returns the recorded steps, and BuildFirstPlan turns them into
 * Plan. The rows method goes through BuildInitialPlan and needs no Allocator.
 */
#include "solver/first_plan_methods.h"

#include <algorithm>

#include "solver/initial_plan.h"

namespace transport {

namespace {

// The stock and the need not yet allocated, and the steps made so far.
struct Allocator {
    // Held by reference for the costs and sizes, so the state must outlive the allocator.
    const ProblemState& state;
    Vector6 stock;
    Vector6 need;
    FirstPlanSteps steps;

    // The remainders are copies, since Allocate lowers them while the state must stay as it was.
    explicit Allocator(const ProblemState& s) : state(s) {
        for (int i = 1; i <= state.Na; ++i) stock[i] = state.A[i];
        for (int j = 1; j <= state.Nb; ++j) need[j] = state.B[j];
    }

    bool RowInPlay(int i) const { return stock[i] > 0; }
    bool ColumnInPlay(int j) const { return need[j] > 0; }
    bool CellInPlay(int i, int j) const { return RowInPlay(i) && ColumnInPlay(j); }

    // The smaller remainder goes to cell (i, j); a zero quantity is no allocation.
    void Allocate(int i, int j) {
        // At least one remainder drops to 0, which is what makes the rules' loops end: stock 7 and
        // need 5 give 5, leaving stock 2 and need 0.
        const int32_t amount = std::min(stock[i], need[j]);
        stock[i] -= amount;
        need[j] -= amount;
        if (amount <= 0) return;
        // The count goes up first because steps are numbered from 1.
        ++steps.count;
        steps.step[steps.count] = FirstPlanStep{static_cast<uint8_t>(i), static_cast<uint8_t>(j), amount};
    }
};

void NorthwestCorner(Allocator& a) {
    int i = 1;
    int j = 1;
    // Each pass leaves a remainder of 0 at i or j, so at least one index advances. Stocks 3, 4
    // with needs 3, 4 give (1,1) 3 and then (2,2) 4, with no step between.
    while (i <= a.state.Na && j <= a.state.Nb) {
        a.Allocate(i, j);
        const bool stockUsedUp = !a.RowInPlay(i);
        const bool needUsedUp = !a.ColumnInPlay(j);
        if (stockUsedUp) ++i;
        if (needUsedUp) ++j;
    }
}

void LeastCost(Allocator& a) {
    for (;;) {
        // Row 0 means no cell found yet; it is tested before the costs are compared, so row 0 of
        // the table is never read. The strict comparison keeps the first of equal cells in row
        // order.
        int bestRow = 0;
        int bestColumn = 0;
        for (int i = 1; i <= a.state.Na; ++i)
            for (int j = 1; j <= a.state.Nb; ++j)
                if (a.CellInPlay(i, j) && (bestRow == 0 || a.state.Cost[i][j] < a.state.Cost[bestRow][bestColumn])) {
                    bestRow = i;
                    bestColumn = j;
                }
        if (bestRow == 0) return;
        a.Allocate(bestRow, bestColumn);
    }
}

// A row (isRow) or a column of the table, for the rules that treat both alike.
struct Line {
    bool isRow = true;
    int index = 0;
};

// A row has one cell for each consumer, a column one for each supplier.
int LineLength(const Allocator& a, Line line) { return line.isRow ? a.state.Nb : a.state.Na; }

// The k-th cell of the line as (row, column).
int RowOf(Line line, int k) { return line.isRow ? line.index : k; }
int ColumnOf(Line line, int k) { return line.isRow ? k : line.index; }

int32_t CostAt(const Allocator& a, Line line, int k) { return a.state.Cost[RowOf(line, k)][ColumnOf(line, k)]; }
bool InPlayAt(const Allocator& a, Line line, int k) { return a.CellInPlay(RowOf(line, k), ColumnOf(line, k)); }

// The position of the cheapest cell of the line still in play, the lowest on ties; 0 if none.
int CheapestInLine(const Allocator& a, Line line) {
    int best = 0;
    for (int k = 1; k <= LineLength(a, line); ++k)
        if (InPlayAt(a, line, k) && (best == 0 || CostAt(a, line, k) < CostAt(a, line, best))) best = k;
    return best;
}

// The second cheapest cell's cost less the cheapest one's, over the cells still in play; the
// only cell's cost when one is left.
int32_t Penalty(const Allocator& a, Line line) {
    // The line must have a cell in play, or the position here would be 0. The second search skips
    // this position, not its cost, so two equal cheapest cells give a penalty of 0; costs 8, 3, 6
    // give 6 - 3 = 3.
    const int cheapest = CheapestInLine(a, line);
    int second = 0;
    for (int k = 1; k <= LineLength(a, line); ++k)
        if (k != cheapest && InPlayAt(a, line, k) && (second == 0 || CostAt(a, line, k) < CostAt(a, line, second)))
            second = k;
    if (second == 0) return CostAt(a, line, cheapest);
    return CostAt(a, line, second) - CostAt(a, line, cheapest);
}

// The last line in play takes its cells cheapest first.
void FillLine(Allocator& a, Line line) {
    // The search runs again after each allocation, because that allocation takes its own cell out
    // of play and, once the line is used up, all the others.
    for (int k = CheapestInLine(a, line); k != 0; k = CheapestInLine(a, line)) a.Allocate(RowOf(line, k), ColumnOf(line, k));
}

void Vogel(Allocator& a) {
    for (;;) {
        // Counted afresh on each pass, since one allocation can remove a row and a column
        // together. With a count of 1, the last index seen is the only line left.
        int rows = 0, columns = 0, lastRow = 0, lastColumn = 0;
        for (int i = 1; i <= a.state.Na; ++i)
            if (a.RowInPlay(i)) {
                ++rows;
                lastRow = i;
            }
        for (int j = 1; j <= a.state.Nb; ++j)
            if (a.ColumnInPlay(j)) {
                ++columns;
                lastColumn = j;
            }
        if (rows == 0 || columns == 0) return;
        if (rows == 1) {
            FillLine(a, Line{true, lastRow});
            // The filled line has no cell left in play, so the next count finds no rows or no
            // columns and returns.
            continue;
        }
        if (columns == 1) {
            FillLine(a, Line{false, lastColumn});
            continue;
        }
        Line best;
        // Below every difference of a second cheapest and a cheapest cost, so a line with penalty
        // 0 can still be chosen.
        int32_t bestPenalty = -1;
        for (int i = 1; i <= a.state.Na; ++i) {
            if (!a.RowInPlay(i)) continue;
            const int32_t penalty = Penalty(a, Line{true, i});
            if (penalty > bestPenalty) {
                best = Line{true, i};
                bestPenalty = penalty;
            }
        }
        for (int j = 1; j <= a.state.Nb; ++j) {
            if (!a.ColumnInPlay(j)) continue;
            const int32_t penalty = Penalty(a, Line{false, j});
            // Strictly greater, after the rows have been scanned, so a column that only equals the
            // best row's penalty does not replace it.
            if (penalty > bestPenalty) {
                best = Line{false, j};
                bestPenalty = penalty;
            }
        }
        // At least two rows and two columns are in play here, so the chosen line has a cell and k
        // is not 0.
        const int k = CheapestInLine(a, best);
        a.Allocate(RowOf(best, k), ColumnOf(best, k));
    }
}

}  // namespace

FirstPlanSteps FirstPlanAllocations(const ProblemState& state, FirstPlanMethod method) {
    if (method == FirstPlanMethod::Rows) {
        // BuildInitialPlan writes into the state it is given, so it works on a copy.
        ProblemState copy = state;
        BuildInitialPlan(copy);
        // The steps are read back from the finished plan: a row that served column 3 before column
        // 1 still lists column 1 first.
        FirstPlanSteps steps;
        for (int i = 1; i <= copy.Na; ++i)
            for (int j = 1; j <= copy.Nb; ++j)
                if (copy.Plan[i][j] > 0) {
                    ++steps.count;
                    steps.step[steps.count] = FirstPlanStep{static_cast<uint8_t>(i), static_cast<uint8_t>(j), copy.Plan[i][j]};
                }
        return steps;
    }
    Allocator allocator(state);
    switch (method) {
    case FirstPlanMethod::Northwest: NorthwestCorner(allocator); break;
    case FirstPlanMethod::LeastCost: LeastCost(allocator); break;
    case FirstPlanMethod::Vogel: Vogel(allocator); break;
    case FirstPlanMethod::Rows: break;
    }
    return allocator.steps;
}

void BuildFirstPlan(ProblemState& state, FirstPlanMethod method) {
    if (method == FirstPlanMethod::Rows) {
        BuildInitialPlan(state);
        return;
    }
    const FirstPlanSteps steps = FirstPlanAllocations(state, method);
    // The steps name only the cells that receive something, so the whole table is freed before
    // they are written.
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j) state.Plan[i][j] = FreeCell;
    // Assignment is enough: a positive allocation uses up its row or column, so no cell occurs in
    // two steps.
    for (int k = 1; k <= steps.count; ++k) state.Plan[steps.step[k].row][steps.step[k].column] = steps.step[k].amount;
}

}  // namespace transport
