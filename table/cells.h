// What the method's steps write into the table, each at its place and in its colour: into one
// cell (cost, plan value, estimate, "X", cycle sign), the stocks, the needs and the potentials.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "console/shown_counts.h"
#include "model/problem_state.h"
#include "table/geometry.h"
#include "table/output.h"
#include "table/whole_values.h"

namespace transport {

// Na and Nb as loop bounds of the table's drawing: a table on the screen has at most MaxDim
// rows and columns, which the compiler is shown, so that the places of its cells are known to
// lie on the screen. The drawing reads the state's arrays at their inline places (InlineRow,
// InlineAt): a problem the console shows keeps them inline.
inline int RowCount(const ProblemState& state) { return state.Na < MaxDim ? state.Na : MaxDim; }
inline int ColumnCount(const ProblemState& state) { return state.Nb < MaxDim ? state.Nb : MaxDim; }

// The potential column (alfa's label) and the potential row (betta's values) of the table.
inline int PotentialColumn(const ProblemState& state) { return PotentialColumnOf(ColumnCount(state)); }
inline int PotentialRow(const ProblemState& state) { return PotentialRowOf(RowCount(state)); }

// Where a text of length characters stands in a field of a line (columns first..last): from
// its usual start when it lies within the field there, else moved into the field just as far
// as it must; 0 when it is longer than the field.
constexpr int FittedStart(int usual, int length, int first, int last) {
    if (length > last - first + 1) return 0;
    if (usual < first) return first;
    if (usual + length - 1 > last) return last - length + 1;
    return usual;
}

// A text written into a field of row: the blanks it always has (width cells from usual), and
// any other cell of the field that is not blank (what a longer value left there), in colour;
// then the text at its fitted start, or, when it is longer than the field, the mark at usual.
// Returns whether the text stands whole.
bool WriteInField(Console& console, int row, int first, int last, int usual, int width, std::string_view text,
                  int colour);

// The cost of cell (i, j) on its cost line.
inline void ShowCost(Console& console, int i, int j, int32_t cost) {
    WriteNumberAt(console, CostColumn(j), CostRow(i), 1, cost, CostColour);
}

// The cost of cell (i, j) as the state holds it: "M" on a prohibited route ("-M" on the
// maximum), the number otherwise.
inline void ShowCellCost(Console& console, const ProblemState& state, int i, int j) {
    const int32_t m = state.CostM.InlineRow(i)[j];
    if (m == 0) return ShowCost(console, i, j, state.Cost.InlineRow(i)[j]);
    WriteAt(console, CostColumn(j), CostRow(i), m > 0 ? "M" : "-M", CostColour);
}

// A plan value (a 0 included) right-aligned on the plan line of cell (i, j); one of seven
// digits (the fictitious row's or column's, with limits) ends in the cell's last column.
inline void ShowPlanValue(Console& console, int i, int j, int32_t value, int colour) {
    const int start = FittedStart(RightAligned(ValueEndColumn(j), value), DigitOffset(value) + 1, CellLeft(j), CellRight(j));
    WriteNumberAt(console, start, PlanRow(i), 1, value, colour);
}

// The seven interior columns of the plan line of cell (i, j) blanked in the current colour.
inline void BlankPlanLine(Console& console, int i, int j) {
    console.MoveCursor(CellLeft(j), PlanRow(i));
    console.WriteChar(' ', CellWidth);
    console.IoCheck();
}

// Whether the text "(d)" is wider than a cell: d has more characters than the cell leaves
// between the parentheses.
constexpr bool EstimateRunsOver(int64_t d) {
    return d >= Power10(CellWidth - 2) || d <= -Power10(CellWidth - 3);
}
static_assert(!EstimateRunsOver(99999) && EstimateRunsOver(100000));
static_assert(!EstimateRunsOver(-9999) && EstimateRunsOver(-10000));
constexpr bool EstimateTextRunsOver(size_t length) { return length + 2 > CellWidth; }

// The text "(*)" in the place of an estimate wider than its cell.
inline constexpr char EstimateMarkText[] = {'(', WholeValueMark, ')', '\0'};

// The estimate "(d)" of free cell (i, j) from the first column of its plan line; one wider
// than the cell shows "(*)" instead (its whole value goes to the list, table/whole_values.h).
// Returns whether the estimate stands whole.
inline bool ShowEstimate(Console& console, int i, int j, int32_t d) {
    console.SetTextColour(EstimateColour);
    console.MoveCursor(EstimateColumn(j), PlanRow(i));
    if (EstimateRunsOver(d)) console.WriteText(EstimateMarkText);
    else console.WriteIntegerBetween('(', d, ')');
    console.IoCheck();
    return !EstimateRunsOver(d);
}

// The estimate "(d)" of a run with prohibited routes, d written with its multiple of M.
inline bool ShowEstimateText(Console& console, int i, int j, std::string_view d) {
    console.SetTextColour(EstimateColour);
    console.MoveCursor(EstimateColumn(j), PlanRow(i));
    const bool whole = !EstimateTextRunsOver(d.size());
    if (whole) {
        console.WriteChar('(');
        console.WriteText(d);
        console.WriteChar(')');
    } else {
        console.WriteText(EstimateMarkText);
    }
    console.IoCheck();
    return whole;
}

// Whether the entering cell's "X" (its cell's sixth column) covers a character of d in "(d)".
constexpr bool XCoversEstimate(size_t length) {
    return length + 1 >= static_cast<size_t>(ValueEndColumn(0) - EstimateColumn(0) + 1) && !EstimateTextRunsOver(length);
}
static_assert(!XCoversEstimate(4) && XCoversEstimate(5) && !XCoversEstimate(6));

// The "X" of the entering cell (i, j).
inline void MarkEntering(Console& console, int i, int j) {
    WriteAt(console, ValueEndColumn(j), PlanRow(i), "X", MarkColour);
}

// The cycle sign "(+)" or "(-)" of cell (i, j) on its cost line, SignWidth characters.
inline constexpr int SignWidth = 3;

inline void ShowSign(Console& console, int i, int j, bool plus) {
    WriteAt(console, SignColumn(j), CostRow(i), plus ? "(+)" : "(-)", MarkColour);
}

// A stock on its supplier's plan line, a need on the need row, right-aligned.
// A value of seven digits (a fictitious stock or need) ends in the last column of its place.
inline void ShowStock(Console& console, int i, int32_t value) {
    const int start = FittedStart(RightAligned(StockEndColumn, value), DigitOffset(value) + 1, LeftBorderColumn + 1,
                                  CellBar(0) - 1);
    WriteNumberAt(console, start, PlanRow(i), 1, value, ValueColour);
}
inline void ShowNeed(Console& console, int j, int32_t value) {
    const int start = FittedStart(RightAligned(ValueEndColumn(j), value), DigitOffset(value) + 1, CellLeft(j), CellRight(j));
    WriteNumberAt(console, start, NeedRow, 1, value, ValueColour);
}

// alfa in the potential column (from its second column, a value of four characters from its
// first), betta in the potential row (from a cell's second column, one of seven characters
// from its first); a value longer than that shows "*" and is listed whole in notes.
void ShowPotentials(const ProblemState& state, Console& console, WholeValues& notes);

// The field of alfa on the cost line of row i, and of betta in column j.
inline int AlfaFieldFirst(int potentialColumn) { return potentialColumn; }
inline int AlfaFieldLast(int potentialColumn) { return potentialColumn + PotentialWidth - 1; }

// The cycle signs erased in every cell; a four-digit cost, whose last digit the signs covered,
// is shown whole again. The colour is left at the title's.
void EraseSigns(const ProblemState& state, Console& console);

}  // namespace transport
