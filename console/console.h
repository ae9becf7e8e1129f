// An exact model of the 80x25 PC text console: cells of one code page 866 byte and one
// attribute byte, the cursor, the current attribute, the pending key code and the break flag.
// The model does no I/O: keys come from a KeySource, and whoever presents the screen reads
// the cells back.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/cell_writes.h"
#include "console/decimal_text.h"
#include "console/key_source.h"
#include "model/program_exit.h"

namespace transport {

inline constexpr int ScreenColumns = 80;
inline constexpr int ScreenRows = 25;

struct Cell {
    uint8_t ch = ' ';
    uint8_t attr = 0x07;
    bool operator==(const Cell&) const = default;
};

using ScreenCells = std::array<Cell, ScreenColumns * ScreenRows>;

// The place shown in a run-time error report: two 16-bit halves, shown as XXXX:XXXX.
struct Place {
    uint16_t unit = 0;
    uint16_t statement = 0;
};

class Console {
public:
    explicit Console(KeySource& keys);

    // Console operations.
    void ClearScreen();
    void ClearLineEnd();
    static constexpr bool OnScreen(int column, int row) {
        return column >= 1 && column <= ScreenColumns && row >= 1 && row <= ScreenRows;
    }
    void MoveCursor(int column, int row) {
        if (!OnScreen(column, row)) return;
        column_ = static_cast<uint8_t>(column);
        row_ = static_cast<uint8_t>(row);
    }
    uint8_t CursorColumn() const { return column_; }
    // Foreground bits from the colour, blink bit cleared, background bits kept; a value above
    // 15 gives colour mod 16 with blinking.
    void SetTextColour(int colour) {
        attribute_ = static_cast<uint8_t>((attribute_ & 0x70) | (colour & 0x0F) | (colour > 15 ? 0x80 : 0));
    }
    // Whether SetTextColour(colour) would leave the attribute as it is.
    bool InColour(int colour) const {
        return attribute_ == static_cast<uint8_t>((attribute_ & 0x70) | (colour & 0x0F) | (colour > 15 ? 0x80 : 0));
    }
    // The next key's code (0, then its scan code, for a key without one). The end of the input
    // interrupts the run (RunInterrupted with ExitInputEnded), as the break does.
    uint8_t ReadKeyCode();

