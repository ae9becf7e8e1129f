// The whole program in-process on an arbitrary sequence of key events.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "control/problem_state.h"
#include "control/run_program.h"
#include "fuzz/key_script.h"
#include "screen/scripted_keys.h"
#include "solver/objective.h"

using namespace transport;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ProblemState state;
    ScriptedKeys keys(DecodeKeyScript(data, size));
    Console console(keys);
    std::string report;
    const int code = RunToExit(state, console, &report);
    switch (code) {
    case ExitNormal:
    case ExitInputEnded:
    case ExitBreak:
        if (!report.empty()) std::abort();
        break;
    case ExitRuntimeError:
        if (report.rfind("Runtime error 106 at 0001:000", 0) != 0) std::abort();
        break;
    default:
        std::abort();  // no other end can follow from typed keys
    }
    // The cursor never leaves the screen, and a finished run leaves a plan that keeps every
    // row and column total.
    if (console.CursorColumn() < 1 || console.CursorColumn() > ScreenColumns || console.CursorRow() < 1 ||
        console.CursorRow() > ScreenRows)
        std::abort();
    if (code == ExitNormal) {
        for (int i = 1; i <= state.Na; ++i) {
            int64_t total = 0;
            for (int j = 1; j <= state.Nb; ++j)
                if (state.Plan[i][j] > 0) total += state.Plan[i][j];
            if (total != state.A[i]) std::abort();
        }
        for (int j = 1; j <= state.Nb; ++j) {
            int64_t total = 0;
            for (int i = 1; i <= state.Na; ++i)
                if (state.Plan[i][j] > 0) total += state.Plan[i][j];
            if (total != state.B[j]) std::abort();
        }
    }
    return 0;
}
