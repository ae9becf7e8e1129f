/*
 * Rebuilds a terminal screen from captured text that holds escape sequences. ParsePaneCapture
 * takes the cursor and the height from the last line, then walks the other lines and gives each
 * character outside a sequence the colours and attributes of the current pen. ApplySgr changes
 * that pen, so the lines must be read in order from the top.
 */
#include "tests/tools/pane_capture.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "tests/tools/screen_file.h"

namespace transport::tools {

namespace {

// Colours are kept as the SGR codes that set them, 39 and 49 being the defaults; 1000 + n is entry
// n of the 256-colour palette and 2000 stands for every direct colour. Attribute n is bit n.
struct Pen {
    int foreground = 39;
    int background = 49;
    unsigned attributes = 0;
};

// SGR 22 takes back both bold and faint; 23..29 take back attribute n - 20.
void ApplySgr(Pen& pen, const std::string& parameters) {
    std::vector<int> codes;
    std::string number;
    // The added semicolon closes the last number. An empty number counts as 0, so ESC[m resets the
    // pen.
    for (char c : parameters + ";") {
        if (c == ';' || c == ':') {
            codes.push_back(number.empty() ? 0 : std::atoi(number.c_str()));
            number.clear();
        } else {
            number.push_back(c);
        }
    }
    for (size_t k = 0; k < codes.size(); ++k) {
        const int code = codes[k];
        if (code == 0) {
            pen = Pen{};
        } else if (code >= 1 && code <= 9) {
            pen.attributes |= 1u << code;
        } else if (code == 22) {
            pen.attributes &= ~((1u << 1) | (1u << 2));
        } else if (code >= 23 && code <= 29) {
            pen.attributes &= ~(1u << (code - 20));
        } else if ((code >= 30 && code <= 37) || (code >= 90 && code <= 97) || code == 39) {
            pen.foreground = code;
        } else if ((code >= 40 && code <= 47) || (code >= 100 && code <= 107) || code == 49) {
            pen.background = code;
        } else if (code == 38 || code == 48) {
            int value = 2000;  // a direct colour
            // The numbers after 38 or 48 belong to the colour and are skipped, or they would act
            // as codes of their own: 38;5;4 gives 1004 and must not switch on attribute 4.
            if (k + 2 < codes.size() && codes[k + 1] == 5) {
                value = 1000 + codes[k + 2];
                k += 2;
            } else if (k + 1 < codes.size() && codes[k + 1] == 2) {
                k += 4;
            }
            (code == 38 ? pen.foreground : pen.background) = value;
        }
    }
}

}  // namespace

std::optional<PaneCapture> ParsePaneCapture(const std::string& text, std::string* error) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    PaneCapture capture;
    int x = -1, y = -1, height = 0;
    if (lines.empty() || std::sscanf(lines.back().c_str(), "%d,%d,%d", &x, &y, &height) != 3 || height < 1) {
        *error = "the capture does not end with the line X,Y,HEIGHT";
        return std::nullopt;
    }
    // The last line counts from 0 and the capture from 1, so 0,0,24 is column 1, row 1.
    capture.cursorColumn = x + 1;
    capture.cursorRow = y + 1;
    capture.height = height;
    lines.pop_back();
    // A capture shorter than the pane stands for blank rows at its bottom.
    if (lines.size() < static_cast<size_t>(height)) lines.resize(static_cast<size_t>(height));

    Pen pen;  // the capture carries the pen from one line to the next
    for (size_t r = 0; r < lines.size(); ++r) {
        const std::u32string line = DecodeUtf8(lines[r]);
        std::vector<PaneCell> cells;
        for (size_t k = 0; k < line.size(); ++k) {
            if (line[k] != U'\x1b') {
                cells.push_back({line[k], pen.foreground, pen.background, pen.attributes});
                continue;
            }
            // ESC [ parameters final: only SGR (final m) changes the pen.
            size_t end = k + 1;
            std::string parameters;
            if (end < line.size() && line[end] == U'[') {
                ++end;
                while (end < line.size() && line[end] >= 0x30 && line[end] <= 0x3F)
                    parameters.push_back(static_cast<char>(line[end++]));
            }
            // A line that ends inside a sequence gives 0, which leaves the pen as it was.
            const char32_t final = end < line.size() ? line[end] : 0;
            if (!capture.firstEscape) {
                capture.firstEscape = {static_cast<int>(cells.size()) + 1, static_cast<int>(r) + 1};
                capture.firstEscapeText = "ESC[" + parameters + (final < 0x80 && final != 0 ? std::string(1, static_cast<char>(final)) : "");
            }
            if (final == U'm') ApplySgr(pen, parameters);
            // The loop's own step then passes the final byte, so the sequence takes up no cell.
            k = end;
        }
        capture.rows.push_back(std::move(cells));
    }
    // Rows are counted from the pane's first, after the lines of history.
    if (capture.firstEscape) capture.firstEscape->second -= static_cast<int>(lines.size()) - height;
    return capture;
}

}  // namespace transport::tools
