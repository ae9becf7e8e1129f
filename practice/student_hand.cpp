#include "practice/student_hand.h"

#include <string>
#include <vector>

#include "console/charset/cp866.h"
#include "console/scan_codes.h"
#include "practice/practice_check.h"
#include "practice/practice_texts.h"
#include "solver/bounded.h"
#include "solver/first_plan/first_plan_methods.h"
#include "table/cells.h"
#include "table/entry/practice_entry.h"
#include "table/entry/practice_marks.h"
#include "table/geometry.h"
#include "table/limits_drawing.h"
#include "table/output.h"

namespace transport {

namespace {

namespace texts = practice_texts;

enum class Asked { Done, Rest };

// One value the student types.
struct Value {
    PracticeStep step = PracticeStep::FirstPlan;
    std::string label;  // UTF-8, as the status line names it
    EntryPlace place;
    MNumber right;
    bool emptyIsZero = false;  // a cell of the first plan: Enter alone ships nothing
    std::string reason;
    std::string hint;
    int pad = 0;  // blanks behind the question on row 1 (the field of a value typed there)
};

int ForegroundOf(uint8_t attribute) { return (attribute & 0x0F) | ((attribute & 0x80) != 0 ? 16 : 0); }

// The screen as it stood before the student's questions, the cursor and colour with it: put
// back before the screen hand draws the step, so that nothing of the questions stays.
class Covered {
public:
    explicit Covered(const Console& console)
        : cells_(console.Cells()), column_(console.CursorColumn()), row_(console.CursorRow()),
          attribute_(console.TextAttribute()) {}
    void PutBack(Console& console) const {
        RestoreRows(console, cells_, 1, ScreenRows);
        console.SetTextColour(ForegroundOf(attribute_));
        console.MoveCursor(column_, row_);
    }
    const ScreenCells& Cells() const { return cells_; }

private:
    ScreenCells cells_;
    int column_;
    int row_;
    uint8_t attribute_;
};

class StudentHand final : public MethodHand {
public:
    StudentHand(Console& console, const Variants& variants, ScreenHand& screen, PracticeRecord& record)
        : console_(console), variants_(variants), screen_(screen), record_(record) {}

    void FirstPlan(ProblemState& state) override;
    void Table(ProblemState& state, const BasisCompletion& completion, const TableObjective& f) override;
    void Estimated(ProblemState& state, const Estimates& estimates) override;
    void CycleFound(ProblemState& state, const Estimates& estimates, const Cycle& cycle) override;
    void Shifted(ProblemState& state, const Estimates& estimates, const Cycle& cycle) override;
    void End(ProblemState& state, MethodEnd end, const Estimates& estimates) override;

private:
    void Say(std::string message, int colour) {
        message_ = std::move(message);
        colour_ = colour;
        part_ = 0;
    }
    // The step's own request, unless the last step's second wrong try is still told (it stays
    // until the first answer of this one).
    void AskUnlessToldFirst(std::string ask) {
        if (colour_ != PracticeShownColour || message_.find(texts::Wrong("")) != 0) Say(std::move(ask), PracticeAskColour);
    }
    void Note(const std::string& text) const { record_.Note(texts::Noted(state_->TableNo, text)); }
    void Score(PracticeStep step, PracticeOutcome outcome) { record_.score.Add(step, outcome); }
    // Row 1 and, for a longer message, its box beside the table (the last box put back first);
    // a message that fits no place whole shows its part part_.
    void ShowLine(const std::string& question) {
        RestoreBox(console_, underBox_, box_);
        underBox_ = console_.Cells();
        box_ = ShowPracticeLine(console_, Cp866(question), Cp866(message_), colour_, state_->Na, state_->Nb,
                                state_->TableNo, part_, screen_.Notes().Drawn());
    }
    // PgDn: the message's next part (after the last, the first again).
    void Turn(const std::string& question) {
        ++part_;
        ShowLine(question);
    }
    // A value's text as the table shows it.
    static std::string Shown(const Value& value) {
        return value.right == MNumber{} && value.emptyIsZero ? texts::NoShipment() : MNumberString(value.right);
    }

    Asked AskValue(const Value& value);
    void ShowValue(const Value& value);
    void AskAll(const std::vector<Value>& values);

