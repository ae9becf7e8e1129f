// A cell the student chooses with the highlight and Enter: the entering cell, and with routes
// with a capacity the cell that leaves the basis (the entering one for a flip). The cell is
// tinted right, wrong or shown.
#pragma once

#include <string>

#include "practice/questions/question.h"
#include "solver/cycle.h"
#include "solver/estimates.h"

namespace transport {

class CellQuestion : public Question {
public:
    CellQuestion(PracticeLine& line, PracticeRecord& record, PracticeStep step, TableCell right, std::string question);

protected:
    Answer Ask() override;
    std::optional<std::string> Fault(const Answer&) override;
    void MarkRight(const Answer&) override;
    void MarkWrong(const Answer&) override;
    void MarkShown() override;
    // Why cell (i, j), not the right one, is wrong.
    virtual std::string WrongCell(int i, int j) const = 0;

    const TableCell right_;
    const std::string rightName_;

private:
    const std::string question_;
    const ScreenCells plain_;
    int i_ = 1;  // the highlight
    int j_ = 1;
};

// The entering cell of the estimates: the least estimate (the largest on the maximum), with
// limits the cell that breaks the bounded rule most.
class EnteringQuestion final : public CellQuestion {
public:
    EnteringQuestion(PracticeLine& line, PracticeRecord& record, const Estimates& estimates);

protected:
    std::string WrongCell(int i, int j) const override;
    std::string Hint() const override;
    std::string HintNoted(const std::string& hint) const override;
    std::string RightNoted(const std::string& said) const override;
    std::string RightSaid() const override;
    std::string WrongNoted(const std::string& said, const std::string& fault) const override;
    std::string WrongThenShown(const std::string& fault) const override;
    std::string ShownNoted() const override;
    std::optional<std::string> ShownSaid() const override { return std::nullopt; }

private:
    const Estimates& estimates_;
};

// With limits: the cell that reaches theta first, and what the shift does to it.
class LeavingQuestion final : public CellQuestion {
public:
    LeavingQuestion(PracticeLine& line, PracticeRecord& record, const Cycle& cycle);

protected:
    std::string WrongCell(int, int) const override { return reason_; }
    std::string Label() const override;
    std::string RightValue() const override { return rightName_; }
    std::string Hint() const override;
    std::string RightSaid() const override;
    std::string WrongThenShown(const std::string& fault) const override;
    std::optional<std::string> ShownSaid() const override;

private:
    const std::string outcome_;  // what the shift does to the cell
    const std::string reason_;
};

}  // namespace transport
