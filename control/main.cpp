// transport: the transportation problem solved step by step by the method of potentials.
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "model/problem_state.h"
#include "control/messages.h"
#include "control/options.h"
#include "control/run_program.h"
#include "control/transcript.h"
#include "console/console.h"
#include "terminal/terminal.h"

namespace {

using namespace transport;

void Complain(const std::string& message) { PrintMessage(stderr, "transport: " + message + "\n"); }

// --help and --version: the text on standard output, or the reason it could not be written.
int Answer(std::string_view text) {
    if (PrintMessage(stdout, text)) return ExitNormal;
    Complain(std::string("ошибка записи в стандартный вывод: ") + std::strerror(errno));
    return ExitWriteError;
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    const Options options = ParseOptions(argc, argv);
    switch (options.action) {
    case Options::Action::Help: return Answer(HelpText());
    case Options::Action::Version: return Answer(VersionText());
    case Options::Action::Refuse: Complain(options.refusal); return ExitUsage;
    case Options::Action::Run: break;
    }

    Terminal terminal(0, 1, OptionsFromEnvironment());
    if (const auto why = terminal.Unusable()) {
        Complain(*why);
        return ExitUsage;
    }
    std::FILE* transcriptFile = nullptr;
    if (options.transcript) {
        transcriptFile = std::fopen(options.transcriptPath.c_str(), "we");
        if (transcriptFile == nullptr) {
            Complain("не удаётся создать файл " + options.transcriptPath + ": " + std::strerror(errno));
            return ExitUsage;
        }
    }
    TranscriptKeys transcript(terminal, transcriptFile);
    KeySource& keys = transcriptFile != nullptr ? static_cast<KeySource&>(transcript) : terminal;
    terminal.Start();

    static ProblemState state;  // one record for the whole run
    Console console(keys);
    std::string report;
    int code = ExitNormal;
    try {
        code = RunToExit(state, console, &report);
    } catch (const std::exception& error) {
        terminal.Finish(console);
        transcript.Close();
        Complain(error.what());
        return ExitSoftware;
    }
    terminal.Finish(console);
    // Reported once the terminal is back as it was; it outweighs the run's own exit code, as
    // the solution the user meant to keep is lost.
    if (!transcript.Close()) {
        Complain("ошибка записи в файл " + options.transcriptPath + ": " + std::strerror(transcript.Error()));
        code = ExitWriteError;
    }
    if (!report.empty()) PrintMessage(stdout, report);
    return code;
}
