// The first plan of the balanced problem by the chosen method. The program's own rule is
// BuildInitialPlan; the north-west corner, least-cost and Vogel rules are built here, each with
// fixed tie rules so that a student can reproduce every allocation:
//
// - north-west corner: from cell (1, 1), the smaller of the supplier's remaining stock and the
//   consumer's remaining need; a used-up stock moves down a row, a used-up need right a column,
//   both at once down and right; it stops past the last row or column.
// - least cost: of the cells whose row has stock left and whose column has need left, the
//   cheapest (ties: the lowest row, then the lowest column) gets the smaller remainder.
// - Vogel: the penalty of a row or column still in play is the difference of its two cheapest
//   cells still in play (its only cell's cost when one remains); the largest penalty wins (ties:
//   rows before columns, then the lowest index), and its cheapest cell (ties: the lowest index)
//   gets the smaller remainder. Once a single row or column is left, its cells are filled
//   cheapest first (ties: the lowest index).
//
// A row or column is in play while its remainder is above 0: a used-up stock and a used-up need
// leave together when one allocation uses up both, and a stock or need of 0 is never in play.
// A fictitious row or column takes part with its costs of 0 like any other. The plan has only
// positive cells, at most Na + Nb - 1 and no cycle among them; ShowPlan completes it.
#pragma once

#include <cstdint>

#include "model/problem_state.h"
#include "solver/first_plan_method.h"

namespace transport {

// One allocation: the cell and the quantity it receives.
struct FirstPlanStep {
    uint8_t row = 0;
    uint8_t column = 0;
    int32_t amount = 0;
};

// The positive allocations of a first plan, steps 1..count in the order they are made.
struct FirstPlanSteps {
    OneBased<FirstPlanStep, MaxDim * MaxDim> step;
    int count = 0;
};

// The allocations the method makes on the balanced problem in state (Na, Nb, A, B, Cost),
// state itself untouched. For rows, the program's own rule, the positive cells of its plan row
// by row, from left to right.
FirstPlanSteps FirstPlanAllocations(const ProblemState& state, FirstPlanMethod method);

// Writes the method's first plan into Plan: the allocated quantities, FreeCell elsewhere.
// For rows this is BuildInitialPlan, unchanged.
void BuildFirstPlan(ProblemState& state, FirstPlanMethod method);

}  // namespace transport
