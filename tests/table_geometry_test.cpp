// The named places of table/geometry.h against what the table drawing and the cell writes put
// on the screen: the mending of the plan lines and every step's writes rely on them.
#include <gtest/gtest.h>

#include <cstdint>

#include "console/console.h"
#include "console/scripted_keys.h"
#include "model/problem_state.h"
#include "table/cells.h"
#include "table/geometry.h"
#include "table/table_layout.h"

namespace transport {
namespace {

constexpr uint8_t VerticalSingle = 179;  // │
constexpr uint8_t VerticalDouble = 186;  // ║

// Sets the two sizes and leaves every other field at its default, which is enough for drawing an
// empty table.
ProblemState Counts(int na, int nb) {
    ProblemState state;
    state.Na = na;
    state.Nb = nb;
    return state;
}

TEST(TableGeometry, NamesWhereEveryTableSizeIsDrawn) {
    for (int na = 2; na <= MaxDim; ++na) {
        for (int nb = 2; nb <= MaxDim; ++nb) {
            if (na == MaxDim && nb == MaxDim) continue;  // a balanced problem grows one side only
            // A fresh console for each size, so that nothing left from a larger table can satisfy
            // a check on a smaller one.
            ScriptedKeys keys;
            Console console(keys);
            ProblemState state = Counts(na, nb);
            DrawTable(state, console);
            const std::string where = std::to_string(na) + "x" + std::to_string(nb);

            // The place can be asked for by state or by count alone, and both forms must agree
            // before the count form is used on the screen below.
            EXPECT_EQ(PotentialColumn(state), PotentialColumnOf(nb)) << where;
            EXPECT_EQ(PotentialRow(state), PotentialRowOf(na)) << where;
            EXPECT_EQ(console.At(PotentialColumnOf(nb), NeedRow).ch, 'a') << where;        // alfa
            EXPECT_EQ(console.At(BettaLabelColumn, PotentialRowOf(na)).ch, 'b') << where;  // betta
            EXPECT_EQ(console.At(LeftBorderColumn, TopRuleRow).ch, 218) << where;          // ┌
            EXPECT_EQ(console.At(TableWidth(nb), BottomRuleRow(na)).ch, 217) << where;     // ┘
            // The corner above stands at TableWidth, and the blank one column further shows that
            // the header line ends there too.
            EXPECT_EQ(console.At(TableWidth(nb) + 1, HeaderRow).ch, ' ') << where;
            for (int j = 1; j <= nb; ++j) EXPECT_EQ(console.At(ColumnLabelColumn(j), HeaderRow).ch, 'B') << where;
            // The index runs to na + 1 because the rule above that row is the one under the last
            // row. For na = 2 the left ends of rules 1 and 3 are 198 (╞) and that of rule 2 is 195
            // (├).
            for (int i = 1; i <= na + 1; ++i) EXPECT_EQ(console.At(LeftBorderColumn, RuleRowAbove(i)).ch, i == 1 || i == na + 1 ? 198 : 195) << where;
            for (int i = 1; i <= na; ++i) {
                EXPECT_EQ(console.At(RowLabelColumn, CostRow(i)).ch, 'A') << where;
                for (int row : {CostRow(i), PlanRow(i)}) {
                    // Bar 0 stands left of the first column, so nb columns have nb + 1 bars.
                    EXPECT_EQ(console.At(CellBar(0), row).ch, VerticalDouble) << where << " row " << row;
                    for (int j = 1; j <= nb; ++j) {
                        // The last bar is double like bar 0, and those between are single: with nb
                        // = 3, bars 1 and 2 are single and bar 3 is double.
                        EXPECT_EQ(console.At(CellBar(j), row).ch, j == nb ? VerticalDouble : VerticalSingle)
                            << where << " row " << row << " bar " << j;
                        for (int column = CellLeft(j); column <= CellRight(j); ++column)
                            EXPECT_EQ(console.At(column, row).ch, ' ') << where << " row " << row << " column " << column;
                    }
                    // Beyond the double bar the outer border is single again.
                    EXPECT_EQ(console.At(TableWidth(nb), row).ch, VerticalSingle) << where << " row " << row;
                }
            }
        }
    }
}

// The places a step writes inside a cell: a cost of four digits, a sign, a plan value and the
// "X" stay within the cell's interior.
TEST(TableGeometry, CellWritesStayInsideTheCell) {
    ScriptedKeys keys;
    Console console(keys);
    ProblemState state = Counts(2, 3);
    DrawTable(state, console);
    // A copy taken before the writes, against which each place outside the cells is compared
    // afterwards.
    const ScreenCells drawn = console.Cells();
    ShowCost(console, 2, 2, 9999);
    ShowSign(console, 2, 2, false);
    // Six digits are the widest plan value tried. The entering mark goes to the next cell, (2, 3),
    // because it would land on the last digit here.
    ShowPlanValue(console, 2, 2, 999999, ValueColour);
    MarkEntering(console, 2, 3);
    for (int row = 1; row <= ScreenRows; ++row)
        for (int column = 1; column <= ScreenColumns; ++column) {
            // Three strips may change: both lines of cell (2, 2) and the plan line of cell (2, 3).
            // A write on the cost line of (2, 3) would fail the test.
            const bool inside = (row == CostRow(2) && column >= CellLeft(2) && column <= CellRight(2)) ||
                                (row == PlanRow(2) && column >= CellLeft(2) && column <= CellRight(2)) ||
                                (row == PlanRow(2) && column >= CellLeft(3) && column <= CellRight(3));
            if (!inside) {
                EXPECT_EQ(console.At(column, row), drawn[static_cast<size_t>(Console::Index(column, row))])
                    << "(" << column << ", " << row << ")";
            }
        }
    // The loop above would also pass if nothing had been written, so these checks show that each
    // write arrived at its named column.
    EXPECT_EQ(console.At(SignColumn(2), CostRow(2)).ch, '(');
    EXPECT_EQ(console.At(CostColumn(2), CostRow(2)).ch, '9');
    EXPECT_EQ(console.At(CellLeft(2) + 1, PlanRow(2)).ch, '9');  // six digits end at ValueEndColumn
    EXPECT_EQ(console.At(ValueEndColumn(2), PlanRow(2)).ch, '9');
    EXPECT_EQ(console.At(ValueEndColumn(3), PlanRow(2)).ch, 'X');
}

// EstimateRunsOver says exactly when the text "(d)" would be wider than its cell: ShowEstimate
// then shows "(*)" instead, and the bar stays either way.
TEST(TableGeometry, AnEstimateThatRunsOverShowsTheMarkAndLeavesTheBar) {
    // The values come in pairs around the limit, brackets and minus sign counted: 99999 and -9999
    // make seven characters, 100000 and -10000 make eight.
    for (int32_t d : {0, 9, -9, 99999, 100000, -9999, -10000, 1234567, -2147483647}) {
        ScriptedKeys keys;
        Console console(keys);
        ProblemState state = Counts(2, 3);
        DrawTable(state, console);
        // ShowEstimate returns true when the number itself was drawn and false when the mark took
        // its place.
        EXPECT_EQ(ShowEstimate(console, 1, 1, d), !EstimateRunsOver(d)) << d;
        EXPECT_EQ(console.At(CellBar(1), PlanRow(1)).ch, VerticalSingle) << d;
        // The text is built here from the number, so its real length, not a second call to the
        // table's code, decides what EstimateRunsOver has to answer.
        std::string shown = std::to_string(d);
        shown.insert(shown.begin(), '(');
        shown += ')';
        const bool whole = shown.size() <= static_cast<size_t>(CellWidth);
        EXPECT_EQ(whole, !EstimateRunsOver(d)) << d;
        const std::string expected = whole ? shown : "(*)";
        for (size_t k = 0; k < expected.size(); ++k)
            EXPECT_EQ(console.At(EstimateColumn(1) + static_cast<int>(k), PlanRow(1)).ch, static_cast<uint8_t>(expected[k])) << d;
    }
}

}  // namespace
}  // namespace transport
