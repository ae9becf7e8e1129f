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

constexpr int PiecesPerRow = ScreenColumns / 8;  // pieces of 8 cells, 16 bytes
static_assert(sizeof(Cell) == 2 && ScreenColumns % 8 == 0);

// Whether two rows of cells are the same, byte for byte.
bool SameRow(const Cell* a, const Cell* b) {
#if defined(__SSE2__)
    const auto* p = reinterpret_cast<const unsigned char*>(a);
    const auto* q = reinterpret_cast<const unsigned char*>(b);
    __m128i differ = _mm_setzero_si128();
#pragma GCC unroll 10
    for (int k = 0; k < PiecesPerRow; ++k)
        differ = _mm_or_si128(differ, _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k)),
                                                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 16 * k))));
    return _mm_movemask_epi8(_mm_cmpeq_epi8(differ, _mm_setzero_si128())) == 0xFFFF;
#else
    return std::memcmp(a, b, ScreenColumns * sizeof(Cell)) == 0;
#endif
}

// Which bytes of a piece of 8 cells differ from another's: two bits for each cell.
unsigned PieceDifferences(const Cell* a, const Cell* b) {
#if defined(__SSE2__)
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
    return ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y))) & 0xFFFFu;
#else
    unsigned differ = 0;
    for (int k = 0; k < 8; ++k)
        if (!(a[k] == b[k])) differ |= 3u << (2 * k);
    return differ;
#endif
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
    buffer_.reset(new char[CellCount * (LongestMove + LongestColour + longest) + 2 * sizeof HideCursor + 1 + LongestMove]);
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

bool FrameRenderer::RowIsBlank(const ScreenCells& cells, int row) const {
    const Cell* first = &cells[static_cast<size_t>(Console::Index(1, row))];
#if defined(__SSE2__)
    // Most often every cell holds a space.
    const auto* p = reinterpret_cast<const unsigned char*>(first);
    const __m128i characters = _mm_set1_epi16(0x00FF);  // the character byte of each cell
    const __m128i spaces = _mm_set1_epi16(' ');
    __m128i same = _mm_set1_epi8(-1);
#pragma GCC unroll 10
    for (int k = 0; k < PiecesPerRow; ++k)
        same = _mm_and_si128(same, _mm_cmpeq_epi16(_mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k)),
                                                                   characters),
                                                   spaces));
    if (_mm_movemask_epi8(same) == 0xFFFF) return true;
#endif
    for (int column = 0; column < ScreenColumns; ++column)
        if (!blank_[first[column].ch]) return false;
    return true;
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

char* FrameRenderer::Draw(char* out, const ScreenCells& cells, int column, int row) {
    const size_t at = static_cast<size_t>(Console::Index(column, row));
    const Cell& cell = cells[at];
    if (column != column_ || row != row_) out = MoveTo(out, cells, column, row);
    out = DrawNext(out, cell);
    shown_[at] = cell;
    // After column 80 the terminal's cursor waits at the margin (or goes on into a wider
    // window): its column is not known.
    column_ = column < ScreenColumns ? column + 1 : 0;
    return out;
}

// The cell where the terminal's cursor is, in its colour; the cursor's place is left to the
// caller.
char* FrameRenderer::DrawNext(char* out, const Cell& cell) {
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
    return PutGlyph(out, cell.ch);
}

std::string FrameRenderer::Frame(const ScreenCells& cells, int cursorColumn, int cursorRow,
                                 bool bell) {
    char* const begin = buffer_.get();
    char* out = begin;
    const bool whole = !known_;
    if (whole) {
        out = PutText(out, HideCursor);
        for (int row = 1; row <= ScreenRows; ++row) {
            const size_t rowStart = static_cast<size_t>(Console::Index(1, row));
            out = Draw(out, cells, 1, row);  // with the move to the row
            for (size_t at = rowStart + 1; at < rowStart + ScreenColumns; ++at) out = DrawNext(out, cells[at]);
            std::memcpy(&shown_[rowStart], &cells[rowStart], ScreenColumns * sizeof(Cell));
            column_ = 0;  // after column 80
        }
    } else {
        for (int row = 1; row <= ScreenRows; ++row) {
            // Most rows, and most pieces of a row, are as the terminal was last told.
            const size_t rowStart = static_cast<size_t>(Console::Index(1, row));
            if (SameRow(&shown_[rowStart], &cells[rowStart])) continue;
            for (int piece = 0; piece < PiecesPerRow; ++piece) {
                const size_t pieceStart = rowStart + static_cast<size_t>(8 * piece);
                const unsigned bytes = PieceDifferences(&shown_[pieceStart], &cells[pieceStart]);
                // One bit for each cell whose character or attribute differs, at its even place.
                for (unsigned differ = (bytes | bytes >> 1) & 0x5555u; differ != 0; differ &= differ - 1) {
                    const int column = 8 * piece + std::countr_zero(differ) / 2 + 1;
                    const size_t at = rowStart + static_cast<size_t>(column - 1);
                    if (LooksSame(shown_[at], cells[at])) {
                        // What the terminal shows looks the same: from now on it is taken as
                        // this cell, so that the row can again be found unchanged as a whole.
                        shown_[at] = cells[at];
                        continue;
                    }
                    out = Draw(out, cells, column, row);
                }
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
