#include "terminal/frame_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <sstream>
#include <regex>
#include <string>

#include "console/charset/cp866.h"

namespace transport {
namespace {

// A small terminal of 80x25 that understands what the renderer sends, to replay frames on:
// absolute moves (CUP, HPA, VPA), relative ones (CUU, CUD, CUF, CUB), CR, LF and BS as a raw
// terminal takes them, erase screen (in the terminal's own background, as a terminal without
// background colour erase does), SGR 0, the foreground colours and the black background, cursor
// show and hide, BEL and UTF-8 text. After column 80 the cursor waits at the margin: a move
// relative to its column, or text, before it is put somewhere is a fault, as is a move off the
// 80x25 (a line feed on row 25 would scroll). Anything else it meets is recorded as a fault.
struct ReplayTerminal {
    struct Glyph {
        std::string text = "X";  // not a blank: a cell never drawn shows up
        int colour = -1;         // console colour number, -1 the terminal's own
        int background = 7;      // 0 black, -1 the terminal's own; 7: never drawn
    };
    Glyph cells[ScreenRows][ScreenColumns];
    int row = 1;
    int column = 1;
    int pen = -1;
    int background = -1;
    bool cursorShown = true;
    int bells = 0;
    std::string faults;

    void Play(const std::string& bytes) {
        size_t p = 0;
        while (p < bytes.size()) {
            const auto b = static_cast<uint8_t>(bytes[p]);
            if (b == 0x1b) {
                p = Sequence(bytes, p);
            } else if (b == 7) {
                ++bells;
                ++p;
            } else if (b == 13) {
                column = 1;
                ++p;
            } else if (b == 10) {
                if (++row > ScreenRows) faults += "line feed off the 80x25; ";
                ++p;
            } else if (b == 8) {
                if (column > ScreenColumns || column == 1) faults += "back space from the margin or column 1; ";
                else --column;
                ++p;
            } else if (b < 32) {
                faults += "control byte " + std::to_string(b) + "; ";
                ++p;
            } else {
                size_t length = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
                Put(bytes.substr(p, length));
                p += length;
            }
        }
    }

    void Put(const std::string& glyph) {
        if (column > ScreenColumns || row > ScreenRows) {
            faults += "text beyond the 80x25 without a move; ";
            return;
        }
        cells[row - 1][column - 1] = {glyph, pen, background};
        ++column;  // past column 80 the next text needs a move first
    }

