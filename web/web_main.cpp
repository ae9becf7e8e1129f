// The browser edition's entry points, called by the page's script (page/page.js): a whole run
// on the console model with the page's keys, from the first question or from a problem file
// opened on the page; the text it leaves for standard output; the transcript so far; the
// solution of the run's problem as the HTML page of --solve; and the page's keys read into
// the console's codes.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/cp866.h"
#include "control/html_report.h"
#include "control/preset_keys.h"
#include "control/problem_file.h"
#include "control/run_program.h"
#include "control/solve_report.h"
#include "control/summary.h"
#include "control/transcript.h"
#include "control/typed_problem.h"
#include "model/problem_state.h"
#include "web/browser_keys.h"
#include "web/page_keys.h"

namespace {

using namespace transport;

// The page is told once the run's problem is entered (typed, or from its file).
EM_JS(void, PageProblemEntered, (), { Module["transportEntered"](); });

std::string report;                     // what the last run left for standard output, or the
                                        // message about a problem file that was refused
std::FILE* transcriptFile = nullptr;    // the transcript of the current run, in memory
char* transcriptText = nullptr;
size_t transcriptSize = 0;
char keyText[128];                      // KeyboardEvent.key at 0, KeyboardEvent.code at 64

std::optional<TypedProblem> opened;     // a problem file opened for the next run, and its name
std::string openedName;
std::optional<TypedProblem> entered;    // the current run's problem once it is entered
std::string enteredName;
std::string solution;                   // the last solution page made
std::string refusal;                    // why the last problem file opened was refused

void StartTranscript() {
    if (transcriptFile != nullptr) std::fclose(transcriptFile);
    std::free(transcriptText);
    transcriptText = nullptr;
    transcriptSize = 0;
    transcriptFile = open_memstream(&transcriptText, &transcriptSize);
}

}  // namespace

extern "C" {

// A whole run, from the first question or, after transport_open, from the problem file as if
// its values had been typed; returns its exit code, or -1 when the page gave it up. Suspends
// at every key wait.
EMSCRIPTEN_KEEPALIVE int transport_run() {
    static PageKeys page;
    StartTranscript();
    auto state = std::make_unique<ProblemState>();
    TranscriptKeys transcript(page, transcriptFile);
    std::optional<PresetKeys> preset;
    entered.reset();
    enteredName.clear();
    if (opened) {
        preset.emplace(*opened, transcript);
        enteredName = openedName;
        opened.reset();
    }
    Console console(preset ? static_cast<KeySource&>(*preset) : transcript);
    RunOptions options;
    options.entered = [](const ProblemState& typed) {
        entered = TypedProblemOf(typed);
        PageProblemEntered();
    };
    report.clear();
    int code = ExitNormal;
    try {
        code = RunToExit(*state, console, &report, options);
    } catch (const RunAbandoned&) {
        code = -1;
    } catch (const std::exception& error) {
        report = std::string("transport: ") + error.what() + "\n";
        code = ExitSoftware;
    }
    // The transcript ends as the terminal's does: the final screen, and the summary of a run
    // that reached the optimum.
    if (code >= 0)
        transcript.Finish(console, code == ExitNormal && entered ? SummaryTextOf(*entered, *state, options.start) : "");
    std::fflush(transcriptFile);
    if (code >= 0) PresentToPage(console);  // the last screen stays
    return code;
}

EMSCRIPTEN_KEEPALIVE const char* transport_report() { return report.c_str(); }

// The transcript written so far (UTF-8) and its length in bytes.
EMSCRIPTEN_KEEPALIVE const char* transport_transcript() {
    if (transcriptFile != nullptr) std::fflush(transcriptFile);
    return transcriptText != nullptr ? transcriptText : "";
}
EMSCRIPTEN_KEEPALIVE int transport_transcript_size() { return static_cast<int>(transcriptSize); }

// Room in the program's memory for the page to put a file's name and text in.
EMSCRIPTEN_KEEPALIVE char* transport_allocate(int size) { return static_cast<char*>(std::malloc(static_cast<size_t>(size) + 1)); }
EMSCRIPTEN_KEEPALIVE void transport_release(char* memory) { std::free(memory); }

// How much of a problem file the page reads: one byte more than a problem file may hold, so
// that a longer file is refused as the terminal refuses it, without being read whole.
EMSCRIPTEN_KEEPALIVE int transport_file_bytes() { return static_cast<int>(MaxProblemFileBytes + 1); }

// A problem file read by the page: 1 when it is good and the next run starts from it, 0 when
// it is refused, with the terminal's message in transport_refusal.
EMSCRIPTEN_KEEPALIVE int transport_open(const char* name, const char* text, int size) {
    std::string error;
    auto problem = ParseProblemText(name, std::string_view(text, static_cast<size_t>(size)), error);
    if (!problem) {
        refusal = "transport: " + error;
        return 0;
    }
    opened = *problem;
    openedName = name;
    return 1;
}

EMSCRIPTEN_KEEPALIVE const char* transport_refusal() { return refusal.c_str(); }

// The solution of the current run's problem as the HTML page of --solve --format html (the
// problem named by its file, or "задача" when it was typed), or "" before it is entered.
EMSCRIPTEN_KEEPALIVE const char* transport_solution() {
    if (!entered) return "";
    const SolvedFile file = SolveFile(enteredName.empty() ? "задача" : enteredName, *entered);
    solution = HtmlPageStart() + HtmlSolvedFile(file) + HtmlPageEnd();
    return solution.c_str();
}

// Where the page writes a keydown's key and code (UTF-8, NUL-terminated) before transport_key.
EMSCRIPTEN_KEEPALIVE char* transport_key_buffer() { return keyText; }

// The packed console key of the keydown in the buffer, or -1 when it is not the program's.
// modifiers: 1 Ctrl, 2 Alt, 4 Meta.
EMSCRIPTEN_KEEPALIVE int32_t transport_key(int modifiers) {
    keyText[63] = keyText[127] = '\0';
    const BrowserKeyEvent event{keyText, keyText + 64, (modifiers & 1) != 0, (modifiers & 2) != 0, (modifiers & 4) != 0};
    const auto key = KeyOfBrowserEvent(event);
    return key ? PackKey(*key) : -1;
}

// The Unicode code point of a code page 866 byte.
EMSCRIPTEN_KEEPALIVE uint32_t transport_glyph(int byte) {
    return static_cast<uint32_t>(Cp866ToUnicode(static_cast<uint8_t>(byte)));
}

}  // extern "C"
