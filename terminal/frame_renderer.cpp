#include "terminal/frame_renderer.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace transport {

namespace {

constexpr char HideCursor[] = "\x1b[?25l";
constexpr char ShowCursor[] = "\x1b[?25h";
constexpr int CellCount = ScreenColumns * ScreenRows;
constexpr int LongestMove = 8;     // "\x1b[25;80H"
constexpr int LongestColour = 8;   // "\x1b[40;97m"

int Foreground(const Cell& cell) { return cell.attr & 0x0F; }

// Rows, columns and colour codes have one or two digits.
int Digits(int n) { return n >= 10 ? 2 : 1; }

char* PutNumber(char* out, int n) {
    if (n >= 10) *out++ = static_cast<char>('0' + n / 10);
    *out++ = static_cast<char>('0' + n % 10);
    return out;
}

// ESC [ n final, with n left out when it is 1 (its default).
long CountedBytes(int n) { return 3 + (n == 1 ? 0 : Digits(n)); }
char* PutCounted(char* out, int n, char final) {
    *out++ = '\x1b';
    *out++ = '[';
    if (n != 1) out = PutNumber(out, n);
    *out++ = final;
    return out;
}

// The cursor position: ESC [ H home, ESC [ row H at column 1, ESC [ row ; column H.
long PositionBytes(int column, int row) {
    if (column == 1) return row == 1 ? 3 : 3 + Digits(row);
    return 4 + Digits(row) + Digits(column);
}
char* PutPosition(char* out, int column, int row) {
    *out++ = '\x1b';
    *out++ = '[';
    if (column != 1 || row != 1) out = PutNumber(out, row);
    if (column != 1) {
        *out++ = ';';
        out = PutNumber(out, column);
    }
    *out++ = 'H';
    return out;
}

char* PutText(char* out, const char* text) {
    const size_t length = std::strlen(text);
    std::memcpy(out, text, length);
    return out + length;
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
    size_t longest = 0;
    for (size_t b = 0; b < glyphs_.size(); ++b) {
        const std::string& glyph = glyphs_[b];
        blank_[b] = glyph == " ";
        longest = std::max(longest, glyph.size());
        if (glyph.size() <= 4) {
            std::memcpy(shortGlyph_[b].data(), glyph.data(), glyph.size());
            glyphLength_[b] = static_cast<uint8_t>(glyph.size());
        } else {
            shortGlyphs_ = false;
        }
    }
    // Every cell drawn after a move and a colour change, the bell, the cursor hidden and shown.
    buffer_.resize(CellCount * (LongestMove + LongestColour + longest) + 2 * sizeof HideCursor + 1 + LongestMove);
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

char* FrameRenderer::PutGlyph(char* out, uint8_t ch) const {
    if (shortGlyphs_) {
        std::memcpy(out, shortGlyph_[ch].data(), 4);
        return out + glyphLength_[ch];
    }
    const std::string& glyph = glyphs_[ch];
    std::memcpy(out, glyph.data(), glyph.size());
    return out + glyph.size();
}

// The bytes of writing the cells of row from column from to column to - 1 again, as the
// terminal shows them: more than limit when that costs more, or a cell would need another
// colour.
long FrameRenderer::GapBytes(const ScreenCells& cells, int row, int from, int to, long limit) const {
    long bytes = 0;
    for (int column = from; column < to && bytes <= limit; ++column) {
        const Cell& cell = cells[static_cast<size_t>(Console::Index(column, row))];
        if (colour_ && !blank_[cell.ch] && Foreground(cell) != pen_) return limit + 1;
        bytes += static_cast<long>(glyphs_[cell.ch].size());
    }
    return bytes;
}

// The cursor to (column, row) in the fewest bytes: a cursor position, or a move along the
// column (line feeds, up, down, to a row) and one along the row (a return, back spaces, left,
// right, to a column, or the cells in between written again), each where the cursor's place
// is known.
char* FrameRenderer::MoveTo(char* out, const ScreenCells& cells, int column, int row) {
    if (column == column_ && row == row_) return out;
    const long position = PositionBytes(column, row);
    if (row_ == 0) {
        out = PutPosition(out, column, row);
        column_ = column;
        row_ = row;
        return out;
    }
    enum class Vertical { None, LineFeeds, Down, Up, ToRow } vertical = Vertical::None;
    long verticalBytes = 0;
    if (row > row_) {
        const int n = row - row_;
        vertical = n <= 3 ? Vertical::LineFeeds : Vertical::Down;
        verticalBytes = n <= 3 ? n : CountedBytes(n);
    } else if (row < row_) {
        vertical = Vertical::Up;
        verticalBytes = CountedBytes(row_ - row);
    }
    if (vertical != Vertical::None && CountedBytes(row) < verticalBytes) {
        vertical = Vertical::ToRow;
        verticalBytes = CountedBytes(row);
    }
    enum class Horizontal { None, Return, ReturnRight, Right, Gap, BackSpaces, Left, ToColumn } horizontal =
        Horizontal::None;
    long horizontalBytes = 0;
    if (column != column_ || column_ == 0) {
        // Among moves of as many bytes the first found: one sequence rather than two.
        horizontal = Horizontal::ToColumn;
        horizontalBytes = CountedBytes(column);
        auto consider = [&](Horizontal kind, long bytes) {
            if (bytes < horizontalBytes) {
                horizontal = kind;
                horizontalBytes = bytes;
            }
        };
        if (column == 1) consider(Horizontal::Return, 1);
        else consider(Horizontal::ReturnRight, 1 + CountedBytes(column - 1));
        if (column_ != 0 && column > column_) {
            consider(Horizontal::Right, CountedBytes(column - column_));
            if (row == row_) consider(Horizontal::Gap, GapBytes(cells, row, column_, column, horizontalBytes - 1));
        } else if (column_ != 0) {
            consider(Horizontal::BackSpaces, column_ - column);
            consider(Horizontal::Left, CountedBytes(column_ - column));
        }
    }
    if (position <= verticalBytes + horizontalBytes) {
        out = PutPosition(out, column, row);
    } else {
        switch (vertical) {
        case Vertical::None: break;
        case Vertical::LineFeeds:
            for (int k = row_; k < row; ++k) *out++ = '\n';
            break;
        case Vertical::Down: out = PutCounted(out, row - row_, 'B'); break;
        case Vertical::Up: out = PutCounted(out, row_ - row, 'A'); break;
        case Vertical::ToRow: out = PutCounted(out, row, 'd'); break;
        }
        switch (horizontal) {
        case Horizontal::None: break;
        case Horizontal::Return: *out++ = '\r'; break;
        case Horizontal::ReturnRight:
            *out++ = '\r';
            out = PutCounted(out, column - 1, 'C');
            break;
        case Horizontal::Right: out = PutCounted(out, column - column_, 'C'); break;
        case Horizontal::Gap:
            for (int c = column_; c < column; ++c) out = PutGlyph(out, cells[static_cast<size_t>(Console::Index(c, row))].ch);
            break;
        case Horizontal::BackSpaces:
            for (int k = column; k < column_; ++k) *out++ = '\b';
            break;
        case Horizontal::Left: out = PutCounted(out, column_ - column, 'D'); break;
        case Horizontal::ToColumn: out = PutCounted(out, column, 'G'); break;
        }
    }
    column_ = column;
    row_ = row;
    return out;
}

char* FrameRenderer::Draw(char* out, const ScreenCells& cells, int at) {
    const Cell& cell = cells[static_cast<size_t>(at)];
    const int column = at % ScreenColumns + 1;
    const int row = at / ScreenColumns + 1;
    out = MoveTo(out, cells, column, row);
    if (colour_) {
        // The black background once, with the first cell; a foreground where it is seen.
        const bool foreground = !blank_[cell.ch] && pen_ != Foreground(cell);
        if (!black_ || foreground) {
            *out++ = '\x1b';
            *out++ = '[';
            if (!black_) out = PutText(out, foreground ? "40;" : "40");
            if (foreground) {
                pen_ = Foreground(cell);
                out = PutNumber(out, AnsiForeground(pen_));
            }
            *out++ = 'm';
            black_ = true;
        }
    }
    out = PutGlyph(out, cell.ch);
    shown_[static_cast<size_t>(at)] = cell;
    // After column 80 the terminal's cursor waits at the margin (or goes on into a wider
    // window): its column is not known.
    column_ = column < ScreenColumns ? column + 1 : 0;
    return out;
}

std::string FrameRenderer::Frame(const ScreenCells& cells, int cursorColumn, int cursorRow,
                                 bool bell) {
    char* const begin = buffer_.data();
    char* out = begin;
    const bool whole = !known_;
    if (whole) {
        out = PutText(out, HideCursor);
        for (int at = 0; at < CellCount; ++at) out = Draw(out, cells, at);
    } else {
        // The cells are compared 8 at a time; most are as the terminal was last told.
        static_assert(sizeof(Cell) == 2 && sizeof(ScreenCells) == 2 * CellCount && CellCount % 8 == 0);
        const auto* now = reinterpret_cast<const unsigned char*>(cells.data());
        for (int first = 0; first < CellCount; first += 8) {
            unsigned differ;  // two bits a cell
#if defined(__SSE2__)
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(now + 2 * first));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(
                reinterpret_cast<const unsigned char*>(shown_.data()) + 2 * first));
            differ = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b))) & 0xFFFFu;
#else
            differ = std::memcmp(&cells[static_cast<size_t>(first)], &shown_[static_cast<size_t>(first)],
                                 8 * sizeof(Cell)) == 0 ? 0u : 0xFFFFu;
#endif
            while (differ != 0) {
                const int bit = std::countr_zero(differ);
                const int at = first + bit / 2;
                differ &= ~(3u << (bit & ~1));  // both bits of the cell
                const size_t index = static_cast<size_t>(at);
                if (shown_[index] == cells[index]) continue;
                if (LooksSame(shown_[index], cells[index])) {
                    // What the terminal shows looks the same: from now on it is taken as this
                    // cell, so that the cells can again be found unchanged as they are.
                    shown_[index] = cells[index];
                    continue;
                }
                out = Draw(out, cells, at);
            }
        }
    }
    known_ = true;
    if (bell) *out++ = '\a';
    out = MoveTo(out, cells, cursorColumn, cursorRow);
    if (whole) out = PutText(out, ShowCursor);
    return std::string(begin, out);
}

}  // namespace transport
