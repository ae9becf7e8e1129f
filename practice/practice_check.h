// What the practice tells the student about one value or choice: the reason a wrong one is
// wrong and the hint of F1, UTF-8, short enough for the status line. Each is made from the
// program's own results, so the practice never strays from the method as the program shows it.
#pragma once

#include <string>

#include "console/shown_counts.h"
#include "model/problem_state.h"
#include "solver/basis.h"
#include "solver/cycle.h"
#include "solver/estimates.h"
#include "solver/first_plan/first_plan_method.h"
#include "solver/first_plan/first_plan_methods.h"

namespace transport {

// "A2-B3".
std::string CellName(int i, int j);
// A number as a term of a formula: negative ones in parentheses.
std::string Term(int64_t value);
// The same for a value with its multiple of M: "M", "(-M)", "(2M+5)".
std::string Term(MNumber value);

// The first plan: the method in words; and for cell (i, j), the reason and the hint, from the
// method's allocations (steps) on the balanced problem.
std::string FirstPlanRule(FirstPlanMethod method, bool maximum = false);
std::string FirstPlanReason(const ProblemState& state, const FirstPlanSteps& steps, FirstPlanMethod method, int i, int j);
std::string FirstPlanHint(const ProblemState& state, const FirstPlanSteps& steps, int i, int j);

// The potentials of a complete basis: alfa of row i, betta of column j, asked in the order
// alfa2..alfaNa, betta1..bettaNb. The reason and the hint name only the potentials asked before
// (alfa1 = 0 stands) and the costs of the basic cells that lead from them to this one.
std::string AlfaReason(const ProblemState& state, int i);
std::string AlfaHint(const ProblemState& state, int i);
std::string BettaReason(const ProblemState& state, int j);
std::string BettaHint(const ProblemState& state, int j);

// F of the plan: the terms x·c of the cells that ship something.
std::string ObjectiveTerms(const ProblemState& state);

// The estimate of free cell (i, j): the formula with its numbers, and in letters.
std::string EstimateReason(const ProblemState& state, int i, int j);
std::string EstimateHint(int i, int j);

// The entering cell chosen at (i, j) when it is not the right one (the least estimate enters,
// the largest on the maximum; with limits the cell that breaks the bounded rule most, an empty
// cell's estimate below 0 or a saturated one's above 0).
std::string EnteringReason(const ProblemState& state, const Estimates& estimates, int i, int j);
std::string EnteringHint(const ProblemState& state, const Estimates& estimates);

// Routes with a capacity. Whether the entering cell (EnterRow, EnterCol) enters with "+" (from
// empty) rather than "-" (from saturated); the sign of the k-th cell marked (0: the entering
// cell), the signs alternating from the entering cell's.
bool EntersWithPlus(const ProblemState& state);
bool MarkedPlus(const ProblemState& state, int k);
// The saturated cells of the first plan as the student marked them: the saturated ones not
// marked and the marked ones not saturated, empty when the marks are right; and the list of the
// saturated cells (or "none").
std::string SaturatedFault(const ProblemState& state, const Matrix<bool>& marked);
std::string SaturatedList(const ProblemState& state);

// A list of cells' names: "A1-B2, A2-B3".
std::string CellList(const TableCell* cells, int count);

// The cycle as the student marked it: the cells in the order of marking, the entering cell
// first. Empty when it is the program's cycle with its signs.
struct MarkedCycle {
    int count = 0;
    TableCell cell[MaxDim * MaxDim];
};
// The fault names every marked cell that is not in the cycle: a free one, where the cycle cannot
// turn, or a basic one the cycle does not pass.
std::string CycleFault(const ProblemState& state, const Cycle& cycle, const MarkedCycle& marked);
// The next cell of the cycle not yet marked, going round from the entering cell in the
// direction the marking took (or either, before the first mark).
std::string CycleHint(const Cycle& cycle, const MarkedCycle& marked);

// theta: the minus cells of the cycle with their amounts before the shift; with limits also the
// plus cells' rooms to their limits and the entering cell's own room. state is the one the cycle
// was found on (its limits, saturated cells and the entering cell's move).
std::string ThetaHint(const ProblemState& state, const Cycle& cycle, const Matrix<int32_t>& planBefore);

}  // namespace transport
