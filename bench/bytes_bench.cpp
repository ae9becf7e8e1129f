// Bytes to the terminal: the screens of a whole scripted run of a five-by-five open problem,
// as the front end presents them (one at every key wait, and the last one at the end),
// brought to the terminal by the program's frame renderer and by ncurses writing to a file
// (TERM=xterm-256color, an 80x25 screen, each screen's cells put in the same colours, on the
// terminal's background and on black, one refresh per screen), and a lower bound of the bytes
// of the screens. Prints the bytes of each, split into set-up, screens and the way out, and
// the frame renderer's against the bound and against ncurses drawing the same picture.
#include <curses.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "bench/bench_problems.h"
#include "console/charset/cp866.h"
#include "terminal/frame_renderer.h"
#include "terminal/terminal_charset.h"

namespace transport::bench {
namespace {

struct Screen {
    ScreenCells cells;
    int column = 1;
    int row = 1;
};

// Plays the keys of the run and keeps the screen at every wait, as the front end presents it
// there.
class ScreenRecorder : public KeySource {
public:
    explicit ScreenRecorder(std::string keys) : keys_(std::move(keys)) {}
    KeyEvent NextKey(const Console& console) override {
        screens.push_back({console.Cells(), console.CursorColumn(), console.CursorRow()});
        if (next_ >= keys_.size()) return KeyEvent::End();
        return KeyEvent::Char(static_cast<uint8_t>(keys_[next_++]));
    }
    std::vector<Screen> screens;

private:
    std::string keys_;
    size_t next_ = 0;
};

struct Bytes {
    long setUp = 0, screens = 0, wayOut = 0;
    long Total() const { return setUp + screens + wayOut; }
};

// What the front end writes: the clear of Terminal::Start, a frame per screen, and the way
// out of Terminal::Finish (the cursor below the table, colours reset, the cursor shown).
Bytes ByFrameRenderer(const std::vector<Screen>& screens, const TerminalCharset& charset) {
    FrameRenderer renderer(charset, true);
    Bytes bytes;
    bytes.setUp = static_cast<long>(renderer.Clear().size());
    for (const Screen& s : screens) bytes.screens += static_cast<long>(renderer.Frame(s.cells, s.column, s.row).size());
    bool lastRowBlank = true;
    for (int column = 1; column <= ScreenColumns; ++column)
        lastRowBlank = lastRowBlank && charset.glyphs[screens.back().cells[Console::Index(column, ScreenRows)].ch] == " ";
    bytes.wayOut = static_cast<long>(std::string(lastRowBlank ? "\x1b[25;1H" : "\x1b[25;1H\r\n").size() +
                                     std::string("\x1b[0m\x1b[?25h").size());
    return bytes;
}

// The curses colour of a console colour: the same ANSI colour the front end uses.
short CursesColour(int colour) {
    const int code = AnsiForeground(colour);
    return static_cast<short>(code >= 90 ? code - 90 + 8 : code - 30);
}

long FileSize(std::FILE* file) {
    std::fflush(file);
    return std::ftell(file);
}

// The colour a blank is given (its foreground is not seen): the terminal's own (colour pair
// 0, which also means the terminal's background), its cell's as the console holds it, or that
// of the last non-blank cell before it on the screen (the first one's before it), which spares
// ncurses a change of colour just to draw blanks.
enum class BlankColour { Default, Cell, PreviousGlyph };

// onBlack: every cell on the black background, as the frame renderer shows them (blanks in
// pair 0 excepted); otherwise on the terminal's own.
Bytes ByNcurses(const std::vector<Screen>& screens, const TerminalCharset& charset, BlankColour blankColour,
                bool onBlack, const char* keep) {
    std::FILE* out = keep != nullptr ? std::fopen(keep, "w+") : std::tmpfile();
    std::FILE* in = std::fopen("/dev/null", "r");
    SCREEN* screen = newterm("xterm-256color", out, in);
    if (screen == nullptr) {
        std::fprintf(stderr, "bytes_bench: ncurses cannot use xterm-256color\n");
        std::exit(2);
    }
    set_term(screen);
    start_color();
    use_default_colors();
    for (int colour = 0; colour < 16; ++colour)
        init_pair(static_cast<short>(colour + 1), CursesColour(colour), onBlack ? COLOR_BLACK : -1);
    Bytes bytes;
    bytes.setUp = FileSize(out);
    for (const Screen& s : screens) {
        short previous = 0;
        for (const Cell& cell : s.cells)
            if (charset.glyphs[cell.ch] != " ") {
                previous = static_cast<short>((cell.attr & 0x0F) + 1);
                break;
            }
        for (int row = 1; row <= ScreenRows; ++row)
            for (int column = 1; column <= ScreenColumns; ++column) {
                const Cell& cell = s.cells[Console::Index(column, row)];
                const bool blank = charset.glyphs[cell.ch] == " ";
                wchar_t text[2] = {blank ? L' ' : static_cast<wchar_t>(Cp866ToUnicode(cell.ch)), L'\0'};
                cchar_t shown;
                short pair = static_cast<short>((cell.attr & 0x0F) + 1);
                if (blank && blankColour == BlankColour::Default) pair = 0;
                if (blank && blankColour == BlankColour::PreviousGlyph) pair = previous;
                if (!blank) previous = pair;
                setcchar(&shown, text, A_NORMAL, pair, nullptr);
                mvadd_wch(row - 1, column - 1, &shown);  // the last cell of the screen: stored, cursor stays
            }
        move(s.row - 1, s.column - 1);
        refresh();
    }
    bytes.screens = FileSize(out) - bytes.setUp;
    endwin();
    bytes.wayOut = FileSize(out) - bytes.setUp - bytes.screens;
    delscreen(screen);
    std::fclose(out);
    std::fclose(in);
    return bytes;
}

// A lower bound of the bytes of each screen, for the picture the frame renderer gives: the
// 80x25 on black, every cell drawn after the clear (whose blanks are the terminal's own
// background). The glyph bytes of the cells that look different from what the terminal shows
// (a blank's foreground is not seen), 5 bytes for every change of colour before a non-blank
// glyph (3 more for the black background with the first), and between runs of such cells, and
// to the cursor's place at the end, the cheapest motion there is: CUP, CR, LF, BS,
// CUF/CUB/CUU/CUD, HPA/VPA, or rewriting a short gap whose glyphs are blanks or in the colour
// in use. With repeats: REP for a run of one glyph, ECH for a run of blanks, EL for blanks to
// the end of the row (these two erase in the background in use on terminals that have bce).
class LowerBound {
public:
    LowerBound(const TerminalCharset& charset, bool repeats) : charset_(charset), repeats_(repeats) {
        shown_.fill(Cell{' ', 0x07});
        known_.fill(false);
    }

