/*
 * Draws route limits into the rule lines of the table and handles the screens shown when an
 * artificial row and column are added or refused. ShowLimits calls ShowLimit cell by cell, and
 * ShowArtificialTable calls ShowLimits only after DrawTable, since limits overwrite part of the
 * rules. Nothing is stored here: each call reads the problem state and writes to the console.
 */
#include "table/limits_drawing.h"

#include <string>

#include "console/decimal_text.h"
#include "solver/bounded.h"
#include "table/cells.h"
#include "table/geometry.h"
#include "table/method_drawing.h"
#include "table/output.h"
#include "table/screen_texts.h"
#include "table/status_places.h"
#include "table/table_layout.h"

namespace transport {

namespace {

constexpr uint8_t HorizontalSingle = 196;  // ─
constexpr uint8_t HorizontalDouble = 205;  // ═

}  // namespace

void ShowLimit(const ProblemState& state, Console& console, int i, int j) {
    if (!HasLimit(state, i, j)) return;
    const int row = RuleRowAbove(i);
    console.SetTextColour(RulingColour);
    console.MoveCursor(CellLeft(j), row);
    // The row above supplier 1 is ruled double, the others single. This write and the six of the
    // loop fill the cell's seven columns, wiping an earlier limit or sign.
    console.WriteChar(i == 1 ? HorizontalDouble : HorizontalSingle, 0);
    for (int k = 1; k < CellWidth; ++k) console.WriteChar(i == 1 ? HorizontalDouble : HorizontalSingle, 0);
    const int32_t limit = state.Limit[i][j];
    const bool saturated = IsSaturated(state, i, j);
    // DigitOffset gives the digits less one. For j = 1 (columns 10..16) a limit of 25 has width 2
    // and stands in 14..15; saturated, its sign goes in 13. A width of 7 ends in column 16
    // instead.
    const int width = DigitOffset(limit) + 1 + (saturated ? 1 : 0);
    // One rule column is left before the bar while the text leaves room for it.
    const int end = width < CellWidth ? CellRight(j) - 1 : CellRight(j);
    console.MoveCursor(end - width + 1, row);
    if (saturated) {
        console.SetTextColour(MarkColour);
        console.WriteChar(SaturatedSign);
    }
    console.SetTextColour(CostColour);
    console.WriteInteger(limit);
    console.IoCheck();
}

void ShowLimits(const ProblemState& state, Console& console) {
    if (!state.Limited) return;
    const int na = RowCount(state);
    const int nb = ColumnCount(state);
    for (int i = 1; i <= na; ++i)
        for (int j = 1; j <= nb; ++j) ShowLimit(state, console, i, j);
}

void MarkBoundedCycle(const ProblemState& state, Console& console, const Cycle& cycle) {
    // Signs come from GainsOnCycle, not from the place alone as in MarkCycle, and land in the same
    // sign columns.
    for (int place = 1; place <= cycle.length; ++place)
        ShowSign(console, cycle.cell[place].row, cycle.cell[place].column, GainsOnCycle(state, place));
}

void ShowArtificialTable(ProblemState& state, Console& console, const Balance& balance) {
    DrawTable(state, console);
    ShowProblemValues(state, console);
    ShowLimits(state, console);
    if (state.Maximum) WriteAt(console, MaximumMarkColumn(), StatusRow, ScreenText<texts::Id::OnTheMaximum>(), ProblemKindColour);
    WriteAt(console, ProblemKindColumn(), StatusRow, ScreenText<texts::Id::ArtificialAdded>(), ProblemKindColour);
    console.ReadKeyCode();
    console.MoveCursor(ProblemKindColumn(), StatusRow);
    // Clearing first keeps the tail of a longer text from showing behind the next one.
    console.ClearLineEnd();
    WriteAt(console, ProblemKindColumn(), StatusRow,
            balance.kind == BalanceKind::Closed ? ScreenText<texts::Id::ClosedProblem>() : ScreenText<texts::Id::OpenProblem>(),
            ProblemKindColour);
}

void RefuseArtificialTable(Console& console) {
    // The message is longer than the place of the end messages: it takes the whole status line.
    console.MoveCursor(TitleColumn, StatusRow);
    console.ClearLineEnd();
    const std::string_view message = ScreenText<texts::Id::ArtificialTooLarge>();
    WriteAt(console, TitleColumn, StatusRow, message, MarkColour);
    // A message of 40 characters ends in column 40, so the key prompt starts in 42 after one
    // blank.
    WriteAt(console, TitleColumn + static_cast<int>(message.size()) + 1, StatusRow, ScreenText<texts::Id::AnyKey>(), KeyPromptColour);
    console.MoveCursor(TitleColumn, StatusRow);
    console.ReadKeyCode();
}

}  // namespace transport
