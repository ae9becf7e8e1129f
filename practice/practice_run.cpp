/*
 * Leads the student through the method one table at a time: the solver works out a step, the
 * student is asked for its values or cells, and the answer is judged, scored and noted. Two
 * consoles make this possible. The solver draws on a shadow console, where pauses end by
 * themselves, while the student works on the real one, and Sync copies the shadow over it once a
 * step is settled. Practice::Run sets the order: the first plan once, then for each table the
 * potentials, F, the estimates, the entering cell, the cycle and theta, until the plan is optimal
 * or no cycle is found. Typed numbers go through AskValue and cells through ChooseCell.
 */
#include "practice/practice_run.h"

#include <memory>
#include <string>
#include <vector>

#include "console/cp866.h"
#include "practice/practice_check.h"
#include "run/method_steps.h"
#include "solver/first_plan_methods.h"
#include "solver/objective.h"
#include "table/cells.h"
#include "table/geometry.h"
#include "table/method_drawing.h"
#include "table/output.h"
#include "table/plan_lines.h"
#include "table/practice_entry.h"
#include "table/practice_marks.h"
#include "table/texts.h"

namespace transport {

namespace {

// The keys of the program's own run alongside: every pause ends at once.
class AnyKey : public KeySource {
public:
    // Answers at once and never runs out, so solver code that waits on the shadow console goes
    // straight on.
    KeyEvent NextKey(const Console&) override { return KeyEvent::Char(' '); }
};

// Done means the value is settled, whether the student gave it or was shown it. Rest means Esc was
// pressed and this value is still open.
enum class Asked { Done, Rest };

// One value the student types.
struct Value {
    PracticeStep step = PracticeStep::FirstPlan;
    std::string label;  // UTF-8, as the status line names it
    EntryPlace place;
    int64_t right = 0;
    bool emptyIsZero = false;  // a cell of the first plan: Enter alone ships nothing
    std::string reason;
    std::string hint;
    int pad = 0;  // blanks behind the question on row 1 (the field of a value typed there)
};

const char* const Keys = "F1 подсказка, Esc остаток шага";

class Practice {
public:
    Practice(ProblemState& state, Console& console, const RunOptions& options, PracticeRecord& record)
        : state_(state), console_(console), options_(options), record_(record), shadow_(anyKey_) {
        // The shadow starts as a copy of the real screen, because the solver draws only parts of
        // the picture and expects the table to be there already.
        ToShadow();
    }

    void Run();

private:
    void ToShadow();
    void Sync();
    void Pause();
    // Only stores the message; it appears with the next ShowLine. The verdict on one answer is
    // therefore read beside the next question.
    void Say(std::string message, int colour) {
        message_ = std::move(message);
        colour_ = colour;
    }
    // The table number is read when the note is made, so all the notes of a table must be written
    // before Run raises TableNo.
    void Note(const std::string& text) const {
        record_.Note(std::string("Таблица ") + std::to_string(state_.TableNo) + ". " + text);
    }
    void Score(PracticeStep step, PracticeOutcome outcome) { record_.score.Add(step, outcome); }
    // Texts are kept in UTF-8 and converted to the console's code page 866 only here, on their way
    // to the screen.
    void ShowLine(const std::string& question) { ShowPracticeLine(console_, Cp866(question), Cp866(message_), colour_); }

    Asked AskValue(const Value& value);
    void ShowValue(const Value& value);
    void AskAll(const std::vector<Value>& values);

    void FirstPlan();
    void ZeroCells(const BasisCompletion& completion);
    void Potentials();
    void Objective(int64_t f);
    void EstimatesStep(const Estimates& estimates, const ScreenCells& before);
    ChoiceKey ChooseCell(const char* question, const ScreenCells& plain, bool onSign, int& i, int& j);
    void EnteringStep(const Estimates& estimates);
    void CycleStep(const Cycle& cycle, const ScreenCells& before);
    void ThetaStep(const Cycle& cycle, const Matrix<int32_t>& planBefore);

