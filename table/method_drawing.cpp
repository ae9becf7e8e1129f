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

// The objective line where the column of lines has room: "F", the table number, "=", the
// value written one after another, as the console takes a text byte after byte. False, with
// nothing written, once the lines reach the last row.
template <typename WriteValue>
bool ShowObjectiveInPlace(Console& console, uint8_t tableNo, WriteValue writeValue) {
    const int row = ObjectiveRow(tableNo);
    if (row > ScreenRows) return false;
    console.MoveCursor(ObjectiveColumn, row);
    console.SetTextColour(ObjectiveColour);
    console.WriteChar('F');
    console.WriteInteger(tableNo);
    console.WriteChar('=');
    writeValue();
    console.IoCheck();
    return true;
}

// The objective line below the last row: the column of lines scrolls first.
void ShowScrolledObjectiveLine(Console& console, uint8_t tableNo, std::string_view value) {
    char text[80];
    size_t length = 0;
    auto append = [&](std::string_view part) {
        for (const char c : part) text[length++] = c;
    };
    append("F");
    append(DecimalText(tableNo).View());
    append("=");
    append(value);
    const std::string_view line(text, length);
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
}

}  // namespace

void ShowObjective(Console& console, uint8_t tableNo, int64_t f) {
    if (!ShowObjectiveInPlace(console, tableNo, [&] { console.WriteInteger(f); }))
        ShowScrolledObjectiveLine(console, tableNo, DecimalText(f).View());
}

void ShowObjective(Console& console, uint8_t tableNo, MNumber f) {
    const MNumberText text = WriteMNumber(f);
    const std::string_view value(text.text, static_cast<size_t>(text.length));
    if (!ShowObjectiveInPlace(console, tableNo, [&] { console.WriteText(value); }))
        ShowScrolledObjectiveLine(console, tableNo, value);
}

void ShowEstimates(const ProblemState& state, Console& console, const Estimates& estimates,
                   std::unique_ptr<PlanLinesBefore>* kept) {
    const int na = RowCount(state);
    const int nb = ColumnCount(state);
    // Whether the plan lines are still to be kept before the first wide estimate.
    bool keep = kept != nullptr && *kept == nullptr;
    auto keepBefore = [&] {
        *kept = std::make_unique<PlanLinesBefore>(console.Cells(), estimates.free);
        keep = false;
    };
    if (state.Prohibited) {
        for (int i = 1; i <= na; ++i)
            for (int j = 1; j <= nb; ++j) {
                if (!estimates.free.InlineRow(i)[j]) continue;
                const std::string d = MNumberString(estimates.Value(i, j));
                if (keep && EstimateTextRunsOver(d.size())) keepBefore();
                ShowEstimateText(console, i, j, d);
            }
    } else {
        for (int i = 1; i <= na; ++i)
            // (The table has at most MaxDim columns: all in the first word of a row.)
            for (RowBitSets::Word columns = estimates.freeInRow.InlineWord(i); columns != 0; columns &= columns - 1) {
                const int j = std::min(std::countr_zero(columns), MaxDim);  // shown to the compiler
                const int32_t d = estimates.value.InlineRow(i)[j];
                if (EstimateRunsOver(d) && keep) keepBefore();
                ShowEstimate(console, i, j, d);
            }
    }
    if (estimates.Improves()) MarkEntering(console, estimates.entering.row, estimates.entering.column);
}

void MarkCycle(Console& console, const Cycle& cycle) {
    // A cycle on the screen has at most 2 x 6 cells: its list inline, read at its fixed place.
    for (int place = 1; place <= cycle.length; ++place) {
        const TableCell cell = cycle.cell.InlineAt(place);
        ShowSign(console, cell.row, cell.column, Cycle::Plus(place));
    }
}

void ShowOptimum(const ProblemState& state, Console& console, const PlanLinesBefore* before) {
    ShowEndingMessage(console, ScreenText<texts::Id::Optimal>());
    const int na = RowCount(state);
    const int nb = ColumnCount(state);
    for (int i = 1; i <= na; ++i)
        for (int j = 1; j <= nb; ++j)
            if (state.Plan.InlineRow(i)[j] == FreeCell) BlankPlanLine(console, i, j);
    MendPlanLines(state, console, before);
}

void ShowNoAdmissiblePlan(const ProblemState& state, Console& console, const PlanLinesBefore* before) {
    // The message is one character longer than the others: it starts two columns earlier, so
    // that a blank stands between it and "(any key)" (at column 60 in Russian).
    WriteAt(console, StatusMessageColumn() - 2, StatusRow, ScreenText<texts::Id::NoAdmissiblePlan>(), MarkColour);
    WriteAt(console, EndKeyColumn(), StatusRow, ScreenText<texts::Id::AnyKey>(), KeyPromptColour);
    const int na = RowCount(state);
    const int nb = ColumnCount(state);
    for (int i = 1; i <= na; ++i)
        for (int j = 1; j <= nb; ++j)
            if (state.Plan.InlineRow(i)[j] == FreeCell) BlankPlanLine(console, i, j);
    MendPlanLines(state, console, before);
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
