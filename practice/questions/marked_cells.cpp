/*
 * Two questions answered by marking several cells: Choose toggles the cell under the highlight,
 * Finish hands the marks in. SaturatedQuestion keeps a yes or no per cell and draws it through its
 * own copy of the problem state. CycleQuestion keeps an ordered list, because a mark's place in it
 * decides the sign. In both, Fault judges the stored marks and not the answer's text, which is
 * built from them when Ask returns.
 */
#include "practice/questions/marked_cells.h"

#include "practice/practice_texts.h"
#include "practice/questions/cell_choice.h"
#include "table/cells.h"
#include "table/entry/practice_marks.h"
#include "table/geometry.h"
#include "table/limits_drawing.h"
#include "table/output.h"

namespace transport {

namespace say = practice_texts;

SaturatedQuestion::SaturatedQuestion(PracticeLine& line, PracticeRecord& record)
    : Question(line, record, PracticeStep::FirstPlan), marks_(line.State()),
      marked_(line.State().Na, line.State().Nb), plain_(line.Screen().Cells()) {
    // Counted while marks_ still holds the plan's own saturated cells; the first Draw writes the
    // student's marks over them.
    for (int i = 1; i <= marks_.Na; ++i)
        for (int j = 1; j <= marks_.Nb; ++j) saturated_ += IsSaturated(marks_, i, j) ? 1 : 0;
}

Answer SaturatedQuestion::Ask() {
    const ProblemState& state = State();
    for (;;) {
        switch (ChooseCell(Line(), say::Question(Label()), plain_, false, i_, j_)) {
        case ChoiceKey::Hint: return {Answer::Kind::Hint, {}};
        case ChoiceKey::Rest: return {Answer::Kind::Rest, {}};
        case ChoiceKey::Choose:
            // A cell without a limit is refused with a message and stays unmarked, so the loop
            // simply goes on.
            if (!HasLimit(state, i_, j_)) {
                Line().Say(say::NoLimitThere(CellName(i_, j_)), PracticeAskColour);
                break;
            }
            marked_[i_][j_] = !marked_[i_][j_];
            Draw(marked_);
            // Taken again after each toggle, since plain_ must show the marks now on the screen;
            // with the old copy, taking the highlight off would work from a picture without the
            // new mark.
            plain_ = Screen().Cells();
            break;
        case ChoiceKey::Finish: return {Answer::Kind::Given, MarkedList()};
        default: break;
        }
    }
}

std::optional<std::string> SaturatedQuestion::Fault(const Answer&) {
    // An empty text from the check means the marks are right.
    std::string fault = SaturatedFault(State(), marked_);
    if (fault.empty()) return std::nullopt;
    return fault;
}

std::string SaturatedQuestion::Label() const { return say::SaturatedLabel(); }
std::string SaturatedQuestion::Hint() const { return say::SaturatedHint(saturated_); }

void SaturatedQuestion::Draw(const Matrix<bool>& marked) {
    for (int i = 1; i <= marks_.Na; ++i)
        for (int j = 1; j <= marks_.Nb; ++j) {
            // Only the copy in marks_ changes. The real state keeps the right answer, which
            // MarkShown passes in here to replace the student's marks on the screen.
            marks_.Saturated[i][j] = marked[i][j];
            ShowLimit(marks_, Screen(), i, j);
        }
}

// Lists by row, then by column, whatever the order of marking: A2-B1 marked before A1-B2 still
// comes after it.
std::string SaturatedQuestion::MarkedList() const {
    TableCell cells[MaxDim * MaxDim];
    int count = 0;
    for (int i = 1; i <= marks_.Na; ++i)
        for (int j = 1; j <= marks_.Nb; ++j)
            if (marked_[i][j]) cells[count++] = {static_cast<uint8_t>(i), static_cast<uint8_t>(j)};
    return count == 0 ? say::SaturatedNone() : CellList(cells, count);
}

// The entering cell is cycle.cell[1], as the cycle counts from 1, but it goes to index 0 of
// marked_, which counts from 0. Its sign is drawn before plain_ is taken, so that plain_ includes
// it. cycle and before are held by reference and must outlive the question.
CycleQuestion::CycleQuestion(PracticeLine& line, PracticeRecord& record, const Cycle& cycle, const ScreenCells& before)
    : Question(line, record, PracticeStep::Cycle), cycle_(cycle), before_(before), entering_(cycle.cell[1]),
      i_(entering_.row), j_(entering_.column) {
    marked_.cell[marked_.count++] = entering_;
    Redraw(MarkColour);
    plain_ = Screen().Cells();
}

Answer CycleQuestion::Ask() {
    const ProblemState& state = State();
    for (;;) {
        switch (ChooseCell(Line(), say::CycleQuestion(), plain_, true, i_, j_)) {
        case ChoiceKey::Hint: return {Answer::Kind::Hint, {}};
        case ChoiceKey::Rest: return {Answer::Kind::Rest, {}};
        case ChoiceKey::Choose: {
            const TableCell at{static_cast<uint8_t>(i_), static_cast<uint8_t>(j_)};
            // The entering cell cannot be unmarked, which keeps it at index 0, where the
            // alternation of signs starts.
            if (at == entering_) {
                Line().Say(state.Limited ? say::EnteringAlwaysSigned(CellName(i_, j_), EntersWithPlus(state))
                                         : say::EnteringAlwaysPlus(CellName(i_, j_)),
                           PracticeAskColour);
                break;
            }
            int found = -1;
            for (int k = 0; k < marked_.count; ++k)
                if (marked_.cell[k] == at) found = k;
            if (found >= 0) {
                // Closes the gap and keeps the order. Each later mark moves down one place and so
                // changes sign: with three marks, removing index 1 brings the last from index 2 to
                // index 1.
                for (int k = found; k + 1 < marked_.count; ++k) marked_.cell[k] = marked_.cell[k + 1];
                --marked_.count;
            } else if (marked_.count < MaxDim * MaxDim) {
                marked_.cell[marked_.count++] = at;
            }
            Redraw(MarkColour);
            break;
        }
        case ChoiceKey::Finish: return {Answer::Kind::Given, Names()};
        default: break;
        }
    }
}

std::optional<std::string> CycleQuestion::Fault(const Answer&) {
    std::string fault = CycleFault(State(), cycle_, marked_);
    if (fault.empty()) return std::nullopt;
    return fault;
}

// Replaces the student's marks with the true cycle, cells 1 to length going to indexes 0 to length
// - 1. From then on Names gives the right answer, not the student's.
void CycleQuestion::MarkShown() {
    marked_.count = 0;
    for (int k = 1; k <= cycle_.length; ++k) marked_.cell[marked_.count++] = cycle_.cell[k];
    Redraw(PracticeShownColour);
}

std::string CycleQuestion::Hint() const { return CycleHint(cycle_, marked_); }
std::string CycleQuestion::HintNoted(const std::string& hint) const { return say::CycleHintNoted(hint); }
std::string CycleQuestion::RightNoted(const std::string& said) const { return say::CycleRightNoted(said); }
std::string CycleQuestion::RightSaid() const { return say::CycleRight(cycle_.length); }
std::string CycleQuestion::WrongNoted(const std::string& said, const std::string& fault) const {
    return say::CycleWrongNoted(said, fault);
}
// Names is the right cycle only once MarkShown has run; Put sees to that by calling Reveal first.
std::string CycleQuestion::WrongThenShown(const std::string& fault) const {
    return say::CycleWrongThenShown(fault, Names());
}
std::string CycleQuestion::ShownNoted() const { return say::CycleShownNoted(Names()); }
std::optional<std::string> CycleQuestion::ShownSaid() const { return say::CycleShown(Names()); }

void CycleQuestion::Redraw(int colour) {
    Console& console = Screen();
    const ProblemState& state = State();
    // Every sign field is put back from before_ first, since a mark just removed is no longer in
    // the list and its old sign would otherwise stay on the screen.
    for (int r = 1; r <= state.Na; ++r)
        for (int c = 1; c <= state.Nb; ++c)
            for (int column = SignColumn(c); column < SignColumn(c) + SignWidth; ++column)
                console.RestoreCell(column, CostRow(r), before_[static_cast<size_t>(Console::Index(column, CostRow(r)))]);
    for (int k = 0; k < marked_.count; ++k)
        WriteAt(console, SignColumn(marked_.cell[k].column), CostRow(marked_.cell[k].row),
                MarkedPlus(state, k) ? "(+)" : "(-)", colour);
}

std::string CycleQuestion::Names() const {
    std::string text;
    for (int k = 0; k < marked_.count; ++k) {
        if (k > 0) text += ' ';
        text += CellName(marked_.cell[k].row, marked_.cell[k].column);
        text += MarkedPlus(State(), k) ? "(+)" : "(-)";
    }
    return text;
}

}  // namespace transport
