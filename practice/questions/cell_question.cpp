/*
 * Asks for a single cell and judges it by comparing the highlight's position with a right cell
 * fixed at construction. CellQuestion does the choosing, judging and tinting, while the two
 * derived questions supply the right cell and the wording. Ask leaves the choice in i_ and j_,
 * which Fault and MarkWrong then read, so both belong after an Ask that returned Given.
 */
#include "practice/questions/cell_question.h"

#include "practice/practice_check.h"
#include "practice/practice_texts.h"
#include "practice/questions/cell_choice.h"
#include "solver/bounded.h"
#include "table/entry/practice_marks.h"

namespace transport {

namespace say = practice_texts;

CellQuestion::CellQuestion(PracticeLine& line, PracticeRecord& record, PracticeStep step, TableCell right,
                           std::string question)
    : Question(line, record, step), right_(right), rightName_(CellName(right.row, right.column)),
      question_(std::move(question)), plain_(line.Screen().Cells()) {}

Answer CellQuestion::Ask() {
    for (;;) {
        switch (ChooseCell(Line(), question_, plain_, false, i_, j_)) {
        case ChoiceKey::Hint: return {Answer::Kind::Hint, {}};
        case ChoiceKey::Rest: return {Answer::Kind::Rest, {}};
        case ChoiceKey::Choose: return {Answer::Kind::Given, CellName(i_, j_)};
        // Finish ends up here, as a single cell needs no closing key: the loop asks again from the
        // same cell.
        default: break;
        }
    }
}

// Judges i_ and j_, not the text of the answer; nullopt stands for a right answer.
std::optional<std::string> CellQuestion::Fault(const Answer&) {
    if (i_ == right_.row && j_ == right_.column) return std::nullopt;
    return WrongCell(i_, j_);
}

void CellQuestion::MarkRight(const Answer&) { TintCell(Screen(), right_.row, right_.column, PracticeRightColour); }
void CellQuestion::MarkWrong(const Answer&) { TintCell(Screen(), i_, j_, PracticeWrongColour); }
void CellQuestion::MarkShown() { TintCell(Screen(), right_.row, right_.column, PracticeShownColour); }

// estimates is kept by reference and read again for hints and wrong cells, so it must outlive the
// question.
EnteringQuestion::EnteringQuestion(PracticeLine& line, PracticeRecord& record, const Estimates& estimates)
    : CellQuestion(line, record, PracticeStep::Entering, estimates.entering, say::EnteringQuestion()),
      estimates_(estimates) {}

std::string EnteringQuestion::WrongCell(int i, int j) const { return EnteringReason(State(), estimates_, i, j); }
std::string EnteringQuestion::Hint() const { return EnteringHint(State(), estimates_); }
std::string EnteringQuestion::HintNoted(const std::string& hint) const { return say::EnteringHintNoted(hint); }
std::string EnteringQuestion::RightNoted(const std::string& said) const { return say::EnteringRightNoted(said); }
std::string EnteringQuestion::RightSaid() const { return say::EnteringRight(rightName_); }
std::string EnteringQuestion::WrongNoted(const std::string& said, const std::string& fault) const {
    return say::EnteringWrongNoted(said, fault);
}
std::string EnteringQuestion::WrongThenShown(const std::string& fault) const {
    return say::EnteringWrongThenShown(fault, rightName_);
}
std::string EnteringQuestion::ShownNoted() const { return say::EnteringShownNoted(rightName_); }

namespace {

// A flip turns the entering cell; otherwise a "+" cell leaves saturated, a "-" cell empty.
std::string LeavingOutcome(const ProblemState& state, const Cycle& cycle) {
    const TableCell cell = cycle.cell[cycle.leaving];
    // With Flip and EnterSaturated both true this gives false, so the entering cell ends empty;
    // with Flip true and EnterSaturated false it ends saturated. Without a flip EnterSaturated is
    // not looked at.
    const bool saturated = state.Flip ? !state.EnterSaturated : GainsOnCycle(state, cycle.leaving);
    return say::LeavingOutcome(state.Flip, saturated, CellName(cell.row, cell.column));
}

}  // namespace

// rightName_ can be used here because the base class is built first. Both texts are made now, from
// the state and cycle as they stand, so the question keeps no reference to cycle and later changes
// to either do not reach its wording.
LeavingQuestion::LeavingQuestion(PracticeLine& line, PracticeRecord& record, const Cycle& cycle)
    : CellQuestion(line, record, PracticeStep::Theta, cycle.cell[cycle.leaving], say::LeavingQuestion()),
      outcome_(LeavingOutcome(line.State(), cycle)), reason_(say::LeavingReason(cycle.theta, rightName_)) {}

std::string LeavingQuestion::Label() const { return say::LeavingLabel(); }
std::string LeavingQuestion::Hint() const { return say::BoundedThetaReason(); }
std::string LeavingQuestion::RightSaid() const { return say::RightSaid(outcome_); }
std::string LeavingQuestion::WrongThenShown(const std::string& fault) const {
    return say::WrongThenSaid(fault, outcome_);
}
std::optional<std::string> LeavingQuestion::ShownSaid() const { return say::ShownSaid(outcome_); }

}  // namespace transport
