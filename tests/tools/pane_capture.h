// What tmux shows in a pane, read from `capture-pane -p -e` (the text with the escape
// sequences of its colours and attributes) followed by one line "X,Y,H" with the cursor,
// 0-based, and the pane's height (`display-message -p '#{cursor_x},#{cursor_y},#{pane_height}'`).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace transport::tools {

struct PaneCell {
    char32_t glyph = U' ';
    int foreground = 39;  // the SGR code: 30..37, 90..97, 39 the terminal's own; 38;5;N is 1000+N
    int background = 49;  // likewise: 40..47, 100..107, 49 the terminal's own
    unsigned attributes = 0;  // bit n: SGR attribute n (1 bold .. 9 crossed out) is on
};

struct PaneCapture {
    std::vector<std::vector<PaneCell>> rows;  // as captured: trailing blanks trimmed
    int cursorColumn = 0;                     // 1-based
    int cursorRow = 0;
    int height = 0;                           // rows of the pane; the lines before them are history
    // Where the first escape sequence stands (1-based column and row of the pane; a row of the
    // history is 0 or less), if there is one.
    std::optional<std::pair<int, int>> firstEscape;
    std::string firstEscapeText;
};

// Parses the capture; error receives what is wrong with it.
std::optional<PaneCapture> ParsePaneCapture(const std::string& text, std::string* error);

}  // namespace transport::tools
