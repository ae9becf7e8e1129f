// The browser edition's entry points, called by the page's script (page/page.js): a whole run
// on the console model with the page's keys, from the first question or from a problem file
// opened on the page; the text it leaves for standard output; the transcript so far; the
// solution of the run's problem as the HTML page of --solve; the practice (--practice) and its
// score; and the page's keys and clicks read into the console's codes.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/charset/cp866.h"
#include "files/problem_file.h"
#include "files/shown_name.h"
#include "model/problem_sizes.h"
#include "model/problem_state.h"
#include "model/typed_problem.h"
#include "practice/practice_score.h"
#include "reports/html_report.h"
#include "reports/solve_report.h"
#include "session/run_assembly.h"
#include "texts/catalogue.h"
#include "web/browser_keys.h"
#include "web/page_keys.h"
#include "web/page_problem.h"

namespace {

using namespace transport;

// The page is told once the run's problem is entered (typed, or from its file).
EM_JS(void, PageProblemEntered, (), { Module["transportEntered"](); });

// Everything the page keeps between its calls, in one place.
struct PageSession {
    std::string report;                   // what the last run left for standard output, or the
                                          // message about a problem file that was refused
    std::FILE* transcriptFile = nullptr;  // the transcript of the current run, in memory
    char* transcriptText = nullptr;
    size_t transcriptSize = 0;
    char keyText[128] = {};               // KeyboardEvent.key at 0, KeyboardEvent.code at 64

    std::optional<TypedProblem> opened;   // a problem file opened for the next run, and its name
    std::string openedName;
    std::optional<TypedProblem> entered;  // the current run's problem once it is entered
    std::string enteredName;
    std::string solution;                 // the last solution page made
    std::string refusal;                  // why the last problem file opened was refused
    std::unique_ptr<ProblemParser> reading;  // a problem file being read piece by piece, and its name
    std::string readingName;
    bool readingHead = false;             // its first piece is still to come
    std::string largeReport;              // the solution page of the last problem opened that the
                                          // console cannot show, or ""

    // ---- practice ----
    bool practice = false;                // the runs are practice runs (the page's practice button)
    PracticeRecord record;                // the current practice run's score and attempts
    std::string score;                    // the score of the last practice run, or ""

    void StartTranscript() {
        if (transcriptFile != nullptr) std::fclose(transcriptFile);
        std::free(transcriptText);
        transcriptText = nullptr;
        transcriptSize = 0;
        transcriptFile = open_memstream(&transcriptText, &transcriptSize);
    }
};

PageSession session;

}  // namespace

