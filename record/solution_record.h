// A problem's solution as values: the problem as typed and as prepared for the method (balanced,
// with the artificial row and column of a run with limits), the first plan's allocations in the
// order they were made, the tables of the method (each its plan and basis, the cells that
// completed it, the potentials, F, the estimates, the entering cell, the cycle with its signs,
// θ and the leaving cell or the flip), how the method ended and the optimal plan.
//
// Which tables are kept: every one for a problem up to 12 x 12 (TableMaxCount, the sizes whose
// every table the reports show); past that the first and the last, the tables between them
// counted only, so that a run of thousands of tables keeps two. A table keeps the values of all
// its cells (the estimates) only up to that size too: past it the estimates are the costs less
// the potentials, and the table keeps the least of them with the entering cell.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/m_number.h"
#include "model/problem_sizes.h"
#include "solver/balance.h"
#include "solver/first_plan/first_plan_method.h"

namespace transport::record {

// A cell of the table, rows and columns from 1, and what it holds.
struct CellAmount {
    int row = 0;
    int column = 0;
    int64_t amount = 0;
    friend bool operator==(const CellAmount&, const CellAmount&) = default;
};

struct Cell {
    int row = 0;
    int column = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// The problem as typed or read: its counts, values and variants.
struct TypedValues {
    int suppliers = 0;
    int consumers = 0;
    std::vector<int64_t> stocks, needs;
    std::vector<MNumber> costs;  // suppliers x consumers row by row; a prohibited route M
    bool maximum = false;
    bool limited = false;
    std::vector<int64_t> limits;  // with limits: every route's, -1 for none
    // A problem through intermediate points: the number of points and the point of each row and
    // column (0 for none), empty otherwise.
    int points = 0;
    std::vector<int> rowPoint, columnPoint;
};

// The problem the method runs on: the typed one balanced, the artificial row and column of a run
// with limits added; costs on the maximum as the method uses them (a prohibited route -M).
struct PreparedValues {
    int rows = 0;
    int columns = 0;
    BalanceKind balance = BalanceKind::Closed;
    int balanceIndex = 0;  // the fictitious row or column
    int64_t balanceAmount = 0;
    bool artificial = false;  // the last row and column are the artificial supplier and consumer
    std::vector<int64_t> stocks, needs;
    std::vector<MNumber> costs;   // rows x columns row by row; empty past the kept size
    std::vector<int64_t> limits;  // with limits: rows x columns, -1 for none
};

struct FirstPlanAllocation {
    int row = 0;
    int column = 0;
    int64_t amount = 0;
    bool saturated = false;  // with limits: the cell reached its limit and left the play saturated
};

struct RecordedTable {
    int64_t number = 0;  // 1 for the first plan's
    // The basic cells row by row with their amounts (0 included); with limits the saturated
    // cells, which are not basic and ship their limit.
    std::vector<CellAmount> basis;
    std::vector<CellAmount> saturated;
    bool completed = true;    // false where only the plan is known (the basis not completed)
    bool zerosKnown = true;   // false where the solver does not tell them
    std::vector<Cell> zeros;  // the cells that completed a degenerate basis with 0
    bool potentialsKnown = true;
    std::vector<MNumber> u, v;  // the potentials of the rows and the columns
    MNumber f;
    // The estimates of the free cells, rows x columns row by row (those of basic cells unset,
    // estimateKnown 0); empty past the kept size.
    std::vector<MNumber> estimates;
    std::vector<uint8_t> estimateKnown;
    std::optional<MNumber> least;  // the entering cell's estimate, when one improves
    std::optional<Cell> entering;
    // The cycle of the entering cell in ring order from it: the odd places gain θ, the even lose
    // it (turned when the entering cell enters from saturated).
    std::vector<Cell> cycle;
    bool enteringFromSaturated = false;
    bool flip = false;           // with limits: the entering cell only turns, the basis stays
    std::optional<Cell> leaving;  // none on a flip
    int64_t theta = 0;
    std::optional<MNumber> shiftedF;  // F of the plan shifted along the cycle

    // '+' or '-' of the cycle's place k (0-based).
    char Sign(size_t place) const { return (place % 2 == 0) != enteringFromSaturated ? '+' : '-'; }
};

enum class End {
    Optimal,
    NoAdmissiblePlan,  // optimal, but the plan ships on a prohibited or artificial route
    NoCycle,
    Cut,       // stopped after the tables a run may keep
    Unsolved,  // beyond what the solver takes
};

// The optimal plan's routes that ship (fictitious and artificial ones among them) and F.
struct RecordedSummary {
    std::vector<CellAmount> routes;
    std::vector<MNumber> costs;
    MNumber f;
};

struct SolutionRecord {
    TypedValues problem;
    PreparedValues prepared;
    FirstPlanMethod start = FirstPlanMethod::Rows;
    std::vector<FirstPlanAllocation> allocations;
    MNumber firstF;
    bool everyTable = true;  // every table kept; else the first and the last
    std::vector<RecordedTable> tables;
    int64_t tableCount = 0;  // the tables of the run, kept or counted
    End end = End::Unsolved;
    RecordedSummary summary;  // when the method reached the optimum (admissible or not)
    int code = 0;             // the exit code the run ends with

    bool Solved() const { return end == End::Optimal || end == End::NoAdmissiblePlan; }
};

// Whether a problem of na x nb keeps every table and the values of every cell.
constexpr bool KeepsEveryTable(int na, int nb) { return na <= TableMaxCount && nb <= TableMaxCount; }

}  // namespace transport::record