    void ZeroCells(const BasisCompletion& completion);
    void Potentials();
    void Objective(const TableObjective& f);
    void EstimatesStep(const Estimates& estimates);
    ChoiceKey ChooseCell(const std::string& question, const ScreenCells& plain, bool onSign, int& i, int& j);
    bool EnteringStep(const Estimates& estimates);
    void CycleStep(const Cycle& cycle, const ScreenCells& before);
    void ThetaStep(const Cycle& cycle);
    // Routes with a capacity: the saturated cells of the first plan, marked; the entering cell's
    // sign ('+' or '-'; shown at once after Esc); the leaving cell, or the entering cell for a flip.
    void SaturatedStep();
    void SignStep(bool shown);
    void LeavingStep(const Cycle& cycle);
    // A choice scored as step: right (after wrongs tries, hinted or not), or shown.
    void Scored(PracticeStep step, bool hinted, int wrongs) {
        Score(step, hinted ? PracticeOutcome::WithHint : wrongs > 0 ? PracticeOutcome::AfterRetry : PracticeOutcome::FirstTry);
    }

    Console& console_;
    const Variants variants_;
    ScreenHand& screen_;
    PracticeRecord& record_;
    const ProblemState* state_ = nullptr;
    std::string message_;
    int colour_ = PracticeAskColour;
    size_t part_ = 0;  // the part of message_ shown, when it is shown in parts
    std::unique_ptr<Covered> withEntering_;  // the estimates with the entering cell's "X"
    Matrix<int32_t> planBefore_;             // the plan before the shift, for theta's hint
    ProblemState cycleState_;                // with limits: the state the cycle was found on
    PracticeBox box_;                        // where the last longer message stands
    ScreenCells underBox_{};                 // the screen before it
};

Asked StudentHand::AskValue(const Value& value) {
    size_t widest = 0;
    bool hinted = false;
    int wrongs = 0;
    for (;;) {
        const std::string question = texts::Question(value.label) + std::string(static_cast<size_t>(value.pad), ' ');
        ShowLine(question);
        const EntryResult typed = ReadSignedEntry(console_, value.place, EchoColour, widest, [&] { Turn(question); });
        if (typed.end == EntryEnd::Hint) {
            hinted = true;
            Say(texts::Hint(value.hint), PracticeAskColour);
            Note(texts::HintNoted(value.label, value.hint));
            continue;
        }
        if (typed.end == EntryEnd::Rest) return Asked::Rest;
        if (typed.end == EntryEnd::Empty && !value.emptyIsZero) continue;
        const std::string text = typed.end == EntryEnd::Empty ? "" : typed.text;
        const std::string said = text.empty() ? texts::NothingTyped() : text;
        if (typed.value == value.right) {
            ShowEntry(console_, value.place, value.right == MNumber{} && value.emptyIsZero ? "" : MNumberString(value.right),
                      PracticeRightColour, widest);
            Score(value.step, hinted ? PracticeOutcome::WithHint
                              : wrongs > 0 ? PracticeOutcome::AfterRetry
                                           : PracticeOutcome::FirstTry);
            Note(texts::RightNoted(value.label, said));
            Say(texts::Right(value.label, MNumberString(value.right)), PracticeRightColour);
            return Asked::Done;
        }
        ++wrongs;
        Note(texts::WrongNoted(value.label, said, value.reason));
        if (wrongs >= 2) {
            ShowValue(value);
            Say(texts::WrongThenShown(value.reason, value.label, MNumberString(value.right)), PracticeShownColour);
            return Asked::Done;
        }
        ShowEntry(console_, value.place, text.empty() ? texts::NothingWrong() : text, PracticeWrongColour, widest);
        Say(texts::Wrong(value.reason), PracticeWrongColour);
    }
}

void StudentHand::ShowValue(const Value& value) {
    size_t widest = 0;
    ShowEntry(console_, value.place, Shown(value), PracticeShownColour, widest);
    Score(value.step, PracticeOutcome::Shown);
    Note(texts::ShownNoted(value.label, MNumberString(value.right)));
    Say(texts::Shown(value.label, MNumberString(value.right)), PracticeShownColour);
}

void StudentHand::AskAll(const std::vector<Value>& values) {
    for (size_t k = 0; k < values.size(); ++k) {
        if (AskValue(values[k]) == Asked::Done) continue;
        for (size_t rest = k; rest < values.size(); ++rest) ShowValue(values[rest]);
        Note(texts::RestShownNoted());
        Say(texts::RestShown(), PracticeShownColour);
        return;
    }
}

void StudentHand::FirstPlan(ProblemState& state) {
    state_ = &state;
    if (state.Limited) {
        // Every limit stands while the plan is asked, none yet marked saturated.
        ProblemState unmarked = state;
        for (int i = 1; i <= state.Na; ++i)
            for (int j = 1; j <= state.Nb; ++j) unmarked.Saturated[i][j] = false;
        ShowLimits(unmarked, console_);
    }
    const Covered covered(console_);
    const FirstPlanSteps steps = FirstPlanAllocations(state, variants_.start);
    std::vector<Value> values;
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j) {
            Value v;
            v.step = PracticeStep::FirstPlan;
            v.label = texts::PlanLabel(CellName(i, j));
            v.place = {ValueEndColumn(j), PlanRow(i), true, 6, false, "", "", 6};
            v.right = MNumber::Whole(ShippedOn(state, i, j));  // a saturated cell ships its limit
            v.emptyIsZero = true;
            v.reason = FirstPlanReason(state, steps, variants_.start, i, j);
            v.hint = FirstPlanHint(state, steps, i, j);
            values.push_back(v);
        }
    Say(texts::FirstPlanAsk(FirstPlanRule(variants_.start, variants_.maximum)), PracticeAskColour);
    AskAll(values);
    if (state.Limited) SaturatedStep();
    covered.PutBack(console_);
}

void StudentHand::SaturatedStep() {
    const ProblemState& state = *state_;
    int limited = 0, saturated = 0;
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j) {
            limited += HasLimit(state, i, j) ? 1 : 0;
            saturated += IsSaturated(state, i, j) ? 1 : 0;
        }
    if (limited == 0) return;
    // The marks drawn as the run draws saturated cells, from a copy the marks are put into.
    ProblemState marks = state;
    auto draw = [&](const Matrix<bool>& marked) {
        for (int i = 1; i <= state.Na; ++i)
            for (int j = 1; j <= state.Nb; ++j) {
                marks.Saturated[i][j] = marked[i][j];
                ShowLimit(marks, console_, i, j);
            }
    };
    Matrix<bool> marked(state.Na, state.Nb);
    const std::string label = texts::SaturatedLabel();
    auto markedList = [&] {
        TableCell cells[MaxDim * MaxDim];
        int count = 0;
        for (int i = 1; i <= state.Na; ++i)
            for (int j = 1; j <= state.Nb; ++j)
                if (marked[i][j]) cells[count++] = {static_cast<uint8_t>(i), static_cast<uint8_t>(j)};
        return count == 0 ? texts::SaturatedNone() : CellList(cells, count);
    };
    auto show = [&] {
        draw(state.Saturated);
        Score(PracticeStep::FirstPlan, PracticeOutcome::Shown);
        Note(texts::ShownNoted(label, SaturatedList(state)));
    };
    AskUnlessToldFirst(texts::SaturatedAsk());
    ScreenCells plain = console_.Cells();
    int i = 1, j = 1;
    bool hinted = false;
    int wrongs = 0;
    for (;;) {
        switch (ChooseCell(texts::Question(label), plain, false, i, j)) {
        case ChoiceKey::Hint:
            hinted = true;
            Say(texts::Hint(texts::SaturatedHint(saturated)), PracticeAskColour);
            Note(texts::HintNoted(label, texts::SaturatedHint(saturated)));
            break;
        case ChoiceKey::Rest:
            show();
            Say(texts::Shown(label, SaturatedList(state)), PracticeShownColour);
            return;
        case ChoiceKey::Choose:
            if (!HasLimit(state, i, j)) {
                Say(texts::NoLimitThere(CellName(i, j)), PracticeAskColour);
                break;
            }
            marked[i][j] = !marked[i][j];
            draw(marked);
            plain = console_.Cells();
            break;
        case ChoiceKey::Finish: {
            const std::string fault = SaturatedFault(state, marked);
            if (fault.empty()) {
                Scored(PracticeStep::FirstPlan, hinted, wrongs);
                Note(texts::RightNoted(label, markedList()));
                Say(texts::Right(label, SaturatedList(state)), PracticeRightColour);
                return;
            }
            Note(texts::WrongNoted(label, markedList(), fault));
            if (++wrongs >= 2) {
                show();
                Say(texts::WrongThenShown(fault, label, SaturatedList(state)), PracticeShownColour);
                return;
            }
            Say(texts::Wrong(fault), PracticeWrongColour);
            break;
        }
        default: break;
        }
    }
}