    long Frame(const Screen& s) {
        long bytes = 0;
        for (int row = 1; row <= ScreenRows; ++row) {
            int column = 1;
            while (column <= ScreenColumns) {
                if (LooksSame(row, column, s.cells)) {
                    ++column;
                    continue;
                }
                bytes += Motion(column, row, s.cells);
                column_ = column;
                row_ = row;
                const Cell& cell = s.cells[Console::Index(column, row)];
                if (repeats_) {
                    // A run of the same glyph in the same colour (or of blanks) from here.
                    int end = column + 1;
                    while (end <= ScreenColumns && SameGlyph(s.cells[Console::Index(end, row)], cell)) ++end;
                    const int length = end - column;
                    if (Blank(cell) && RestBlank(row, column, s.cells)) {
                        bytes += 3 + (black_ ? 0 : 5);  // EL (in black); the cursor stays
                        black_ = true;
                        Take(row, column, ScreenColumns + 1, s.cells);
                        column = ScreenColumns + 1;
                        continue;
                    }
                    if (length >= 2) {
                        const long plain = length * static_cast<long>(Glyph(cell).size());
                        const long repeat = Colour(cell) + static_cast<long>(Glyph(cell).size()) + 3 + Parameter(length - 1);
                        // ECH (in black): the cursor stays.
                        const long erase = Blank(cell) ? 3 + Digits(length) + (black_ ? 0 : 5) : plain + 1;
                        if (erase < plain && erase <= repeat) {
                            bytes += erase;
                            black_ = true;
                            Take(row, column, end, s.cells);
                            column = end;
                            continue;
                        }
                        if (repeat < Colour(cell) + plain) {
                            bytes += repeat;
                            UseColour(cell);
                            Take(row, column, end, s.cells);
                            Advance(end);
                            column = end;
                            continue;
                        }
                    }
                }
                bytes += Colour(cell);
                UseColour(cell);
                bytes += static_cast<long>(Glyph(cell).size());
                Take(row, column, column + 1, s.cells);
                Advance(column + 1);
                ++column;
            }
        }
        if (s.column != column_ || s.row != row_) bytes += Motion(s.column, s.row, s.cells);
        column_ = s.column;
        row_ = s.row;
        return bytes;
    }

private:
    const std::string& Glyph(const Cell& c) const { return charset_.glyphs[c.ch]; }
    bool Blank(const Cell& c) const { return Glyph(c) == " "; }
    bool SameGlyph(const Cell& a, const Cell& b) const {
        return a.ch == b.ch && (Blank(a) || (a.attr & 0x0F) == (b.attr & 0x0F));
    }
    bool LooksSame(int row, int column, const ScreenCells& cells) const {
        const size_t at = static_cast<size_t>(Console::Index(column, row));
        if (!known_[at]) return false;
        const Cell& shown = shown_[at];
        const Cell& cell = cells[at];
        if (Blank(shown) && Blank(cell)) return true;
        return shown.ch == cell.ch && (shown.attr & 0x0F) == (cell.attr & 0x0F);
    }
    bool RestBlank(int row, int column, const ScreenCells& cells) const {
        for (int c = column; c <= ScreenColumns; ++c)
            if (!Blank(cells[Console::Index(c, row)])) return false;
        return true;
    }
    long Colour(const Cell& c) const {
        const bool foreground = !Blank(c) && pen_ != (c.attr & 0x0F);
        if (!black_) return foreground ? 8 : 5;
        return foreground ? 5 : 0;
    }
    void UseColour(const Cell& c) {
        if (!Blank(c)) pen_ = c.attr & 0x0F;
        black_ = true;
    }
    void Take(int row, int from, int to, const ScreenCells& cells) {
        for (int c = from; c < to; ++c) {
            shown_[Console::Index(c, row)] = cells[Console::Index(c, row)];
            known_[Console::Index(c, row)] = true;
        }
    }
    // After column 80 the cursor waits at the margin: its column is taken as unknown.
    void Advance(int column) { column_ = column <= ScreenColumns ? column : 0; }
    static long Digits(int n) { return n >= 10 ? 2 : 1; }
    // A parameter of a control sequence: none for 1.
    static long Parameter(int n) { return n == 1 ? 0 : Digits(n); }

