// The record of a practice run: how each value or choice was reached, by kind of step, and the
// lines that tell each attempt (for the transcript).
#pragma once

#include <functional>
#include <string>

namespace transport {

enum class PracticeStep { FirstPlan, Potentials, Objective, Estimates, Entering, Cycle, Theta };
inline constexpr int PracticeStepCount = 7;

enum class PracticeOutcome { FirstTry, AfterRetry, WithHint, Shown };
inline constexpr int PracticeOutcomeCount = 4;

// The score of an answer got right: with the hint (whatever the tries before), after wrong
// tries, or at the first try.
inline PracticeOutcome RightOutcome(bool hinted, int wrongs) {
    return hinted ? PracticeOutcome::WithHint : wrongs > 0 ? PracticeOutcome::AfterRetry : PracticeOutcome::FirstTry;
}

struct PracticeScore {
    int count[PracticeStepCount][PracticeOutcomeCount] = {};

    void Add(PracticeStep step, PracticeOutcome outcome) {
        ++count[static_cast<int>(step)][static_cast<int>(outcome)];
    }
    int Of(PracticeStep step, PracticeOutcome outcome) const {
        return count[static_cast<int>(step)][static_cast<int>(outcome)];
    }
    // The table of the score, UTF-8: a line a kind of step, the four outcomes in columns.
    std::string Text() const;
};

// What a practice run keeps: its score, and whom it tells of every attempt (a UTF-8 line).
struct PracticeRecord {
    PracticeScore score;
    std::function<void(const std::string&)> note;
    bool finished = false;  // the run reached its end: the optimum, or the end without an admissible plan

    void Note(const std::string& line) const {
        if (note) note(line);
    }
};

}  // namespace transport