    size_t Sequence(const std::string& bytes, size_t p) {
        if (p + 1 >= bytes.size() || bytes[p + 1] != '[') {
            faults += "escape without CSI; ";
            return p + 1;
        }
        size_t q = p + 2;
        std::string parameters;
        while (q < bytes.size() && (std::isdigit(static_cast<unsigned char>(bytes[q])) ||
                                    bytes[q] == ';' || bytes[q] == '?'))
            parameters += bytes[q++];
        if (q >= bytes.size()) {
            faults += "cut sequence; ";
            return q;
        }
        const char final = bytes[q];
        const int count = parameters.empty() ? 1 : std::atoi(parameters.c_str());
        auto moveTo = [&](int c, int r) {
            if (c < 1 || c > ScreenColumns || r < 1 || r > ScreenRows)
                faults += "move off the 80x25 " + parameters + final + "; ";
            column = c;
            row = r;
        };
        if (final == 'H') {
            int r = 1, c = 1;
            if (!parameters.empty() && std::sscanf(parameters.c_str(), "%d;%d", &r, &c) < 1)
                faults += "odd move " + parameters + "; ";
            moveTo(c, r);
        } else if (final == 'A' || final == 'B' || final == 'd') {
            const int r = final == 'd' ? count : final == 'A' ? row - count : row + count;
            if (r < 1 || r > ScreenRows) faults += "move off the 80x25 " + parameters + final + "; ";
            row = r;  // the column stays, at the margin too
        } else if (final == 'C' || final == 'D') {
            if (column > ScreenColumns) faults += "move along the row from the margin; ";
            moveTo(final == 'C' ? column + count : column - count, row);
        } else if (final == 'G') {
            moveTo(count, row);
        } else if (final == 'J' && parameters == "2") {
            for (auto& line : cells)
                for (auto& cell : line) cell = {" ", -1, -1};
        } else if (final == 'm') {
            static const int Ansi[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
            std::stringstream codes(parameters.empty() ? "0" : parameters);
            for (std::string part; std::getline(codes, part, ';');) {
                const int code = part.empty() ? 0 : std::stoi(part);
                if (code == 0) {
                    pen = -1;
                    background = -1;
                } else if (code == 40) {
                    background = 0;
                } else {
                    const int* found = std::find(std::begin(Ansi), std::end(Ansi), code);
                    if (found == std::end(Ansi)) faults += "odd colour " + parameters + "; ";
                    else pen = static_cast<int>(found - Ansi);
                }
            }
        } else if (final == 'l' && parameters == "?25") {
            cursorShown = false;
        } else if (final == 'h' && parameters == "?25") {
            cursorShown = true;
        } else {
            faults += std::string("unknown sequence ") + parameters + final + "; ";
        }
        return q + 1;
    }
};

const TerminalCharset& Utf8() {
    static const TerminalCharset charset = BuildCharset("UTF-8");
    return charset;
}

ScreenCells Blank() {
    ScreenCells cells;
    cells.fill(Cell{' ', 0x07});
    return cells;
}

void Put(ScreenCells& cells, int column, int row, std::string_view text, uint8_t colour) {
    for (char c : text) cells[Console::Index(column++, row)] = Cell{static_cast<uint8_t>(c), colour};
}

// The replayed terminal shows exactly the console's cells, in their colours (blanks in any
// colour look alike), every cell on the black background in colour and on the terminal's own
// without, with the cursor at the console's cursor.
void ExpectShows(const ReplayTerminal& terminal, const ScreenCells& cells, int column, int row,
                 bool colour) {
    EXPECT_EQ(terminal.faults, "");
    int wrong = 0;
    for (int r = 1; r <= ScreenRows; ++r)
        for (int c = 1; c <= ScreenColumns; ++c) {
            const Cell& cell = cells[Console::Index(c, r)];
            const auto& shown = terminal.cells[r - 1][c - 1];
            const std::string& glyph = Utf8().glyphs[cell.ch];
            const bool same = shown.text == glyph &&
                              (glyph == " " || shown.colour == (colour ? (cell.attr & 15) : -1)) &&
                              shown.background == (colour ? 0 : -1);
            if (!same && ++wrong <= 5)
                ADD_FAILURE() << "cell (" << c << ", " << r << ") shows " << shown.text << " in "
                              << shown.colour << " on " << shown.background << ", expected " << glyph
                              << " in " << (cell.attr & 15);
        }
    EXPECT_EQ(terminal.column, column);
    EXPECT_EQ(terminal.row, row);
    EXPECT_TRUE(terminal.cursorShown);
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++count;
    return count;
}

TEST(FrameRendererTest, FirstFrameDrawsEveryCell) {
    ScreenCells cells = Blank();
    Put(cells, 1, 1, Cp866("Таблица N1"), 14);
    Put(cells, 1, 2, Cp866("┌──╥"), 1);
    Put(cells, 77, 25, "1234", 10);  // up to the very last cell
    FrameRenderer renderer(Utf8(), true);
    ReplayTerminal terminal;  // full of stale text
    terminal.Play(renderer.Frame(cells, 5, 3));
    ExpectShows(terminal, cells, 5, 3, true);
    // The blanks were drawn too: the stale text is gone everywhere.
    EXPECT_EQ(terminal.cells[9][40].text, " ");
}

TEST(FrameRendererTest, OneChangedCellSendsOneMoveAndThatCell) {
    ScreenCells cells = Blank();
    Put(cells, 1, 1, "abc", 10);
    FrameRenderer renderer(Utf8(), true);
    renderer.Frame(cells, 4, 1);
    Put(cells, 10, 5, Cp866("Ж"), 14);
    EXPECT_EQ(renderer.Frame(cells, 4, 1), "\x1b[5;10H\x1b[93mЖ\x1b[1;4H");
    EXPECT_EQ(renderer.Frame(cells, 4, 1), "");  // nothing changed, nothing sent
    EXPECT_EQ(renderer.Frame(cells, 7, 3), "\x1b[3;7H");  // only the cursor moved
}

TEST(FrameRendererTest, ARunOfChangedCellsNeedsOneMove) {
    ScreenCells cells = Blank();
    FrameRenderer renderer(Utf8(), true);
    renderer.Frame(cells, 1, 1);
    Put(cells, 40, 1, Cp866("Нажмите"), 6);
    Put(cells, 5, 2, "12", 14);
    // To column 40 of the same row, then one row down to column 5, then back to row 1.
    EXPECT_EQ(renderer.Frame(cells, 47, 1), "\x1b[40G\x1b[33mНажмите\n\x1b[5G\x1b[93m12\x1b[1;47H");
}

TEST(FrameRendererTest, ColourCodesOnlyWhenTheColourChanges) {
    ScreenCells cells = Blank();
    Put(cells, 1, 1, "AB", 10);
    Put(cells, 3, 1, " ", 14);  // a blank's colour is not seen: no change for it
    Put(cells, 4, 1, "C", 10);
    Put(cells, 5, 1, "D", 12);
    Put(cells, 1, 2, "E", 12);
    FrameRenderer renderer(Utf8(), true);
    const std::string frame = renderer.Frame(cells, 1, 1);
    EXPECT_EQ(frame.find("\x1b[?25l\x1b[H\x1b[40;92mAB C\x1b[91mD"), 0u) << frame;
    EXPECT_EQ(Count(frame, "m"), 2) << frame;  // 40 and 92 together, 91 once; row 2 goes on in 91
    // The colour carries over into the next frame.
    Put(cells, 9, 9, "F", 12);
    EXPECT_EQ(renderer.Frame(cells, 1, 1), "\x1b[9;9HF\x1b[H");
}

TEST(FrameRendererTest, ColourChangeAloneRedrawsTheCell) {
    ScreenCells cells = Blank();
    Put(cells, 3, 4, "X", 12);
    FrameRenderer renderer(Utf8(), true);
    renderer.Frame(cells, 1, 1);
    Put(cells, 3, 4, "X", 14);
    EXPECT_EQ(renderer.Frame(cells, 1, 1), "\x1b[4;3H\x1b[93mX\x1b[H");
}

TEST(FrameRendererTest, NoColourCodesWithColourOff) {
    std::mt19937 random(25);
    ScreenCells cells = Blank();
    FrameRenderer renderer(Utf8(), false);
    ReplayTerminal terminal;
    std::string all = renderer.Clear();
    for (int frame = 0; frame < 20; ++frame) {
        for (int k = 0; k < 50; ++k)
            cells[random() % cells.size()] = Cell{static_cast<uint8_t>(33 + random() % 223),
                                                  static_cast<uint8_t>(random() % 16)};
        all += renderer.Frame(cells, 1, 1);
    }
    EXPECT_FALSE(std::regex_search(all, std::regex("\x1b\\[[0-9;]*m"))) << "a colour code was sent";
    terminal.Play(all);
    ExpectShows(terminal, cells, 1, 1, false);
    // A change of colour alone is not seen, so it sends nothing.
    for (Cell& cell : cells) cell.attr = static_cast<uint8_t>(cell.attr ^ 0x05);
    EXPECT_EQ(renderer.Frame(cells, 1, 1), "");
}

TEST(FrameRendererTest, ControlBytesInCellsShowAsBlanks) {
    ScreenCells cells = Blank();
    Put(cells, 1, 1, "a\x07" "b", 7);
    FrameRenderer renderer(Utf8(), true);
    ReplayTerminal terminal;
    terminal.Play(renderer.Frame(cells, 1, 1));
    EXPECT_EQ(terminal.faults, "");
    EXPECT_EQ(terminal.cells[0][1].text, " ");
    EXPECT_EQ(terminal.bells, 0);
}

TEST(FrameRendererTest, BellGoesOutWhenAsked) {
    FrameRenderer renderer(Utf8(), true);
    const ScreenCells cells = Blank();
    renderer.Frame(cells, 1, 1);
    EXPECT_EQ(renderer.Frame(cells, 1, 1, true), "\a");
}

// After a clear the terminal shows its own background: the next frame writes every cell of the
// 80x25, blanks included, on black, and sets the background once.
TEST(FrameRendererTest, AfterClearEveryCellIsDrawnOnBlack) {
    ScreenCells cells = Blank();
    Put(cells, 2, 2, "ok", 11);
    FrameRenderer renderer(Utf8(), true);
    renderer.Frame(cells, 1, 1);
    EXPECT_EQ(renderer.Clear(), "\x1b[0m\x1b[H\x1b[2J");
    // The whole 80x25 hides the cursor while it is drawn; each row after column 80 is reached
    // by a line feed and a return.
    std::string expected = "\x1b[?25l\x1b[40m" + std::string(80, ' ') + "\n\r \x1b[96mok" + std::string(77, ' ');
    for (int row = 3; row <= ScreenRows; ++row) expected += "\n\r" + std::string(80, ' ');
    expected += "\x1b[2;4H\x1b[?25h";
    EXPECT_EQ(renderer.Frame(cells, 4, 2), expected);
    // From then on the background stays in force: a change sends only its cells.
    Put(cells, 2, 2, "  ", 11);
    EXPECT_EQ(renderer.Frame(cells, 4, 2), "\b\b  ");  // two back spaces from the cursor
    Put(cells, 80, 25, "x", 12);
    EXPECT_EQ(renderer.Frame(cells, 4, 2), "\x1b[25;80H\x1b[91mx\x1b[2;4H");
}

// Without colour the clear leaves the blanks as they are to be: only the other cells are drawn.
TEST(FrameRendererTest, WithoutColourAfterClearOnlyTheNonBlankCellsAreDrawn) {
    ScreenCells cells = Blank();
    Put(cells, 2, 2, "ok", 11);
    FrameRenderer renderer(Utf8(), false);
    renderer.Frame(cells, 1, 1);
    EXPECT_EQ(renderer.Clear(), "\x1b[H\x1b[2J");
    EXPECT_EQ(renderer.Frame(cells, 4, 2), "\n\x1b[Cok");  // a line down, a column right
}

// The first frame of a terminal in an unknown state, a blank first: the background alone.
TEST(FrameRendererTest, FirstBlankSetsTheBackgroundAlone) {
    ScreenCells cells = Blank();
    Put(cells, 2, 1, "a", 14);
    FrameRenderer renderer(Utf8(), true);
    const std::string start = "\x1b[?25l\x1b[H\x1b[40m \x1b[93ma  ";
    EXPECT_EQ(renderer.Frame(cells, 1, 1).substr(0, start.size()), start);
    renderer.Forget();  // what the terminal writes in is unknown too: the background again
    EXPECT_EQ(renderer.Frame(cells, 1, 1).substr(0, start.size()), start);
}

TEST(FrameRendererTest, ForgetDrawsEverythingAgain) {
    ScreenCells cells = Blank();
    FrameRenderer renderer(Utf8(), true);
    renderer.Frame(cells, 1, 1);
    renderer.Forget();
    ReplayTerminal terminal;
    terminal.Play(renderer.Frame(cells, 1, 1));
    ExpectShows(terminal, cells, 1, 1, true);
}

// Frames replayed one after another keep the terminal equal to the console, whatever changes.
TEST(FrameRendererTest, ReplayedFramesFollowRandomChanges) {
    std::mt19937 random(80);
    const uint8_t bytes[] = {' ', 'A', '7', '-', 0xDA, 0xC4, 0xBA, 0xCE, 0x80, 0xEF, 0xF1, 0xFF, 0x03};
    ScreenCells cells = Blank();
    FrameRenderer renderer(Utf8(), true);
    ReplayTerminal terminal;
    terminal.Play(renderer.Clear());
    for (int frame = 0; frame < 200; ++frame) {
        const int changes = static_cast<int>(random() % 40);
        for (int k = 0; k < changes; ++k) {
            // Runs of cells, some of them running over the end of a row.
            const size_t start = random() % cells.size();
            const size_t length = 1 + random() % 90;
            const Cell cell{bytes[random() % sizeof bytes], static_cast<uint8_t>(random() % 16)};
            for (size_t p = start; p < start + length && p < cells.size(); ++p) cells[p] = cell;
        }
        const int column = 1 + static_cast<int>(random() % ScreenColumns);
        const int row = 1 + static_cast<int>(random() % ScreenRows);
        terminal.Play(renderer.Frame(cells, column, row));
        ExpectShows(terminal, cells, column, row, true);
        if (HasFailure()) {
            ADD_FAILURE() << "at frame " << frame;
            return;
        }
    }
}

}  // namespace
}  // namespace transport
