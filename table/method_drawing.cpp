#include "table/method_drawing.h"

#include <algorithm>
#include <bit>
#include <string_view>

#include "console/decimal_text.h"
#include "table/cells.h"
#include "table/geometry.h"
#include "table/output.h"
#include "table/screen_texts.h"
#include "table/status_places.h"
#include "table/table_layout.h"

namespace transport {

namespace {

// Every plan line blanked and every basic cell's value (but the completion's) shown on it, cell
// after cell. When the blanks are in the values' colour already (every table but the first),
// each row's plan lines are blanked first in one write and its values follow: the same cells, as
// a value never reaches into a later cell, and the cursor is put where the last cell leaves it.
void ShowPlanLines(const ProblemState& state, Console& console, const BasisCompletion& completion) {
    const int na = RowCount(state);
    const int nb = ColumnCount(state);
    auto shown = [&](int i, int j) { return completion.planned.InlineHas(i, j); };
    if (!console.InColour(ValueColour)) {
        for (int i = 1; i <= na; ++i)
            for (int j = 1; j <= nb; ++j) {
                BlankPlanLine(console, i, j);
                if (shown(i, j)) ShowPlanValue(console, i, j, state.Plan.InlineRow(i)[j], ValueColour);
            }
        return;
    }
    for (int i = 1; i <= na; ++i) {
        console.MoveCursor(CellLeft(1), PlanRow(i));
        console.FillFields(nb, CellWidth, CellPitch);
        console.IoCheck();
        for (int j = 1; j <= nb; ++j)
            if (shown(i, j)) ShowPlanValue(console, i, j, state.Plan.InlineRow(i)[j], ValueColour);
    }
    if (na >= 1 && nb >= 1) console.MoveCursor(shown(na, nb) ? ValueEndColumn(nb) + 1 : CellBar(nb), PlanRow(na));
}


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

void ShowProblemValues(const ProblemState& state, Console& console) {
    const int na = RowCount(state);
    const int nb = ColumnCount(state);
    for (int i = 1; i <= na; ++i)
        for (int j = 1; j <= nb; ++j) ShowCellCost(console, state, i, j);
    for (int i = 1; i <= na; ++i) ShowStock(console, i, state.A.InlineAt(i));
    for (int j = 1; j <= nb; ++j) ShowNeed(console, j, state.B.InlineAt(j));
}

void ShowProblemKind(Console& console, const Balance& balance, bool maximum) {
    if (maximum) WriteAt(console, MaximumMarkColumn(), StatusRow, ScreenText<texts::Id::OnTheMaximum>(), ProblemKindColour);
    WriteAt(console, ProblemKindColumn(), StatusRow,
            balance.kind == BalanceKind::Closed ? ScreenText<texts::Id::ClosedProblem>()
                                                : ScreenText<texts::Id::OpenProblemAndKey>(),
            ProblemKindColour);
}

void ShowBalancedTable(ProblemState& state, Console& console) {
    DrawTable(state, console);
    ShowProblemValues(state, console);
    if (state.Maximum) WriteAt(console, MaximumMarkColumn(), StatusRow, ScreenText<texts::Id::OnTheMaximum>(), ProblemKindColour);
    WriteAt(console, ProblemKindColumn(), StatusRow, ScreenText<texts::Id::OpenProblem>(), ProblemKindColour);
}

void ShowPlanOfTable(const ProblemState& state, Console& console, const BasisCompletion& completion) {
    ShowPlanLines(state, console, completion);
    for (int k = 1; k <= completion.count; ++k)
        ShowPlanValue(console, completion.cell[k].row, completion.cell[k].column, 0, CompletionColour);
    if (completion.basicCells > state.Na + state.Nb - 1)
        WriteAt(console, StatusMessageColumn(), StatusRow, ScreenText<texts::Id::TooManyBasicCells>(), MarkColour);
}

namespace {

// The objective line of table tableNo in its place: at column 65 of row tableNo + 2 while the
// column of lines has room, else on the last row once the column has scrolled. A line that
// fills column 80 of the last row would push the cursor past the screen's end and scroll the
// whole screen; its last character is put in place directly.
void WriteObjectiveLine(Console& console, uint8_t tableNo, std::string_view line) {
    console.SetTextColour(ObjectiveColour);
    int row = ObjectiveRow(tableNo);
    if (row > ScreenRows) {
        ScrollLines(console);
        row = ScreenRows;
    }
    console.MoveCursor(ObjectiveColumn, row);
    const size_t room = ScreenColumns - ObjectiveColumn;  // characters that leave the cursor on the row
    if (row < ScreenRows || line.size() <= room) {
        console.WriteText(line);
    } else {
        console.WriteText(line.substr(0, room));
        console.RestoreCell(ScreenColumns, ScreenRows, Cell{static_cast<uint8_t>(line[room]), console.TextAttribute()});
    }
    console.IoCheck();
}

// "F", the table number, "=", the value; a line longer than its columns reads "F2=*" and is
// listed whole. The lines that scroll off the screen take their entries with them.
void ShowObjectiveText(Console& console, uint8_t tableNo, std::string_view value, WholeValues& notes) {
    std::string line = "F";
    line += DecimalText(tableNo).View();
    line += '=';
    const size_t prefix = line.size();
    line += value;
    constexpr int shownLines = ScreenRows - FirstObjectiveRow + 1;
    if (ObjectiveRow(tableNo) > ScreenRows) notes.ClearObjectivesUpTo(tableNo - shownLines);
    if (line.size() <= static_cast<size_t>(ScreenColumns - ObjectiveColumn + 1)) {
        notes.Clear(WholeValueKind::Objective, tableNo);
        WriteObjectiveLine(console, tableNo, line);
        return;
    }
    notes.Set(WholeValueKind::Objective, tableNo, 0, line, ObjectiveColour);
    line.resize(prefix);
    line += WholeValueMark;
    WriteObjectiveLine(console, tableNo, line);
}

}  // namespace

void ShowObjective(Console& console, uint8_t tableNo, int64_t f, WholeValues& notes) {
    ShowObjectiveText(console, tableNo, DecimalText(f).View(), notes);
}

void ShowObjective(Console& console, uint8_t tableNo, MNumber f, WholeValues& notes) {
    const MNumberText text = WriteMNumber(f);
    ShowObjectiveText(console, tableNo, std::string_view(text.text, static_cast<size_t>(text.length)), notes);
}

void ShowCellEstimate(const ProblemState& state, Console& console, const Estimates& estimates, int i, int j,
                      WholeValues& notes) {
    bool whole = true;
    if (state.Prohibited) {
        whole = ShowEstimateText(console, i, j, MNumberString(estimates.Value(i, j)));
    } else {
        whole = ShowEstimate(console, i, j, estimates.value.InlineRow(i)[j]);
    }
    if (whole) notes.Clear(WholeValueKind::Estimate, i, j);
    else notes.Set(WholeValueKind::Estimate, i, j, WholeValueText(CellValueName(i, j, 'd'), MNumberString(estimates.Value(i, j))),
                   EstimateColour);
}

void ShowEstimates(const ProblemState& state, Console& console, const Estimates& estimates, WholeValues& notes) {
    const int na = RowCount(state);
    const int nb = ColumnCount(state);
    notes.ClearKind(WholeValueKind::Estimate);
    if (state.Prohibited) {
        for (int i = 1; i <= na; ++i)
            for (int j = 1; j <= nb; ++j)
                if (estimates.free.InlineRow(i)[j]) ShowCellEstimate(state, console, estimates, i, j, notes);
    } else {
        for (int i = 1; i <= na; ++i)
            // (The table has at most MaxDim columns: all in the first word of a row.)
            for (RowBitSets::Word columns = estimates.freeInRow.InlineWord(i); columns != 0; columns &= columns - 1) {
                const int j = std::min(std::countr_zero(columns), MaxDim);  // shown to the compiler
                const int32_t d = estimates.value.InlineRow(i)[j];
                if (ShowEstimate(console, i, j, d)) continue;
                notes.Set(WholeValueKind::Estimate, i, j, WholeValueText(CellValueName(i, j, 'd'), DecimalText(d).View()),
                          EstimateColour);
            }
    }
    if (!estimates.Improves()) return;
    const TableCell e = estimates.entering;
    MarkEntering(console, e.row, e.column);
    const std::string d = MNumberString(estimates.Value(e.row, e.column));
    if (XCoversEstimate(d.size()))
        notes.Set(WholeValueKind::Estimate, e.row, e.column, WholeValueText(CellValueName(e.row, e.column, 'd'), d),
                  EstimateColour);
}

void MarkCycle(Console& console, const Cycle& cycle) {
    // A cycle on the screen has at most 2 x 6 cells: its list inline, read at its fixed place.
    for (int place = 1; place <= cycle.length; ++place) {
        const TableCell cell = cycle.cell.InlineAt(place);
        ShowSign(console, cell.row, cell.column, Cycle::Plus(place));
    }
}

void ShowOptimum(const ProblemState& state, Console& console) {
    ShowEndingMessage(console, ScreenText<texts::Id::Optimal>());
    const int na = RowCount(state);
    const int nb = ColumnCount(state);
    for (int i = 1; i <= na; ++i)
        for (int j = 1; j <= nb; ++j)
            if (state.Plan.InlineRow(i)[j] == FreeCell) BlankPlanLine(console, i, j);
}

void ShowNoAdmissiblePlan(const ProblemState& state, Console& console) {
    // The message is one character longer than the others: it starts two columns earlier, so
    // that a blank stands between it and "(any key)" (at column 60 in Russian).
    WriteAt(console, StatusMessageColumn() - 2, StatusRow, ScreenText<texts::Id::NoAdmissiblePlan>(), MarkColour);
    WriteAt(console, EndKeyColumn(), StatusRow, ScreenText<texts::Id::AnyKey>(), KeyPromptColour);
    const int na = RowCount(state);
    const int nb = ColumnCount(state);
    for (int i = 1; i <= na; ++i)
        for (int j = 1; j <= nb; ++j)
            if (state.Plan.InlineRow(i)[j] == FreeCell) BlankPlanLine(console, i, j);
}

void ShowTableTitle(Console& console, uint8_t tableNo) {
    console.MoveCursor(TitleColumn, StatusRow);
    const ScreenParts& title = ScreenTextParts<texts::Id::TableTitle>();
    console.WriteText(title.before);
    console.WriteInteger(tableNo);
    if (!title.after.empty()) console.WriteText(title.after);
    console.IoCheck();
}

}  // namespace transport
