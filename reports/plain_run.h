// A run of the method for a problem larger than the console: the same order, the same first
// plan and the same rules of choice as the console's run (RunMethod), its steps handed to a
// report hand that keeps every table's results as values, for the plain tables of --solve
// (plain_tables.h) to show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/m_number.h"
#include "model/problem_state.h"
#include "model/typed_problem.h"
#include "run/run_options.h"
#include "solver/balance.h"
#include "solver/basis.h"
#include "solver/first_plan/first_plan_steps.h"
#include "solver/method_order.h"

namespace transport {

// One table of the run as the method leaves it at each of its steps. The cells are kept row by
// row, rows x columns of the balanced problem: At(i, j) for 1-based i and j.
struct PlainTable {
    int number = 0;  // the table's number, 1 for the first plan's
    int rows = 0;
    int columns = 0;
    std::vector<int32_t> plan;          // a basic cell's amount (0 included), FreeCell on a free cell
    std::vector<uint8_t> saturated;     // with limits: 1 on a saturated cell (free, it ships its limit)
    std::vector<TableCell> zeros;       // the cells that completed a degenerate basis with 0
    std::vector<MNumber> alfa, betta;   // alfa[i - 1], betta[j - 1]
    MNumber objective;                  // F of the table
    std::vector<MNumber> estimate;      // on the free cells
    TableCell entering{0, 0};           // the entering cell, row 0 when none improves
    std::vector<TableCell> cycle;       // its cycle in ring order from the entering cell: the odd places (+)
    int leaving = 0;                    // the place of the leaving cell in cycle, 1-based
    bool enterSaturated = false;        // with limits: the entering cell enters from saturated (with -)
    bool flip = false;                  // with limits: the entering cell only turns, the basis stays
    int32_t theta = 0;
    MNumber shifted;                    // F of the plan shifted along the cycle
    std::string step;                   // the step in words: the shift, or the end

    size_t Index(int i, int j) const { return static_cast<size_t>((i - 1) * columns + (j - 1)); }
    int32_t PlanAt(int i, int j) const { return plan[Index(i, j)]; }
    bool Free(int i, int j) const { return PlanAt(i, j) == FreeCell; }
    MNumber EstimateAt(int i, int j) const { return estimate[Index(i, j)]; }
    bool Saturated(int i, int j) const { return !saturated.empty() && saturated[Index(i, j)] != 0; }
    // The sign of a cell on the cycle: '+' or '-' (turned when the entering cell enters from
    // saturated), 0 off it.
    char CycleSign(int i, int j) const;
};

// The whole run: the balanced problem, its first plan's allocations, every table, the end.
struct PlainRun {
    int rows = 0;      // the balanced problem's, a fictitious row or column included
    int columns = 0;
    Balance balance;
    std::vector<MNumber> cost;  // rows x columns, row by row
    std::vector<int32_t> stock, need;
    bool maximum = false;
    // Routes with a capacity: every route's limit (NoLimit for none, the fictitious and artificial
    // routes among them), rows x columns; artificial: the last row and column are the artificial
    // supplier and consumer, added before the first plan as the console's run adds them.
    bool limited = false;
    bool artificial = false;
    std::vector<int32_t> limit;
    FirstPlanMethod start = FirstPlanMethod::Rows;
    std::vector<FirstPlanStep> allocations;  // in the order the method makes them
    std::vector<PlainTable> tables;
    bool cut = false;  // the run went past MaxPlainTables and was stopped
    int code = 0;      // the exit code the run ended with

    MNumber CostAt(int i, int j) const { return cost[static_cast<size_t>((i - 1) * columns + (j - 1))]; }
    int32_t LimitAt(int i, int j) const { return limited ? limit[static_cast<size_t>((i - 1) * columns + (j - 1))] : NoLimit; }
    // What cell (i, j) of the table ships: a basic cell its amount, a saturated one its limit.
    int32_t ShippedAt(const PlainTable& table, int i, int j) const {
        return table.Saturated(i, j) ? LimitAt(i, j) : table.Free(i, j) ? 0 : table.PlanAt(i, j);
    }
    // The artificial supplier's row or consumer's column.
    bool ArtificialRow(int i) const { return artificial && i == rows; }
    bool ArtificialColumn(int j) const { return artificial && j == columns; }
};

// No run of a problem up to 12 x 12 comes near this many tables; a run that would is stopped
// (exit code ExitInputEnded, as a console run cut off at its pauses).
inline constexpr int MaxPlainTables = 1000;

// The problem run as the console's run would run it, from balancing to the end; the state at
// the end (the optimal plan and potentials) in state.
PlainRun SolvePlain(const TypedProblem& problem, const Variants& variants, ProblemState& state);

}  // namespace transport
