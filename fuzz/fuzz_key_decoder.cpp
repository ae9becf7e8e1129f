// The terminal key decoder on arbitrary bytes and timeouts (encoding in fuzz/decoder_checks.h).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/decoder_checks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The character sets' tables come from iconv: built once, before the first input.
    const uint8_t set = 0;
    transport::fuzzing::PlayDecoderScript(&set, 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string failure = transport::fuzzing::PlayDecoderScript(data, size);
    if (!failure.empty()) {
        std::fprintf(stderr, "key decoder check failed: %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
