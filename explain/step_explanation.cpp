/*
 * Puts the steps of a solution into words, filling message templates from the text catalogue.
 * StepExplainer::Heard receives the reports in the order of the run: a shown table stores the
 * value of F, and the next cycle uses it as the value before the shift. Problems with limited
 * routes go to the Bounded functions, where a cell outside the basis may be empty or saturated;
 * other problems use the plain ones.
 */
#include "explain/step_explanation.h"

#include "solver/bounded.h"
#include "solver/objective.h"
#include "texts/catalogue.h"
#include "texts/cell_names.h"

namespace transport {

namespace {

using texts::Fill;
using texts::Id;

// Several bytes in UTF-8, so it is a string and cannot be appended with push_back as a single
// char.
const char* const Minus = "−";  // U+2212

// F of the plan in the state: with its multiple of M in a run with prohibited routes.
MNumber ObjectiveOf(const ProblemState& state, int64_t whole) {
    // The whole argument is used only without prohibited routes; with them the value is worked out
    // from the plan, as one integer cannot hold a multiple of M.
    return state.Prohibited ? PlanValue(state) : MNumber::Whole(whole);
}

}  // namespace

std::string CellName(TableCell cell) { return texts::CellName(texts::CellForm::Steps, cell.row, cell.column).String(); }

// Replaces the ASCII hyphen with the typographic minus, so -12 reads "−12"; other characters pass
// unchanged.
std::string NumberInWords(MNumber value) {
    std::string text;
    for (char c : MNumberString(value)) {
        if (c == '-')
            text += Minus;
        else
            text.push_back(c);
    }
    return text;
}

// Place 1 of the cycle is the entering cell, and cell[leaving] is the one that goes out. before
// and after are F on either side of the shift, handed in because the cycle itself does not hold
// them.
std::string CycleStepText(const Estimates& estimates, const Cycle& cycle, MNumber before, MNumber after) {
    const TableCell entering = cycle.cell[1];
    std::string places;
    // Each cell follows a blank and carries its sign, so a cycle of four reads as four names
    // marked +, −, + and − in turn.
    for (int place = 1; place <= cycle.length; ++place) {
        places += ' ';
        places += CellName(cycle.cell[place]);
        places += Cycle::Plus(place) ? "+" : Minus;
    }
    return Fill(Id::CycleStep, {CellName(entering), NumberInWords(estimates.Value(entering.row, entering.column)), places,
                                NumberInWords(MNumber::Whole(cycle.theta)), CellName(cycle.cell[cycle.leaving]),
                                NumberInWords(before), NumberInWords(after)});
}

// Differs from CycleStepText in that the entering cell may start out saturated, so the signs
// depend on the state, and in that the entering cell itself may be the one that stops the shift.
std::string BoundedCycleStepText(const ProblemState& state, const Estimates& estimates, const Cycle& cycle, MNumber before,
                                 MNumber after) {
    const TableCell entering = cycle.cell[1];
    const std::string estimate = NumberInWords(estimates.Value(entering.row, entering.column));
    const std::string enters =
        Fill(state.EnterSaturated ? Id::BoundedEnterSaturated : Id::BoundedEnterEmpty, {CellName(entering), estimate});
    std::string places;
    for (int place = 1; place <= cycle.length; ++place) {
        places += ' ';
        places += CellName(cycle.cell[place]);
        // The sign comes from GainsOnCycle and not from the place alone: the state decides whether
        // a cell gains or loses.
        places += GainsOnCycle(state, place) ? "+" : Minus;
    }
    const TableCell leaving = cycle.cell[cycle.leaving];
    // On a flip no other cell leaves: the entering cell goes from one bound to the other, so a
    // saturated one becomes empty and an empty one saturated. Otherwise the leaving cell ends
    // saturated if it was gaining and empty if it was losing.
    const std::string leaves =
        state.Flip ? Fill(state.EnterSaturated ? Id::BoundedFlipToEmpty : Id::BoundedFlipToSaturated, {CellName(entering)})
                   : Fill(GainsOnCycle(state, cycle.leaving) ? Id::BoundedLeavesSaturated : Id::BoundedLeavesEmpty,
                          {CellName(leaving)});
    return Fill(Id::BoundedCycleStep, {enters, places, NumberInWords(MNumber::Whole(cycle.theta)), leaves,
                                       NumberInWords(before), NumberInWords(after)});
}

// Splits the free cells into empty and saturated ones and lists the estimates of each group. When
// the plan is not admissible, the text also says whether an artificial or a prohibited route is to
// blame.
std::string BoundedOptimumText(const ProblemState& state, const Estimates& estimates, bool admissible) {
    // The estimates of the empty cells, or of the saturated ones, as a list; "-" for none (the
    // saturated cells then go unsaid).
    auto listOf = [&](bool saturated) {
        std::string list;
        for (int i = 1; i <= estimates.rows; ++i)
            for (int j = 1; j <= estimates.columns; ++j)
                if (estimates.free[i][j] && IsSaturated(state, i, j) == saturated)
                    list += (list.empty() ? "" : ", ") + CellName(TableCell{i, j}) + " = " + NumberInWords(estimates.Value(i, j));
        return list.empty() ? std::string("-") : list;
    };
    const std::string saturated = listOf(true);
    // A filled list contains " = ", so "-" can only mean that there are no saturated cells; a
    // shorter template without that part is then chosen.
    const std::string text =
        saturated == "-" ? Fill(estimates.maximum ? Id::BoundedEstimatesNoneSaturatedOnMaximum : Id::BoundedEstimatesNoneSaturated, {listOf(false)})
                         : Fill(estimates.maximum ? Id::BoundedEstimatesOnMaximum : Id::BoundedEstimates, {listOf(false), saturated});
    if (admissible) return Fill(Id::EstimatesOptimal, {text});
    // The artificial route is tested first, so it is the one named if the plan also uses a
    // prohibited route.
    return Fill(ShipsOnArtificialRoute(state) ? Id::EstimatesButArtificial : Id::EstimatesButProhibited, {text});
}

// Lists each free cell with its estimate, such as "name = 3", joined by commas. With no free cell
// a fixed sentence stands in for the list.
std::string OptimumText(const Estimates& estimates, bool admissible) {
    std::string list;
    for (int i = 1; i <= estimates.rows; ++i)
        for (int j = 1; j <= estimates.columns; ++j)
            if (estimates.free[i][j]) {
                const TableCell cell{i, j};
                list += (list.empty() ? "" : ", ") + CellName(cell) + " = " + NumberInWords(estimates.Value(i, j));
            }
    // The sign condition for an optimum turns round with the aim: estimates are not negative for a
    // minimum and not positive for a maximum.
    const std::string text = list.empty() ? std::string(texts::Text(Id::NoFreeCells))
                             : Fill(estimates.maximum ? Id::EstimatesNonPositive : Id::EstimatesNonNegative, {list});
    return Fill(admissible ? Id::EstimatesOptimal : Id::EstimatesButProhibited, {text});
}

// Returns the explanation of a step, or an empty string when there is nothing to say. objective_
// must have been set by a TableShown report before a CycleShown one, or the F named as the value
// before the shift would be out of date.
std::string StepExplainer::Heard(const StepReport& report) {
    switch (report.step) {
    case RunStep::TableShown: objective_ = ObjectiveOf(report.state, report.objective); return {};
    case RunStep::CycleShown:
        // A report without estimates or without a found cycle is passed over, which also guards
        // the dereferences below.
        if (report.estimates == nullptr || report.cycle == nullptr || !report.cycle->found) return {};
        if (report.state.Limited)
            return BoundedCycleStepText(report.state, *report.estimates, *report.cycle, objective_,
                                        ObjectiveOf(report.state, PlanCost(report.state)));
        // The value after the shift is computed from the plan in the report, while objective_
        // still holds that of the table shown before.
        return CycleStepText(*report.estimates, *report.cycle, objective_,
                             ObjectiveOf(report.state, PlanCost(report.state)));
    case RunStep::Optimal:
    case RunStep::NoAdmissiblePlan:
        if (report.estimates == nullptr) return {};
        if (report.state.Limited)
            return BoundedOptimumText(report.state, *report.estimates, report.step == RunStep::Optimal);
        return OptimumText(*report.estimates, report.step == RunStep::Optimal);
    // These steps are named instead of being left to a default label, so a compiler that checks
    // enum switches can point here when a RunStep is added.
    case RunStep::EntryDone:
    case RunStep::Balanced:
    case RunStep::EstimatesShown:
    case RunStep::NoCycle: return {};
    }
    return {};
}

}  // namespace transport