void StudentHand::Table(ProblemState& state, const BasisCompletion& completion, const TableObjective& f) {
    state_ = &state;
    screen_.TablePlan(state, completion);
    const Covered covered(console_);
    if (completion.count > 0) ZeroCells(completion);
    Potentials();
    Objective(f);
    covered.PutBack(console_);
    screen_.TableRest(state, completion, f);
}

void StudentHand::ZeroCells(const BasisCompletion& completion) {
    std::string cells;
    for (int k = 1; k <= completion.count; ++k)
        cells += (k > 1 ? ", " : "") + CellName(completion.cell[k].row, completion.cell[k].column);
    const std::string line = texts::ZeroCells(cells, completion.count, state_->Na + state_->Nb - 1);
    Note(line);
    // The line is the question of row 1 when it fits there, else a message beside the table
    // (in parts where it must be): PgDn turns the parts, any other key goes on.
    std::string question = texts::WithKey(line);
    Say("", PracticeAskColour);
    if (Cp866(question).size() >= ScreenColumns) {
        Say(question, PracticeAskColour);
        question.clear();
    }
    ShowLine(question);
    const size_t parts =
        LayPracticeText(Cp866(question), Cp866(message_), state_->Na, state_->Nb, state_->TableNo, screen_.Notes().Drawn())
            .parts.size();
    for (;;) {
        if (console_.ReadKeyCode() != 0 || console_.ReadKeyCode() != scan::PageDown || parts < 2) return;
        Turn(question);
    }
}

