// Bytes to the terminal: the screens of a whole scripted run of a five-by-five open problem,
// as the front end presents them (one at every key wait, and the last one at the end),
// brought to the terminal by the program's frame renderer and by ncurses writing to a file
// (TERM=xterm-256color, an 80x25 screen, each screen's cells put in the same colours, on the
// terminal's background and on black, one refresh per screen). Prints the bytes of each, split into set-up, screens and the way out.
#include <curses.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "bench/bench_problems.h"
#include "console/cp866.h"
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

// blanksInCellColour: a blank is put in its cell's colour, as the console holds it; otherwise
// in the terminal's own colours (a blank's colour is not seen, so the screen looks the same).
// onBlack: every cell on the black background, as the frame renderer shows them; otherwise on
// the terminal's own.
Bytes ByNcurses(const std::vector<Screen>& screens, const TerminalCharset& charset, bool blanksInCellColour,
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
        for (int row = 1; row <= ScreenRows; ++row)
            for (int column = 1; column <= ScreenColumns; ++column) {
                const Cell& cell = s.cells[Console::Index(column, row)];
                const bool blank = charset.glyphs[cell.ch] == " ";
                wchar_t text[2] = {blank ? L' ' : static_cast<wchar_t>(Cp866ToUnicode(cell.ch)), L'\0'};
                cchar_t shown;
                const bool plain = blank && !blanksInCellColour;
                setcchar(&shown, text, A_NORMAL, plain ? 0 : static_cast<short>((cell.attr & 0x0F) + 1), nullptr);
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
    const Bytes plainBlanks = ByNcurses(screens, charset, false, false, keep);
    const Bytes colouredBlanks = ByNcurses(screens, charset, true, false, nullptr);
    const Bytes onBlack = ByNcurses(screens, charset, true, true, nullptr);
    const Bytes& curses = plainBlanks.Total() <= colouredBlanks.Total() ? plainBlanks : colouredBlanks;
    std::printf("screens: %zu\n", screens.size());
    std::printf("%-38s %8s %8s %8s %8s\n", "", "set-up", "screens", "way out", "total");
    auto print = [](const char* who, const Bytes& b) {
        std::printf("%-38s %8ld %8ld %8ld %8ld\n", who, b.setUp, b.screens, b.wayOut, b.Total());
    };
    print("frame renderer", renderer);
    print("ncurses, blanks in default colours", plainBlanks);
    print("ncurses, blanks in their cell's colour", colouredBlanks);
    print("ncurses, every cell on black", onBlack);
    std::printf("frame renderer / ncurses on black (the same picture): %.3f (screens alone %.3f)\n",
                static_cast<double>(renderer.Total()) / static_cast<double>(onBlack.Total()),
                static_cast<double>(renderer.screens) / static_cast<double>(onBlack.screens));
    std::printf("frame renderer / ncurses on the terminal's background (the fewer of the two): %.3f\n",
                static_cast<double>(renderer.Total()) / static_cast<double>(curses.Total()));
    return 0;
}
