#include "console/console.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "console/scan_codes.h"

namespace transport {

namespace {

constexpr size_t LineCapacity = 126;  // the 128-byte line buffer keeps two places for the line end
constexpr size_t TokenLimit = 32;

// Converts a number as typed for a count: an optional sign, then decimal digits or "$" and
// hexadecimal digits. Returns false for anything else and for values out of the 32-bit range.
bool ConvertInteger(std::string_view text, int32_t& value) {
    size_t p = 0;
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
        negative = text[p] == '-';
        ++p;
    }
    if (p < text.size() && text[p] == '$') {
        ++p;
        if (p == text.size()) return false;
        uint64_t pattern = 0;
        for (; p < text.size(); ++p) {
            const char c = text[p];
            int digit;
            if (c >= '0' && c <= '9') digit = c - '0';
            else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            else return false;
            pattern = pattern * 16 + static_cast<uint64_t>(digit);
            if (pattern > 0xFFFFFFFFull) return false;
        }
        uint32_t bits = static_cast<uint32_t>(pattern);
        if (negative) bits = 0u - bits;
        value = static_cast<int32_t>(bits);
        return true;
    }
    if (p == text.size()) return false;
    const uint64_t limit = negative ? 2147483648ull : 2147483647ull;
    uint64_t magnitude = 0;
    for (; p < text.size(); ++p) {
        const char c = text[p];
        if (c < '0' || c > '9') return false;
        magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
        if (magnitude > limit) return false;
    }
    value = negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude))
                     : static_cast<int32_t>(magnitude);
    return true;
}

}  // namespace

Console::Console(KeySource& keys) : keys_(keys) {
    // The attribute is taken from the cell under the cursor, with the blink bit cleared.
    attribute_ = At(column_, row_).attr & 0x7F;
}

void Console::EndAfterBreak() {
    break_ = false;
    keys_.DiscardPending();
    pending_.reset();
    PutByte('^');
    PutByte('C');
    PutByte(cells::Return);
    PutByte(cells::LineFeed);
    throw RunInterrupted{ExitBreak, {}};
}

void Console::LineDown() {
    if (row_ < ScreenRows) {
        ++row_;
        return;
    }
    for (int r = 2; r <= ScreenRows; ++r)
        for (int c = 1; c <= ScreenColumns; ++c) cells_[Index(c, r - 1)] = cells_[Index(c, r)];
    for (int c = 1; c <= ScreenColumns; ++c) cells_[Index(c, ScreenRows)] = Cell{' ', attribute_};
}

void Console::PutByte(uint8_t b) {
    switch (b) {
    case cells::Bell:
        ++bells_;
        return;
    case cells::Backspace:
        if (column_ > 1) --column_;
        return;
    case cells::LineFeed:
        LineDown();
        return;
    case cells::Return:
        column_ = 1;
        return;
    default:
        cells_[Index(column_, row_)] = Cell{b, attribute_};
        if (++column_ > ScreenColumns) {
            column_ = 1;
            LineDown();
        }
    }
}

void Console::ClearScreen() {
    CheckBreak();
    // The first row filled, then copied on over the rest in doubling pieces.
    cells::Fill(cells_.data(), ScreenColumns, ' ', attribute_);
    for (size_t done = ScreenColumns; done < cells_.size(); done *= 2)
        std::memcpy(cells_.data() + done, cells_.data(), std::min(done, cells_.size() - done) * sizeof(Cell));
    column_ = 1;
    row_ = 1;
}

void Console::ClearLineEnd() {
    CheckBreak();
    cells::Fill(CursorCell(), static_cast<size_t>(ScreenColumns - column_ + 1), ' ', attribute_);
}

uint8_t Console::ReadKeyCode() {
    CheckBreak();
    if (pending_) {
        const uint8_t code = *pending_;
        pending_.reset();
        return code;
    }
    KeyEvent key = keys_.NextKey(*this);
    while (key.kind == KeyEvent::Kind::Point && !pointing_) key = keys_.NextKey(*this);
    switch (key.kind) {
    case KeyEvent::Kind::Break:
        RaiseBreak();
        CheckBreak();
        break;
    case KeyEvent::Kind::EndOfInput:
        throw RunInterrupted{ExitInputEnded, {}};
    case KeyEvent::Kind::Point:
        pointed_ = {key.code, key.scan};
        pending_ = scan::Pointed;
        return 0;
    case KeyEvent::Kind::Key:
        break;
    }
    if (key.code != 0) return key.code;
    pending_ = key.scan;
    return 0;
}

