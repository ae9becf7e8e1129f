/*
 * Joins a run's screens into one text, each under a numbered header line, and either writes it out
 * as the golden file or compares the two line by line. A line's position within its block of 52
 * tells cursor, text and colours apart, so each record must hold 51 lines and end with a newline.
 */
#include "golden.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace transport::testing {

namespace {

constexpr size_t LinesPerScreen = 52;

std::string Path(const std::string& name) { return std::string(TRANSPORT_TEST_DATA) + "/" + name + ".screens"; }

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

}  // namespace

std::string CompareWithGolden(const std::vector<std::string>& screens, const std::string& name) {
    std::string joined;
    for (size_t k = 0; k < screens.size(); ++k) joined += "--- screen " + std::to_string(k + 1) + "\n" + screens[k];
    if (std::getenv("TRANSPORT_WRITE_GOLDEN") != nullptr) {
        std::ofstream(Path(name), std::ios::binary) << joined;
        return {};
    }
    std::ifstream file(Path(name), std::ios::binary);
    if (!file) return "no golden file " + Path(name);
    std::stringstream expected;
    expected << file.rdbuf();
    const std::vector<std::string> want = Lines(expected.str());
    const std::vector<std::string> got = Lines(joined);
    std::string screen = "?";
    for (size_t k = 0; k < want.size() && k < got.size(); ++k) {
        if (want[k].rfind("--- screen ", 0) == 0) screen = want[k].substr(11);
        if (want[k] == got[k]) continue;
        // The first differing cell, as (column, row): UTF-8 continuation bytes are no cells.
        size_t byte = 0, column = 1;
        // A lead byte counts its cell as soon as it matches, before the rest of the character is
        // compared. With "аб" against "ав", the shared first byte of the second letter already
        // brings column to 3, and the step back below makes it 2.
        while (byte < want[k].size() && byte < got[k].size() && want[k][byte] == got[k][byte]) {
            if ((static_cast<unsigned char>(want[k][byte]) & 0xC0) != 0x80) ++column;
            ++byte;
        }
        if (byte < want[k].size() && (static_cast<unsigned char>(want[k][byte]) & 0xC0) == 0x80) --column;
        // Each screen: a header line, the cursor line, 25 text rows and 25 colour rows.
        const size_t line = k % LinesPerScreen;
        std::ostringstream out;
        out << name << ": screen " << screen << ", ";
        // For k = 60 the remainder is 8, which is text row 7 of the second screen; remainder 27 is
        // colour row 1.
        if (line < 2)
            out << "cursor or screen count differ";
        else
            out << (line <= 26 ? "text" : "colours") << " differ at (" << column << ", "
                << (line <= 26 ? line - 1 : line - 26) << ")";
        out << ":\n  want [" << want[k] << "]\n  got  [" << got[k] << "]";
        return out.str();
    }
    // Reached when the shorter text agrees with the start of the longer one, so what differs is
    // the number of lines.
    if (want.size() != got.size())
        return name + ": " + std::to_string(got.size() / LinesPerScreen) + " screens, the golden file has " +
               std::to_string(want.size() / LinesPerScreen);
    return {};
}

}  // namespace transport::testing