    ProblemState& state_;
    Console& console_;
    const RunOptions& options_;
    PracticeRecord& record_;
    // Must stay declared before shadow_: members are initialised in the order of their
    // declaration, and shadow_ is constructed from this key source.
    AnyKey anyKey_;
    Console shadow_;
    std::string message_;
    // More than a look: Potentials uses it to tell a prompt, which may be replaced, from a verdict
    // that has not been shown yet.
    int colour_ = PracticeAskColour;
};

// Turns a screen attribute back into a colour number: the low four bits stay, the background bits
// are dropped and the top bit comes back as 16. For 0x8E the result is 14 + 16 = 30.
int ForegroundOf(uint8_t attribute) { return (attribute & 0x0F) | ((attribute & 0x80) != 0 ? 16 : 0); }

void Practice::ToShadow() {
    for (int row = 1; row <= ScreenRows; ++row)
        for (int column = 1; column <= ScreenColumns; ++column)
            shadow_.RestoreCell(column, row, console_.At(column, row));
    // Colour and cursor are copied along with the cells, so that drawing on the shadow goes on
    // from the same point as it would on the real console.
    shadow_.SetTextColour(ForegroundOf(console_.TextAttribute()));
    shadow_.MoveCursor(console_.CursorColumn(), console_.CursorRow());
}

void Practice::Sync() {
    // Replaces every row of the real screen, including the question line and the student's
    // coloured entries. Whatever was drawn on the real console alone is lost here, so a step must
    // be finished with it first.
    RestoreRows(console_, shadow_.Cells(), 1, ScreenRows);
    console_.SetTextColour(ForegroundOf(shadow_.TextAttribute()));
    console_.MoveCursor(shadow_.CursorColumn(), shadow_.CursorRow());
}

void Practice::Pause() {
    // The screen is brought up to date before the wait, so the student looks at the program's own
    // picture. The same wait is then made on the shadow, where it ends at once, to keep both
    // consoles going through the same calls.
    Sync();
    WaitForKey(console_);
    WaitForKey(shadow_);
}

Asked Practice::AskValue(const Value& value) {
    // Lives outside the loop because all the reads and redraws of this field share it from one try
    // to the next.
    size_t widest = 0;
    bool hinted = false;
    int wrongs = 0;
    for (;;) {
        ShowLine(value.label + ":" + std::string(static_cast<size_t>(value.pad), ' '));
        const EntryResult typed = ReadSignedEntry(console_, value.place, EchoColour, widest);
        // A hint is not a mistake: the question is asked again and wrongs stays as it is, but a
        // right answer will then be scored as given with a hint.
        if (typed.end == EntryEnd::Hint) {
            hinted = true;
            Say(std::string("Подсказка: ") + value.hint, PracticeAskColour);
            Note(value.label + ": подсказка (" + value.hint + ")");
            continue;
        }
        // Leaves without scoring or drawing. AskAll then shows this value together with the ones
        // behind it.
        if (typed.end == EntryEnd::Rest) return Asked::Rest;
        // Enter on an empty field is ignored, except in a cell of the first plan, where it is an
        // answer of zero.
        if (typed.end == EntryEnd::Empty && !value.emptyIsZero) continue;
        const std::string text = typed.end == EntryEnd::Empty ? "" : typed.text;
        const std::string said = text.empty() ? "пусто" : text;
        if (typed.value == value.right) {
            ShowEntry(console_, value.place, value.right == 0 && value.emptyIsZero ? "" : std::to_string(value.right),
                      PracticeRightColour, widest);
            // A hint outweighs a mistake: one wrong answer, then a hint, then the right number
            // counts as WithHint, not AfterRetry.
            Score(value.step, hinted ? PracticeOutcome::WithHint
                              : wrongs > 0 ? PracticeOutcome::AfterRetry
                                           : PracticeOutcome::FirstTry);
            Note(value.label + ": " + said + " - верно");
            Say(std::string("Верно: ") + value.label + " = " + std::to_string(value.right), PracticeRightColour);
            return Asked::Done;
        }
        ++wrongs;
        Note(value.label + ": " + said + " - неверно: " + value.reason);
        // The first mistake brings the reason and another try; the second shows the right value.
        // Done is returned all the same, so that the step goes on to its next value.
        if (wrongs >= 2) {
            ShowValue(value);
            return Asked::Done;
        }
        // The wrong entry stays visible in its own colour while the student tries again. A blank
        // one is drawn as "?", since there would be nothing to colour.
        ShowEntry(console_, value.place, text.empty() ? "?" : text, PracticeWrongColour, widest);
        Say(std::string("Неверно: ") + value.reason, PracticeWrongColour);
    }
}

void Practice::ShowValue(const Value& value) {
    size_t widest = 0;
    // A plan cell that ships nothing is shown as a dash, so that it differs from a cell the
    // student left blank.
    const std::string text = value.right == 0 && value.emptyIsZero ? "-" : std::to_string(value.right);
    ShowEntry(console_, value.place, text, PracticeShownColour, widest);
    Score(value.step, PracticeOutcome::Shown);
    Note(value.label + ": показано " + std::to_string(value.right));
    Say(std::string("Правильно: ") + value.label + " = " + std::to_string(value.right), PracticeShownColour);
}

void Practice::AskAll(const std::vector<Value>& values) {
    for (size_t k = 0; k < values.size(); ++k) {
        if (AskValue(values[k]) == Asked::Done) continue;
        // Starts from k itself, because the value at which Esc was pressed has not been settled.
        // Each value shown is also scored, so every value of the step is counted.
        for (size_t rest = k; rest < values.size(); ++rest) ShowValue(values[rest]);
        Note("Esc: остаток шага показан");
        // Replaces the message left by the last ShowValue, which would name only one of the values
        // shown.
        Say("Остаток шага показан", PracticeShownColour);
        return;
    }
}

void Practice::FirstPlan() {
    // The right plan is built in a copy. The reasons and hints below need state_ as it was before
    // any allocation, so the real plan is built only after the questions.
    ProblemState right = state_;
    BuildFirstPlan(right, options_.start);
    const FirstPlanSteps steps = FirstPlanAllocations(state_, options_.start);
    std::vector<Value> values;
    for (int i = 1; i <= state_.Na; ++i)
        for (int j = 1; j <= state_.Nb; ++j) {
            Value v;
            v.step = PracticeStep::FirstPlan;
            v.label = std::string("План ") + CellName(i, j);
            v.place = {ValueEndColumn(j), PlanRow(i), true, 6, false, "", "", 6};
            // An entry that is not positive means no shipment, so the expected answer is 0 and
            // Enter alone is enough for it.
            v.right = right.Plan[i][j] > 0 ? right.Plan[i][j] : 0;
            v.emptyIsZero = true;
            v.reason = FirstPlanReason(state_, steps, options_.start, i, j);
            v.hint = FirstPlanHint(state_, steps, i, j);
            values.push_back(v);
        }
    Say(std::string("Первый план, ") + FirstPlanRule(options_.start) + "; " + Keys, PracticeAskColour);
    AskAll(values);
    // Builds the plan by the same method as the copy, whatever the student answered, so the rest
    // of the run goes on from the right plan.
    BuildFirstPlan(state_, options_.start);
}

void Practice::ZeroCells(const BasisCompletion& completion) {
    std::string cells;
    for (int k = 1; k <= completion.count; ++k)
        cells += (k > 1 ? ", " : "") + CellName(completion.cell[k].row, completion.cell[k].column);
    // A basis needs Na + Nb - 1 cells: 3 suppliers and 4 consumers need 6, so a plan with only 5
    // shipments gets one zero cell.
    const std::string line = std::string("План вырожден: 0 в ") + cells + " дополняет базис до " +
                             std::to_string(state_.Na + state_.Nb - 1) + " клеток";
    Note(line);
    // Clears the last verdict to leave the line to this notice. Nothing is asked or scored here;
    // any key goes on.
    message_.clear();
    ShowLine(line + " (клавиша)");
    console_.ReadKeyCode();
}

void Practice::Potentials() {
    const int alfaColumn = AlfaValueColumn(PotentialColumn(state_));
    console_.MoveCursor(alfaColumn, CostRow(1));
    for (int i = 1; i <= state_.Na; ++i) {
        // alfa1 is given as 0, since one potential can be chosen freely and the others follow from
        // it. The other fields are blanked, so that no number already standing there is taken for
        // an answer.
        if (i == 1) WriteNumberAt(console_, alfaColumn, CostRow(1), AlfaWidth, 0, PotentialColour);
        else WriteAt(console_, alfaColumn, CostRow(i), std::string(AlfaWidth, ' '), PotentialColour);
    }
    for (int j = 1; j <= state_.Nb; ++j)
        WriteAt(console_, CostColumn(j), PotentialRow(state_), std::string(BettaWidth, ' '), PotentialColour);
    std::vector<Value> values;
    // The rows must be asked before the columns, each in rising order: the reasons and hints take
    // every potential earlier in this order as known.
    for (int i = 2; i <= state_.Na; ++i) {
        Value v;
        v.step = PracticeStep::Potentials;
        v.label = std::string("alfa") + std::to_string(i);
        v.place = {alfaColumn, CostRow(i), false, 6, true, "", "", AlfaWidth};
        // The right answers are read from state_, so the potentials of this table must be computed
        // before this method is called.
        v.right = state_.alfa[i];
        v.reason = AlfaReason(state_, i);
        v.hint = AlfaHint(state_, i);
        values.push_back(v);
    }
    for (int j = 1; j <= state_.Nb; ++j) {
        Value v;
        v.step = PracticeStep::Potentials;
        v.label = std::string("betta") + std::to_string(j);
        v.place = {CostColumn(j), PotentialRow(state_), false, 6, true, "", "", BettaWidth};
        v.right = state_.betta[j];
        v.reason = BettaReason(state_, j);
        v.hint = BettaHint(state_, j);
        values.push_back(v);
    }
    // The last message may be the verdict on the final answer of the step before, which has not
    // been on the screen yet. Only a prompt or an empty message is replaced by this one.
    if (message_.empty() || colour_ == PracticeAskColour)
        Say(std::string("Потенциалы: alfa1 = 0, alfa + betta = c в базисных клетках; ") + std::string(Keys), PracticeAskColour);
    AskAll(values);
}

void Practice::Objective(int64_t f) {
    const std::string prefix = std::string("F") + std::to_string(state_.TableNo) + "=";
    // Each table has its own line for F; when the number of tables outgrows the screen, the last
    // row is used again.
    const int row = ObjectiveRow(state_.TableNo) <= ScreenRows ? ObjectiveRow(state_.TableNo) : ScreenRows;
    WriteAt(console_, ObjectiveColumn, row, prefix, PromptColour);
    Value v;
    v.step = PracticeStep::Objective;
    v.label = std::string("F") + std::to_string(state_.TableNo);
    // The field begins right behind the prefix, whose length grows with the table number: "F9="
    // takes three columns and "F10=" four.
    v.place = {ObjectiveColumn + static_cast<int>(prefix.size()), row, false, 12, false, "", "", 1};
    v.right = f;
    v.reason = "F = сумма перевозка*стоимость по клеткам плана";
    v.hint = ObjectiveTerms(state_);
    // Even a single value goes through AskAll, because that is where Esc is handled.
    AskAll({v});
}

void Practice::EstimatesStep(const Estimates& estimates, const ScreenCells& before) {
    std::vector<Value> values;
    for (int i = 1; i <= state_.Na; ++i)
        for (int j = 1; j <= state_.Nb; ++j) {
            // The estimate of a basic cell is 0 by the choice of the potentials, so there is
            // nothing to ask.
            if (!estimates.free[i][j]) continue;
            Value v;
            v.step = PracticeStep::Estimates;
            v.label = std::string("Оценка ") + CellName(i, j);
            v.place = {EstimateColumn(j), PlanRow(i), false, 7, true, "(", ")", CellWidth};
            v.right = estimates.value[i][j];
            v.reason = EstimateReason(state_, i, j);
            v.hint = EstimateHint(i, j);
            values.push_back(v);
            size_t widest = 0;
            // Draws all the fields empty before the first question, so that the student sees from
            // the start which cells need an estimate.
            ShowEntry(console_, v.place, "", EstimateColour, widest);
        }
    Say(std::string("Оценки свободных клеток: d = c - alfa - betta; ") + std::string(Keys), PracticeAskColour);
    AskAll(values);
    // The estimates as the program shows them, without the "X" of the entering cell yet.
    Sync();
    if (!estimates.Optimal()) {
        const TableCell e = estimates.entering;
        const int column = ValueEndColumn(e.column);
        // The picture just copied already marks the entering cell, which would give away the next
        // question. The position is put back from the screen saved before the estimates, and the
        // estimate is written again over it. Only the real console is changed, so the next Sync
        // brings the mark back.
        console_.RestoreCell(column, PlanRow(e.row), before[static_cast<size_t>(Console::Index(column, PlanRow(e.row)))]);
        ShowEstimate(console_, e.row, e.column, estimates.least);
    }
}

// The highlight on cell (i, j) (the cursor in it: on its plan line, or on its cycle sign when
// onSign), moved by the arrows up to the table's edges, until a key that is no arrow: Choose,
// Finish, Hint or Rest. A cell of the table pointed at moves the highlight there and chooses
// it, as the arrows and Enter would; any other key, or a point beside the cells, is passed over.
ChoiceKey Practice::ChooseCell(const char* question, const ScreenCells& plain, bool onSign, int& i, int& j) {
    for (;;) {
        HighlightCell(console_, i, j);
        ShowLine(question);
        if (onSign) console_.MoveCursor(SignColumn(j) + 1, CostRow(i));
        else console_.MoveCursor(ValueEndColumn(j), PlanRow(i));
        const ChoiceKey key = ReadChoiceKey(console_);
        // The highlight is taken off after every key, before the key is looked at, so the caller
        // gets a clean screen whichever way the method returns.
        Unhighlight(console_, plain, i, j);
        switch (key) {
        case ChoiceKey::Up: i = i > 1 ? i - 1 : i; break;
        case ChoiceKey::Down: i = i < state_.Na ? i + 1 : i; break;
        case ChoiceKey::Left: j = j > 1 ? j - 1 : j; break;
        case ChoiceKey::Right: j = j < state_.Nb ? j + 1 : j; break;
        case ChoiceKey::Point: {
            const Console::PointedCell at = console_.Pointed();
            // On a hit i and j already hold the cell pointed at, so the caller treats the click
            // like Enter. On a miss the loop just asks again.
            if (CellAtPosition(at.column, at.row, state_.Na, state_.Nb, i, j)) return ChoiceKey::Choose;
            break;
        }
        case ChoiceKey::Other: break;
        default: return key;
        }
    }
}

void Practice::EnteringStep(const Estimates& estimates) {
    // Taken before the first highlight, as this is the picture from which each highlight is
    // removed.
    const ScreenCells plain = console_.Cells();
    const TableCell right = estimates.entering;
    int i = 1;
    int j = 1;
    bool hinted = false;
    int wrongs = 0;
    Say(std::string("стрелки и Enter; ") + std::string(Keys), PracticeAskColour);
    // Colours the program's cell, not the one under the highlight, so it serves both a right
    // choice and a shown answer.
    auto show = [&](PracticeOutcome outcome, int colour) {
        TintCell(console_, right.row, right.column, colour);
        Score(PracticeStep::Entering, outcome);
    };
    for (;;) {
        switch (ChooseCell("Вводимая клетка:", plain, false, i, j)) {
        case ChoiceKey::Hint:
            hinted = true;
            Say(std::string("Подсказка: ") + EnteringHint(estimates), PracticeAskColour);
            Note("вводимая клетка: подсказка");
            break;
        case ChoiceKey::Rest:
            show(PracticeOutcome::Shown, PracticeShownColour);
            Note(std::string("вводимая клетка: показана ") + CellName(right.row, right.column));
            return;
        case ChoiceKey::Choose: {
            const std::string name = CellName(i, j);
            // Only the program's own entering cell is accepted, because the cycle that follows is
            // built from it. A cell with an equal estimate counts as wrong, and EnteringReason
            // then says that the two are equal.
            if (i == right.row && j == right.column) {
                show(hinted ? PracticeOutcome::WithHint : wrongs > 0 ? PracticeOutcome::AfterRetry : PracticeOutcome::FirstTry,
                     PracticeRightColour);
                Note(std::string("вводимая клетка: ") + name + " - верно");
                Say(std::string("Верно: вводится ") + name, PracticeRightColour);
                return;
            }
            const std::string reason = EnteringReason(state_, estimates, i, j);
            Note(std::string("вводимая клетка: ") + name + " - неверно: " + reason);
            // The same rule as for typed values: one mistake is explained, and the second ends the
            // step with the answer shown.
            if (++wrongs >= 2) {
                show(PracticeOutcome::Shown, PracticeShownColour);
                Note(std::string("вводимая клетка: показана ") + CellName(right.row, right.column));
                Say(std::string("Правильно: вводится ") + CellName(right.row, right.column), PracticeShownColour);
                return;
            }
            TintCell(console_, i, j, PracticeWrongColour);
            Say(std::string("Неверно: ") + reason, PracticeWrongColour);
            break;
        }
        default: break;
        }
    }
}

void Practice::CycleStep(const Cycle& cycle, const ScreenCells& before) {
    const TableCell entering = cycle.cell[1];
    MarkedCycle marked;
    // The entering cell is mark 0 from the start, and the signs of all the other marks are counted
    // from it.
    marked.cell[marked.count++] = entering;
    auto redraw = [&](int colour) {
        // Clears the sign fields of the whole table from the screen saved before the cycle was
        // drawn, then writes the marks again. Redrawing only the changed cell would not do, as
        // removing one mark changes the signs of those behind it.
        for (int r = 1; r <= state_.Na; ++r)
            for (int c = 1; c <= state_.Nb; ++c)
                for (int column = SignColumn(c); column < SignColumn(c) + SignWidth; ++column)
                    console_.RestoreCell(column, CostRow(r),
                                         before[static_cast<size_t>(Console::Index(column, CostRow(r)))]);
        for (int k = 0; k < marked.count; ++k)
            WriteAt(console_, SignColumn(marked.cell[k].column), CostRow(marked.cell[k].row), k % 2 == 0 ? "(+)" : "(-)",
                    colour);
    };
    auto names = [&] {
        std::string text;
        for (int k = 0; k < marked.count; ++k)
        {
            if (k > 0) text += ' ';
            text += CellName(marked.cell[k].row, marked.cell[k].column);
            text += k % 2 == 0 ? "(+)" : "(-)";
        }
        return text;
    };
    auto showCycle = [&] {
        // Puts the program's cycle in place of the student's marks, so that redraw and names can
        // be used for it as they are. The cycle counts from 1 and the marks from 0, so place 1
        // becomes mark 0 and keeps its sign.
        marked.count = 0;
        for (int k = 1; k <= cycle.length; ++k) marked.cell[marked.count++] = cycle.cell[k];
        redraw(PracticeShownColour);
        Score(PracticeStep::Cycle, PracticeOutcome::Shown);
        Note(std::string("цикл: показан ") + names());
        Say(std::string("Правильно: цикл ") + names(), PracticeShownColour);
    };
    redraw(MarkColour);
    const ScreenCells plain = console_.Cells();
    int i = entering.row;
    int j = entering.column;
    bool hinted = false;
    int wrongs = 0;
    Say(std::string("Enter отмечает и снимает, Пробел - конец; ") + std::string(Keys), PracticeAskColour);
    for (;;) {
        switch (ChooseCell("Цикл:", plain, true, i, j)) {
        case ChoiceKey::Hint:
            hinted = true;
            Say(std::string("Подсказка: ") + CycleHint(cycle, marked), PracticeAskColour);
            Note("цикл: подсказка");
            break;
        case ChoiceKey::Rest: showCycle(); return;
        case ChoiceKey::Choose: {
            const TableCell at{static_cast<uint8_t>(i), static_cast<uint8_t>(j)};
            // The entering cell can be neither removed nor added again; without this test, Enter
            // on it would take away mark 0 and turn all the other signs round.
            if (at == entering) {
                Say(std::string("вводимая клетка ") + CellName(i, j) + " отмечена (+) всегда", PracticeAskColour);
                break;
            }
            int found = -1;
            for (int k = 0; k < marked.count; ++k)
                if (marked.cell[k] == at) found = k;
            if (found >= 0) {
                // The marks behind the removed one move up a place and change sign. With four
                // marks, removing mark 1 makes the old mark 2 the new mark 1, and its "(+)"
                // becomes "(-)".
                for (int k = found; k + 1 < marked.count; ++k) marked.cell[k] = marked.cell[k + 1];
                --marked.count;
            } else if (marked.count < MaxDim * MaxDim) {
                // A new mark goes to the end and takes the next sign in turn, so the order of
                // marking matters and not just the set of cells.
                marked.cell[marked.count++] = at;
            }
            redraw(MarkColour);
            break;
        }
        case ChoiceKey::Finish: {
            // The marks are judged only when the student finishes, so an incomplete or crossing
            // path may stand while it is being built.
            const std::string fault = CycleFault(cycle, marked);
            if (fault.empty()) {
                Score(PracticeStep::Cycle, hinted ? PracticeOutcome::WithHint
                                           : wrongs > 0 ? PracticeOutcome::AfterRetry
                                                        : PracticeOutcome::FirstTry);
                Note(std::string("цикл: ") + names() + " - верно");
                Say(std::string("Верно: цикл из ") + std::to_string(cycle.length) + " клеток", PracticeRightColour);
                return;
            }
            Note(std::string("цикл: ") + names() + " - неверно: " + fault);
            if (++wrongs >= 2) {
                showCycle();
                return;
            }
            // The marks are kept after a first mistake, so the student can mend the cycle instead
            // of starting it again.
            Say(std::string("Неверно: ") + fault, PracticeWrongColour);
            break;
        }
        default: break;
        }
    }
}

void Practice::ThetaStep(const Cycle& cycle, const Matrix<int32_t>& planBefore) {
    Value v;
    v.step = PracticeStep::Theta;
    v.label = "Тета";
    v.place = {7, StatusRow, false, 6, false, "", "", 6};
    v.right = cycle.theta;
    v.reason = "тета - наименьшая перевозка в клетках (-)";
    // The plan has already been shifted when theta is asked, so the hint has to work from the
    // amounts saved before the shift. In the new plan a cell that gave up all it had would no
    // longer show its amount.
    v.hint = ThetaHint(cycle, planBefore);
    Say(std::string("сдвиг по циклу; ") + std::string(Keys), PracticeAskColour);
    v.pad = 8;  // the number is typed on row 1 behind "Тета:", the message behind it
    AskAll({v});
}

void Practice::Run() {
    FirstPlan();
    // Handed from FindEnteringCell to the code that restores the plan lines at the end of the
    // table or at the optimum, so it has to outlive the steps between them.
    std::unique_ptr<PlanLinesBefore> before;
    for (;;) {
        const BasisCompletion completion = ShowPlan(state_, shadow_);
        // Shows the plan before the questions about it. The potentials are drawn on the shadow
        // only after they have been asked, so this copy cannot reveal them.
        Sync();
        if (completion.count > 0) ZeroCells(completion);
        Potentials();
        const int64_t f = ComputeObjective(state_, shadow_);
        Objective(f);
        // Now that the answers are in, the program draws its own potentials, and Sync puts them
        // over the student's entries.
        ShowPotentials(state_, shadow_);
        Sync();
        Tell(options_.step, {.step = RunStep::TableShown, .state = state_, .completion = &completion, .objective = f});
        Pause();

        before.reset();
        // Must be saved before the estimates appear: EstimatesStep takes from it what stood under
        // the mark of the entering cell.
        const ScreenCells beforeEstimates = console_.Cells();
        // Draws the estimates on the shadow alone. The real screen stays without them until
        // EstimatesStep has asked for them.
        const Estimates estimates = FindEnteringCell(state_, shadow_, &before);
        EstimatesStep(estimates, beforeEstimates);
        Tell(options_.step, {.step = RunStep::EstimatesShown, .state = state_, .objective = f, .estimates = &estimates});
        if (estimates.Optimal()) {
            ShowOptimum(state_, shadow_, before.get());
            Sync();
            // Set only when the optimum is reached; a run that ends for lack of a cycle leaves it
            // as it was.
            record_.finished = true;
            Note(std::string("все оценки не меньше 0: план оптимален, F = ") + std::to_string(f));
            Tell(options_.step, {.step = RunStep::Optimal, .state = state_, .objective = f, .estimates = &estimates});
            ReadEndingKey(console_);
            return;
        }
        EnteringStep(estimates);
        // Brings in the mark of the entering cell, which EstimatesStep had held back, and clears
        // the colours of the choice.
        Sync();
        // Both copies must be made before ShiftAlongCycle, which changes the plan and draws the
        // signs. The first serves the theta hint, the second lets CycleStep start from a table
        // without signs.
        const Matrix<int32_t> planBefore = state_.Plan;
        const ScreenCells beforeCycle = console_.Cells();
        const Cycle cycle = ShiftAlongCycle(state_, shadow_);
        if (!cycle.found) {
            ShowEndingMessage(shadow_, texts::NoCycle());
            Sync();
            Tell(options_.step, {.step = RunStep::NoCycle, .state = state_, .objective = f, .estimates = &estimates});
            ReadEndingKey(console_);
            // The run has to end here, because the steps below read the cells and theta of a cycle
            // that was found.
            console_.EndProgram(ExitNoCycle);
        }
        CycleStep(cycle, beforeCycle);
        Tell(options_.step,
             {.step = RunStep::CycleShown, .state = state_, .objective = f, .estimates = &estimates, .cycle = &cycle});
        // Theta is asked after this pause, so the student sees the program's own signs in the
        // table while looking for the smallest amount.
        Pause();
        ThetaStep(cycle, planBefore);

        // Readies the shadow table for the next round: the signs go, the plan lines are restored
        // and the title gets its new number. The real screen follows at the Sync after the next
        // ShowPlan, so the old table stays in view until then.
        EraseSigns(state_, shadow_);
        MendPlanLines(state_, shadow_, before.get());
        // Raised only after theta has been answered, so that its note still carries the number of
        // the table it belongs to.
        ++state_.TableNo;
        ShowTableTitle(shadow_, state_.TableNo);
    }
}

}  // namespace

// The caller's state and record are worked on directly: when this returns, state holds the last
// plan and record the score and the notes.
void RunPractice(ProblemState& state, Console& console, const RunOptions& options, PracticeRecord& record) {
    Practice practice(state, console, options, record);
    practice.Run();
}

}  // namespace transport
