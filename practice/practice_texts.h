// The texts of the practice, UTF-8: what it asks, what it says of an answer on the status line,
// and the lines it notes in the transcript. Each is a text of the catalogue (texts/) with its
// values as parameters.
#pragma once

#include <cstdint>
#include <string>

#include "solver/first_plan/first_plan_method.h"
#include "texts/catalogue.h"

namespace transport::practice_texts {

using texts::Fill;
using texts::Id;

inline std::string Plain(Id id) { return std::string(texts::Text(id)); }

inline std::string Keys() { return Plain(Id::PracticeKeys); }
inline std::string Noted(int tableNo, const std::string& text) { return Fill(Id::PracticeNoted, {tableNo, text}); }

// A value typed.
inline std::string Question(const std::string& label) { return Fill(Id::PracticeQuestion, {label}); }
inline std::string Hint(const std::string& hint) { return Fill(Id::PracticeHint, {hint}); }
inline std::string HintNoted(const std::string& label, const std::string& hint) {
    return Fill(Id::PracticeHintNoted, {label, hint});
}
inline std::string NothingTyped() { return Plain(Id::PracticeNothingTyped); }
inline std::string RightNoted(const std::string& label, const std::string& typed) {
    return Fill(Id::PracticeRightNoted, {label, typed});
}
inline std::string Right(const std::string& label, const std::string& value) { return Fill(Id::PracticeRight, {label, value}); }
inline std::string WrongNoted(const std::string& label, const std::string& typed, const std::string& reason) {
    return Fill(Id::PracticeWrongNoted, {label, typed, reason});
}
inline std::string Wrong(const std::string& reason) { return Fill(Id::PracticeWrong, {reason}); }
inline std::string ShownNoted(const std::string& label, const std::string& value) {
    return Fill(Id::PracticeShownNoted, {label, value});
}
inline std::string Shown(const std::string& label, const std::string& value) { return Fill(Id::PracticeShown, {label, value}); }
// The second wrong try: its reason, and the value shown.
inline std::string WrongThenShown(const std::string& reason, const std::string& label, const std::string& value) {
    return Fill(Id::PracticeWrongThenShown, {reason, label, value});
}
inline std::string RestShownNoted() { return Plain(Id::PracticeRestShownNoted); }
inline std::string RestShown() { return Plain(Id::PracticeRestShown); }
inline std::string NoShipment() { return "-"; }  // a cell of the first plan shown that ships nothing
inline std::string NothingWrong() { return "?"; }  // Enter alone, marked wrong

// The first plan.
inline std::string PlanLabel(const std::string& cell) { return Fill(Id::PracticePlanLabel, {cell}); }
inline std::string FirstPlanAsk(const std::string& rule) { return Fill(Id::PracticeFirstPlanAsk, {rule, Keys()}); }
// The zero cells (count of them, named in cells) that complete the basis to basis cells.
inline std::string ZeroCells(const std::string& cells, int count, int basis) {
    return Fill(count == 1 ? Id::PracticeZeroCell : Id::PracticeZeroCells, {cells, basis});
}
inline std::string WithKey(const std::string& line) { return Fill(Id::PracticeWithKey, {line}); }

// The potentials and F.
inline std::string AlfaLabel(int i) { return Fill(Id::PracticeAlfaLabel, {i}); }
inline std::string BettaLabel(int j) { return Fill(Id::PracticeBettaLabel, {j}); }
inline std::string PotentialsAsk() { return Fill(Id::PracticePotentialsAsk, {Keys()}); }
// The prefix "F1=" the table has on the objective's line; the question names the table in words.
inline std::string ObjectiveLabel(int tableNo) { return Fill(Id::PracticeObjectiveLabel, {tableNo}); }
inline std::string ObjectivePrefix(int tableNo) { return std::string("F").append(std::to_string(tableNo)).append("="); }
inline std::string ObjectiveReason() { return Plain(Id::PracticeObjectiveReason); }

// The estimates and the entering cell.
inline std::string EstimateLabel(const std::string& cell) { return Fill(Id::PracticeEstimateLabel, {cell}); }
inline std::string EstimatesAsk() { return Fill(Id::PracticeEstimatesAsk, {Keys()}); }
inline std::string EnteringAsk() { return Fill(Id::PracticeEnteringAsk, {Keys()}); }
inline std::string EnteringQuestion() { return Question(Plain(Id::PracticeEnteringQuestion)); }
inline std::string EnteringHintNoted(const std::string& hint) { return Fill(Id::PracticeEnteringHintNoted, {hint}); }
inline std::string EnteringShownNoted(const std::string& cell) { return Fill(Id::PracticeEnteringShownNoted, {cell}); }
inline std::string EnteringRightNoted(const std::string& cell) { return Fill(Id::PracticeEnteringRightNoted, {cell}); }
inline std::string EnteringRight(const std::string& cell) { return Fill(Id::PracticeEnteringRight, {cell}); }
inline std::string EnteringWrongNoted(const std::string& cell, const std::string& reason) {
    return Fill(Id::PracticeEnteringWrongNoted, {cell, reason});
}
inline std::string EnteringShown(const std::string& cell) { return Fill(Id::PracticeEnteringShown, {cell}); }
inline std::string EnteringWrongThenShown(const std::string& reason, const std::string& cell) {
    return Fill(Id::PracticeEnteringWrongThenShown, {reason, cell});
}

// The cycle and theta.
inline std::string CycleAsk() { return Fill(Id::PracticeCycleAsk, {Keys()}); }
inline std::string CycleQuestion() { return Question(Plain(Id::PracticeCycleQuestion)); }
inline std::string CycleHintNoted(const std::string& hint) { return Fill(Id::PracticeCycleHintNoted, {hint}); }
inline std::string CycleShownNoted(const std::string& cells) { return Fill(Id::PracticeCycleShownNoted, {cells}); }
inline std::string CycleShown(const std::string& cells) { return Fill(Id::PracticeCycleShown, {cells}); }
inline std::string CycleWrongThenShown(const std::string& fault, const std::string& cells) {
    return Fill(Id::PracticeCycleWrongThenShown, {fault, cells});
}
inline std::string EnteringAlwaysPlus(const std::string& cell) { return Fill(Id::PracticeEnteringAlwaysPlus, {cell}); }
inline std::string CycleRightNoted(const std::string& cells) { return Fill(Id::PracticeCycleRightNoted, {cells}); }
inline std::string CycleRight(int length) { return Fill(Id::PracticeCycleRight, {length}); }
inline std::string CycleWrongNoted(const std::string& cells, const std::string& fault) {
    return Fill(Id::PracticeCycleWrongNoted, {cells, fault});
}
inline std::string ThetaLabel() { return Plain(Id::PracticeThetaLabel); }
inline std::string ThetaReason() { return Plain(Id::PracticeThetaReason); }
inline std::string ThetaAsk() { return Fill(Id::PracticeThetaAsk, {Keys()}); }

// The first plan's rule, on the minimum or on the maximum (where the costs are profits).
inline std::string FirstPlanRuleOf(FirstPlanMethod method, bool maximum) {
    switch (method) {
    case FirstPlanMethod::Rows: return Plain(maximum ? Id::PracticeRowsRuleOnMaximum : Id::PracticeRowsRule);
    case FirstPlanMethod::Northwest: return Plain(Id::PracticeNorthwestRule);
    case FirstPlanMethod::LeastCost: return Plain(maximum ? Id::PracticeLeastCostRuleOnMaximum : Id::PracticeLeastCostRule);
    case FirstPlanMethod::Vogel: return Plain(Id::PracticeVogelRule);
    case FirstPlanMethod::Russell: return Plain(maximum ? Id::PracticeRussellRuleOnMaximum : Id::PracticeRussellRule);
    }
    return {};
}
inline std::string NothingShippedThere(const std::string& cell, const std::string& method) {
    return Fill(Id::PracticeNothingShippedThere, {cell, method});
}
// Cell's allocation, step of count, the smaller of the remainders of supplier and consumer.
inline std::string ShipmentOfTheMethod(const std::string& cell, int step, int count, const std::string& supplier,
                                       const std::string& consumer) {
    return Fill(Id::PracticeShipmentOfTheMethod, {cell, step, count, supplier, consumer});
}
inline std::string NothingShippedHint() { return Plain(Id::PracticeNothingShippedHint); }
inline std::string RemaindersBefore(int step, int count, const std::string& supplier, int64_t stock,
                                    const std::string& consumer, int64_t need) {
    return Fill(Id::PracticeRemaindersBefore, {step, count, supplier, stock, consumer, need});
}

// A potential from the potentials already known through the basic cells that decide it: the
// potential, its formula, the cells.
inline std::string PotentialByCells(const std::string& label, const std::string& formula, const std::string& cells) {
    return Fill(Id::PracticePotentialByCells, {label, formula, cells});
}

// The entering cell, and the wrong cells of a cycle.
inline std::string BasicCellChosen(const std::string& cell) { return Fill(Id::PracticeBasicCellChosen, {cell}); }
inline std::string EqualEstimates() { return Plain(Id::PracticeEqualEstimates); }
inline std::string NotTheBestEstimate(bool maximum, const std::string& d) {
    return Fill(maximum ? Id::PracticeNotTheLargestEstimate : Id::PracticeNotTheLeastEstimate, {d});
}
inline std::string BestEstimateHint(bool maximum, const std::string& d) {
    return Fill(maximum ? Id::PracticeLargestEstimateHint : Id::PracticeLeastEstimateHint, {d});
}
// The cells marked outside the cycle: count of them, named in cells.
inline std::string FreeCellsMarked(const std::string& cells, int count) {
    return Fill(count == 1 ? Id::PracticeFreeCellMarked : Id::PracticeFreeCellsMarked, {cells});
}
inline std::string BasicCellsNotInCycle(const std::string& cells, int count) {
    return Fill(count == 1 ? Id::PracticeBasicCellNotInCycle : Id::PracticeBasicCellsNotInCycle, {cells});
}
inline std::string CellsMissing(int missing, int length) { return Fill(Id::PracticeCellsMissing, {missing, length}); }
inline std::string SignsDoNotAlternate(const std::string& cell, bool plus) {
    return Fill(Id::PracticeSignsDoNotAlternate, {cell, plus ? "(+)" : "(-)"});
}
inline std::string NextCycleCell(int length, const std::string& cell) { return Fill(Id::PracticeNextCycleCell, {length, cell}); }
inline std::string CycleAllMarked() { return Plain(Id::PracticeCycleAllMarked); }
inline std::string MinusCells() { return Plain(Id::PracticeMinusCells); }

// Routes with a capacity: the first plan's allocations within the limits and the saturated
// cells; the bounded rule of the entering cell and its sign; theta with the rooms to the limits;
// the leaving cell or the flip.
inline std::string ShipmentWithinLimit(const std::string& cell, int step, int count, const std::string& supplier,
                                       const std::string& consumer, int64_t limit) {
    return Fill(Id::PracticeShipmentWithinLimit, {cell, step, count, supplier, consumer, limit});
}
inline std::string SaturatedShipment(const std::string& cell, int step, int count, int64_t limit,
                                     const std::string& supplier, const std::string& consumer) {
    return Fill(Id::PracticeSaturatedShipment, {cell, step, count, limit, supplier, consumer});
}
inline std::string LimitRemaindersBefore(int step, int count, const std::string& supplier, int64_t stock,
                                         const std::string& consumer, int64_t need, int64_t limit) {
    return Fill(Id::PracticeLimitRemaindersBefore, {step, count, supplier, stock, consumer, need, limit});
}
inline std::string SaturatedLabel() { return Plain(Id::PracticeSaturatedLabel); }
inline std::string SaturatedAsk() { return Fill(Id::PracticeSaturatedAsk, {Keys()}); }
inline std::string SaturatedNone() { return Plain(Id::PracticeSaturatedNone); }
inline std::string SaturatedMissing(const std::string& cells) { return Fill(Id::PracticeSaturatedMissing, {cells}); }
inline std::string SaturatedExtra(const std::string& cells) { return Fill(Id::PracticeSaturatedExtra, {cells}); }
inline std::string SaturatedHint(int count) { return Fill(Id::PracticeSaturatedHint, {count}); }
inline std::string NoLimitThere(const std::string& cell) { return Fill(Id::PracticeNoLimitThere, {cell}); }
inline std::string CellKeepsTheRule(bool saturated, const std::string& cell, const std::string& d, const char* relation) {
    return Fill(saturated ? Id::PracticeSaturatedCellKeeps : Id::PracticeEmptyCellKeeps, {cell, d, relation});
}
inline std::string BreaksLess(const std::string& cell, const std::string& by, const std::string& best,
                              const std::string& bestBy) {
    return Fill(Id::PracticeBreaksLess, {cell, by, best, bestBy});
}
inline std::string BoundedEnteringHint(bool maximum, const std::string& by) {
    return Fill(Id::PracticeBoundedEnteringHint, {maximum ? ">" : "<", maximum ? "<" : ">", by});
}
inline std::string SignLabel(const std::string& cell) { return Fill(Id::PracticeSignLabel, {cell}); }
inline std::string SignQuestion(const std::string& cell) { return Question(Fill(Id::PracticeSignQuestion, {cell})); }
inline std::string SignReason() { return Plain(Id::PracticeSignReason); }
inline std::string EnteringAlwaysSigned(const std::string& cell, bool plus) {
    return Fill(Id::PracticeEnteringAlwaysSigned, {cell, plus ? "(+)" : "(-)"});
}
inline std::string BoundedThetaReason() { return Plain(Id::PracticeBoundedThetaReason); }
inline std::string RoomOfPlusCells() { return Plain(Id::PracticeRoomOfPlusCells); }
inline std::string OwnRoom(const std::string& cell, int64_t room) { return Fill(Id::PracticeOwnRoom, {cell, room}); }
inline std::string LeavingLabel() { return Plain(Id::PracticeLeavingLabel); }
inline std::string LeavingQuestion() { return Question(LeavingLabel()); }
inline std::string LeavingAsk() { return Fill(Id::PracticeLeavingAsk, {Keys()}); }
// What the shift does to the cell that reaches theta: it leaves empty or saturated, or, the
// entering cell itself, it only turns saturated or empty.
inline std::string LeavingOutcome(bool flip, bool saturated, const std::string& cell) {
    if (flip) return Fill(saturated ? Id::BoundedFlipToSaturated : Id::BoundedFlipToEmpty, {cell});
    return Fill(saturated ? Id::BoundedLeavesSaturated : Id::BoundedLeavesEmpty, {cell});
}
inline std::string LeavingReason(int64_t theta, const std::string& cell) {
    return Fill(Id::PracticeLeavingReason, {theta, cell});
}

// A choice that is no value: right, shown, and wrong twice, each with what holds.
inline std::string RightSaid(const std::string& what) { return Fill(Id::PracticeRightSaid, {what}); }
inline std::string ShownSaid(const std::string& what) { return Fill(Id::PracticeShownSaid, {what}); }
inline std::string WrongThenSaid(const std::string& reason, const std::string& what) {
    return Fill(Id::PracticeWrongThenSaid, {reason, what});
}

// A term of a formula in parentheses.
inline std::string InParentheses(const std::string& term) { return "(" + term + ")"; }

// The end: what holds of the estimates at the optimum, on the minimum or on the maximum, and F.
inline std::string OptimumNoted(bool maximum, const std::string& f) {
    return Fill(maximum ? Id::PracticeOptimumNotedOnMaximum : Id::PracticeOptimumNoted, {f});
}
// artificial: the plan ships on the artificial row or column of a problem with limits (not only,
// or not at all, on a prohibited route).
inline std::string NoAdmissiblePlanNoted(bool maximum, bool artificial, const std::string& f) {
    if (artificial)
        return Fill(maximum ? Id::PracticeNoAdmissiblePlanNotedArtificialOnMaximum : Id::PracticeNoAdmissiblePlanNotedArtificial, {f});
    return Fill(maximum ? Id::PracticeNoAdmissiblePlanNotedOnMaximum : Id::PracticeNoAdmissiblePlanNoted, {f});
}

}  // namespace transport::practice_texts