extern "C" {

// A whole run, from the first question or, after transport_open, from the problem file as if
// its values had been typed; returns its exit code, or -1 when the page gave it up. Suspends
// at every key wait.
EMSCRIPTEN_KEEPALIVE int transport_run() {
    static PageKeys page;
    session.StartTranscript();
    session.entered.reset();
    session.enteredName.clear();
    std::optional<TypedProblem> preset;
    if (session.opened) {
        preset.swap(session.opened);
        session.enteredName = session.openedName;
    }
    RunOptions options;
    // A problem through intermediate points keeps which point each row and column is.
    options.entered = [transit = preset ? preset->transit : TransitTable{}](const ProblemState& typed) {
        session.entered = TypedProblemOf(typed);
        session.entered->transit = transit;
        PageProblemEntered();
    };
    // Practice: every attempt into the transcript, the score at the end.
    session.record = PracticeRecord{};
    session.score.clear();
    auto run = std::make_unique<AssembledRun>(RunParts{page, session.transcriptFile, preset ? &*preset : nullptr, options,
                                                       session.practice ? &session.record : nullptr});
    if (session.practice) session.record.note = [&run](const std::string& line) { run->Note(line); };
    session.report.clear();
    int code = ExitNormal;
    try {
        code = run->Run();
        session.report = run->Report();
    } catch (const RunAbandoned&) {
        code = -1;
    } catch (const std::exception& error) {
        session.report = std::string("transport: ") + error.what() + "\n";
        code = ExitSoftware;
    }
    // The transcript ends as the terminal's does: the final screen, and the summary of a run
    // that reached the optimum.
    if (code >= 0 && session.practice && run->Entered()) session.score = session.record.score.Text();
    if (code >= 0) run->FinishTranscript(code, session.score);
    session.record.note = nullptr;
    std::fflush(session.transcriptFile);
    if (code >= 0) PresentToPage(run->console());  // the last screen stays
    return code;
}

EMSCRIPTEN_KEEPALIVE const char* transport_report() { return session.report.c_str(); }

// The language of the program's texts, as the page chose its own: its place in the list of
// languages (texts/language.h), the order of the page's texts (web/page_texts.cpp); any other
// number is the program's own. Called once, before the first run.
EMSCRIPTEN_KEEPALIVE void transport_language(int language) {
    const bool listed = language >= 0 && static_cast<size_t>(language) < texts::LanguageCount;
    texts::SetProgramLanguage(listed ? static_cast<texts::Language>(language) : texts::OwnLanguage);
}

// The runs from now on practice runs (on != 0) or not. The next run takes the current run's
// problem when it is entered (typed or opened), as if its file had been opened; else it starts
// from the first question.
EMSCRIPTEN_KEEPALIVE void transport_practice(int on) {
    session.practice = on != 0;
    if (!session.opened && session.entered) {
        session.opened = session.entered;
        session.openedName = session.enteredName;
    }
}

// The score of the last practice run that got past the entry (UTF-8, its lines ended by
// line ends), or "".
EMSCRIPTEN_KEEPALIVE const char* transport_score() { return session.score.c_str(); }

// The same score as one number for a learning-management system: round(100 x the steps right
// at the first try / all the steps), or -1 when the last run left no score.
EMSCRIPTEN_KEEPALIVE int transport_score_percent() {
    if (session.score.empty()) return -1;
    int first = 0, all = 0;
    for (int step = 0; step < PracticeStepCount; ++step)
        for (int outcome = 0; outcome < PracticeOutcomeCount; ++outcome) {
            all += session.record.score.count[step][outcome];
            if (outcome == static_cast<int>(PracticeOutcome::FirstTry)) first += session.record.score.count[step][outcome];
        }
    return all == 0 ? 100 : (200 * first + all) / (2 * all);
}

// The packed key of a cell of the console pointed at (a click or a tap on it), counted where
// the practice chooses a cell and passed over everywhere else.
EMSCRIPTEN_KEEPALIVE int32_t transport_point(int column, int row) {
    if (!Console::OnScreen(column, row)) return -1;
    return PackKey(KeyEvent::PointAt(static_cast<uint8_t>(column), static_cast<uint8_t>(row)));
}

// The transcript written so far (UTF-8) and its length in bytes.
EMSCRIPTEN_KEEPALIVE const char* transport_transcript() {
    if (session.transcriptFile != nullptr) std::fflush(session.transcriptFile);
    return session.transcriptText != nullptr ? session.transcriptText : "";
}
EMSCRIPTEN_KEEPALIVE int transport_transcript_size() { return static_cast<int>(session.transcriptSize); }

// Room in the program's memory for the page to put a file's name and text in.
EMSCRIPTEN_KEEPALIVE char* transport_allocate(int size) { return static_cast<char*>(std::malloc(static_cast<size_t>(size) + 1)); }
EMSCRIPTEN_KEEPALIVE void transport_release(char* memory) { std::free(memory); }

// How much of a pasted or linked problem the page passes on: one byte more than a problem of
// any counts may hold, so that a longer text is refused as the terminal refuses it.
EMSCRIPTEN_KEEPALIVE int transport_file_bytes() { return static_cast<int>(LargestProblemFileBytes() + 1); }

// A problem file read by the page piece by piece, as the terminal reads one: begun with its
// name, each piece taken (0 once the file is found wrong: the page reads no more of it), and
// ended. The end gives 1 when the problem is good and the next run starts from it; 0 when it
// is refused, with the terminal's message in transport_refusal; 2 when the console cannot show
// it: the message in transport_refusal and its solution (the page of --solve --format html) in
// transport_large_report. named: the name is the file's (0: a pasted or linked problem, whose
// name is for the messages only).
EMSCRIPTEN_KEEPALIVE void transport_read_begin(const char* name) {
    session.reading = std::make_unique<ProblemParser>(name);
    session.readingName = name;
    session.readingHead = true;
}

EMSCRIPTEN_KEEPALIVE int transport_read_piece(const char* text, int size) {
    if (!session.reading) return 0;
    const std::string_view piece(text, static_cast<size_t>(size));
    if (session.readingHead && !session.reading->CheckHead(piece)) return 0;
    session.readingHead = false;
    return session.reading->Feed(piece) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int transport_read_end(int named) {
    if (!session.reading) return 0;
    const std::unique_ptr<ProblemParser> parser = std::move(session.reading);
    session.largeReport.clear();
    if (!parser->Error().empty() || !parser->Finish()) {
        session.refusal = "transport: " + parser->Error();
        return 0;
    }
    const std::string name = named != 0 ? session.readingName : "";
    PageOpening opening = OpenOnPage(parser->Problem(), session.readingName, name);
    if (opening.result != PageOpening::Result::Taken) {
        session.refusal = std::move(opening.refusal);
        session.largeReport = std::move(opening.solution);
        return static_cast<int>(opening.result);
    }
    session.opened = parser->TakeProblem();
    session.openedName = name;
    return 1;
}

// A problem's whole text at once (pasted or linked, or a file read whole): as the three above.
EMSCRIPTEN_KEEPALIVE int transport_open(const char* name, const char* text, int size, int named) {
    transport_read_begin(name);
    transport_read_piece(text, size);
    return transport_read_end(named);
}

EMSCRIPTEN_KEEPALIVE const char* transport_large_report() { return session.largeReport.c_str(); }

EMSCRIPTEN_KEEPALIVE const char* transport_refusal() { return session.refusal.c_str(); }

// The solution of the current run's problem as the HTML page of --solve --format html, or ""
// before it is entered. The problem is named by its file, or, typed, pasted or linked, by its
// size, stocks and needs.
EMSCRIPTEN_KEEPALIVE const char* transport_solution() {
    if (!session.entered) return "";
    const SolvedFile file = SolveFile(session.enteredName.empty() ? ProblemTitle(*session.entered) : session.enteredName,
                                      *session.entered);
    session.solution = HtmlPageStart() + HtmlSolvedFile(file) + HtmlPageEnd();
    return session.solution.c_str();
}

// Where the page writes a keydown's key and code (UTF-8, NUL-terminated) before transport_key.
EMSCRIPTEN_KEEPALIVE char* transport_key_buffer() { return session.keyText; }

// The packed console key of the keydown in the buffer, or -1 when it is not the program's.
// modifiers: 1 Ctrl, 2 Alt, 4 Meta.
EMSCRIPTEN_KEEPALIVE int32_t transport_key(int modifiers) {
    session.keyText[63] = session.keyText[127] = '\0';
    const BrowserKeyEvent event{session.keyText, session.keyText + 64, (modifiers & 1) != 0, (modifiers & 2) != 0, (modifiers & 4) != 0};
    const auto key = KeyOfBrowserEvent(event);
    return key ? PackKey(*key) : -1;
}

// The Unicode code point of a code page 866 byte.
EMSCRIPTEN_KEEPALIVE uint32_t transport_glyph(int byte) {
    return static_cast<uint32_t>(Cp866ToUnicode(static_cast<uint8_t>(byte)));
}

}  // extern "C"
