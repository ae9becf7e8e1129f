// transport: the transportation problem solved step by step by the method of potentials.
#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>

#include "cli/cut_short.h"
#include "cli/export_modes.h"
#include "cli/interactive_files.h"
#include "cli/json_mode.h"
#include "cli/messages.h"
#include "cli/modes.h"
#include "cli/options.h"
#include "console/console.h"
#include "files/new_file.h"
#include "files/shown_name.h"
#include "model/problem_state.h"
#include "practice/practice_score.h"
#include "session/run_assembly.h"
#include "terminal/terminal.h"
#include "terminal/terminal_restore.h"
#include "texts/catalogue.h"
#include "texts/language_choice.h"

namespace {

using namespace transport;

// --help and --version: the text on standard output, or the reason it could not be written.
int Answer(std::string_view text) {
    if (PrintMessage(stdout, text)) return ExitNormal;
    Complain(stderr, texts::Fill(texts::Id::StdoutWriteError, {SystemReason(errno)}));
    return ExitWriteError;
}

std::optional<std::string_view> Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string_view>(value) : std::nullopt;
}

// --lang, or the locale's choice.
texts::Language ChosenLanguage(int argc, const char* const* argv) {
    if (const auto language = LanguageArgument(argc, argv)) return *language;
    return texts::LanguageOfLocale({Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")});
}

int Main(int argc, char** argv);

}  // namespace

// Memory that runs out where no file's message is given (a mode's own tables) ends the program
// with a message, not an abort.
int main(int argc, char** argv) {
    try {
        return Main(argc, argv);
    } catch (const std::bad_alloc&) {
        Complain(stderr, texts::Text(texts::Id::OutOfMemory));
        return ExitNoMemory;
    }
}

namespace {

int Main(int argc, char** argv) {
    // Only the character set and the system's messages follow the user's locale: loading the
    // other categories would cost the start-up a file each and change nothing the program shows.
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
    texts::SetProgramLanguage(ChosenLanguage(argc, argv));
    Options options = ParseOptions(argc, argv);
    switch (options.action) {
    case Options::Action::Help: return Answer(HelpText());
    case Options::Action::Version: return Answer(VersionText());
    case Options::Action::Refuse: Complain(stderr, options.refusal); return ExitUsage;
    case Options::Action::Run: break;
    }
    const FileOptions& files = options.files;
    if (files.solve && (files.format == "moodle" || files.format == "gift"))
        return ExportFiles(files.solveFiles, files.format,
                           files.categoryGiven ? files.category : std::string(texts::Text(texts::Id::ExportCategory)), options.run, stdout,
                           stderr);
    if (files.scorm) return MakeScormPackage(files, stdout, stderr);
    if (files.solve && files.format == "json")
        return SolveFilesJson(files.solveFiles, options.run, stdout, stderr,
                              files.answers   ? SolveSheet::Answers
                              : files.handout ? SolveSheet::Handout
                                              : SolveSheet::Solutions);
    if (files.solve)
        return SolveFiles(files.solveFiles, files.format == "html", options.run, stdout, stderr,
                          files.answers   ? SolveSheet::Answers
                          : files.handout ? SolveSheet::Handout
                                          : SolveSheet::Solutions);
    if (files.generate) return GenerateExercises(files.request, stdout, stderr);
    InteractiveFiles interactive;
    if (const int code = interactive.Prepare(files, stderr, options.run.variants,
                                             options.practice ? FrontEnd::Practice : FrontEnd::Console))
        return code;
    options.run.entered = interactive.Entered();  // the typed problem saved (--save)

    Terminal terminal(0, 1, OptionsFromEnvironment());
    if (const auto why = terminal.Unusable()) {
        Complain(stderr, *why);
        return ExitUsage;
    }
    // The transcript is made beside its name and put there at the end (NewFile), so that a
    // kill leaves the old file or none; a device or a fifo is written to as it is.
    std::FILE* transcriptFile = nullptr;
    NewFile transcriptNew;
    const std::string transcriptShown = ShownName(options.transcriptPath);
    if (options.transcript) {
        int fault = 0;
        if (IsSpecialFile(options.transcriptPath)) {
            transcriptFile = std::fopen(options.transcriptPath.c_str(), "we");
            if (transcriptFile == nullptr) fault = errno;
        } else if ((fault = transcriptNew.Open(options.transcriptPath)) == 0) {
            const int fd = ::fcntl(transcriptNew.Fd(), F_DUPFD_CLOEXEC, 0);
            transcriptFile = fd < 0 ? nullptr : ::fdopen(fd, "w");
            if (transcriptFile == nullptr) fault = errno;
        }
        if (transcriptFile == nullptr) {
            Complain(stderr, texts::Fill(texts::Id::CannotCreateFile, {transcriptShown, SystemReason(fault)}));
            return ExitUsage;
        }
    }
    // Practice: every attempt into the transcript, the score at the end.
    PracticeRecord practice;
    AssembledRun run({terminal, transcriptFile, interactive.Problem(), options.run, options.practice ? &practice : nullptr});
    if (options.practice) practice.note = [&run](const std::string& line) { run.Note(line); };
    terminal.Start();

    int code = ExitNormal;
    try {
        code = run.Run();
    } catch (const std::bad_alloc&) {
        terminal.Finish(run.console());
        run.CloseTranscript();
        Complain(stderr, texts::Text(texts::Id::OutOfMemory));
        return ExitNoMemory;
    } catch (const std::exception& error) {
        terminal.Finish(run.console());
        run.CloseTranscript();
        Complain(stderr, error.what());
        return ExitSoftware;
    }
    terminal.Finish(run.console());
    // A run cut short (by a signal, Ctrl-C or the end of the input) keeps its transcript, whole,
    // with a last line that says so; a signal that comes from now on waits until the files are
    // in place (Release).
    std::string transcriptEnd = options.practice ? practice.score.Text() : "";
    if (const std::string cut = CutShortLine(code, terminal.EndingSignal()); !cut.empty()) transcriptEnd += cut + "\n";
    run.FinishTranscript(code, transcriptEnd);
    // Reported once the terminal is back as it was; it outweighs the run's own exit code, as
    // the solution the user meant to keep is lost.
    int transcriptError = run.CloseTranscript() ? 0 : run.TranscriptError();
    if (transcriptError == 0 && transcriptNew.IsOpen()) transcriptError = transcriptNew.Replace();
    if (transcriptError != 0) {
        transcriptNew.Discard();
        Complain(stderr, texts::Fill(texts::Id::TranscriptWriteError, {transcriptShown, SystemReason(transcriptError)}));
        code = ExitWriteError;
    }
    // A signal that ended the run ends the program too, as its default action would have, once
    // the messages are given; nothing goes to standard output then (it may be the closed
    // terminal).
    const int signal = terminal.Release();
    if (signal == 0 && !run.Report().empty()) PrintMessage(stdout, run.Report());
    if (signal == 0 && options.practice && run.Entered()) PrintMessage(stdout, practice.score.Text());
    code = interactive.Finish(code, stderr);
    if (signal != 0) EndWithSignal(signal);
    return code;
}

}  // namespace
