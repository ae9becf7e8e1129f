/*
 * Turns the counts of a practice run into a plain UTF-8 table, a line for each kind of step, with
 * the names and headings taken from the text catalogue.
 */
#include "practice/practice_score.h"

#include <cstdio>

#include "texts/catalogue.h"

namespace transport {

namespace {

// Indexed by PracticeStep, so the order must follow that enum.
constexpr texts::Id StepNames[PracticeStepCount] = {
    texts::Id::PracticeStepFirstPlan, texts::Id::PracticeStepPotentials, texts::Id::PracticeStepObjective,
    texts::Id::PracticeStepEstimates, texts::Id::PracticeStepEntering,   texts::Id::PracticeStepCycle,
    texts::Id::PracticeStepTheta,
};

// Pads a UTF-8 text with blanks to width characters.
std::string Padded(const std::string& text, size_t width) {
    size_t characters = 0;
    // Continuation bytes (10xxxxxx) are passed over: a Cyrillic word of two letters takes four
    // bytes but counts 2.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    // A text already wider comes back uncut; the test keeps the unsigned difference from wrapping.
    return text + std::string(characters < width ? width - characters : 0, ' ');
}

}  // namespace

std::string PracticeScore::Text() const {
    std::string text = std::string(texts::Text(texts::Id::PracticeScoreHeading)) + "\n";
    text += Padded("", 17) + std::string(texts::Text(texts::Id::PracticeScoreColumns)) + "\n";
    for (int step = 0; step < PracticeStepCount; ++step) {
        char numbers[80];
        std::snprintf(numbers, sizeof numbers, "%7d %13d %13d %9d", count[step][0], count[step][1], count[step][2],
                      count[step][3]);
        text += Padded(std::string(texts::Text(StepNames[step])), 17) + numbers + "\n";
    }
    return text;
}

}  // namespace transport