// The writes that do not stay on the cursor's row, or hold a byte that moves the cursor: as
// far as they stay on the row, straight into the cells, then byte by byte.
void Console::WriteTextLines(std::string_view text, int count) {
    if (count < 1) return;
    // From column 1 of a row low enough that the last line end does not scroll, a text that
    // stays on its row leaves the same cells on every row: written once, then copied.
    if (column_ == 1 && row_ + count <= ScreenRows && text.size() < ScreenColumns) {
        CheckBreak();
        Cell* first = CursorCell();
        if (cells::CopyText(first, text.data(), text.size(), attribute_) == text.size()) {
            for (int k = 1; k < count; ++k) std::memcpy(first + k * ScreenColumns, first, text.size() * sizeof(Cell));
            row_ = static_cast<uint8_t>(row_ + count);
            return;
        }
    }
    for (int k = 0; k < count; ++k) {
        WriteText(text);
        WriteLineEnd();
    }
}

void Console::FillFieldsByWrites(int count, int width, int pitch) {
    const int first = column_;
    const int row = row_;
    WriteChar(' ', width);
    for (int k = 1; k < count; ++k) {
        MoveCursor(first + k * pitch, row);
        WriteChar(' ', width);
    }
}

void Console::WriteCharByBytes(uint8_t c, int width) {
    const int blanks = width > 1 ? width - 1 : 0;
    if (!cells::MovesCursor(c) && int64_t{column_} + blanks < ScreenColumns) {
        Cell* cell = CursorCell();
        const uint8_t attribute = attribute_;
        for (int k = 0; k < blanks; ++k) cell[k] = Cell{' ', attribute};
        cell[blanks] = Cell{c, attribute};
        column_ = static_cast<uint8_t>(column_ + blanks + 1);
        return;
    }
    for (int k = 0; k < blanks; ++k) PutByte(' ');
    PutByte(c);
}

void Console::WriteTextByBytes(std::string_view text, int width) {
    const int length = static_cast<int>(text.size());
    const int blanks = width > length ? width - length : 0;
    size_t k = 0;
    if (int64_t{column_} - 1 + blanks + length < ScreenColumns) {
        Cell* cell = CursorCell();
        const uint8_t attribute = attribute_;
        for (int b = 0; b < blanks; ++b) *cell++ = Cell{' ', attribute};
        for (; k < text.size(); ++k) {
            const auto c = static_cast<uint8_t>(text[k]);
            if (cells::MovesCursor(c)) break;
            cell[k] = Cell{c, attribute};
        }
        column_ = static_cast<uint8_t>(column_ + blanks + static_cast<int>(k));
        if (k == text.size()) return;
    } else {
        for (int b = 0; b < blanks; ++b) PutByte(' ');
    }
    for (; k < text.size(); ++k) PutByte(static_cast<uint8_t>(text[k]));
}

void Console::ReadLine(std::string& line) {
    const TypingScope typing(*this);
    line.clear();
    for (;;) {
        pending_.reset();  // a key without a character code is ignored whole
        const uint8_t key = ReadKeyCode();
        if (key >= 32) {
            if (line.size() < LineCapacity) {
                line.push_back(static_cast<char>(key));
                PutByte(key);
            }
        } else if (key == key::Backspace) {
            if (!line.empty()) {
                line.pop_back();
                PutByte(cells::Backspace);
                PutByte(' ');
                PutByte(cells::Backspace);
            }
        } else if (key == key::Esc) {
            while (!line.empty()) {
                line.pop_back();
                PutByte(cells::Backspace);
                PutByte(' ');
                PutByte(cells::Backspace);
            }
        } else if (key == key::Enter) {
            PutByte(cells::Return);
            PutByte(cells::LineFeed);
            return;
        }
    }
}

int32_t Console::ReadIntegerLine() {
    std::string line;
    size_t p = 0;
    for (;;) {
        ReadLine(line);
        p = 0;
        while (p < line.size() && static_cast<uint8_t>(line[p]) <= 32) ++p;
        if (p < line.size()) break;  // a number begins; an empty or blank line is passed over
    }
    size_t end = p;
    while (end < line.size() && end - p < TokenLimit && static_cast<uint8_t>(line[end]) > 32) ++end;
    int32_t value = 0;
    if (!ConvertInteger(std::string_view(line).substr(p, end - p), value)) {
        ioResult_ = 106;
        return 0;
    }
    return value;  // the rest of the line is discarded
}

void Console::ReportRuntimeError(Place place) {
    char report[64];
    std::snprintf(report, sizeof report, "Runtime error %03u at %04X:%04X.\r\n",
                  static_cast<unsigned>(ioResult_), static_cast<unsigned>(place.unit),
                  static_cast<unsigned>(place.statement));
    throw RunInterrupted{ioResult_, report};
}

}  // namespace transport
