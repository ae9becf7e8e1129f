// Where everything of the tutor's screen stands, and in which colour: the one place that
// knows the table's arithmetic. Columns and rows are the console's, counted from 1.
//
// Row 1 is the status line. The table starts with its top rule on row 2; supplier i has its
// cost line on row 3i+3 and its plan line on row 3i+4, under a rule on row 3i+2. Columns 2..8
// hold the supplier labels and stocks, a double bar stands on column 9, and consumer j has the
// interior columns 8j+2..8j+8 with its right bar on 8j+9. After the last consumer comes the
// potential column (alfa), four columns wide, and the right border; the potential row (betta)
// lies under the last supplier. The objective lines stand in columns 65..80 from row 3 on.
#pragma once

#include <cstdint>

namespace transport {

// ---- The table ----

inline constexpr int CellWidth = 7;           // interior columns of a cell
inline constexpr int CellPitch = CellWidth + 1;  // a cell and its right bar
inline constexpr int PotentialWidth = 4;      // interior columns of the potential column
inline constexpr int LeftBorderColumn = 1;

inline constexpr int TopRuleRow = 2;
inline constexpr int HeaderRow = 3;  // first cell line: "\Bj" and the consumer labels
inline constexpr int NeedRow = 4;    // second cell line: "Ai\", the needs and "alfa"

// The rule line above supplier i (i = Na + 1: the double rule under the last supplier).
constexpr int RuleRowAbove(int i) { return 3 * i + 2; }
constexpr int CostRow(int i) { return 3 * i + 3; }
constexpr int PlanRow(int i) { return 3 * i + 4; }

// Number of cell lines of a table of na suppliers (rows 3..3na+6) and its bottom rule.
constexpr int CellLineCount(int na) { return 3 * na + 4; }
constexpr int BottomRuleRow(int na) { return 3 * na + 7; }

// Consumer j: first and last interior column, and the bar on its right (j = 0: the supplier
// label column, whose right bar is the double one).
constexpr int CellLeft(int j) { return CellPitch * j + 2; }
constexpr int CellRight(int j) { return CellLeft(j) + CellWidth - 1; }
constexpr int CellBar(int j) { return CellPitch * j + 9; }

// Inside a cell: the cost from its second column; the cycle sign "(+)" or "(-)" from its fifth
// column of the cost line; on the plan line the estimate "(d)" from its first column, and the
// plan value right-aligned to its sixth column, where the entering cell's "X" stands too.
constexpr int CostColumn(int j) { return CellLeft(j) + 1; }
constexpr int SignColumn(int j) { return CellLeft(j) + 4; }
constexpr int EstimateColumn(int j) { return CellLeft(j); }
constexpr int ValueEndColumn(int j) { return CellLeft(j) + 5; }
constexpr int ColumnLabelColumn(int j) { return CellLeft(j) + 3; }  // "Bj" on the header row

inline constexpr int RowLabelColumn = 5;  // "Ai" on the cost line
inline constexpr int StockEndColumn = 7;  // a stock right-aligned on the plan line
inline constexpr int CornerColumn = 4;    // "\Bj" and "Ai\"
inline constexpr int BettaLabelColumn = 3;

// The potential column (alfa's label, and its values one column further on each cost line),
// and the potential row (betta's values in the cost columns).
constexpr int PotentialColumnOf(int nb) { return CellBar(nb) + 1; }
constexpr int PotentialRowOf(int na) { return 3 * na + 6; }
constexpr int AlfaValueColumn(int potentialColumn) { return potentialColumn + 1; }
inline constexpr int AlfaWidth = 3;  // the field blanked before an alfa value
inline constexpr int BettaWidth = 6; // the field blanked before a betta value

// Characters of a rule line or a cell line: the whole width of the table.
constexpr int TableWidth(int nb) { return PotentialColumnOf(nb) + PotentialWidth; }

constexpr int64_t Power10(int n) { return n == 0 ? 1 : 10 * Power10(n - 1); }

// The number of decimal digits of v (v >= 0) minus one: how far left of its end column a
// right-aligned number starts.
constexpr uint8_t DigitOffset(int64_t v) {
    uint8_t offset = 0;
    for (; v >= 10; v /= 10) ++offset;
    return offset;
}

// The first column of v right-aligned to end.
constexpr int RightAligned(int end, int64_t v) { return end - DigitOffset(v); }

// A cost from this value on has a digit under the cycle sign.
inline constexpr int64_t LeastCostUnderSign = Power10(SignColumn(0) - CostColumn(0));

// ---- The status line (row 1) and the objective lines ----

inline constexpr int StatusRow = 1;
inline constexpr int TitleColumn = 1;         // TableTitle, and the entry prompts
inline constexpr int MessageColumn = 40;      // PressAnyKey, the end messages
inline constexpr int WarningColumn = 60;      // NotMoreThan (the number's limit)
// The places that follow a text of the status line (the kind of problem, the prompts, "(any
// key)" after an end message) depend on the language's texts: table/status_places.h.
inline constexpr int ObjectiveColumn = 65;    // "F1=..." lines, one a table

inline constexpr int FirstObjectiveRow = 3;
constexpr int ObjectiveRow(int tableNo) { return tableNo + FirstObjectiveRow - 1; }

// ---- Colours by role (console colours 0..15) ----

inline constexpr int RulingColour = 1;         // blue: the table's rules and bars
inline constexpr int PromptColour = 3;         // cyan: the entry prompts
inline constexpr int WarningColour = 4;        // red: NotMoreThan
inline constexpr int KeyPromptColour = 6;      // brown: PressAnyKey, "(any key)"
inline constexpr int EstimateColour = 6;       // brown: the estimates "(d)"
inline constexpr int ProblemKindColour = 7;    // grey: closed or open problem
inline constexpr int CompletionColour = 7;     // grey: the 0 that completes a degenerate basis
inline constexpr int LabelColour = 9;          // light blue: labels, "alfa", "betta"
inline constexpr int CountDialogueColour = 10; // light green: the questions of the counts
inline constexpr int ObjectiveColour = 10;     // light green: "F1=..."
inline constexpr int EchoColour = 11;          // light cyan: the digits as they are typed
inline constexpr int CostColour = 11;          // light cyan: the costs
inline constexpr int PotentialColour = 11;     // light cyan: alfa and betta values
inline constexpr int MarkColour = 12;          // light red: "X", the cycle signs, the end messages
inline constexpr int TitleColour = 14;         // yellow: TableTitle
inline constexpr int ValueColour = 14;         // yellow: stocks, needs and plan values

}  // namespace transport
