// What the method's steps write into the table, each at its place and in its colour: into one
// cell (cost, plan value, estimate, "X", cycle sign), the stocks, the needs and the potentials.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "console/shown_counts.h"
#include "model/problem_state.h"
#include "table/geometry.h"
#include "table/output.h"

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

// A plan value (a 0 included) right-aligned on the plan line of cell (i, j).
inline void ShowPlanValue(Console& console, int i, int j, int32_t value, int colour) {
    WriteNumberAt(console, RightAligned(ValueEndColumn(j), value), PlanRow(i), 1, value, colour);
}

// The seven interior columns of the plan line of cell (i, j) blanked in the current colour.
inline void BlankPlanLine(Console& console, int i, int j) {
    console.MoveCursor(CellLeft(j), PlanRow(i));
    console.WriteChar(' ', CellWidth);
    console.IoCheck();
}

// The estimate "(d)" of free cell (i, j) from the first column of its plan line; a text wider
// than the cell runs on over the bar to its right (see table/plan_lines.h).
inline void ShowEstimate(Console& console, int i, int j, int32_t d) {
    console.SetTextColour(EstimateColour);
    console.MoveCursor(EstimateColumn(j), PlanRow(i));
    console.WriteIntegerBetween('(', d, ')');
    console.IoCheck();
}

// The estimate "(d)" of a run with prohibited routes, d written with its multiple of M.
inline void ShowEstimateText(Console& console, int i, int j, std::string_view d) {
    console.SetTextColour(EstimateColour);
    console.MoveCursor(EstimateColumn(j), PlanRow(i));
    console.WriteChar('(');
    console.WriteText(d);
    console.WriteChar(')');
    console.IoCheck();
}
constexpr bool EstimateTextRunsOver(size_t length) { return length + 2 > CellWidth; }

// Whether the text "(d)" is wider than a cell: d has more characters than the cell leaves
// between the parentheses.
constexpr bool EstimateRunsOver(int64_t d) {
    return d >= Power10(CellWidth - 2) || d <= -Power10(CellWidth - 3);
}
static_assert(!EstimateRunsOver(99999) && EstimateRunsOver(100000));
static_assert(!EstimateRunsOver(-9999) && EstimateRunsOver(-10000));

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
inline void ShowStock(Console& console, int i, int32_t value) {
    WriteNumberAt(console, RightAligned(StockEndColumn, value), PlanRow(i), 1, value, ValueColour);
}
inline void ShowNeed(Console& console, int j, int32_t value) {
    WriteNumberAt(console, RightAligned(ValueEndColumn(j), value), NeedRow, 1, value, ValueColour);
}

// alfa in the potential column, betta in the potential row.
void ShowPotentials(const ProblemState& state, Console& console);

// The cycle signs erased in every cell; a four-digit cost, whose last digit the signs covered,
// is shown whole again. The colour is left at the title's.
void EraseSigns(const ProblemState& state, Console& console);

}  // namespace transport
