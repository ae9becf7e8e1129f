// The browser edition's entry points, called by the page's script (page/page.js): a whole run
// on the console model with the page's keys, the text it leaves for standard output, the
// transcript so far, and the page's keys read into the console's codes.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "console/cp866.h"
#include "control/run_program.h"
#include "control/transcript.h"
#include "model/problem_state.h"
#include "web/browser_keys.h"
#include "web/page_keys.h"

namespace {

using namespace transport;

std::string report;                     // what the last run left for standard output
std::FILE* transcriptFile = nullptr;    // the transcript of the current run, in memory
char* transcriptText = nullptr;
size_t transcriptSize = 0;
char keyText[128];                      // KeyboardEvent.key at 0, KeyboardEvent.code at 64

void StartTranscript() {
    if (transcriptFile != nullptr) std::fclose(transcriptFile);
    std::free(transcriptText);
    transcriptText = nullptr;
    transcriptSize = 0;
    transcriptFile = open_memstream(&transcriptText, &transcriptSize);
}

}  // namespace

extern "C" {

// A whole run from the first question; returns its exit code. Suspends at every key wait.
EMSCRIPTEN_KEEPALIVE int transport_run() {
    static PageKeys page;
    StartTranscript();
    auto state = std::make_unique<ProblemState>();
    TranscriptKeys keys(page, transcriptFile);
    Console console(keys);
    report.clear();
    int code = ExitNormal;
    try {
        code = RunToExit(*state, console, &report);
    } catch (const std::exception& error) {
        report = std::string("transport: ") + error.what() + "\n";
        code = ExitSoftware;
    }
    std::fflush(transcriptFile);
    PresentToPage(console);  // the last screen stays
    return code;
}

EMSCRIPTEN_KEEPALIVE const char* transport_report() { return report.c_str(); }

// The transcript written so far (UTF-8) and its length in bytes.
EMSCRIPTEN_KEEPALIVE const char* transport_transcript() {
    if (transcriptFile != nullptr) std::fflush(transcriptFile);
    return transcriptText != nullptr ? transcriptText : "";
}
EMSCRIPTEN_KEEPALIVE int transport_transcript_size() { return static_cast<int>(transcriptSize); }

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