    long Motion(int column, int row, const ScreenCells& cells) const {
        if (column == column_ && row == row_) return 0;
        long best = 3 + (row == 1 ? 0 : Digits(row)) + (column == 1 ? 0 : 1 + Digits(column));  // CUP
        long vertical = 0;
        if (row > row_) vertical = std::min<long>(row - row_, 3 + Parameter(row - row_));    // LF, CUD
        if (row < row_) vertical = 3 + Parameter(row_ - row);                                 // CUU
        if (row != row_) vertical = std::min<long>(vertical, 3 + Parameter(row));            // VPA
        long horizontal = std::min<long>(3 + Parameter(column), 1 + (column == 1 ? 0 : 3 + Parameter(column - 1)));
        if (column_ != 0 && column != column_) {
            if (column > column_) {
                horizontal = std::min<long>(horizontal, 3 + Parameter(column - column_));  // CUF
                if (row == row_) {
                    long gap = 0;  // the cells between written again
                    for (int c = column_; c < column && gap < horizontal; ++c) {
                        const Cell& cell = cells[Console::Index(c, row)];
                        if (!Blank(cell) && (cell.attr & 0x0F) != pen_) gap = horizontal;
                        else gap += static_cast<long>(Glyph(cell).size());
                    }
                    horizontal = std::min(horizontal, gap);
                }
            } else {
                horizontal = std::min<long>(horizontal, std::min<long>(column_ - column, 3 + Parameter(column_ - column)));
            }
        } else if (column_ != 0) {
            horizontal = 0;
        }
        return std::min(best, vertical + horizontal);
    }

    const TerminalCharset& charset_;
    bool repeats_;
    ScreenCells shown_{};
    std::array<bool, ScreenColumns * ScreenRows> known_{};
    int pen_ = -1;
    bool black_ = false;
    int column_ = 1, row_ = 1;
};

long LowerBoundOf(const std::vector<Screen>& screens, const TerminalCharset& charset, bool repeats) {
    LowerBound bound(charset, repeats);
    long bytes = 0;
    for (const Screen& s : screens) bytes += bound.Frame(s);
    return bytes;
}

}  // namespace
}  // namespace transport::bench