void StudentHand::Potentials() {
    const ProblemState& state = *state_;
    const int alfaColumn = AlfaValueColumn(PotentialColumn(state));
    console_.MoveCursor(alfaColumn, CostRow(1));
    const int potentialColumn = PotentialColumn(state);
    for (int i = 1; i <= state.Na; ++i)
        WriteInField(console_, CostRow(i), AlfaFieldFirst(potentialColumn), AlfaFieldLast(potentialColumn), alfaColumn,
                     AlfaWidth, i == 1 ? "0" : "", PotentialColour);
    for (int j = 1; j <= state.Nb; ++j)
        WriteInField(console_, PotentialRow(state), CellLeft(j), CellRight(j), CostColumn(j), BettaWidth, "",
                     PotentialColour);
    std::vector<Value> values;
    for (int i = 2; i <= state.Na; ++i) {
        Value v;
        v.step = PracticeStep::Potentials;
        v.label = texts::AlfaLabel(i);
        v.place = {alfaColumn, CostRow(i), false, 6, true, "", "", AlfaWidth, variants_.prohibited,
                   AlfaFieldFirst(potentialColumn), AlfaFieldLast(potentialColumn)};
        v.right = AlfaValue(state, i);
        v.reason = AlfaReason(state, i);
        v.hint = AlfaHint(state, i);
        values.push_back(v);
    }
    for (int j = 1; j <= state.Nb; ++j) {
        Value v;
        v.step = PracticeStep::Potentials;
        v.label = texts::BettaLabel(j);
        v.place = {CostColumn(j), PotentialRow(state), false, 6, true, "", "", BettaWidth, variants_.prohibited,
                   CellLeft(j), CellRight(j)};
        v.right = BettaValue(state, j);
        v.reason = BettaReason(state, j);
        v.hint = BettaHint(state, j);
        values.push_back(v);
    }
    if (message_.empty() || colour_ == PracticeAskColour) Say(texts::PotentialsAsk(), PracticeAskColour);
    AskAll(values);
}

void StudentHand::Objective(const TableObjective& f) {
    const int tableNo = state_->TableNo;
    const std::string prefix = texts::ObjectivePrefix(tableNo);
    const int row = ObjectiveRow(tableNo) <= ScreenRows ? ObjectiveRow(tableNo) : ScreenRows;
    WriteAt(console_, ObjectiveColumn, row, prefix, PromptColour);
    Value v;
    v.step = PracticeStep::Objective;
    v.label = texts::ObjectiveLabel(tableNo);
    // F is negative only in M, on the maximum (a prohibited route's profit is -M).
    v.place = {ObjectiveColumn + static_cast<int>(prefix.size()), row, false, 12, variants_.prohibited, "", "", 1,
               variants_.prohibited, ObjectiveColumn + static_cast<int>(prefix.size()), ScreenColumns - 1};
    v.right = f.Value();
    v.reason = texts::ObjectiveReason();
    v.hint = ObjectiveTerms(*state_);
    AskAll({v});
}

