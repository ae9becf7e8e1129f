// The values each step of the method asks the student for, each at its place in the table
// (its field named by its parts) with its right value, the reason a wrong one is wrong and
// the hint.
#pragma once

#include <vector>

#include "model/problem_state.h"
#include "practice/questions/value_question.h"
#include "solver/cycle.h"
#include "solver/estimates.h"
#include "solver/method_order.h"
#include "solver/variants.h"

namespace transport {

// Table 1's first plan, cell by cell row by row (Enter alone: the cell ships nothing).
std::vector<ValueAsked> PlanValues(const ProblemState& state, const Variants& variants);
// The potentials alfa2..alfaNa (alfa1 = 0 stands), then betta1..bettaNb.
std::vector<ValueAsked> PotentialValues(const ProblemState& state, bool prohibited);
// F of the table, typed behind its prefix at column, row.
ValueAsked ObjectiveValue(const ProblemState& state, const TableObjective& f, bool prohibited, int column, int row);
// The estimates of the free cells row by row.
std::vector<ValueAsked> EstimateValues(const ProblemState& state, const Estimates& estimates, bool prohibited);
// theta, typed on row 1 behind its question; its hint from the state the cycle was found on and
// the plan before the shift.
ValueAsked ThetaValue(const ProblemState& state, const Cycle& cycle, const ProblemState& found,
                      const Matrix<int32_t>& planBefore);

}  // namespace transport
