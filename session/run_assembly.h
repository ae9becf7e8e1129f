// One run put together the way every front end runs it: the front end's keys, through the
// transcript when there is one, behind a problem typed in for the user when one is given; the
// run's options, with the problem kept once it is entered; and at the end the transcript's final
// screen and the summary of a run that reached the optimum. The terminal program, --solve, the
// exercise generator and the page all run through it.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "console/console.h"
#include "console/key_source.h"
#include "explain/step_explanation.h"
#include "model/problem_state.h"
#include "model/typed_problem.h"
#include "practice/practice_score.h"
#include "run/run_options.h"
#include "session/preset_keys.h"
#include "session/transcript.h"

namespace transport {

struct RunParts {
    KeySource& keys;                       // the front end's keys
    std::FILE* transcript = nullptr;       // the transcript's file, or none
    const TypedProblem* preset = nullptr;  // a problem typed in for the user, or none
    RunOptions options;                    // the variants, and whom to tell what
    PracticeRecord* practice = nullptr;    // practice: the student does the steps; score and attempts here
};

class AssembledRun {
public:
    explicit AssembledRun(const RunParts& parts);

    // The whole run; its exit code, an interrupted run's included (RunInterrupted is caught
    // here); any other exception is the front end's to handle.
    int Run();

    // The transcript's end (after the front end has put its own screen away): the final screen,
    // and the summary when the run (of exit code code) reached the optimum, then more (a line
    // apart from the summary) when there is more to keep.
    void FinishTranscript(int code, const std::string& more = "");
    // A line into the transcript between its screens.
    void Note(const std::string& line) { transcript_.Note(line); }
    // Closes the transcript's file; false when a write, the flush or the close failed.
    bool CloseTranscript() { return transcript_.Close(); }
    int TranscriptError() const { return transcript_.Error(); }
    size_t TranscriptScreens() const { return transcript_.ScreensWritten(); }

    Console& console() { return *console_; }
    const ProblemState& state() const { return *state_; }
    // The problem as typed (or read), once it is entered.
    const std::optional<TypedProblem>& Entered() const { return entered_; }
    // What the run leaves for standard output (the run-time error report).
    const std::string& Report() const { return report_; }

private:
    TranscriptKeys transcript_;
    StepExplainer explainer_;  // the steps in words, for the transcript of a run that is not practice
    std::unique_ptr<PresetKeys> preset_;
    std::unique_ptr<ProblemState> state_;  // the one record of the run
    std::unique_ptr<Console> console_;
    RunOptions options_;
    std::optional<TypedProblem> entered_;
    std::string report_;
};

}  // namespace transport