void StudentHand::EstimatesStep(const Estimates& estimates) {
    const ProblemState& state = *state_;
    std::vector<Value> values;
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j) {
            if (!estimates.free[i][j]) continue;
            Value v;
            v.step = PracticeStep::Estimates;
            v.label = texts::EstimateLabel(CellName(i, j));
            v.place = {EstimateColumn(j), PlanRow(i), false, 7, true, "(", ")", CellWidth, variants_.prohibited,
                       CellLeft(j), CellRight(j)};
            v.right = estimates.Value(i, j);
            v.reason = EstimateReason(state, i, j);
            v.hint = EstimateHint(i, j);
            values.push_back(v);
            size_t widest = 0;
            ShowEntry(console_, v.place, "", EstimateColour, widest);
        }
    AskUnlessToldFirst(texts::EstimatesAsk());
    AskAll(values);
}

void StudentHand::Estimated(ProblemState& state, const Estimates& estimates) {
    state_ = &state;
    const Covered before(console_);
    EstimatesStep(estimates);
    before.PutBack(console_);
    screen_.Estimated(state, estimates);
    if (!estimates.Improves()) return;
    // The estimates as the program shows them, without the "X" of the entering cell yet: it
    // comes back once the student has chosen the cell.
    withEntering_ = std::make_unique<Covered>(console_);
    const TableCell e = estimates.entering;
    const int column = ValueEndColumn(e.column);
    console_.RestoreCell(column, PlanRow(e.row), before.Cells()[static_cast<size_t>(Console::Index(column, PlanRow(e.row)))]);
    if (state.Prohibited)  // with limits the entering cell's estimate is not the least one
        ShowEstimateText(console_, e.row, e.column, MNumberString(estimates.Value(e.row, e.column)));
    else
        ShowEstimate(console_, e.row, e.column, estimates.least);
}

void StudentHand::CycleFound(ProblemState& state, const Estimates& estimates, const Cycle& cycle) {
    state_ = &state;
    const bool rest = EnteringStep(estimates);
    if (state.Limited) SignStep(rest);
    if (withEntering_) withEntering_->PutBack(console_);
    planBefore_ = state.Plan;
    if (state.Limited) cycleState_ = state;
    const Covered beforeCycle(console_);
    CycleStep(cycle, beforeCycle.Cells());
    beforeCycle.PutBack(console_);
    screen_.CycleFound(state, estimates, cycle);
}

void StudentHand::Shifted(ProblemState& state, const Estimates& estimates, const Cycle& cycle) {
    state_ = &state;
    screen_.ShiftPause(state, estimates, cycle);
    const Covered covered(console_);
    ThetaStep(cycle);
    if (state.Limited) LeavingStep(cycle);
    covered.PutBack(console_);
    screen_.ShiftDrawn(state);
}

void StudentHand::End(ProblemState& state, MethodEnd end, const Estimates& estimates) {
    state_ = &state;
    const std::string f = MNumberString(state.Prohibited ? PlanValue(state) : MNumber::Whole(PlanCost(state)));
    if (end == MethodEnd::Optimal) {
        record_.finished = true;
        Note(texts::OptimumNoted(variants_.maximum, f));
    } else if (end == MethodEnd::NoAdmissiblePlan) {
        record_.finished = true;
        Note(texts::NoAdmissiblePlanNoted(variants_.maximum, ShipsOnArtificialRoute(state), f));
    }
    screen_.End(state, end, estimates);
}

