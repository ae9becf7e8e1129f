// One question of the practice, a value or a choice, and the loop every step asks it by: the
// student answers; a right answer is marked and counted; a wrong one is marked with its reason
// and asked again, and after the second the right one is shown; F1 gives the hint and asks
// again; Esc ends the question with nothing shown (the step shows what is left). What differs
// from step to step is the question's own: how it is asked and where, how an answer is
// checked, how it is marked on the table, and its words.
#pragma once

#include <optional>
#include <string>

#include "practice/practice_line.h"
#include "practice/practice_score.h"

namespace transport {

// What the student did with a question.
struct Answer {
    enum class Kind { Given, Hint, Rest } kind = Kind::Given;
    std::string said;  // a given answer as the transcript names it
};

enum class Asked { Done, Rest };

class Question {
public:
    Question(PracticeLine& line, PracticeRecord& record, PracticeStep step) : line_(line), record_(record), step_(step) {}
    virtual ~Question() = default;

    // The loop: Done once answered right or shown; Rest on Esc, nothing shown.
    Asked Put();
    // The right answer shown, counted and noted, nothing said.
    void Show();
    // The same, and said where the question says it.
    void Reveal();

protected:
    // One answer of the student: the keys that are no answer (the arrows, a mark) handled within.
    virtual Answer Ask() = 0;
    // Why a given answer is wrong; nothing when it is right.
    virtual std::optional<std::string> Fault(const Answer& answer) = 0;
    // The answer on the table: right, wrong, and the right one shown.
    virtual void MarkRight(const Answer&) {}
    virtual void MarkWrong(const Answer&) {}
    virtual void MarkShown() {}

    // The words, made when they are needed (a hint may follow the marks made so far). By
    // default the words of a labelled answer: "label: value".
    virtual std::string Label() const { return {}; }
    virtual std::string RightValue() const { return {}; }  // the right answer in words
    virtual std::string Hint() const = 0;
    virtual std::string HintNoted(const std::string& hint) const;
    virtual std::string RightNoted(const std::string& said) const;
    virtual std::string RightSaid() const;
    virtual std::string WrongNoted(const std::string& said, const std::string& fault) const;
    virtual std::string WrongThenShown(const std::string& fault) const;
    virtual std::string ShownNoted() const;
    virtual std::optional<std::string> ShownSaid() const;  // nothing: the reveal says nothing

    PracticeLine& Line() { return line_; }
    const ProblemState& State() const { return line_.State(); }
    Console& Screen() { return line_.Screen(); }
    void Note(const std::string& text) const;

private:
    PracticeLine& line_;
    PracticeRecord& record_;
    PracticeStep step_;
};

}  // namespace transport
