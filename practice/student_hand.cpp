/*
 * Takes the solver's steps one at a time and makes the student do each before the screen hand
 * draws it. A step points line_ at the current state, saves the screen, asks its questions, puts
 * the screen back and then hands over to screen_, so typed and marked answers do not stay in the
 * table. The order of calls matters between steps too: Estimated keeps a screen that CycleFound
 * puts back, and CycleFound keeps the plan and, with limits, the state that Shifted needs for
 * theta's hint. Esc in a question shows its answer and the method goes on; it does not end the
 * run.
 */
#include "practice/student_hand.h"

#include <string>
#include <vector>

#include "console/charset/cp866.h"
#include "console/scan_codes.h"
#include "practice/covered_screen.h"
#include "practice/practice_check.h"
#include "practice/practice_line.h"
#include "practice/practice_texts.h"
#include "practice/questions/cell_question.h"
#include "practice/questions/marked_cells.h"
#include "practice/questions/sign_question.h"
#include "practice/questions/value_question.h"
#include "practice/step_values.h"
#include "solver/bounded.h"
#include "table/cells.h"
#include "table/entry/practice_entry.h"
#include "table/entry/practice_marks.h"
#include "table/geometry.h"
#include "table/limits_drawing.h"
#include "table/output.h"

namespace transport {

namespace {

namespace texts = practice_texts;

class StudentHand final : public MethodHand {
public:
    // The console, the screen hand and the record are held by reference and must outlive this
    // object; variants is copied. line_ is built on the screen hand's own notes.
    StudentHand(Console& console, const Variants& variants, ScreenHand& screen, PracticeRecord& record)
        : console_(console), variants_(variants), screen_(screen), record_(record), line_(console, &screen.Notes()) {}

    Go FirstPlan(ProblemState& state) override;
    Go Table(ProblemState& state, const BasisCompletion& completion, const TableObjective& f) override;
    Go Estimated(ProblemState& state, const Estimates& estimates) override;
    Go CycleFound(ProblemState& state, const Estimates& estimates, const Cycle& cycle) override;
    Go Shifted(ProblemState& state, const Estimates& estimates, const Cycle& cycle) override;
    void End(ProblemState& state, MethodEnd end, const Estimates& estimates) override;

private:
    // The table number comes from line_, so line_.Over must have been called for the current state
    // before a note is made.
    void Note(const std::string& text) const { record_.Note(texts::Noted(line_.State().TableNo, text)); }
    void AskAll(const std::vector<ValueAsked>& values) { AskValues(line_, record_, values); }

    void ZeroCells(const BasisCompletion& completion);
    void Potentials();
    void Objective(const TableObjective& f);
    void EstimatesStep(const Estimates& estimates);
    // Routes with a capacity: the saturated cells of the first plan, marked.
    void SaturatedStep();