// The highlight on cell (i, j) (the cursor in it: on its plan line, or on its cycle sign when
// onSign), moved by the arrows up to the table's edges, until a key that is no arrow: Choose,
// Finish, Hint or Rest. A cell of the table pointed at moves the highlight there and chooses
// it, as the arrows and Enter would; any other key, or a point beside the cells, is passed over.
ChoiceKey StudentHand::ChooseCell(const std::string& question, const ScreenCells& plain, bool onSign, int& i, int& j) {
    for (;;) {
        HighlightCell(console_, i, j);
        ShowLine(question);
        if (onSign) console_.MoveCursor(SignColumn(j) + 1, CostRow(i));
        else console_.MoveCursor(ValueEndColumn(j), PlanRow(i));
        const ChoiceKey key = ReadChoiceKey(console_);
        Unhighlight(console_, plain, i, j);
        switch (key) {
        case ChoiceKey::Up: i = i > 1 ? i - 1 : i; break;
        case ChoiceKey::Down: i = i < state_->Na ? i + 1 : i; break;
        case ChoiceKey::Left: j = j > 1 ? j - 1 : j; break;
        case ChoiceKey::Right: j = j < state_->Nb ? j + 1 : j; break;
        case ChoiceKey::Turn: ++part_; break;
        case ChoiceKey::Point: {
            const Console::PointedCell at = console_.Pointed();
            if (CellAtPosition(at.column, at.row, state_->Na, state_->Nb, i, j)) return ChoiceKey::Choose;
            break;
        }
        case ChoiceKey::Other:
        case ChoiceKey::Plus:
        case ChoiceKey::Minus: break;
        default: return key;
        }
    }
}

bool StudentHand::EnteringStep(const Estimates& estimates) {
    const ScreenCells plain = console_.Cells();
    const TableCell right = estimates.entering;
    int i = 1;
    int j = 1;
    bool hinted = false;
    int wrongs = 0;
    AskUnlessToldFirst(texts::EnteringAsk());
    auto show = [&](PracticeOutcome outcome, int colour) {
        TintCell(console_, right.row, right.column, colour);
        Score(PracticeStep::Entering, outcome);
    };
    for (;;) {
        switch (ChooseCell(texts::EnteringQuestion(), plain, false, i, j)) {
        case ChoiceKey::Hint:
            hinted = true;
            Say(texts::Hint(EnteringHint(*state_, estimates)), PracticeAskColour);
            Note(texts::EnteringHintNoted(EnteringHint(*state_, estimates)));
            break;
        case ChoiceKey::Rest:
            show(PracticeOutcome::Shown, PracticeShownColour);
            Note(texts::EnteringShownNoted(CellName(right.row, right.column)));
            return true;
        case ChoiceKey::Choose: {
            const std::string name = CellName(i, j);
            if (i == right.row && j == right.column) {
                show(hinted ? PracticeOutcome::WithHint : wrongs > 0 ? PracticeOutcome::AfterRetry : PracticeOutcome::FirstTry,
                     PracticeRightColour);
                Note(texts::EnteringRightNoted(name));
                Say(texts::EnteringRight(name), PracticeRightColour);
                return false;
            }
            const std::string reason = EnteringReason(*state_, estimates, i, j);
            Note(texts::EnteringWrongNoted(name, reason));
            if (++wrongs >= 2) {
                show(PracticeOutcome::Shown, PracticeShownColour);
                Note(texts::EnteringShownNoted(CellName(right.row, right.column)));
                Say(texts::EnteringWrongThenShown(reason, CellName(right.row, right.column)), PracticeShownColour);
                return false;
            }
            TintCell(console_, i, j, PracticeWrongColour);
            Say(texts::Wrong(reason), PracticeWrongColour);
            break;
        }
        default: break;
        }
    }
}

