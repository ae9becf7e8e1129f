// The first plan of the balanced problem by the chosen method. The five rules are written once,
// for every size, in allocation_rules.h; the console's plan by rows is BuildInitialPlan (its
// allocations the same). Each rule has fixed tie rules so that a student can reproduce every
// allocation:
//
// - north-west corner: from cell (1, 1), the smaller of the supplier's remaining stock and the
//   consumer's remaining need; a used-up stock moves down a row, a used-up need right a column,
//   both at once down and right; it stops past the last row or column.
// - least cost: of the cells whose row has stock left and whose column has need left, the
//   cheapest (ties: the lowest row, then the lowest column) gets the smaller remainder.
// - Vogel: the penalty of a row or column still in play is the difference of its two cheapest
//   cells still in play; the largest penalty wins (ties: rows before columns, then the lowest
//   index), and its cheapest cell (ties: the lowest index) gets the smaller remainder. Once a
//   single row or column is left, its cells are filled cheapest first (ties: the lowest index).
// - Russell: u of a row still in play is its largest cost among its cells still in play, v of a
//   column the same; the cell still in play with the most negative cost - u - v (ties: the
//   first in row order) gets the smaller remainder.
//
// Worked by hand (Russell), stocks 7, 9, 18, needs 5, 8, 7, 14, costs
//   19 30 50 10 / 70 30 40 60 / 40 8 70 20:
//   1. u = 50, 70, 70; v = 70, 30, 70, 60; the least c - u - v is 20 - 70 - 60 = -110 at (3,4),
//      which gets 14 (B4 covered, A3 keeps 4).
//   2. u = 50, 70, 70; v = 70, 30, 70: (1,1) 19 - 50 - 70 = -101 is the least, it gets 5 (B1
//      covered, A1 keeps 2).
//   3. u = 50, 40, 70; v = 30, 70: (3,2) 8 - 70 - 30 = -92, it gets 4 (A3 used up, B2 needs 4).
//   4. u = 50, 40; v = 30, 50: (1,2), (1,3) and (2,3) tie at -50, the first in row order,
//      (1,2), gets 2 (A1 used up, B2 needs 2).
//   5. u = 40; v = 30, 40: (2,2) and (2,3) tie at -40; (2,2) gets 2. 6. (2,3) gets the last 7.
//   F1 = 14*20 + 5*19 + 4*8 + 2*30 + 2*30 + 7*40 = 280 + 95 + 32 + 60 + 60 + 280 = 807.
//
// On the maximum the costs are profits and every rule that looks at them is turned: the rows
// and least-cost rules take the most profitable cells first, Vogel's penalty is the largest
// profit less the second largest, Russell's u and v are the smallest profits and the most
// positive profit - u - v wins; ties as above. The north-west corner is the same.
// A prohibited route is a cost M above every number (on the maximum a profit -M below every
// profit), compared exactly in M wherever a rule compares costs, with the same tie rules: the
// rows rule serves each row's prohibited routes after its ordinary ones, least cost takes one
// only when no ordinary cell is left in play, Vogel's penalty of a line whose second cheapest
// cell is M is M - c, and Russell's u and v are M where M is the largest cost, the estimates
// c - u - v compared by their multiples of M first. The north-west corner looks at no cost.
//
// Worked by hand (Russell, M), stocks 90, 10, 80, 40, needs 10, 30, 20, 160, costs
//   M 8 13 18 / 4 M 8 1 / 7 14 9 6 / 13 6 3 5:
//   1. u = M, M, 14, 13; v = M, M, 13, 18: (2,1) 4 - M - M = -2M+4 is the least (before
//      (1,2) at -2M+8); it gets 10, A2 and B1 used up together.
//   2. u = 18, 14, 6; v = 14, 13, 18: (3,4) 6 - 14 - 18 = -26, it gets 80 (A3 used up).
//   3. u = 18, 6; v = 8, 13, 18: (4,4) 5 - 6 - 18 = -19, it gets 40 (A4 used up).
//   4. Row 1 alone: (1,2), (1,3), (1,4) tie at -18 and take 30, 20 and 40 in row order.
//   F1 = 10*4 + 80*6 + 40*5 + 30*8 + 20*13 + 40*18 = 40 + 480 + 200 + 240 + 260 + 720 = 1940;
//   no prohibited route ships, where filling the ordinary routes first would ship 10 on (1,1).
//
// A row or column is in play while its remainder is above 0: a used-up stock and a used-up need
// leave together when one allocation uses up both, and a stock or need of 0 is never in play.
// A fictitious row or column takes part with its costs of 0 like any other. The plan has only
// positive cells, at most Na + Nb - 1 and no cycle among them; ShowPlan completes it.
#pragma once

#include <cstdint>

#include "model/problem_state.h"
#include "solver/first_plan/first_plan_method.h"
#include "solver/first_plan/first_plan_steps.h"

namespace transport {

// The allocations the method makes on the balanced problem in state (Na, Nb, A, B, Cost),
// state itself untouched. For rows, the program's own rule, row by row, each row's cells in the
// order the row serves its consumers.
FirstPlanSteps FirstPlanAllocations(const ProblemState& state, FirstPlanMethod method);

// Writes the method's first plan into Plan: the allocated quantities, FreeCell elsewhere.
// For rows this is BuildInitialPlan, unchanged.
void BuildFirstPlan(ProblemState& state, FirstPlanMethod method);

// Routes with a capacity (state.Limited). Every method allocates as above, each allocation the
// least of the stock left, the need left and the route's limit; a cell that reaches its limit
// without using up its row or column leaves the play saturated (its row and column staying in
// play), a route of limit 0 is never in play; the north-west corner takes the first cell still
// in play in row order, the rows rule each row's cells still in play in its order, and Vogel's
// penalty of a line with one cell in play is M less its cost. What no route can take at the
// end goes to an artificial supplier and consumer (the last row and column), at cost M (-M on
// the maximum), their crossing at 0: a supplier's stock left to the artificial consumer, then
// a consumer's need left from the artificial supplier, rows and columns in order.
//
// The stock the method leaves unplaced on the balanced problem (0 when every route can take it).
int32_t UnplacedWithinLimits(const ProblemState& state, FirstPlanMethod method);
// Adds the artificial row and column when the method leaves stock unplaced (and they are not
// there yet): their stock and need that amount, costs M, no limits; the run then works in M.
void AddArtificial(ProblemState& state, FirstPlanMethod method);
// The first plan with limits: AddArtificial, then the allocations into Plan and the saturated
// cells into Saturated (their Plan FreeCell).
void BuildLimitedFirstPlan(ProblemState& state, FirstPlanMethod method);

}  // namespace transport