    Console& console_;
    const Variants variants_;
    ScreenHand& screen_;
    PracticeRecord& record_;
    PracticeLine line_;
    std::unique_ptr<CoveredScreen> withEntering_;  // the estimates with the entering cell's "X"
    Matrix<int32_t> planBefore_;                   // the plan before the shift, for theta's hint
    // Left unset without limits; Shifted then uses the state it is handed.
    ProblemState cycleState_;                      // with limits: the state the cycle was found on
};

Go StudentHand::FirstPlan(ProblemState& state) {
    line_.Over(state);
    if (state.Limited) {
        // Every limit stands while the plan is asked, none yet marked saturated.
        ProblemState unmarked = state;
        // The marks are cleared in a copy. The real state keeps them, as the right amounts and the
        // question about saturated cells are still to be taken from it.
        for (int i = 1; i <= state.Na; ++i)
            for (int j = 1; j <= state.Nb; ++j) unmarked.Saturated[i][j] = false;
        ShowLimits(unmarked, console_);
    }
    // Saved after the limits are drawn, so putting it back removes the answers and leaves the
    // limits in the table.
    const CoveredScreen covered(console_);
    const std::vector<ValueAsked> values = PlanValues(state, variants_);
    line_.Say(texts::FirstPlanAsk(FirstPlanRule(variants_.start, variants_.maximum)), PracticeAskColour);
    AskAll(values);
    if (state.Limited) SaturatedStep();
    covered.PutBack(console_);
    return Go::On;
}

void StudentHand::SaturatedStep() {
    const ProblemState& state = line_.State();
    bool limited = false;
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j) limited = limited || HasLimit(state, i, j);
    // A problem can be marked as limited and yet have no cell with a limit; there is then nothing
    // to mark and the question is left out.
    if (!limited) return;
    line_.AskUnlessToldFirst(texts::SaturatedAsk());
    SaturatedQuestion question(line_, record_);
    if (question.Put() == Asked::Rest) question.Reveal();
}

Go StudentHand::Table(ProblemState& state, const BasisCompletion& completion, const TableObjective& f) {
    line_.Over(state);
    // The plan is drawn before the screen is saved, as the potentials are worked out from it.
    // Putting the screen back then removes the answers alone, and TableRest draws the rest of the
    // table over the plan.
    screen_.TablePlan(state, completion);
    const CoveredScreen covered(console_);
    if (completion.count > 0) ZeroCells(completion);
    Potentials();
    Objective(f);
    covered.PutBack(console_);
    screen_.TableRest(state, completion, f);
    return Go::On;
}

// Tells the student which zero cells complete the basis; nothing is asked. The completion's cells
// are counted from 1. The last number passed to the text is the size of a full basis: 3 suppliers
// and 4 consumers need 3 + 4 - 1 = 6 cells.
void StudentHand::ZeroCells(const BasisCompletion& completion) {
    const ProblemState& state = line_.State();
    std::string cells;
    for (int k = 1; k <= completion.count; ++k)
        cells += (k > 1 ? ", " : "") + CellName(completion.cell[k].row, completion.cell[k].column);
    const std::string line = texts::ZeroCells(cells, completion.count, state.Na + state.Nb - 1);
    Note(line);
    // The line is the question of row 1 when it fits there, else a message beside the table
    // (in parts where it must be): PgDn turns the parts, any other key goes on.
    std::string question = texts::WithKey(line);
    // Clears the message of the step before, so that the layout below counts the parts of this
    // text alone.
    line_.Say("", PracticeAskColour);
    // CP866 has one byte for each character, so the size here is the width in columns; the UTF-8
    // length would be too large for Cyrillic text.
    if (Cp866(question).size() >= ScreenColumns) {
        line_.Say(question, PracticeAskColour);
        question.clear();
    }
    line_.Show(question);
    const size_t parts =
        LayPracticeText(Cp866(question), Cp866(line_.Message()), state.Na, state.Nb, state.TableNo, line_.Kept())
            .parts.size();
    for (;;) {
        // A special key arrives as 0 followed by its scan code, so the second read takes place
        // only after a 0. The number of parts is tested last, so that the scan code is already
        // read and cannot be taken for the student's next key.
        if (console_.ReadKeyCode() != 0 || console_.ReadKeyCode() != scan::PageDown || parts < 2) return;
        line_.Turn(question);
    }
}

void StudentHand::Potentials() {
    const ProblemState& state = line_.State();
    const int alfaColumn = AlfaValueColumn(PotentialColumn(state));
    // The cursor is set at alfa1's place before the fields are drawn.
    console_.MoveCursor(alfaColumn, CostRow(1));
    const int potentialColumn = PotentialColumn(state);
    // All the alfa fields are laid out before the first question: the first holds the given 0, the
    // others stand empty.
    for (int i = 1; i <= state.Na; ++i)
        WriteInField(console_, CostRow(i), AlfaFieldFirst(potentialColumn), AlfaFieldLast(potentialColumn), alfaColumn,
                     AlfaWidth, i == 1 ? "0" : "", PotentialColour);
    for (int j = 1; j <= state.Nb; ++j)
        WriteInField(console_, PotentialRow(state), CellLeft(j), CellRight(j), CostColumn(j), BettaWidth, "",
                     PotentialColour);
    const std::vector<ValueAsked> values = PotentialValues(state, variants_.prohibited);
    // A message in another colour, such as that of answers just shown, is left standing; the
    // general request replaces only an empty message or an earlier request.
    if (line_.Message().empty() || line_.Colour() == PracticeAskColour)
        line_.Say(texts::PotentialsAsk(), PracticeAskColour);
    AskAll(values);
}

void StudentHand::Objective(const TableObjective& f) {
    const int tableNo = line_.State().TableNo;
    const std::string prefix = texts::ObjectivePrefix(tableNo);
    // For high table numbers the computed row would fall below the screen; F is then asked on the
    // last row.
    const int row = ObjectiveRow(tableNo) <= ScreenRows ? ObjectiveRow(tableNo) : ScreenRows;
    WriteAt(console_, ObjectiveColumn, row, prefix, PromptColour);
    const int column = ObjectiveColumn + static_cast<int>(prefix.size());
    AskAll({ObjectiveValue(line_.State(), f, variants_.prohibited, column, row)});
}

void StudentHand::EstimatesStep(const Estimates& estimates) {
    const std::vector<ValueAsked> values = EstimateValues(line_.State(), estimates, variants_.prohibited);
    // Each free cell's place is emptied first, so the whole set to be filled in is seen before the
    // first estimate is asked.
    for (const ValueAsked& value : values) {
        size_t widest = 0;
        ShowEntry(console_, value.place, "", EstimateColour, widest);
    }
    line_.AskUnlessToldFirst(texts::EstimatesAsk());
    AskAll(values);
}

Go StudentHand::Estimated(ProblemState& state, const Estimates& estimates) {
    line_.Over(state);
    const CoveredScreen before(console_);
    EstimatesStep(estimates);
    before.PutBack(console_);
    screen_.Estimated(state, estimates);
    // With no improving cell there is nothing to enter, so no screen is kept for the choice.
    if (!estimates.Improves()) return Go::On;
    // The estimates as the program shows them, without the "X" of the entering cell yet: it
    // comes back once the student has chosen the cell.
    withEntering_ = std::make_unique<CoveredScreen>(console_);
    const TableCell e = estimates.entering;
    const int column = ValueEndColumn(e.column);
    // Brings back the one character at the end of the value's place as it was before the estimates
    // were drawn; the estimate is then written again for that cell.
    console_.RestoreCell(column, PlanRow(e.row), before.Cells()[static_cast<size_t>(Console::Index(column, PlanRow(e.row)))]);
    if (state.Prohibited)  // with limits the entering cell's estimate is not the least one
        ShowEstimateText(console_, e.row, e.column, MNumberString(estimates.Value(e.row, e.column)));
    else
        ShowEstimate(console_, e.row, e.column, estimates.least);
    return Go::On;
}

// Asks for the entering cell, with limits for its sign, and then for the cycle. The cycle is asked
// on the screen with the "X" put back, so the two earlier questions have to be over first.
Go StudentHand::CycleFound(ProblemState& state, const Estimates& estimates, const Cycle& cycle) {
    line_.Over(state);
    EnteringQuestion entering(line_, record_, estimates);
    line_.AskUnlessToldFirst(texts::EnteringAsk());
    const bool rest = entering.Put() == Asked::Rest;
    if (rest) entering.Reveal();
    if (state.Limited) {
        // The entering cell's sign ('+' or '-'), shown at once after Esc.
        SignQuestion sign(line_, record_);
        // After Esc the sign is shown without words, so the message of the entering cell's reveal
        // is not replaced. An Esc on the sign itself gets its own message.
        if (rest) sign.Show();
        else if (sign.Put() == Asked::Rest) sign.Reveal();
    }
    if (withEntering_) withEntering_->PutBack(console_);
    // Copied now because the plan is already shifted when Shifted is called, and theta's hint
    // needs the amounts from before.
    planBefore_ = state.Plan;
    if (state.Limited) cycleState_ = state;
    const CoveredScreen beforeCycle(console_);
    {
        // The question works with the saved cells of beforeCycle, which is declared outside this
        // block and so outlives it.
        CycleQuestion question(line_, record_, cycle, beforeCycle.Cells());
        line_.AskUnlessToldFirst(texts::CycleAsk());
        if (question.Put() == Asked::Rest) question.Reveal();
    }
    beforeCycle.PutBack(console_);
    screen_.CycleFound(state, estimates, cycle);
    return Go::On;
}

// Runs after CycleFound, whose saved plan and state it uses. The pause of the screen hand comes
// first, so that theta is asked on the table as the student saw it there.
Go StudentHand::Shifted(ProblemState& state, const Estimates& estimates, const Cycle& cycle) {
    line_.Over(state);
    screen_.ShiftPause(state, estimates, cycle);
    const CoveredScreen covered(console_);
    const ValueAsked theta = ThetaValue(state, cycle, state.Limited ? cycleState_ : state, planBefore_);
    line_.AskUnlessToldFirst(texts::ThetaAsk());
    AskAll({theta});
    // With limits the cell that leaves is asked as well, after theta, as theta alone does not name
    // it.
    if (state.Limited) {
        // The cell that leaves the basis, or the entering cell for a flip.
        LeavingQuestion question(line_, record_, cycle);
        line_.AskUnlessToldFirst(texts::LeavingAsk());
        if (question.Put() == Asked::Rest) question.Reveal();
    }
    covered.PutBack(console_);
    screen_.ShiftDrawn(state);
    return Go::On;
}

void StudentHand::End(ProblemState& state, MethodEnd end, const Estimates& estimates) {
    line_.Over(state);
    // With prohibited routes F can hold M, so it is summed as an M number; otherwise the plain
    // cost is enough.
    const std::string f = MNumberString(state.Prohibited ? PlanValue(state) : MNumber::Whole(PlanCost(state)));
    if (end == MethodEnd::Optimal) {
        // Set for the two ends that give a result, an optimum or proof that no admissible plan
        // exists. Other ends leave the record unfinished and get no note, but the screen hand
        // still draws them.
        record_.finished = true;
        Note(texts::OptimumNoted(variants_.maximum, f));
    } else if (end == MethodEnd::NoAdmissiblePlan) {
        record_.finished = true;
        Note(texts::NoAdmissiblePlanNoted(variants_.maximum, ShipsOnArtificialRoute(state), f));
    }
    screen_.End(state, end, estimates);
}

}  // namespace

// The state is not kept, as each step is handed the one to work on.
std::unique_ptr<MethodHand> MakeStudentHand(ProblemState&, Console& console, const Variants& variants,
                                            ScreenHand& screen, PracticeRecord& record) {
    return std::make_unique<StudentHand>(console, variants, screen, record);
}

HandChoice PracticeHand(PracticeRecord& record) {
    // The returned function holds record by reference, so record must live as long as the choice
    // and the hands made from it.
    return [&record](ProblemState& state, Console& console, const Variants& variants, ScreenHand& screen) {
        return MakeStudentHand(state, console, variants, screen, record);
    };
}

}  // namespace transport