void StudentHand::CycleStep(const Cycle& cycle, const ScreenCells& before) {
    const TableCell entering = cycle.cell[1];
    MarkedCycle marked;
    marked.cell[marked.count++] = entering;
    auto redraw = [&](int colour) {
        for (int r = 1; r <= state_->Na; ++r)
            for (int c = 1; c <= state_->Nb; ++c)
                for (int column = SignColumn(c); column < SignColumn(c) + SignWidth; ++column)
                    console_.RestoreCell(column, CostRow(r),
                                         before[static_cast<size_t>(Console::Index(column, CostRow(r)))]);
        for (int k = 0; k < marked.count; ++k)
            WriteAt(console_, SignColumn(marked.cell[k].column), CostRow(marked.cell[k].row),
                    MarkedPlus(*state_, k) ? "(+)" : "(-)", colour);
    };
    auto names = [&] {
        std::string text;
        for (int k = 0; k < marked.count; ++k)
        {
            if (k > 0) text += ' ';
            text += CellName(marked.cell[k].row, marked.cell[k].column);
            text += MarkedPlus(*state_, k) ? "(+)" : "(-)";
        }
        return text;
    };
    auto showCycle = [&] {
        marked.count = 0;
        for (int k = 1; k <= cycle.length; ++k) marked.cell[marked.count++] = cycle.cell[k];
        redraw(PracticeShownColour);
        Score(PracticeStep::Cycle, PracticeOutcome::Shown);
        Note(texts::CycleShownNoted(names()));
        Say(texts::CycleShown(names()), PracticeShownColour);
    };
    redraw(MarkColour);
    const ScreenCells plain = console_.Cells();
    int i = entering.row;
    int j = entering.column;
    bool hinted = false;
    int wrongs = 0;
    AskUnlessToldFirst(texts::CycleAsk());
    for (;;) {
        switch (ChooseCell(texts::CycleQuestion(), plain, true, i, j)) {
        case ChoiceKey::Hint:
            hinted = true;
            Say(texts::Hint(CycleHint(cycle, marked)), PracticeAskColour);
            Note(texts::CycleHintNoted(CycleHint(cycle, marked)));
            break;
        case ChoiceKey::Rest: showCycle(); return;
        case ChoiceKey::Choose: {
            const TableCell at{static_cast<uint8_t>(i), static_cast<uint8_t>(j)};
            if (at == entering) {
                Say(state_->Limited ? texts::EnteringAlwaysSigned(CellName(i, j), EntersWithPlus(*state_))
                                    : texts::EnteringAlwaysPlus(CellName(i, j)),
                    PracticeAskColour);
                break;
            }
            int found = -1;
            for (int k = 0; k < marked.count; ++k)
                if (marked.cell[k] == at) found = k;
            if (found >= 0) {
                for (int k = found; k + 1 < marked.count; ++k) marked.cell[k] = marked.cell[k + 1];
                --marked.count;
            } else if (marked.count < MaxDim * MaxDim) {
                marked.cell[marked.count++] = at;
            }
            redraw(MarkColour);
            break;
        }
        case ChoiceKey::Finish: {
            const std::string fault = CycleFault(*state_, cycle, marked);
            if (fault.empty()) {
                Score(PracticeStep::Cycle, hinted ? PracticeOutcome::WithHint
                                           : wrongs > 0 ? PracticeOutcome::AfterRetry
                                                        : PracticeOutcome::FirstTry);
                Note(texts::CycleRightNoted(names()));
                Say(texts::CycleRight(cycle.length), PracticeRightColour);
                return;
            }
            Note(texts::CycleWrongNoted(names(), fault));
            if (++wrongs >= 2) {
                showCycle();
                Say(texts::CycleWrongThenShown(fault, names()), PracticeShownColour);
                return;
            }
            Say(texts::Wrong(fault), PracticeWrongColour);
            break;
        }
        default: break;
        }
    }
}

void StudentHand::ThetaStep(const Cycle& cycle) {
    Value v;
    v.step = PracticeStep::Theta;
    v.label = texts::ThetaLabel();
    // The number is typed on row 1 a blank after its question, in the program's language; the
    // message stands a blank after the field.
    int questionWidth = 0;  // UTF-8: the characters, not the bytes
    for (unsigned char c : texts::Question(v.label)) questionWidth += (c & 0xC0) != 0x80;
    constexpr int FieldWidth = 6;
    v.place = {TitleColumn + questionWidth + 1, StatusRow, false, FieldWidth, false, "", "", FieldWidth};
    v.right = MNumber::Whole(cycle.theta);
    v.reason = state_->Limited ? texts::BoundedThetaReason() : texts::ThetaReason();
    v.hint = ThetaHint(state_->Limited ? cycleState_ : *state_, cycle, planBefore_);
    AskUnlessToldFirst(texts::ThetaAsk());
    v.pad = FieldWidth + 2;
    AskAll({v});
}

