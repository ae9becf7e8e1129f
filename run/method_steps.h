// The balancing, which comes before the method's order, and single steps of the order taken
// alone: each computes its result in solver/, draws it in table/ as the screen hand does, and
// returns it. The run goes through the order (solver/method_order.h) and its screen hand
// (run/screen_hand.h); the single steps serve the tests of one step's screen.
#pragma once

#include <cstdint>
#include <memory>

#include "console/console.h"
#include "model/problem_state.h"
#include "run/run_step.h"
#include "solver/balance.h"
#include "solver/cycle.h"
#include "solver/estimates.h"
#include "solver/potentials.h"
#include "table/plan_lines.h"

namespace transport {

// Tells observer of a step, when there is one to tell. (Where a run passes often, the steps
// write "if (observer) observer(report)" instead: the report is then made only when told.)
inline void Tell(const StepObserver& observer, const StepReport& report) {
    if (observer) observer(report);
}

// "Закрытая задача"; or, for an open problem, its fictitious row or column added, "Открытая
// задача (Нажмите любую клавишу)", a key, and the table drawn again with all values. The
// observer hears of Balanced before the key.
Balance BalanceProblem(ProblemState& state, Console& console, const StepObserver& observer = NoObserver);

// The plan of the table with its basis completed, and alfa and betta as its potentials.
BasisCompletion ShowPlan(ProblemState& state, Console& console);

// The objective line of the table on screen; returns its value.
int64_t ComputeObjective(ProblemState& state, Console& console);

// The estimates of the free cells on screen, "X" on the entering cell when the least is
// negative; the entering cell is kept in EnterRow and EnterCol. For kept, see ShowEstimates.
Estimates FindEnteringCell(ProblemState& state, Console& console, std::unique_ptr<PlanLinesBefore>* kept = nullptr);

// The cycle of the entering cell marked "(+)"/"(-)" and the plan shifted along it; with Plan and
// the screen untouched when no cycle closes (found is false).
Cycle ShiftAlongCycle(ProblemState& state, Console& console);

}  // namespace transport
