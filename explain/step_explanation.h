// The steps of the method said in words, from the solver's results: after a table's cycle, which
// cell enters with which estimate, the cycle's cells with their signs, θ, the leaving cell and F
// before and after the shift; at the end, every free cell's estimate and why the plan is
// optimal. --solve writes these lines after the screens they explain, and so does the
// transcript of a run; the console's own screens do not show them.
#pragma once

#include <string>

#include "model/m_number.h"
#include "run/run_step.h"
#include "solver/basis.h"
#include "solver/cycle.h"
#include "solver/estimates.h"

namespace transport {

// "A2B3": the supplier's row and the consumer's column (a fictitious one by its number too).
std::string CellName(TableCell cell);

// The number as the textbooks write it ("−4", "2M+5", "−M+4"), with the real minus sign.
std::string NumberInWords(MNumber value);

// "Входит клетка A2B3 (оценка −4); цикл A2B3+ A2B1− A1B1+ A1B3−; θ = 20, выходит A1B3;
// F: 990 → 910".
std::string CycleStepText(const Estimates& estimates, const Cycle& cycle, MNumber before, MNumber after);

// "Оценки свободных клеток: A1B2 = 3, A2B1 = 0; все оценки ≥ 0 — план оптимален" (≤ 0 on the
// maximum). admissible false: the optimal plan still ships on a prohibited route, and the line
// says that the problem has no admissible plan.
std::string OptimumText(const Estimates& estimates, bool admissible = true);

// The same with limits: the entering cell empty (with +) or saturated (with -), the cycle's
// signs as the bounded form has them, and either the leaving cell and the state it leaves in
// (empty, or saturated) or the flip of the entering cell; at the end the empty cells' and the
// saturated cells' estimates apart; without an admissible plan, that the plan ships on an
// artificial route (the limits cannot carry everything), or else on a prohibited one.
std::string BoundedCycleStepText(const ProblemState& state, const Estimates& estimates, const Cycle& cycle, MNumber before,
                                 MNumber after);
std::string BoundedOptimumText(const ProblemState& state, const Estimates& estimates, bool admissible);

// Listens to the steps of one run and says the line of each step that has one: CycleShown (the
// shift from the table's F, kept from its TableShown, to the F of the shifted plan), Optimal and
// NoAdmissiblePlan. Every other step gets an empty line.
class StepExplainer {
public:
    std::string Heard(const StepReport& report);

private:
    MNumber objective_;  // F of the table shown last
};

}  // namespace transport
