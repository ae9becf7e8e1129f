/*
 * Carries one question from asking to scoring, with the derived class supplying the answer, the
 * check, the marks and the texts. Put repeats Ask until the answer is right, a second one is
 * wrong, or the student asks for a rest. A question that ends in Done adds one outcome to the
 * score; Rest adds none, though hints and wrong answers before it are already noted.
 */
#include "practice/questions/question.h"

#include "practice/practice_texts.h"

namespace transport {

namespace say = practice_texts;

Asked Question::Put() {
    bool hinted = false;
    int wrongs = 0;
    for (;;) {
        const Answer answer = Ask();
        if (answer.kind == Answer::Kind::Rest) return Asked::Rest;
        // A hint does not count as a wrong answer, but it is remembered and passed on to
        // RightOutcome.
        if (answer.kind == Answer::Kind::Hint) {
            hinted = true;
            const std::string hint = Hint();
            line_.Say(say::Hint(hint), PracticeAskColour);
            Note(HintNoted(hint));
            continue;
        }
        const std::optional<std::string> fault = Fault(answer);
        if (!fault) {
            MarkRight(answer);
            record_.score.Add(step_, RightOutcome(hinted, wrongs));
            Note(RightNoted(answer.said));
            line_.Say(RightSaid(), PracticeRightColour);
            return Asked::Done;
        }
        ++wrongs;
        Note(WrongNoted(answer.said, *fault));
        // The first wrong answer is marked and asked again; the second reveals the right one,
        // scored as Shown.
        if (wrongs >= 2) {
            Reveal();
            // Comes after Reveal because a derived text may read marks that MarkShown has just
            // replaced.
            line_.Say(WrongThenShown(*fault), PracticeShownColour);
            return Asked::Done;
        }
        MarkWrong(answer);
        line_.Say(say::Wrong(*fault), PracticeWrongColour);
    }
}

void Question::Show() {
    MarkShown();
    record_.score.Add(step_, PracticeOutcome::Shown);
    Note(ShownNoted());
}

void Question::Reveal() {
    Show();
    if (std::optional<std::string> said = ShownSaid()) line_.Say(std::move(*said), PracticeShownColour);
}

void Question::Note(const std::string& text) const { record_.Note(say::Noted(line_.State().TableNo, text)); }

std::string Question::HintNoted(const std::string& hint) const { return say::HintNoted(Label(), hint); }
std::string Question::RightNoted(const std::string& said) const { return say::RightNoted(Label(), said); }
std::string Question::RightSaid() const { return say::Right(Label(), RightValue()); }
std::string Question::WrongNoted(const std::string& said, const std::string& fault) const {
    return say::WrongNoted(Label(), said, fault);
}
std::string Question::WrongThenShown(const std::string& fault) const {
    return say::WrongThenShown(fault, Label(), RightValue());
}
std::string Question::ShownNoted() const { return say::ShownNoted(Label(), RightValue()); }
std::optional<std::string> Question::ShownSaid() const { return say::Shown(Label(), RightValue()); }

}  // namespace transport
