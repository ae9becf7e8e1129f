// The one loop every question of the practice is asked by, on a typed value: the first try
// right, the second right, both wrong and the answer shown, Esc, F1's hint; each with its score,
// the lines it notes, what row 1 says after it and the value as the field shows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/charset/cp866.h"
#include "console/scan_codes.h"
#include "console/scripted_keys.h"
#include "practice/practice_line.h"
#include "practice/practice_texts.h"
#include "practice/questions/value_question.h"

namespace transport {
namespace {

namespace say = practice_texts;

// Asked places the entry here and Field reads the screen back from here, so both use these two
// constants. The field's width, 6, is written out in each of them and has to stay the same in
// both.
constexpr int FieldColumn = 20;
constexpr int FieldRow = 12;

// A potentials question labelled "x" with the fixed reason "why" and hint "how", so the expected
// texts can be built from the same words. The function's name hides the type of that name inside
// this namespace, which is why the type is written transport::Asked throughout.
ValueAsked Asked(MNumber right, bool emptyIsZero = false) {
    return {.step = PracticeStep::Potentials,
            .label = "x",
            .place = {.column = FieldColumn, .row = FieldRow, .maxDigits = 6, .negative = true, .width = 6},
            .right = right,
            .emptyIsZero = emptyIsZero,
            .reason = "why",
            .hint = "how"};
}

// The text in the field and the colour of its first character.
std::pair<std::string, int> Field(const Console& console) {
    std::string text;
    for (int column = FieldColumn; column < FieldColumn + 6; ++column) text += static_cast<char>(console.At(column, FieldRow).ch);
    // In a blank field find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is
    // erased and the result is "". The case of Enter alone on a right zero relies on this.
    text.erase(text.find_last_not_of(' ') + 1);
    // The screen holds code page 866 bytes while the expected texts are UTF-8, hence the
    // conversion. The low four bits of the attribute are the foreground colour; the background is
    // left out of the comparison.
    return {Utf8FromCp866(text), console.At(FieldColumn, FieldRow).attr & 0x0F};
}

// What one question left behind. The outcome means something only when counted is 1, so a test
// checks counted as well where a double count matters.
struct Played {
    transport::Asked asked;
    PracticeOutcome outcome;  // the one outcome counted
    int counted;              // how many were counted in all
    std::vector<std::string> notes;
    std::string message;
    int colour;
    std::pair<std::string, int> field;
};

// The keys played to one question (Esc: the caller reveals it, as a step does).
Played Play(const ValueAsked& value, const std::vector<KeyEvent>& keys) {
    ScriptedKeys script(keys);
    Console console(script);
    ProblemState state;
    state.Na = 2;
    state.Nb = 2;
    // The table number matches the 1 that Noted puts into every expected note.
    state.TableNo = 1;
    PracticeLine line(console);
    line.Over(state);
    PracticeRecord record;
    // The braces zero the counter, which is only added to below.
    Played played{};
    record.note = [&](const std::string& text) { played.notes.push_back(text); };
    ValueQuestion question(line, record, value);
    played.asked = question.Put();
    // Put returns Rest on Esc with the field still as the last try left it; Reveal then writes the
    // answer. Without this call the Esc cases would miss their shown note.
    if (played.asked == transport::Asked::Rest) question.Reveal();
    // Every outcome of the step is summed, so a question scored under two outcomes gives counted =
    // 2 instead of hiding one behind the other.
    for (int o = 0; o < PracticeOutcomeCount; ++o) {
        const int n = record.score.Of(value.step, static_cast<PracticeOutcome>(o));
        played.counted += n;
        if (n > 0) played.outcome = static_cast<PracticeOutcome>(o);
    }
    played.message = line.Message();
    played.colour = line.Colour();
    played.field = Field(console);
    return played;
}

// Turns answers into key events: "F1" and "Esc" become that single key, and other text is typed
// and ended with Enter. An empty string therefore gives Enter alone.
std::vector<KeyEvent> Keys(std::initializer_list<const char*> answers) {
    std::vector<KeyEvent> keys;
    // The copy into std::string makes the comparisons below compare text, not pointers.
    for (const std::string answer : answers) {
        if (answer == "F1") keys.push_back(KeyEvent::Scan(scan::F1));
        else if (answer == "Esc") keys.push_back(KeyEvent::Char(key::Esc));
        else {
            for (const char c : answer) keys.push_back(KeyEvent::Char(static_cast<uint8_t>(c)));
            keys.push_back(KeyEvent::Char(key::Enter));
        }
    }
    return keys;
}

std::string Noted(const std::string& text) { return say::Noted(1, text); }

struct LoopCase {
    const char* name;
    std::vector<KeyEvent> keys;
    transport::Asked asked;
    PracticeOutcome outcome;
    std::vector<std::string> notes;
    std::string message;
    int colour;
    std::string field;  // the value in the field, in the colour of row 1
};

// The cases also fix which outcome wins when several apply: 4, F1, 5 counts as WithHint, not
// AfterRetry, and F1, 4, 6 counts as Shown although the hint was taken. The hint uses up no try,
// since two wrong answers are still accepted after it.
TEST(PracticeQuestion, TheLoopScoresNotesSaysAndMarksEachWayOfAnswering) {
    const std::string right = say::RightNoted("x", "5");
    const std::string shown = say::ShownNoted("x", "5");
    const std::string hint = say::HintNoted("x", "how");
    const LoopCase cases[] = {
        {"first try right", Keys({"5"}), transport::Asked::Done, PracticeOutcome::FirstTry, {right},
         say::Right("x", "5"), PracticeRightColour, "5"},
        {"second try right", Keys({"4", "5"}), transport::Asked::Done, PracticeOutcome::AfterRetry,
         {say::WrongNoted("x", "4", "why"), right}, say::Right("x", "5"), PracticeRightColour, "5"},
        {"both wrong: shown", Keys({"4", "-3"}), transport::Asked::Done, PracticeOutcome::Shown,
         {say::WrongNoted("x", "4", "why"), say::WrongNoted("x", "-3", "why"), shown}, say::WrongThenShown("why", "x", "5"),
         PracticeShownColour, "5"},
        {"Esc: shown", Keys({"Esc"}), transport::Asked::Rest, PracticeOutcome::Shown, {shown}, say::Shown("x", "5"),
         PracticeShownColour, "5"},
        {"a wrong try, then Esc: shown", Keys({"4", "Esc"}), transport::Asked::Rest, PracticeOutcome::Shown,
         {say::WrongNoted("x", "4", "why"), shown}, say::Shown("x", "5"), PracticeShownColour, "5"},
        {"the hint, then right", Keys({"F1", "5"}), transport::Asked::Done, PracticeOutcome::WithHint, {hint, right},
         say::Right("x", "5"), PracticeRightColour, "5"},
        {"wrong, the hint, right: with the hint", Keys({"4", "F1", "5"}), transport::Asked::Done,
         PracticeOutcome::WithHint, {say::WrongNoted("x", "4", "why"), hint, right}, say::Right("x", "5"),
         PracticeRightColour, "5"},
        {"the hint and two wrong tries: shown", Keys({"F1", "4", "6"}), transport::Asked::Done, PracticeOutcome::Shown,
         {hint, say::WrongNoted("x", "4", "why"), say::WrongNoted("x", "6", "why"), shown},
         say::WrongThenShown("why", "x", "5"), PracticeShownColour, "5"},
        {"Enter alone is no answer", Keys({"", "5"}), transport::Asked::Done, PracticeOutcome::FirstTry, {right},
         say::Right("x", "5"), PracticeRightColour, "5"},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Played played = Play(Asked(MNumber::Whole(5)), c.keys);
        EXPECT_EQ(played.asked, c.asked);
        EXPECT_EQ(played.counted, 1);
        EXPECT_EQ(played.outcome, c.outcome);
        std::vector<std::string> notes;
        // The cases list bare notes; the table's number is added here, as the record receives
        // them.
        for (const std::string& note : c.notes) notes.push_back(Noted(note));
        EXPECT_EQ(played.notes, notes);
        EXPECT_EQ(played.message, c.message);
        EXPECT_EQ(played.colour, c.colour);
        // The field must have the same colour as the message on row 1, so one expected colour
        // serves both checks.
        EXPECT_EQ(played.field, std::make_pair(c.field, c.colour));
    }
}

// A first plan's cell: Enter alone ships nothing, right where nothing is shipped, and marked
// "?" where something is; shown as "-".
TEST(PracticeQuestion, EnterAloneIsAnAnswerWhereItShipsNothing) {
    // With emptyIsZero set, the lone Enter counts as the value 0 and is right at once; the field
    // stays blank but still takes the right colour.
    const Played right = Play(Asked(MNumber{}, true), Keys({""}));
    EXPECT_EQ(right.outcome, PracticeOutcome::FirstTry);
    EXPECT_EQ(right.notes, std::vector<std::string>{Noted(say::RightNoted("x", say::NothingTyped()))});
    EXPECT_EQ(right.field, std::make_pair(std::string(), PracticeRightColour));

    // 3 is wrong for a zero cell, and Esc then has the answer revealed as the sign for no
    // shipment, not as a number or a blank.
    const Played shown = Play(Asked(MNumber{}, true), Keys({"3", "Esc"}));
    EXPECT_EQ(shown.outcome, PracticeOutcome::Shown);
    EXPECT_EQ(shown.field, std::make_pair(say::NoShipment(), PracticeShownColour));

    // Built by hand because Play would call Reveal after Rest and write the answer over the wrong
    // mark that is checked here.
    ScriptedKeys script(Keys({"", "Esc"}));
    Console console(script);
    ProblemState state;
    state.Na = state.Nb = state.TableNo = 1;
    PracticeLine line(console);
    line.Over(state);
    PracticeRecord record;
    ValueQuestion question(line, record, Asked(MNumber::Whole(5), true));
    EXPECT_EQ(question.Put(), transport::Asked::Rest);
    EXPECT_EQ(Field(console), std::make_pair(say::NothingWrong(), PracticeWrongColour));
    EXPECT_EQ(line.Message(), say::Wrong("why"));
}

// Esc in a step's values: the value asked and every one after it shown, the ones before kept.
TEST(PracticeQuestion, EscShowsTheRestOfTheStepsValues) {
    // The 5 answers x1 and Esc arrives at x2, so no key is left for x3: it has to be shown without
    // being asked.
    ScriptedKeys script(Keys({"5", "Esc"}));
    Console console(script);
    ProblemState state;
    state.Na = state.Nb = state.TableNo = 1;
    PracticeLine line(console);
    line.Over(state);
    PracticeRecord record;
    std::vector<std::string> notes;
    record.note = [&](const std::string& text) { notes.push_back(text); };
    std::vector<ValueAsked> values(3, Asked(MNumber::Whole(5)));
    values[0].label = "x1";
    values[1].label = "x2";
    values[2].label = "x3";
    // Unlike a single Put, AskValues does the revealing itself after Esc, so the test makes no
    // call to Reveal.
    AskValues(line, record, values);
    EXPECT_EQ(record.score.Of(PracticeStep::Potentials, PracticeOutcome::FirstTry), 1);
    EXPECT_EQ(record.score.Of(PracticeStep::Potentials, PracticeOutcome::Shown), 2);
    // Each revealed value gets its own note in order, and one closing note for the whole rest
    // comes last.
    EXPECT_EQ(notes, (std::vector<std::string>{Noted(say::RightNoted("x1", "5")), Noted(say::ShownNoted("x2", "5")),
                                               Noted(say::ShownNoted("x3", "5")), Noted(say::RestShownNoted())}));
    // Row 1 ends with the message about the rest, not with the one for x3, the last value shown.
    EXPECT_EQ(line.Message(), say::RestShown());
    EXPECT_EQ(line.Colour(), PracticeShownColour);
}

}  // namespace
}  // namespace transport
