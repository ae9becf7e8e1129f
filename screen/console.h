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

namespace transport {

inline constexpr int ScreenColumns = 80;
inline constexpr int ScreenRows = 25;

struct Cell {
    uint8_t ch = ' ';
    uint8_t attr = 0x07;
    bool operator==(const Cell&) const = default;
};

using ScreenCells = std::array<Cell, ScreenColumns * ScreenRows>;

// One key as the keyboard delivers it. A key with a character code has code != 0; a key
// without one (function keys, cursor keys, Alt with a letter) has code 0 and its scan code.
struct KeyEvent {
    enum class Kind : uint8_t { Key, Break, EndOfInput };
    Kind kind = Kind::Key;
    uint8_t code = 0;
    uint8_t scan = 0;

    static KeyEvent Char(uint8_t code) { return {Kind::Key, code, 0}; }
    static KeyEvent Scan(uint8_t scan) { return {Kind::Key, 0, scan}; }
    static KeyEvent BreakKey() { return {Kind::Break, 0, 0}; }
    static KeyEvent End() { return {Kind::EndOfInput, 0, 0}; }
};

class Console;

// A number in decimal, "-" first when negative, without leading zeros.
class DecimalText {
public:
    explicit DecimalText(int64_t value) {
        uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        do {
            *--first_ = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (value < 0) *--first_ = '-';
    }
    DecimalText(const DecimalText&) = delete;
    DecimalText& operator=(const DecimalText&) = delete;
    std::string_view View() const { return {first_, static_cast<size_t>(digits_ + sizeof digits_ - first_)}; }

private:
    char digits_[24];
    char* first_ = digits_ + sizeof digits_;
};

// Where keys come from: the terminal front end, or a script in tests.
class KeySource {
public:
    virtual ~KeySource() = default;
    // Blocks until the next key. The console is passed so that the source can show the
    // screen to the user before it waits.
    virtual KeyEvent NextKey(const Console& console) = 0;
    // Drops every key typed but not yet read.
    virtual void DiscardPending() {}
};

// Exit codes of the ways a run can end.
inline constexpr int ExitNormal = 0;
inline constexpr int ExitInputEnded = 1;     // the keyboard went away (end of input)
inline constexpr int ExitNoCycle = 3;        // a shift found no cycle (cannot follow from a complete basis)
inline constexpr int ExitRuntimeError = 106; // a count line that is not a whole number
inline constexpr int ExitBreak = 255;        // Ctrl-C

// Thrown by EndProgram; main and the tests catch it. report holds the text for standard
// output (the run-time error report), empty otherwise.
struct ProgramExit {
    int code = 0;
    std::string report;
};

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
    void MoveCursor(int column, int row) {
        if (column < 1 || column > ScreenColumns || row < 1 || row > ScreenRows) return;
        column_ = static_cast<uint8_t>(column);
        row_ = static_cast<uint8_t>(row);
    }
    uint8_t CursorColumn() const { return column_; }
    // Foreground bits from the colour, blink bit cleared, background bits kept; a value above
    // 15 gives colour mod 16 with blinking.
    void SetTextColour(int colour) {
        attribute_ = static_cast<uint8_t>((attribute_ & 0x70) | (colour & 0x0F) | (colour > 15 ? 0x80 : 0));
    }
    uint8_t ReadKeyCode();
    void WriteChar(uint8_t c, int width = 0);
    void WriteText(std::string_view text, int width = 0);
    void WriteInteger(int64_t value, int width = 0);
    void WriteLineEnd();
    int32_t ReadIntegerLine();
    [[noreturn]] void EndProgram(int code);

    // The check after every write statement and every count read: a non-zero result of the
    // last input or output ends the program with the run-time error report.
    void IoCheck(Place place = {}) {
        if (ioResult_ != 0) ReportRuntimeError(place);
    }

    // Ctrl-C only raises the flag; the next key read or console write ends the program.
    void RaiseBreak() { break_ = true; }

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
};

// Runs body on the console and returns the exit code it ends with; report receives the text
// for standard output.
template <typename Body>
int RunUntilExit(Body&& body, std::string* report = nullptr) {
    try {
        body();
    } catch (const ProgramExit& exit) {
        if (report != nullptr) *report = exit.report;
        return exit.code;
    }
    return ExitNormal;
}

}  // namespace transport
