// The console's writes take shortcuts (blanks and text a run at a time); whatever they are
// given they leave the cells, the cursor and the bell count exactly as the console's rule of
// one byte after another does. A reference written from that rule checks them on random
// sequences of writes of every length, at every column, with bytes that move the cursor.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "console/console.h"
#include "console/scripted_keys.h"

namespace transport {
namespace {

// The rule: a byte goes into the cell under the cursor, which moves on (column 80 wraps to
// the next row; past row 25 the screen scrolls up); 7 rings, 8 steps left, 10 goes one row
// down, 13 goes to column 1.
struct Reference {
    ScreenCells cells{};
    int column = 1, row = 1;
    uint8_t attr = 0x07;
    uint32_t bells = 0;

    void LineDown() {
        if (row < ScreenRows) {
            ++row;
            return;
        }
        for (int k = 0; k < ScreenColumns * (ScreenRows - 1); ++k) cells[k] = cells[k + ScreenColumns];
        for (int c = 1; c <= ScreenColumns; ++c) cells[Console::Index(c, ScreenRows)] = Cell{' ', attr};
    }
    void Put(uint8_t b) {
        if (b == 7) ++bells;
        else if (b == 8) column = column > 1 ? column - 1 : 1;
        else if (b == 10) LineDown();
        else if (b == 13) column = 1;
        else {
            cells[Console::Index(column, row)] = Cell{b, attr};
            if (++column > ScreenColumns) {
                column = 1;
                LineDown();
            }
        }
    }
    void Text(const std::string& text, int width) {
        for (int k = static_cast<int>(text.size()); k < width; ++k) Put(' ');
        for (char c : text) Put(static_cast<uint8_t>(c));
    }
};

void ExpectSame(const Console& console, const Reference& reference, int step) {
    ASSERT_EQ(console.CursorColumn(), reference.column) << "step " << step;
    ASSERT_EQ(console.CursorRow(), reference.row) << "step " << step;
    ASSERT_EQ(console.BellCount(), reference.bells) << "step " << step;
    for (int k = 0; k < ScreenColumns * ScreenRows; ++k)
        ASSERT_EQ(console.Cells()[k], reference.cells[k])
            << "step " << step << ", column " << k % ScreenColumns + 1 << ", row " << k / ScreenColumns + 1;
}

TEST(ConsoleWrites, LeaveTheScreenAsByteAfterByte) {
    std::mt19937 random(866);
    auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // Mostly printable bytes (code page 866 letters and ruling included), now and then one
    // below 14, which may move the cursor.
    auto byte = [&]() -> uint8_t {
        if (uniform(0, 19) == 0) return static_cast<uint8_t>(uniform(0, 13));
        return static_cast<uint8_t>(uniform(14, 255));
    };
    ScriptedKeys keys;
    Console console(keys);
    Reference reference;
    for (int step = 0; step < 20000; ++step) {
        switch (uniform(0, 14)) {
        case 0: {
            const int column = uniform(0, 81), row = uniform(0, 26);
            console.MoveCursor(column, row);
            if (column >= 1 && column <= ScreenColumns && row >= 1 && row <= ScreenRows) {
                reference.column = column;
                reference.row = row;
            }
            break;
        }
        case 1: {
            const int colour = uniform(0, 31);
            console.SetTextColour(colour);
            reference.attr = static_cast<uint8_t>((reference.attr & 0x70) | (colour & 0x0F) | (colour > 15 ? 0x80 : 0));
            break;
        }
        case 2:
        case 3: {
            const uint8_t c = byte();
            const int width = uniform(0, 3) == 0 ? uniform(-2, 90) : uniform(0, 8);
            console.WriteChar(c, width);
            reference.Text(std::string(1, static_cast<char>(c)), width);
            break;
        }
        case 4:
        case 5:
        case 6: {
            std::string text(static_cast<size_t>(uniform(0, 3) == 0 ? uniform(0, 100) : uniform(0, 20)), ' ');
            for (char& c : text) c = static_cast<char>(byte());
            const int width = uniform(0, 2) == 0 ? uniform(-2, 90) : 0;
            console.WriteText(text, width);
            reference.Text(text, width);
            break;
        }
        case 7: {
            const int digits = uniform(1, 18);
            int64_t value = 0;
            for (int d = 0; d < digits; ++d) value = value * 10 + uniform(0, 9);
            if (uniform(0, 1) == 0) value = -value;
            if (uniform(0, 30) == 0) value = uniform(0, 1) == 0 ? INT64_MIN : INT64_MAX;
            const int width = uniform(0, 1) == 0 ? uniform(-2, 90) : 0;
            console.WriteInteger(value, width);
            reference.Text(std::to_string(value), width);
            break;
        }
        case 8:
            console.WriteLineEnd();
            reference.Put(13);
            reference.Put(10);
            break;
        case 10: {
            const int64_t value = uniform(0, 3) == 0 ? int64_t{uniform(-100000000, 100000000)} * 1000 : uniform(-999, 9999);
            const int width = uniform(-2, 10);
            console.WriteIntegerOverField(value, width);
            const int column = reference.column, row = reference.row;
            reference.Text(" ", width);
            reference.column = column;
            reference.row = row;
            reference.Text(std::to_string(value), 0);
            break;
        }
        case 11: {
            const uint8_t open = byte(), close = byte();
            const int64_t value = uniform(0, 3) == 0 ? int64_t{uniform(-100000000, 100000000)} * 1000 : uniform(-999, 9999);
            console.WriteIntegerBetween(open, value, close);
            std::string text(1, static_cast<char>(open));
            text += std::to_string(value);
            text += static_cast<char>(close);
            reference.Text(text, 0);
            break;
        }
        case 12: {
            const int count = uniform(-1, 8), width = uniform(-1, 9), pitch = uniform(0, 3) == 0 ? uniform(-3, 30) : 8;
            console.FillFields(count, width, pitch);
            const int first = reference.column, row = reference.row;
            for (int k = 0; k < count; ++k) {
                const int column = first + k * pitch;
                if (k > 0 && column >= 1 && column <= ScreenColumns) {
                    reference.column = column;
                    reference.row = row;
                }
                reference.Text(" ", width);
            }
            break;
        }
        case 13: {
            std::string text(static_cast<size_t>(uniform(0, 3) == 0 ? uniform(0, 90) : uniform(0, 70)), ' ');
            for (char& c : text) c = static_cast<char>(byte());
            const int count = uniform(-1, 6);
            if (uniform(0, 1) == 0) {  // often from column 1, as the table's lines are written
                console.MoveCursor(1, console.CursorRow());
                reference.column = 1;
            }
            console.WriteTextLines(text, count);
            for (int k = 0; k < count; ++k) {
                reference.Text(text, 0);
                reference.Put(13);
                reference.Put(10);
            }
            break;
        }
        case 14:
            if (uniform(0, 9) != 0) break;  // now and then: it leaves nothing of what went before
            console.ClearScreen();
            reference.cells.fill(Cell{' ', reference.attr});
            reference.column = reference.row = 1;
            break;
        case 9:
            console.ClearLineEnd();
            for (int c = reference.column; c <= ScreenColumns; ++c)
                reference.cells[Console::Index(c, reference.row)] = Cell{' ', reference.attr};
            break;
        }
        ExpectSame(console, reference, step);
    }
}

}  // namespace
}  // namespace transport
