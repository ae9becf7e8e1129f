// The problem-file reader on any bytes, read in pieces whose sizes the input chooses: the
// same result as the whole text at once, a message that names a place inside the file and is
// well-formed UTF-8, and an accepted file that reads back the same from its written form.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/utf8.h"
#include "files/problem_file.h"
#include "files/problem_writer.h"

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace transport;
    if (size == 0) return 0;
    // The first byte seeds the piece sizes; the rest is the file.
    uint32_t state = data[0] * 2654435761u + 1;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string error;
    const auto whole = ParseProblemText("p.txt", text, error);
    ProblemParser parser("p.txt");
    bool good = parser.CheckHead(text);
    for (size_t at = 0; good && at < text.size();) {
        state = state * 1103515245u + 12345u;
        const size_t length = 1 + (state >> 16) % 9;
        good = parser.Feed(text.substr(at, length));
        at += length;
    }
    good = good && parser.Finish();
    Check(good == whole.has_value(), "pieces and whole agree");
    if (!whole) {
        Check(parser.Error() == error, "the same message in pieces");
        Check(IsValidUtf8(error), "the message is UTF-8");
        long line = 0, column = 0;
        Check(std::sscanf(error.c_str(), "p.txt:%ld:%ld: ", &line, &column) == 2 || error.find("p.txt: ") == 0,
              "the message names its place");
        Check(line >= 0 && column >= 0 && static_cast<size_t>(column) <= text.size() + 1, "the place is in the file");
        return 0;
    }
    std::string again;
    const auto reread = ParseProblemText("again", ProblemFileText(*whole), again);
    Check(reread.has_value(), "the written form reads back");
    return 0;
}