    // The writes: width-1 blanks before c, width-length blanks before a text or a number.
    // A write that stays on the cursor's row goes straight into the cells up to the first
    // byte that moves the cursor, if any; the rest goes byte by byte as the console takes it.
    void WriteChar(uint8_t c, int width = 0) {
        CheckBreak();
        const unsigned blanks = width > 1 ? static_cast<unsigned>(width - 1) : 0u;
        if (c >= 14 && column_ + blanks < ScreenColumns) {
            Cell* cell = CursorCell();
            const uint8_t attribute = attribute_;  // read once: the cells' bytes alias it
            column_ = static_cast<uint8_t>(column_ + blanks + 1);
            cells::Fill(cell, blanks, ' ', attribute);
            cell[blanks] = Cell{c, attribute};
            return;
        }
        WriteCharByBytes(c, width);
    }
    void WriteText(std::string_view text, int width = 0) {
        CheckBreak();
        const size_t length = text.size();
        const size_t blanks = BlanksBefore(length, width);
        if (column_ - 1 + blanks + length < ScreenColumns) {
            Cell* cell = CursorCell() + blanks;
            const uint8_t attribute = attribute_;
            const uint8_t column = column_;
            cells::Fill(cell - blanks, blanks, ' ', attribute);
            const size_t copied = cells::CopyText(cell, text.data(), length, attribute);
            column_ = static_cast<uint8_t>(column + blanks + copied);
            if (copied != length) WriteTextByBytes(text.substr(copied), 0);
            return;
        }
        WriteTextByBytes(text, width);
    }
    void WriteInteger(int64_t value, int width = 0) {
        CheckBreak();
        if (static_cast<uint64_t>(value) < 10 && width <= 1 && column_ < ScreenColumns) {
            *CursorCell() = Cell{static_cast<uint8_t>('0' + value), attribute_};  // one digit, most often
            ++column_;
            return;
        }
        const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        const size_t length = static_cast<size_t>(cells::DigitCount(magnitude)) + (value < 0 ? 1 : 0);
        const size_t blanks = BlanksBefore(length, width);
        if (column_ - 1 + blanks + length < ScreenColumns) {
            Cell* cell = CursorCell();
            const uint8_t attribute = attribute_;
            column_ = static_cast<uint8_t>(column_ + blanks + length);
            cells::Fill(cell, blanks, ' ', attribute);
            cell += blanks;
            if (value < 0) *cell = Cell{'-', attribute};
            cells::PutDigits(cell + length, magnitude, attribute);
            return;
        }
        WriteTextByBytes(DecimalText(value).View(), width);
    }
    // A number over a field: width blanks (one when width is 0) from the cursor, then the
    // number from the field's first column, the cursor left behind it; the same as
    // WriteChar(' ', width), the cursor put back where the field begins and WriteInteger(value).
    void WriteIntegerOverField(int64_t value, int width) {
        CheckBreak();
        const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        const size_t length = static_cast<size_t>(cells::DigitCount(magnitude)) + (value < 0 ? 1 : 0);
        const size_t field = width > 1 ? static_cast<size_t>(width) : 1;
        if (column_ - 1 + (field > length ? field : length) < ScreenColumns) {
            Cell* cell = CursorCell();
            const uint8_t attribute = attribute_;
            column_ = static_cast<uint8_t>(column_ + length);
            if (field > length) cells::Fill(cell + length, field - length, ' ', attribute);
            if (value < 0) *cell = Cell{'-', attribute};
            cells::PutDigits(cell + length, magnitude, attribute);
            return;
        }
        const uint8_t column = column_;
        const uint8_t row = row_;
        WriteChar(' ', width);
        column_ = column;
        row_ = row;
        WriteInteger(value);
    }
    // A number between two bytes, as "(12)": the same as WriteChar(open), WriteInteger(value)
    // and WriteChar(close).
    void WriteIntegerBetween(uint8_t open, int64_t value, uint8_t close) {
        CheckBreak();
        const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        const size_t length = static_cast<size_t>(cells::DigitCount(magnitude)) + (value < 0 ? 1 : 0);
        if (open >= 14 && close >= 14 && column_ + length + 1 < ScreenColumns) {
            Cell* cell = CursorCell();
            const uint8_t attribute = attribute_;
            column_ = static_cast<uint8_t>(column_ + length + 2);
            cell[0] = Cell{open, attribute};
            if (value < 0) cell[1] = Cell{'-', attribute};
            cells::PutDigits(cell + 1 + length, magnitude, attribute);
            cell[1 + length] = Cell{close, attribute};
            return;
        }
        WriteChar(open);
        WriteInteger(value);
        WriteChar(close);
    }
    // Blanks in count fields on the cursor's row, each of width cells (one when width is 0) and
    // pitch columns on from the one before: the same as WriteChar(' ', width) at the cursor,
    // then MoveCursor to each next field's first column and WriteChar(' ', width) again.
    void FillFields(int count, int width, int pitch) {
        if (count < 1) return;
        CheckBreak();
        const int field = width > 1 ? width : 1;
        if (pitch >= 0 && column_ - 1 + (count - 1) * pitch + field < ScreenColumns) {
            Cell* cell = CursorCell();
            const uint8_t attribute = attribute_;
            column_ = static_cast<uint8_t>(column_ + (count - 1) * pitch + field);
            for (int k = 0; k < count; ++k) cells::Fill(cell + k * pitch, static_cast<size_t>(field), ' ', attribute);
            return;
        }
        FillFieldsByWrites(count, width, pitch);
    }
    // count times WriteText(text) and WriteLineEnd(), as the lines of a table that are all alike.
    void WriteTextLines(std::string_view text, int count);
    void WriteLineEnd() {
        CheckBreak();
        column_ = 1;
        if (row_ < ScreenRows) ++row_;
        else LineDown();
    }
    int32_t ReadIntegerLine();