// --keep-ncurses FILE keeps what ncurses wrote, to replay it on a terminal.
int main(int argc, char** argv) {
    const char* keep = argc == 3 && std::string(argv[1]) == "--keep-ncurses" ? argv[2] : nullptr;
    using namespace transport;
    using namespace transport::bench;
    setenv("LINES", "25", 1);
    setenv("COLUMNS", "80", 1);
    if (std::setlocale(LC_ALL, "C.UTF-8") == nullptr) {
        std::fprintf(stderr, "bytes_bench: no C.UTF-8 locale\n");
        return 2;
    }
    const TerminalCharset charset = BuildCharset("UTF-8");

    ScreenRecorder recorder(WholeRunKeys(WholeRunProblem()));
    ProblemState state;
    Console console(recorder);
    if (RunToExit(state, console) != ExitNormal) {
        std::fprintf(stderr, "bytes_bench: the run did not end at the optimum\n");
        return 1;
    }
    std::vector<Screen> screens = recorder.screens;
    screens.push_back({console.Cells(), console.CursorColumn(), console.CursorRow()});  // Finish

    const Bytes renderer = ByFrameRenderer(screens, charset);
    const Bytes plainBlanks = ByNcurses(screens, charset, BlankColour::Default, false, keep);
    const Bytes colouredBlanks = ByNcurses(screens, charset, BlankColour::Cell, false, nullptr);
    const Bytes previousBlanks = ByNcurses(screens, charset, BlankColour::PreviousGlyph, false, nullptr);
    const Bytes colouredOnBlack = ByNcurses(screens, charset, BlankColour::Cell, true, nullptr);
    const Bytes fair = ByNcurses(screens, charset, BlankColour::PreviousGlyph, true, nullptr);
    const long bound = LowerBoundOf(screens, charset, false);
    const long boundWithRepeats = LowerBoundOf(screens, charset, true);
    std::printf("screens: %zu\n", screens.size());
    std::printf("%-56s %8s %8s %8s %8s\n", "", "set-up", "screens", "way out", "total");
    auto print = [](const char* who, const Bytes& b) {
        std::printf("%-56s %8ld %8ld %8ld %8ld\n", who, b.setUp, b.screens, b.wayOut, b.Total());
    };
    print("frame renderer (on black)", renderer);
    print("ncurses, blanks in pair 0 (the terminal's background)", plainBlanks);
    print("ncurses, terminal's background, blanks in cell's colour", colouredBlanks);
    print("ncurses, terminal's background, blanks in previous's", previousBlanks);
    print("ncurses on black, blanks in their cell's colour", colouredOnBlack);
    print("ncurses on black, blanks in the previous glyph's colour", fair);
    std::printf("%-56s %8s %8ld\n", "lower bound of the screens (on black)", "", bound);
    std::printf("%-56s %8s %8ld\n", "lower bound, with REP/ECH/EL (ECH/EL erasing in black)", "", boundWithRepeats);
    const double ofBound = static_cast<double>(renderer.screens) / static_cast<double>(bound);
    const double ofCurses = static_cast<double>(renderer.Total()) / static_cast<double>(fair.Total());
    std::printf("frame renderer / lower bound (screens): %.3f (target: at most 1.10, %s); with REP/ECH/EL %.3f\n",
                ofBound, ofBound <= 1.10 ? "met" : "not met",
                static_cast<double>(renderer.screens) / static_cast<double>(boundWithRepeats));
    std::printf("frame renderer / ncurses on black, blanks in the previous glyph's colour (the same picture): %.3f "
                "(target: at most 0.80, %s)\n",
                ofCurses, ofCurses <= 0.80 ? "met" : "not met");
    std::printf("frame renderer / the other ncurses variants: %.3f, %.3f, %.3f, %.3f (in the order above)\n",
                static_cast<double>(renderer.Total()) / static_cast<double>(plainBlanks.Total()),
                static_cast<double>(renderer.Total()) / static_cast<double>(colouredBlanks.Total()),
                static_cast<double>(renderer.Total()) / static_cast<double>(previousBlanks.Total()),
                static_cast<double>(renderer.Total()) / static_cast<double>(colouredOnBlack.Total()));
    return 0;
}
