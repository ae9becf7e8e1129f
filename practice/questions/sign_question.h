// With routes with a capacity: the sign the entering cell enters the cycle with, '+' from
// empty, '-' from saturated, typed as the key itself.
#pragma once

#include <string>

#include "practice/questions/question.h"

namespace transport {

class SignQuestion final : public Question {
public:
    SignQuestion(PracticeLine& line, PracticeRecord& record);

protected:
    Answer Ask() override;
    std::optional<std::string> Fault(const Answer&) override;
    std::string Label() const override;
    std::string RightValue() const override { return plus_ ? "+" : "-"; }
    std::string Hint() const override;

private:
    const std::string name_;  // the entering cell
    const bool plus_;          // the right sign
    bool typedPlus_ = false;
};

}  // namespace transport