    // The check after every write statement and every count read: a non-zero result of the
    // last input or output interrupts the run with the run-time error report (RunInterrupted).
    void IoCheck(Place place = {}) {
        if (ioResult_ != 0) ReportRuntimeError(place);
    }

    // Ctrl-C (or a signal) only raises the flag; the next key read or console write interrupts
    // the run (RunInterrupted with ExitBreak).
    void RaiseBreak() { break_ = true; }

    // Whether the keys read now type a line or a number (true) or end a pause (false); a key
    // source may treat the two kinds of wait apart (the transcript keeps the pauses).
    bool Typing() const { return typing_; }
    void SetTyping(bool typing) { typing_ = typing; }

    // Whether a cell pointed at counts now (a choice of cells); while it does, ReadKeyCode
    // reads a Point as 0 and scan::Pointed and Pointed() gives its cell; at other times a Point
    // is passed over, so that a click ends no pause and types nothing.
    bool Pointing() const { return pointing_; }
    void SetPointing(bool pointing) { pointing_ = pointing; }
    struct PointedCell {
        uint8_t column = 0;
        uint8_t row = 0;
    };
    PointedCell Pointed() const { return pointed_; }

    // Reading the model back.
    const Cell& At(int column, int row) const { return cells_[Index(column, row)]; }
    const ScreenCells& Cells() const { return cells_; }
    uint8_t CursorRow() const { return row_; }
    uint8_t TextAttribute() const { return attribute_; }
    std::optional<uint8_t> PendingKeyCode() const { return pending_; }
    uint32_t BellCount() const { return bells_; }
    uint16_t IoResult() const { return ioResult_; }

    // Puts a cell back as it was (used to mend ruling that a too wide text covered).
    void RestoreCell(int column, int row, Cell cell) { cells_[Index(column, row)] = cell; }

    static int Index(int column, int row) { return (row - 1) * ScreenColumns + (column - 1); }

private:
    static size_t BlanksBefore(size_t length, int width) {
        return width > 0 && static_cast<size_t>(width) > length ? static_cast<size_t>(width) - length : 0;
    }
    Cell* CursorCell() { return &cells_[static_cast<size_t>(Index(column_, row_))]; }
    void WriteCharByBytes(uint8_t c, int width);
    void WriteTextByBytes(std::string_view text, int width);
    void FillFieldsByWrites(int count, int width, int pitch);
    void PutByte(uint8_t b);
    void LineDown();
    void CheckBreak() {
        if (break_) EndAfterBreak();
    }
    [[noreturn]] void EndAfterBreak();
    [[noreturn]] void ReportRuntimeError(Place place);
    void ReadLine(std::string& line);

    KeySource& keys_;
    ScreenCells cells_{};
    uint8_t column_ = 1;
    uint8_t row_ = 1;
    uint8_t attribute_ = 0x07;
    std::optional<uint8_t> pending_;
    bool break_ = false;
    uint16_t ioResult_ = 0;
    uint32_t bells_ = 0;
    bool typing_ = false;
    bool pointing_ = false;
    PointedCell pointed_;
};

// A flag of the console set for as long as the scope lives, and put back as it was after.
template <bool (Console::*Get)() const, void (Console::*Set)(bool)>
class ConsoleFlagScope {
public:
    explicit ConsoleFlagScope(Console& console) : console_(console), was_((console.*Get)()) { (console.*Set)(true); }
    ~ConsoleFlagScope() { (console_.*Set)(was_); }
    ConsoleFlagScope(const ConsoleFlagScope&) = delete;
    ConsoleFlagScope& operator=(const ConsoleFlagScope&) = delete;

private:
    Console& console_;
    bool was_;
};

// Marks the reads of a typed line or number for as long as it lives.
using TypingScope = ConsoleFlagScope<&Console::Typing, &Console::SetTyping>;
// Lets a cell pointed at count for as long as it lives.
using PointingScope = ConsoleFlagScope<&Console::Pointing, &Console::SetPointing>;

}  // namespace transport
