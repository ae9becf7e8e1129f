#include "session/run_assembly.h"

#include "explain/summary.h"
#include "practice/student_hand.h"
#include "run/run_program.h"
#include "solver/preparation.h"

namespace transport {

namespace {

// The keys as the console reads them: the front end's, through the transcript when there is one.
KeySource& Transcribed(KeySource& keys, TranscriptKeys& transcript, std::FILE* file) {
    return file != nullptr ? static_cast<KeySource&>(transcript) : keys;
}

}  // namespace

AssembledRun::AssembledRun(const RunParts& parts)
    : transcript_(parts.keys, parts.transcript), state_(std::make_unique<ProblemState>()), options_(parts.options) {
    KeySource& keys = Transcribed(parts.keys, transcript_, parts.transcript);
    if (parts.preset != nullptr) {
        preset_ = std::make_unique<PresetKeys>(*parts.preset, keys);
        // A problem's word max, its M costs and its block limits make the run one on the
        // maximum, with prohibited routes, with routes with a capacity (their limits typed in
        // after the costs as --limits asks for them, see EntryKeys; the run in M), whichever
        // front end gives it.
        options_.variants = VariantsOf(*parts.preset, options_.variants);
    }
    // A run with a practice record is practice: its steps go to the student hand.
    if (parts.practice != nullptr) options_.hand = PracticeHand(*parts.practice);
    console_ = std::make_unique<Console>(preset_ ? static_cast<KeySource&>(*preset_) : keys);
    // The problem is kept as entered, then the front end is told.
    // A problem through intermediate points keeps which point each row and column is.
    const TransitTable transit = parts.preset != nullptr ? parts.preset->transit : TransitTable{};
    options_.entered = [this, transit, told = parts.options.entered](const ProblemState& typed) {
        entered_ = TypedProblemOf(typed);
        entered_->transit = transit;
        if (told) told(typed);
    };
    // The transcript explains each step in words after its screen; a practice run keeps the
    // student's attempts there instead.
    if (parts.transcript != nullptr && parts.practice == nullptr)
        options_.step = [this, told = parts.options.step](const StepReport& report) {
            if (std::string line = explainer_.Heard(report); !line.empty()) transcript_.NoteAfterScreen(line);
            if (told) told(report);
        };
}

int AssembledRun::Run() { return RunToExit(*state_, *console_, &report_, options_); }

void AssembledRun::FinishTranscript(int code, const std::string& more) {
    // A run that reached the optimum has its summary; so has one that found no admissible plan,
    // whose summary names the prohibited routes the optimum uses.
    const bool summed = code == ExitNormal || code == ExitNoAdmissiblePlan;
    std::string summary = summed && entered_ ? SummaryTextOf(*entered_, *state_, options_.variants.start) : "";
    if (!more.empty()) {
        if (!summary.empty()) summary += '\n';
        summary += more;
    }
    transcript_.Finish(*console_, summary);
}

}  // namespace transport
