// pane_compare [--no-colour] [--after-exit] SCREEN_FILE < CAPTURE
//
// Compares what a tmux pane shows (CAPTURE: `capture-pane -p -e` and the cursor line, see
// pane_capture.h) with a screen of the console model (screen_file.h), cell by cell: the glyph
// of every one of the 80x25 cells, the colour of every cell that is not blank (a blank shows
// no colour), the console's black background (SGR 40) under every captured cell of the 80x25
// (tmux leaves out the blanks at a row's end unless captured with -N), nothing but blanks
// outside the 80x25, and the cursor. Exits 0 when they agree; otherwise prints the first
// difference, as (column, row), and exits 1.
//
// --no-colour: the pane must hold no escape sequence at all; the glyphs are compared as usual.
// --after-exit: the program has ended and put the cursor on the line below the 25 rows. The
// capture is taken with `-S -1`: in a pane of just 25 rows the screen scrolled up by one unless
// its last row was blank, and the row that went is the last line of the history.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "console/charset/cp866.h"
#include "tests/tools/pane_capture.h"
#include "tests/tools/screen_file.h"

namespace {

using namespace transport;
using namespace transport::tools;

// The SGR foreground code of each console colour.
constexpr int AnsiCodes[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};

std::string Show(char32_t glyph) {
    std::string out = "'";
    AppendUtf8(out, glyph);
    return out + "'";
}

std::string Where(int column, int row) {
    return "(" + std::to_string(column) + ", " + std::to_string(row) + ")";
}

int Differ(const std::string& message) {
    std::printf("%s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    bool colour = true, afterExit = false;
    const char* path = nullptr;
    for (int k = 1; k < argc; ++k) {
        if (std::strcmp(argv[k], "--no-colour") == 0) colour = false;
        else if (std::strcmp(argv[k], "--after-exit") == 0) afterExit = true;
        else path = argv[k];
    }
    if (path == nullptr) {
        std::fprintf(stderr, "usage: pane_compare [--no-colour] [--after-exit] SCREEN_FILE < CAPTURE\n");
        return 2;
    }
    std::string error;
    const auto model = ReadScreenFile(path, &error);
    if (!model) {
        std::fprintf(stderr, "pane_compare: %s\n", error.c_str());
        return 2;
    }
    const std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    auto pane = ParsePaneCapture(text, &error);
    if (!pane) {
        std::fprintf(stderr, "pane_compare: %s\n", error.c_str());
        return 2;
    }

    if (!colour && pane->firstEscape)
        return Differ(Where(pane->firstEscape->first, pane->firstEscape->second) +
                      ": an escape sequence in the pane with NO_COLOR: " + pane->firstEscapeText);

    // The rows to compare with the model's, from the pane's first row on.
    const auto& captured = pane->rows;
    const size_t height = static_cast<size_t>(pane->height);
    size_t first = captured.size() > height ? captured.size() - height : 0;
    int wantColumn = model->cursorColumn, wantRow = model->cursorRow;
    if (afterExit) {
        bool lastRowBlank = true;
        for (int column = 1; column <= ScreenColumns; ++column)
            lastRowBlank = lastRowBlank && model->Glyph(column, ScreenRows) == U' ';
        if (height == static_cast<size_t>(ScreenRows) && !lastRowBlank) {
            if (first == 0) return Differ("the screen did not scroll up by one row when the program ended");
            --first;  // the screen's first row went into the history
        }
        wantColumn = 1;
        wantRow = height > static_cast<size_t>(ScreenRows) ? ScreenRows + 1 : ScreenRows;
    }
    const std::vector<std::vector<PaneCell>> rows(captured.begin() + static_cast<std::ptrdiff_t>(first), captured.end());

    const int paneRows = static_cast<int>(rows.size());
    if (paneRows < ScreenRows)
        return Differ(Where(1, paneRows + 1) + ": the pane has only " + std::to_string(paneRows) + " rows");
    for (int row = 1; row <= paneRows; ++row) {
        const auto& cells = rows[static_cast<size_t>(row) - 1];
        const int width = static_cast<int>(cells.size());
        for (int column = 1; column <= std::max(width, ScreenColumns); ++column) {
            const PaneCell cell = column <= width ? cells[static_cast<size_t>(column) - 1] : PaneCell{};
            const bool inside = row <= ScreenRows && column <= ScreenColumns;
            const char32_t want = inside ? model->Glyph(column, row) : U' ';
            if (cell.glyph != want)
                return Differ(Where(column, row) + ": want " + Show(want) + ", the pane shows " + Show(cell.glyph));
            if (!colour || !inside || column > width) continue;  // a trimmed blank: not captured
            if (cell.background != 40)
                return Differ(Where(column, row) + ": " + Show(want) + " wants the black background (SGR 40), the pane has " +
                              std::to_string(cell.background));
            if (want == U' ') continue;
            const int code = AnsiCodes[model->Colour(column, row)];
            if (cell.foreground != code || cell.attributes != 0)
                return Differ(Where(column, row) + ": " + Show(want) + " wants colour " +
                              std::to_string(model->Colour(column, row)) + " (SGR " + std::to_string(code) +
                              "), the pane has SGR " + std::to_string(cell.foreground) + " on " +
                              std::to_string(cell.background) +
                              (cell.attributes != 0 ? " with further attributes" : ""));
        }
    }
    if (pane->cursorColumn != wantColumn || pane->cursorRow != wantRow)
        return Differ("cursor: want " + Where(wantColumn, wantRow) + ", the pane has it at " +
                      Where(pane->cursorColumn, pane->cursorRow));
    return 0;
}
