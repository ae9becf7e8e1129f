// The whole program in-process on an arbitrary sequence of key events (encoding in
// fuzz/key_script.h), with the checks of fuzz/run_checks.h.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/run_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const transport::fuzzing::RunOutcome outcome = transport::fuzzing::PlayRunScript(data, size);
    if (!outcome.failure.empty()) {
        std::fprintf(stderr, "run check failed (exit code %d): %s\n", outcome.code, outcome.failure.c_str());
        std::abort();
    }
    return 0;
}
