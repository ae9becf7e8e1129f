#include "terminal/frame_renderer.h"

#include <cstring>
#include <iterator>

namespace transport {

namespace {

constexpr char HideCursor[] = "\x1b[?25l";
constexpr char ShowCursor[] = "\x1b[?25h";

int Foreground(const Cell& cell) { return cell.attr & 0x0F; }

// The decimal digits of a small non-negative number (a row, a column, a colour code).
void AppendNumber(std::string& out, int n) {
    char digits[8];
    char* first = std::end(digits);
    do {
        *--first = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0 && first != digits);
    out.append(first, std::end(digits));
}

}  // namespace

int AnsiForeground(int colour) {
    // The console numbers its colours blue-green-red from bit 0; ANSI red-green-blue.
    static constexpr int Codes[16] = {30, 34, 32, 36, 31, 35, 33, 37,
                                      90, 94, 92, 96, 91, 95, 93, 97};
    return Codes[colour & 0x0F];
}

FrameRenderer::FrameRenderer(const TerminalCharset& charset, bool colour)
    : glyphs_(charset.glyphs), colour_(colour) {
    for (size_t b = 0; b < glyphs_.size(); ++b) blank_[b] = glyphs_[b] == " ";
}

void FrameRenderer::Forget() {
    known_ = false;
    pen_ = -1;
    black_ = false;
    column_ = 0;
    row_ = 0;
}

std::string FrameRenderer::Clear() {
    shown_.fill(Cell{' ', 0x07});
    known_ = true;
    column_ = 1;
    row_ = 1;
    if (!colour_) return "\x1b[H\x1b[2J";
    // The blanks of the clear are in the terminal's own background, not the console's black.
    known_ = false;
    pen_ = -1;
    black_ = false;
    return "\x1b[0m\x1b[H\x1b[2J";
}

// A blank shows only the background, the same under every cell (black, or the terminal's own
// without colour): its foreground colour is not seen.
bool FrameRenderer::LooksSame(const Cell& shown, const Cell& cell) const {
    if (blank_[shown.ch] && blank_[cell.ch]) return true;
    if (shown.ch != cell.ch) return false;
    return !colour_ || Foreground(shown) == Foreground(cell);
}

void FrameRenderer::MoveTo(std::string& out, int column, int row) {
    if (column == column_ && row == row_) return;
    out += "\x1b[";
    AppendNumber(out, row);
    out += ';';
    AppendNumber(out, column);
    out += 'H';
    column_ = column;
    row_ = row;
}

std::string FrameRenderer::Frame(const ScreenCells& cells, int cursorColumn, int cursorRow,
                                 bool bell) {
    std::string out;
    bool drawing = false;
    for (int row = 1; row <= ScreenRows; ++row) {
        // Most rows are as the terminal was last told, cell for cell.
        const size_t rowStart = static_cast<size_t>(Console::Index(1, row));
        if (known_ && std::memcmp(&shown_[rowStart], &cells[rowStart], ScreenColumns * sizeof(Cell)) == 0) continue;
        for (int column = 1; column <= ScreenColumns; ++column) {
            const size_t at = static_cast<size_t>(Console::Index(column, row));
            const Cell& cell = cells[at];
            if (known_ && LooksSame(shown_[at], cell)) {
                // What the terminal shows looks the same: from now on it is taken as this cell,
                // so that the row can again be found unchanged as a whole.
                shown_[at] = cell;
                continue;
            }
            if (!drawing) {
                out.reserve(known_ ? 256 : 8192);
                out += HideCursor;
                drawing = true;
            }
            MoveTo(out, column, row);
            if (colour_) {
                // The black background once, with the first cell; a foreground where it is seen.
                const bool foreground = !blank_[cell.ch] && pen_ != Foreground(cell);
                if (!black_ || foreground) {
                    out += "\x1b[";
                    if (!black_) out += foreground ? "40;" : "40";
                    if (foreground) {
                        pen_ = Foreground(cell);
                        AppendNumber(out, AnsiForeground(pen_));
                    }
                    out += 'm';
                    black_ = true;
                }
            }
            out += glyphs_[cell.ch];
            shown_[at] = cell;
            // After column 80 the terminal's cursor waits at the margin (or goes on into a
            // wider window): the next cell needs a move.
            column_ = column < ScreenColumns ? column + 1 : 0;
        }
    }
    known_ = true;
    if (bell) out += '\a';
    MoveTo(out, cursorColumn, cursorRow);
    if (drawing) out += ShowCursor;
    return out;
}

}  // namespace transport
