// The problem-file reader on any bytes, read in pieces whose sizes the input chooses: the
// same result as the whole text at once, a message that names a place inside the file and is
// well-formed UTF-8 without a character that acts on the terminal or the line, also under a
// hostile file name, and an accepted file that reads back the same from its written form and
// whose handout shows a hostile name safely.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/charset/utf8.h"
#include "files/problem_file.h"
#include "files/problem_writer.h"
#include "files/shown_name.h"
#include "reports/sheets.h"

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

// A file's name that would act on the terminal or forge a line, chosen by the input's first byte.
const char* HostileName(uint8_t seed) {
    static const char* const names[] = {"x\x1B]0;PWNED\a.txt", "x\x1B]52;c;cHduZWQ=\a\x1B[2J.txt", "a\n=== b ===",
                                        "bad\xFF.txt", "c1\xC2\x9B[2J", "rtl\xE2\x80\xAEtxt", "ls\xE2\x80\xA8.txt",
                                        "nel\xC2\x85.txt"};
    return names[seed % (sizeof names / sizeof names[0])];
}

// Well-formed UTF-8 whose only control is the line end.
bool SafeText(std::string_view text) {
    if (!transport::IsValidUtf8(text)) return false;
    for (std::string_view rest = text; !rest.empty();) {
        const transport::Utf8Character c = transport::DecodeUtf8(rest);
        if (c.code != '\n' && transport::MovesOrHidesText(c.code)) return false;
        rest.remove_prefix(c.length);
    }
    return true;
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
        const std::string hostile = HostileName(data[0]);
        std::string named;
        Check(!ParseProblemText(hostile, text, named), "a name changes nothing of the reading");
        Check(named == ShownName(hostile) + error.substr(5), "the message under another name");
        Check(SafeText(named), "the message holds no character that acts on the terminal or the line");
        long line = 0, column = 0;
        Check(std::sscanf(error.c_str(), "p.txt:%ld:%ld: ", &line, &column) == 2 || error.find("p.txt: ") == 0,
              "the message names its place");
        Check(line >= 0 && column >= 0 && static_cast<size_t>(column) <= text.size() + 1, "the place is in the file");
        return 0;
    }
    std::string again;
    const auto reread = ParseProblemText("again", ProblemFileText(*whole), again);
    Check(reread.has_value(), "the written form reads back");
    bool same = reread->Na == whole->Na && reread->Nb == whole->Nb && reread->maximum == whole->maximum;
    for (int i = 1; same && i <= whole->Na; ++i) same = reread->A[i] == whole->A[i];
    for (int j = 1; same && j <= whole->Nb; ++j) same = reread->B[j] == whole->B[j];
    for (int i = 1; same && i <= whole->Na; ++i)
        for (int j = 1; same && j <= whole->Nb; ++j)
            same = reread->Cost[i][j] == whole->Cost[i][j] && reread->prohibited[i][j] == whole->prohibited[i][j];
    Check(same, "the written form reads back the same");
    Check(SafeText(HandoutText(HostileName(data[0]), *whole)), "the handout shows the name safely");
    return 0;
}
