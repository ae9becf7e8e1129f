// Row 1 of the practice and the box beside the table: the question on row 1 from column 1, and
// what the practice says behind it (a request, the verdict on an answer, a hint) in its colour,
// on row 1 or, when longer, in its box (in parts turned by PgDn where it fits no place whole).
#pragma once

#include <span>
#include <string>

#include "console/console.h"
#include "model/problem_state.h"
#include "table/entry/practice_marks.h"
#include "table/whole_values.h"

namespace transport {

class PracticeLine {
public:
    // notes: the list of whole values the screen hand draws, which a box beside the table keeps
    // clear of (none: nothing to keep clear).
    explicit PracticeLine(Console& console, const WholeValues* notes = nullptr) : console_(console), notes_(notes) {}

    // The table the line stands over (its counts and number place the box); set by every step.
    void Over(const ProblemState& state) { state_ = &state; }
    const ProblemState& State() const { return *state_; }
    Console& Screen() { return console_; }

    // What is said next, in colour, from its first part.
    void Say(std::string message, int colour);
    // The step's own request, unless the last step's second wrong try is still told (it stays
    // until the first answer of this one).
    void AskUnlessToldFirst(std::string ask);
    // The question and what is said (its part shown), the last box put back first.
    void Show(const std::string& question);
    // PgDn: the next part of what is said (after the last, the first again), shown with question.
    void Turn(const std::string& question);
    // The same, to be shown at the next Show.
    void NextPart() { ++part_; }

    const std::string& Message() const { return message_; }
    int Colour() const { return colour_; }
    // The places of the screen a box keeps clear of: the whole values' list as it stands.
    std::span<const ScreenSpan> Kept() const;

private:
    Console& console_;
    const WholeValues* notes_;
    const ProblemState* state_ = nullptr;
    std::string message_;
    int colour_ = PracticeAskColour;
    size_t part_ = 0;        // the part of message_ shown, when it is shown in parts
    PracticeBox box_;        // where the last longer message stands
    ScreenCells underBox_{};  // the screen before it
};

}  // namespace transport
