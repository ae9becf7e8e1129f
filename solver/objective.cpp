#include "solver/objective.h"

#include <string_view>

#include "table/geometry.h"

namespace transport {

namespace {

// Once the lines reach the last row, the column of lines scrolls: columns 65..80 of the rows
// below the first objective row move up one row (the line on that row goes), and row 25 is
// left blank for the new line.
void ScrollLines(Console& console) {
    for (int row = FirstObjectiveRow + 1; row <= ScreenRows; ++row)
        for (int column = ObjectiveColumn; column <= ScreenColumns; ++column)
            console.RestoreCell(column, row - 1, console.At(column, row));
    const Cell blank{' ', console.TextAttribute()};
    for (int column = ObjectiveColumn; column <= ScreenColumns; ++column)
        console.RestoreCell(column, ScreenRows, blank);
}

}  // namespace

int64_t PlanCost(const ProblemState& state) {
    int64_t f = 0;
    const int na = RowCount(state);
    const int nb = ColumnCount(state);
    for (int i = 1; i <= na; ++i)
        for (int j = 1; j <= nb; ++j)
            if (state.Plan[i][j] > 0) f += static_cast<int64_t>(state.Plan[i][j]) * state.Cost[i][j];
    return f;
}

int64_t ComputeObjective(ProblemState& state, Console& console) {
    const int64_t f = PlanCost(state);
    const int row = ObjectiveRow(state.TableNo);
    // "F", the table number, "=", the value.
    char text[48];
    size_t length = 0;
    auto append = [&](std::string_view part) {
        for (const char c : part) text[length++] = c;  // a few bytes: cheaper than a call of memcpy
    };
    append("F");
    append(DecimalText(state.TableNo).View());
    append("=");
    append(DecimalText(f).View());
    const std::string_view line(text, length);

    if (row <= ScreenRows) {
        console.MoveCursor(ObjectiveColumn, row);
        console.SetTextColour(ObjectiveColour);
        console.WriteText(line);
        console.IoCheck();
        return f;
    }

    console.SetTextColour(ObjectiveColour);
    ScrollLines(console);
    console.MoveCursor(ObjectiveColumn, ScreenRows);
    // A line that fills column 80 of the last row would push the cursor past the screen's
    // end and scroll the whole screen; its last character is put in place directly.
    const size_t room = ScreenColumns - ObjectiveColumn;  // characters that leave the cursor on the row
    if (line.size() <= room) {
        console.WriteText(line);
    } else {
        console.WriteText(line.substr(0, room));
        console.RestoreCell(ScreenColumns, ScreenRows,
                            Cell{static_cast<uint8_t>(line[room]), console.TextAttribute()});
    }
    console.IoCheck();
    return f;
}

}  // namespace transport
