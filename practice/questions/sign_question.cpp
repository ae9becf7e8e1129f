/*
 * Asks for one sign by a single key and compares it with the sign worked out from the state when
 * the question was built. Ask leaves the typed sign for Fault, so Ask has to run first.
 */
#include "practice/questions/sign_question.h"

#include "practice/practice_check.h"
#include "practice/practice_texts.h"
#include "table/entry/practice_entry.h"

namespace transport {

namespace say = practice_texts;

SignQuestion::SignQuestion(PracticeLine& line, PracticeRecord& record)
    : Question(line, record, PracticeStep::Entering), name_(CellName(line.State().EnterRow, line.State().EnterCol)),
      plus_(EntersWithPlus(line.State())) {}

Answer SignQuestion::Ask() {
    for (;;) {
        Line().Show(say::SignQuestion(name_));
        const ChoiceKey key = ReadChoiceKey(Screen());
        if (key == ChoiceKey::Hint) return {Answer::Kind::Hint, {}};
        if (key == ChoiceKey::Rest) return {Answer::Kind::Rest, {}};
        // A key that is neither sign shows the question again within Ask, so it costs no attempt.
        if (key != ChoiceKey::Plus && key != ChoiceKey::Minus) continue;
        // Fault judges by this field; the answer's text serves the transcript.
        typedPlus_ = key == ChoiceKey::Plus;
        return {Answer::Kind::Given, typedPlus_ ? "+" : "-"};
    }
}

std::optional<std::string> SignQuestion::Fault(const Answer&) {
    if (typedPlus_ == plus_) return std::nullopt;
    return say::SignReason();
}

std::string SignQuestion::Label() const { return say::SignLabel(name_); }
std::string SignQuestion::Hint() const { return say::SignReason(); }

}  // namespace transport
