// The drawing of the method's results into the table: each step's values, computed in solver/,
// written at their places and in their colours, in the order the student reads them.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "model/problem_state.h"
#include "solver/balance.h"
#include "solver/cycle.h"
#include "solver/estimates.h"
#include "solver/potentials.h"
#include "table/whole_values.h"

namespace transport {

// ClosedProblem, or OpenProblemAndKey before the key of an open problem. On the maximum
// OnTheMaximum stands before it, at column 13.
void ShowProblemKind(Console& console, const Balance& balance, bool maximum = false);

// The redrawn table's typed values (costs, stocks and needs), where and how the entry left them.
void ShowProblemValues(const ProblemState& state, Console& console);

// An open problem once balanced: the table drawn again for its Na x Nb cells, every typed value
// shown where and how the entry left it, and OpenProblem.
void ShowBalancedTable(ProblemState& state, Console& console);

// The plan of a table: every plan line blanked and every basic cell's value shown on it, the
// zero cells of the completion in grey after them, and "k > n+m-1" should the plan have more
// basic cells than a basis.
void ShowPlanOfTable(const ProblemState& state, Console& console, const BasisCompletion& completion);

// The objective line "F", table number, "=", value, at column 65 of row TableNo + 2; once the
// lines reach the last row, the column of lines scrolls (and the lines that leave the screen
// leave notes). A line longer than columns 65..80 reads "F2=*", its whole value listed in notes.
void ShowObjective(Console& console, uint8_t tableNo, int64_t f, WholeValues& notes);
// The same for F with its multiple of M ("F2=3M+410").
void ShowObjective(Console& console, uint8_t tableNo, MNumber f, WholeValues& notes);

// The estimate "(d)" of every free cell and, when the least is negative, the "X" of the
// entering cell. An estimate wider than its cell shows "(*)", and one whose character the
// "X" covers keeps its place as it is: both are listed whole in notes.
void ShowEstimates(const ProblemState& state, Console& console, const Estimates& estimates, WholeValues& notes);
// The estimate "(d)" of free cell (i, j) as ShowEstimates shows it (without the "X").
void ShowCellEstimate(const ProblemState& state, Console& console, const Estimates& estimates, int i, int j,
                      WholeValues& notes);

// "(+)" on the plus cells and "(-)" on the minus cells of the cycle, in ring order.
void MarkCycle(Console& console, const Cycle& cycle);

// The optimal end before its key: the message, the free cells' estimates blanked.
void ShowOptimum(const ProblemState& state, Console& console);

// The end of a run whose optimal plan ships on a prohibited route: NoAdmissiblePlan,
// the free cells' estimates blanked.
void ShowNoAdmissiblePlan(const ProblemState& state, Console& console);

// TableTitle with the table's number on the status line, in the colour left set.
void ShowTableTitle(Console& console, uint8_t tableNo);

}  // namespace transport