void StudentHand::SignStep(bool shown) {
    const ProblemState& state = *state_;
    const std::string name = CellName(state.EnterRow, state.EnterCol);
    const std::string label = texts::SignLabel(name);
    const bool plus = EntersWithPlus(state);
    const std::string right = plus ? "+" : "-";
    auto show = [&] {
        Score(PracticeStep::Entering, PracticeOutcome::Shown);
        Note(texts::ShownNoted(label, right));
    };
    if (shown) {
        show();
        return;
    }
    bool hinted = false;
    int wrongs = 0;
    for (;;) {
        ShowLine(texts::SignQuestion(name));
        const ChoiceKey key = ReadChoiceKey(console_);
        if (key == ChoiceKey::Hint) {
            hinted = true;
            Say(texts::Hint(texts::SignReason()), PracticeAskColour);
            Note(texts::HintNoted(label, texts::SignReason()));
            continue;
        }
        if (key == ChoiceKey::Rest) {
            show();
            Say(texts::Shown(label, right), PracticeShownColour);
            return;
        }
        if (key != ChoiceKey::Plus && key != ChoiceKey::Minus) continue;
        const std::string typed = key == ChoiceKey::Plus ? "+" : "-";
        if ((key == ChoiceKey::Plus) == plus) {
            Scored(PracticeStep::Entering, hinted, wrongs);
            Note(texts::RightNoted(label, typed));
            Say(texts::Right(label, right), PracticeRightColour);
            return;
        }
        Note(texts::WrongNoted(label, typed, texts::SignReason()));
        if (++wrongs >= 2) {
            show();
            Say(texts::WrongThenShown(texts::SignReason(), label, right), PracticeShownColour);
            return;
        }
        Say(texts::Wrong(texts::SignReason()), PracticeWrongColour);
    }
}

void StudentHand::LeavingStep(const Cycle& cycle) {
    const ProblemState& state = *state_;
    const TableCell right = cycle.cell[cycle.leaving];
    const std::string name = CellName(right.row, right.column);
    // A flip turns the entering cell; otherwise a "+" cell leaves saturated, a "-" cell empty.
    const bool saturated = state.Flip ? !state.EnterSaturated : GainsOnCycle(state, cycle.leaving);
    const std::string outcome = texts::LeavingOutcome(state.Flip, saturated, name);
    const std::string reason = texts::LeavingReason(cycle.theta, name);
    const std::string label = texts::LeavingLabel();
    const ScreenCells plain = console_.Cells();
    auto show = [&](PracticeOutcome scored, int colour) {
        TintCell(console_, right.row, right.column, colour);
        Score(PracticeStep::Theta, scored);
    };
    AskUnlessToldFirst(texts::LeavingAsk());
    int i = 1, j = 1;
    bool hinted = false;
    int wrongs = 0;
    for (;;) {
        switch (ChooseCell(texts::LeavingQuestion(), plain, false, i, j)) {
        case ChoiceKey::Hint:
            hinted = true;
            Say(texts::Hint(texts::BoundedThetaReason()), PracticeAskColour);
            Note(texts::HintNoted(label, texts::BoundedThetaReason()));
            break;
        case ChoiceKey::Rest:
            show(PracticeOutcome::Shown, PracticeShownColour);
            Note(texts::ShownNoted(label, name));
            Say(texts::ShownSaid(outcome), PracticeShownColour);
            return;
        case ChoiceKey::Choose: {
            const std::string chosen = CellName(i, j);
            if (i == right.row && j == right.column) {
                show(hinted ? PracticeOutcome::WithHint : wrongs > 0 ? PracticeOutcome::AfterRetry : PracticeOutcome::FirstTry,
                     PracticeRightColour);
                Note(texts::RightNoted(label, chosen));
                Say(texts::RightSaid(outcome), PracticeRightColour);
                return;
            }
            Note(texts::WrongNoted(label, chosen, reason));
            if (++wrongs >= 2) {
                show(PracticeOutcome::Shown, PracticeShownColour);
                Note(texts::ShownNoted(label, name));
                Say(texts::WrongThenSaid(reason, outcome), PracticeShownColour);
                return;
            }
            TintCell(console_, i, j, PracticeWrongColour);
            Say(texts::Wrong(reason), PracticeWrongColour);
            break;
        }
        default: break;
        }
    }
}

}  // namespace

std::unique_ptr<MethodHand> MakeStudentHand(ProblemState&, Console& console, const Variants& variants,
                                            ScreenHand& screen, PracticeRecord& record) {
    return std::make_unique<StudentHand>(console, variants, screen, record);
}

HandChoice PracticeHand(PracticeRecord& record) {
    return [&record](ProblemState& state, Console& console, const Variants& variants, ScreenHand& screen) {
        return MakeStudentHand(state, console, variants, screen, record);
    };
}

}  // namespace transport
