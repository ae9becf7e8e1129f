// transport: the transportation problem solved step by step by the method of potentials.
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

#include "model/problem_state.h"
#include "control/interactive_files.h"
#include "control/messages.h"
#include "control/modes.h"
#include "control/options.h"
#include "control/run_program.h"
#include "control/summary.h"
#include "control/transcript.h"
#include "console/console.h"
#include "terminal/terminal.h"

namespace {

using namespace transport;

// --help and --version: the text on standard output, or the reason it could not be written.
int Answer(std::string_view text) {
    if (PrintMessage(stdout, text)) return ExitNormal;
    Complain(stderr, std::string("ошибка записи в стандартный вывод: ") + std::strerror(errno));
    return ExitWriteError;
}

}  // namespace

int main(int argc, char** argv) {
    // Only the character set and the system's messages follow the user's locale: loading the
    // other categories would cost the start-up a file each and change nothing the program shows.
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
    Options options = ParseOptions(argc, argv);
    switch (options.action) {
    case Options::Action::Help: return Answer(HelpText());
    case Options::Action::Version: return Answer(VersionText());
    case Options::Action::Refuse: Complain(stderr, options.refusal); return ExitUsage;
    case Options::Action::Run: break;
    }
    const FileOptions& files = options.files;
    if (files.solve) return SolveFiles(files.solveFiles, files.format == "html", options.run, stdout, stderr);
    if (files.generate) return GenerateExercises(files.request, stdout, stderr);
    InteractiveFiles interactive;
    if (const int code = interactive.Prepare(files, stderr)) return code;
    // The problem as typed (or read) is kept for the transcript's summary, and saved (--save).
    std::optional<TypedProblem> entered;
    options.run.entered = [&entered, save = interactive.Entered()](const ProblemState& typed) {
        entered = TypedProblemOf(typed);
        if (save) save(typed);
    };

    Terminal terminal(0, 1, OptionsFromEnvironment());
    if (const auto why = terminal.Unusable()) {
        Complain(stderr, *why);
        return ExitUsage;
    }
    std::FILE* transcriptFile = nullptr;
    if (options.transcript) {
        transcriptFile = std::fopen(options.transcriptPath.c_str(), "we");
        if (transcriptFile == nullptr) {
            Complain(stderr, "не удаётся создать файл " + options.transcriptPath + ": " + std::strerror(errno));
            return ExitUsage;
        }
    }
    TranscriptKeys transcript(terminal, transcriptFile);
    // ---- practice: every attempt into the transcript, the score at the end ----
    PracticeRecord practice;
    if (options.practice) {
        practice.note = [&transcript](const std::string& line) { transcript.Note(line); };
        options.run.practice = &practice;
    }
    // ---- end of practice ----
    KeySource& keys = interactive.Keys(transcriptFile != nullptr ? static_cast<KeySource&>(transcript) : terminal);
    terminal.Start();

    static ProblemState state;  // one record for the whole run
    Console console(keys);
    std::string report;
    int code = ExitNormal;
    try {
        code = RunToExit(state, console, &report, options.run);
    } catch (const std::exception& error) {
        terminal.Finish(console);
        transcript.Close();
        Complain(stderr, error.what());
        return ExitSoftware;
    }
    terminal.Finish(console);
    std::string summary = code == ExitNormal && entered ? SummaryTextOf(*entered, state, options.run.start) : "";
    if (options.practice) {
        if (!summary.empty()) summary += '\n';
        summary += practice.score.Text();
    }
    transcript.Finish(console, summary);
    // Reported once the terminal is back as it was; it outweighs the run's own exit code, as
    // the solution the user meant to keep is lost.
    if (!transcript.Close()) {
        Complain(stderr, "ошибка записи в файл " + options.transcriptPath + ": " + std::strerror(transcript.Error()));
        code = ExitWriteError;
    }
    if (!report.empty()) PrintMessage(stdout, report);
    if (options.practice && entered) PrintMessage(stdout, practice.score.Text());
    return interactive.Finish(code, stderr);
}
