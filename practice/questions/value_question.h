// A value the student types at its place in the table (a plan's cell, a potential, F, an
// estimate, theta), and a step's values asked in turn, Esc showing the rest.
#pragma once

#include <string>
#include <vector>

#include "model/m_number.h"
#include "practice/questions/question.h"
#include "table/entry/practice_entry.h"

namespace transport {

// One value as its step asks it.
struct ValueAsked {
    PracticeStep step = PracticeStep::FirstPlan;
    std::string label;  // UTF-8, as the status line names it
    EntryPlace place;
    MNumber right;
    bool emptyIsZero = false;  // a cell of the first plan: Enter alone ships nothing
    std::string reason;
    std::string hint;
    int pad = 0;  // blanks behind the question on row 1 (the field of a value typed there)
};

class ValueQuestion final : public Question {
public:
    ValueQuestion(PracticeLine& line, PracticeRecord& record, const ValueAsked& value)
        : Question(line, record, value.step), value_(value) {}

protected:
    Answer Ask() override;
    std::optional<std::string> Fault(const Answer&) override;
    void MarkRight(const Answer&) override;
    void MarkWrong(const Answer&) override;
    void MarkShown() override;
    std::string Label() const override { return value_.label; }
    std::string RightValue() const override;
    std::string Hint() const override { return value_.hint; }

private:
    const ValueAsked value_;
    size_t widest_ = 0;  // the widest text typed or marked at the place
    std::string text_;   // the last answer as typed ("" for Enter alone)
    MNumber typed_;
};

// The values in turn; after an Esc the one asked and those after it are shown.
void AskValues(PracticeLine& line, PracticeRecord& record, const std::vector<ValueAsked>& values);

}  // namespace transport
