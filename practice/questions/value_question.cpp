/*
 * Asks for a number at its place in the table, judges it by equality with the right one and draws
 * it there in the colour of the outcome. Ask keeps the last answer both as text and as number:
 * Fault compares the number, MarkWrong draws the text. AskValues puts a list of such questions in
 * order, and one Esc shows what is left of the list.
 */
#include "practice/questions/value_question.h"

#include "practice/practice_texts.h"
#include "table/geometry.h"

namespace transport {

namespace say = practice_texts;

Answer ValueQuestion::Ask() {
    const std::string question = say::Question(value_.label) + std::string(static_cast<size_t>(value_.pad), ' ');
    for (;;) {
        Line().Show(question);
        const EntryResult typed =
            ReadSignedEntry(Screen(), value_.place, EchoColour, widest_, [&] { Line().Turn(question); });
        if (typed.end == EntryEnd::Hint) return {Answer::Kind::Hint, {}};
        if (typed.end == EntryEnd::Rest) return {Answer::Kind::Rest, {}};
        // Enter alone is an answer where an empty place means zero; elsewhere the question is put
        // again, with no attempt spent.
        if (typed.end == EntryEnd::Empty && !value_.emptyIsZero) continue;
        text_ = typed.end == EntryEnd::Empty ? "" : typed.text;
        typed_ = typed.value;
        return {Answer::Kind::Given, text_.empty() ? say::NothingTyped() : text_};
    }
}

std::optional<std::string> ValueQuestion::Fault(const Answer&) {
    if (typed_ == value_.right) return std::nullopt;
    return value_.reason;
}

void ValueQuestion::MarkRight(const Answer&) {
    // A right zero in such a cell is drawn empty; where emptyIsZero is off, zero is drawn as a
    // number.
    const bool nothing = value_.right == MNumber{} && value_.emptyIsZero;
    ShowEntry(Screen(), value_.place, nothing ? "" : MNumberString(value_.right), PracticeRightColour, widest_);
}

void ValueQuestion::MarkWrong(const Answer&) {
    ShowEntry(Screen(), value_.place, text_.empty() ? say::NothingWrong() : text_, PracticeWrongColour, widest_);
}

void ValueQuestion::MarkShown() {
    // As the table shows the value: a cell of the first plan that ships nothing, "-".
    const bool nothing = value_.right == MNumber{} && value_.emptyIsZero;
    size_t widest = 0;
    ShowEntry(Screen(), value_.place, nothing ? say::NoShipment() : MNumberString(value_.right), PracticeShownColour,
              widest);
}

std::string ValueQuestion::RightValue() const { return MNumberString(value_.right); }

void AskValues(PracticeLine& line, PracticeRecord& record, const std::vector<ValueAsked>& values) {
    for (size_t k = 0; k < values.size(); ++k) {
        if (ValueQuestion(line, record, values[k]).Put() == Asked::Done) continue;
        // Starts at k, since the value Esc was pressed on is not shown yet. With five values and
        // Esc at the third, k is 2 and values 2, 3 and 4 are shown; the note and the message
        // follow once.
        for (size_t rest = k; rest < values.size(); ++rest) ValueQuestion(line, record, values[rest]).Reveal();
        record.Note(say::Noted(line.State().TableNo, say::RestShownNoted()));
        line.Say(say::RestShown(), PracticeShownColour);
        return;
    }
}

}  // namespace transport
