/*
 * Holds one message with its colour and part, draws it with the question, and keeps the screen
 * beneath so that the next drawing can remove the box.
 */
#include "practice/practice_line.h"

#include "console/charset/cp866.h"
#include "practice/practice_texts.h"

namespace transport {

void PracticeLine::Say(std::string message, int colour) {
    message_ = std::move(message);
    colour_ = colour;
    // Without this a new message would open at the part reached in the last.
    part_ = 0;
}

void PracticeLine::AskUnlessToldFirst(std::string ask) {
    if (colour_ != PracticeShownColour || message_.find(practice_texts::Wrong("")) != 0)
        Say(std::move(ask), PracticeAskColour);
}

void PracticeLine::Show(const std::string& question) {
    // Must precede the copy below, or underBox_ would take in the old box.
    RestoreBox(console_, underBox_, box_);
    underBox_ = console_.Cells();
    box_ = ShowPracticeLine(console_, Cp866(question), Cp866(message_), colour_, state_->Na, state_->Nb,
                            state_->TableNo, part_, Kept());
}

std::span<const ScreenSpan> PracticeLine::Kept() const {
    if (notes_ == nullptr) return {};
    return notes_->Drawn();
}

void PracticeLine::Turn(const std::string& question) {
    ++part_;
    Show(question);
}

}  // namespace transport
