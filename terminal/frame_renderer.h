// The bytes that bring the terminal from what it shows to what the console holds: only the
// changed cells, in the terminal's 16 ANSI colours, the 80x25 at the terminal's top-left, each
// move of the cursor the shortest there is (a cursor position, a return, line feeds, back
// spaces, relative or single-coordinate moves, or the unchanged cells between written again).
// It does no I/O; the caller writes each frame in one write.
//
// In colour the 80x25 stands on the console's black background (SGR 40), whatever the
// terminal's own colours: the background is set once with the first cell drawn and stays in
// force, since only foreground codes follow; every cell of the 80x25, blanks included, is
// written on it after a clear. Without colour (NO_COLOR) no SGR code is sent at all and the
// blanks are the terminal's own.
//
// The cursor stays visible; only a frame that draws the whole 80x25 hides it while it does.
// The line feeds count on the terminal's output being raw (no CR added to LF).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "console/console.h"
#include "terminal/terminal_charset.h"

namespace transport {

// The ANSI foreground code (30..37, 90..97) of a console colour 0..15.
int AnsiForeground(int colour);

class FrameRenderer {
public:
    // colour false: no colour codes at all (NO_COLOR).
    FrameRenderer(const TerminalCharset& charset, bool colour);

    // What the terminal shows is unknown: the next frame draws every cell.
    void Forget();
    // The bytes that clear the terminal (attributes reset, cursor home, whole screen erased in
    // the terminal's own colours). Without colour the renderer then knows that the terminal
    // shows only blanks; in colour the next frame draws every cell on the black background.
    std::string Clear();

    // One frame: the cells that look different from what the terminal shows, a bell when asked,
    // and the cursor at the console's cursor (column 1..80, row 1..25). Empty when nothing
    // changed.
    std::string Frame(const ScreenCells& cells, int cursorColumn, int cursorRow, bool bell = false);

    // Whether every cell of a row shows as a blank.
    bool RowIsBlank(const ScreenCells& cells, int row) const;

private:
    bool LooksSame(const Cell& shown, const Cell& cell) const;
    char* Draw(char* out, const ScreenCells& cells, int column, int row);
    char* DrawNext(char* out, const Cell& cell);
    char* MoveTo(char* out, const ScreenCells& cells, int column, int row);
    long GapBytes(const ScreenCells& cells, int row, int from, int to, long limit) const;
    char* PutGlyph(char* out, uint8_t ch) const;

    std::array<std::string, 256> glyphs_;
    std::array<bool, 256> blank_{};  // the glyph is a blank, whatever its colour
    std::array<std::array<char, 4>, 256> shortGlyph_{};  // the glyph's bytes when it has at most 4
    std::array<uint8_t, 256> glyphLength_{};
    bool shortGlyphs_ = true;  // every glyph has at most 4 bytes
    std::unique_ptr<char[]> buffer_;  // room for the largest frame, touched only as far as used
    bool colour_;
    ScreenCells shown_{};
    bool known_ = false;
    int pen_ = -1;     // the console colour the terminal now writes in, -1 unknown
    bool black_ = false;  // the terminal now writes on the black background
    int column_ = 0;   // where the terminal's cursor is, 0 unknown (after column 80 too)
    int row_ = 0;      // 0 unknown
};

}  // namespace transport
