// Cells the student marks with Enter (again: unmarked) and ends with Space: with routes with a
// capacity the saturated cells of the first plan, and the cycle of the entering cell with its
// signs alternating in the order of marking.
#pragma once

#include <string>

#include "practice/practice_check.h"
#include "practice/questions/question.h"
#include "solver/cycle.h"

namespace transport {

class SaturatedQuestion final : public Question {
public:
    SaturatedQuestion(PracticeLine& line, PracticeRecord& record);

protected:
    Answer Ask() override;
    std::optional<std::string> Fault(const Answer&) override;
    void MarkShown() override { Draw(State().Saturated); }
    std::string Label() const override;
    std::string RightValue() const override { return SaturatedList(State()); }
    std::string Hint() const override;

private:
    // The marks drawn as the run draws saturated cells.
    void Draw(const Matrix<bool>& marked);
    std::string MarkedList() const;

    int saturated_ = 0;  // how many the first plan has
    ProblemState marks_;  // the state the marks are put into to be drawn
    Matrix<bool> marked_;
    ScreenCells plain_;
    int i_ = 1;  // the highlight
    int j_ = 1;
};

class CycleQuestion final : public Question {
public:
    // before: the screen without the signs of the cycle.
    CycleQuestion(PracticeLine& line, PracticeRecord& record, const Cycle& cycle, const ScreenCells& before);

protected:
    Answer Ask() override;
    std::optional<std::string> Fault(const Answer&) override;
    void MarkShown() override;
    std::string Hint() const override;
    std::string HintNoted(const std::string& hint) const override;
    std::string RightNoted(const std::string& said) const override;
    std::string RightSaid() const override;
    std::string WrongNoted(const std::string& said, const std::string& fault) const override;
    std::string WrongThenShown(const std::string& fault) const override;
    std::string ShownNoted() const override;
    std::optional<std::string> ShownSaid() const override;

private:
    // The signs of the marked cells over the screen before, in colour.
    void Redraw(int colour);
    // The marked cells with their signs: "A1-B1(+) A2-B1(-)".
    std::string Names() const;

    const Cycle& cycle_;
    const ScreenCells& before_;
    const TableCell entering_;
    MarkedCycle marked_;
    ScreenCells plain_;
    int i_;  // the highlight
    int j_;
};

}  // namespace transport
