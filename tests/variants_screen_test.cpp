// The screens of the problem on the maximum and of prohibited routes at exact positions: M where
// the cost stands, potentials, estimates and F written with M, "(макс)" on the status line, and
// the end without an admissible plan; and one whole run against its golden screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/charset/cp866.h"
#include "console/screen_text.h"
#include "golden.h"
#include "run/run_program.h"
#include "solver_bench.h"
#include "table/geometry.h"

namespace transport {
namespace {

using testing::BlankAt;
using testing::ShowsAt;

// A run typed as the keys (code page 866, Enter "\r") and then pauses Spaces: the keys run out
// there, so the console keeps the screen of that key wait (the run ends as when the input ends).
struct TypedRun {
    ScriptedKeys keys;
    Console console{keys};
    ProblemState state;
    int code = -1;

    TypedRun(const std::string& typed, size_t pauses, bool maximum, bool prohibited) {
        keys.Type(typed).Type(std::string(pauses, ' '));
        RunOptions options;
        options.variants.maximum = maximum;
        options.variants.prohibited = prohibited;
        code = RunToExit(state, console, nullptr, options);
    }
};

// The text in its colour from (column, row), blank after it up to width cells.
::testing::AssertionResult ShowsAlone(const Console& console, int column, int row, const std::string& text,
                                      int colour, int width) {
    const int length = static_cast<int>(text.size());
    if (auto shown = ShowsAt(console, column, row, text, colour); !shown) return shown;
    return BlankAt(console, column + length, column + width - 1, row);
}

const std::string CyrillicM = Cp866("М"), CyrillicSmallM = Cp866("м");

// A closed 3x3 with three prohibited routes, typed as m, М and M (a digit after the Cyrillic М
// ignored, Backspace taking it back, then м), and a letter M after a digit ignored.
const std::string ThreeRoutes = "3\r3\r10\r20\r30\r15\r25\r20\r3\rm\r5\r2\r4\r" + CyrillicM + "7\b" +
                                CyrillicSmallM + "\rM\r1M\r6\r";

TEST(ProhibitedRouteScreens, MIsEchoedInTheEmptyCostFieldAndBackspaceTakesItBack) {
    // The keys up to the Cyrillic М in the field of A2 - B3, then up to the digit after it.
    const std::string upToM = ThreeRoutes.substr(0, ThreeRoutes.find(CyrillicM) + 1);
    TypedRun echoed(upToM + "7", 0, false, true);
    EXPECT_TRUE(ShowsAt(echoed.console, 29, 1, "A2 - B3", PromptColour));
    EXPECT_TRUE(ShowsAt(echoed.console, 38, 1, "M", EchoColour));
    EXPECT_TRUE(BlankAt(echoed.console, 39, 80, 1));  // the digit after M is not taken
    EXPECT_EQ(echoed.console.CursorColumn(), 39);
    TypedRun erased(upToM + "7\b", 0, false, true);
    EXPECT_TRUE(BlankAt(erased.console, 38, 80, 1));
    EXPECT_EQ(erased.console.CursorColumn(), 38);
    // Without --prohibited the letters count for nothing: "1M" and "M9" are 1 and 9.
    TypedRun digits("2\r2\r10\r10\r15\r5\rM1\rm9\r" + CyrillicM + "9\r1\r", 0, false, false);
    EXPECT_TRUE(ShowsAlone(digits.console, CostColumn(1), CostRow(1), "1", CostColour, 6));
    EXPECT_TRUE(ShowsAlone(digits.console, CostColumn(2), CostRow(1), "9", CostColour, 6));
    EXPECT_TRUE(ShowsAlone(digits.console, CostColumn(1), CostRow(2), "9", CostColour, 6));
}

TEST(ProhibitedRouteScreens, TheCellsShowMAndTheEstimatesAreWrittenWithM) {
    TypedRun table(ThreeRoutes, 0, false, true);  // table 1
    ASSERT_EQ(table.code, ExitInputEnded);
    for (const auto& [i, j] : {std::pair{1, 2}, {2, 3}, {3, 1}})
        EXPECT_TRUE(ShowsAlone(table.console, CostColumn(j), CostRow(i), "M", CostColour, 6)) << i << "," << j;
    EXPECT_TRUE(ShowsAlone(table.console, CostColumn(2), CostRow(3), "1", CostColour, 6));  // "1M" is 1
    EXPECT_TRUE(ShowsAt(table.console, ObjectiveColumn, ObjectiveRow(1), "F1=230", ObjectiveColour));

    TypedRun estimates(ThreeRoutes, 1, false, true);
    const Console& c = estimates.console;
    EXPECT_TRUE(ShowsAt(c, EstimateColumn(2), PlanRow(1), "(M-5)", EstimateColour));
    EXPECT_TRUE(ShowsAt(c, EstimateColumn(3), PlanRow(2), "(M-9)", EstimateColour));
    EXPECT_TRUE(ShowsAt(c, EstimateColumn(1), PlanRow(3), "(M+1)", EstimateColour));
    EXPECT_TRUE(ShowsAt(c, EstimateColumn(3), PlanRow(1), "(-5)", EstimateColour));  // the entering cell
    EXPECT_TRUE(ShowsAt(c, ValueEndColumn(3), PlanRow(1), "X", MarkColour));
}

// A closed 3x3 whose supplier A3 may serve only B2: every plan ships on a prohibited route.
// Table 1 by rows: alfa 0, M-2, 2M-6; betta -M+6, 2, -M+3; F1=10M+45.
const std::string NoAdmissible = "3\r3\r10\r10\r10\r15\r10\r5\rM\r2\r3\r4\rM\r1\rM\r5\rM\r";

TEST(ProhibitedRouteScreens, PotentialsAndFAreWrittenWithM) {
    TypedRun table(NoAdmissible, 0, false, true);
    const Console& c = table.console;
    const int alfa = AlfaValueColumn(PotentialColumnOf(3));
    EXPECT_TRUE(ShowsAlone(c, alfa, CostRow(1), "0", PotentialColour, 3));
    EXPECT_TRUE(ShowsAt(c, alfa, CostRow(2), "M-2", PotentialColour));
    // Four characters fill the potential column from its first one, the right border kept.
    EXPECT_TRUE(ShowsAt(c, PotentialColumnOf(3), CostRow(3), "2M-6", PotentialColour));
    EXPECT_EQ(c.At(TableWidth(3), CostRow(3)).ch, 179);
    const int betta = PotentialRowOf(3);
    EXPECT_TRUE(ShowsAlone(c, CostColumn(1), betta, "-M+6", PotentialColour, 6));
    EXPECT_TRUE(ShowsAlone(c, CostColumn(2), betta, "2", PotentialColour, 6));
    EXPECT_TRUE(ShowsAlone(c, CostColumn(3), betta, "-M+3", PotentialColour, 6));
    EXPECT_TRUE(ShowsAt(c, ObjectiveColumn, ObjectiveRow(1), "F1=10M+45", ObjectiveColour));
    EXPECT_TRUE(BlankAt(c, ObjectiveColumn + 9, 80, ObjectiveRow(1)));
}

TEST(ProhibitedRouteScreens, EstimatesWithMAndTheEnteringCellOverALongOne) {
    TypedRun estimates(NoAdmissible, 1, false, true);
    const Console& c = estimates.console;
    EXPECT_TRUE(ShowsAlone(c, EstimateColumn(1), PlanRow(1), "(2M-6)", EstimateColour, 7));
    EXPECT_TRUE(ShowsAlone(c, EstimateColumn(3), PlanRow(1), "(M)", EstimateColour, 7));
    EXPECT_TRUE(ShowsAt(c, EstimateColumn(3), PlanRow(3), "(3)", EstimateColour));
    // -2M+6 enters: its X stands in the sixth column, over the estimate's last digit.
    EXPECT_TRUE(ShowsAt(c, EstimateColumn(2), PlanRow(3), "(-2M+", EstimateColour));
    EXPECT_TRUE(ShowsAt(c, ValueEndColumn(2), PlanRow(3), "X", MarkColour));
    EXPECT_TRUE(ShowsAt(c, ValueEndColumn(2) + 1, PlanRow(3), ")", EstimateColour));
}

TEST(ProhibitedRouteScreens, TheEndWithoutAnAdmissiblePlan) {
    // Tables 1 to 3, each with its estimates and cycle, then the end: five pauses and a last key.
    TypedRun run(NoAdmissible, 6, false, true);
    ASSERT_EQ(run.code, ExitNoAdmissiblePlan);
    EXPECT_EQ(run.state.TableNo, 3);
    const Console& c = run.console;
    EXPECT_TRUE(ShowsAt(c, 1, 1, Cp866("Таблица N3"), TitleColour));
    EXPECT_TRUE(ShowsAt(c, 20, 1, Cp866("Закрытая задача"), ProblemKindColour));
    EXPECT_TRUE(BlankAt(c, 35, 37, 1));
    EXPECT_TRUE(ShowsAt(c, 38, 1, Cp866("Нет допустимого плана"), MarkColour));
    EXPECT_TRUE(BlankAt(c, 59, 59, 1));  // a blank before the key's prompt
    EXPECT_TRUE(ShowsAt(c, 60, 1, "(any key)", KeyPromptColour));
    EXPECT_TRUE(BlankAt(c, 69, 80, 1));
    // The last table stays, its plan on A3 -> B1 still.
    EXPECT_TRUE(ShowsAt(c, ObjectiveColumn, ObjectiveRow(3), "F3=5M+90", ObjectiveColour));
    EXPECT_TRUE(ShowsAlone(c, CostColumn(1), CostRow(3), "M", CostColour, 6));
    EXPECT_TRUE(BlankAt(c, CellLeft(1), ValueEndColumn(1) - 1, PlanRow(3)));
    EXPECT_TRUE(ShowsAlone(c, ValueEndColumn(1), PlanRow(3), "5", ValueColour, 2));
    EXPECT_TRUE(ShowsAt(c, PotentialColumnOf(3), CostRow(2), "-M+7", PotentialColour));
    // One key fewer: the same screen waits for that last key.
    TypedRun waiting(NoAdmissible, 5, false, true);
    EXPECT_EQ(waiting.code, ExitInputEnded);
    EXPECT_EQ(ScreenText(waiting.console), ScreenText(c));
}

// Profits 3x4, stock 75 over need 70: a fictitious consumer B5 of profit 0.
const std::string Profits = "3\r4\r20\r30\r25\r15\r20\r25\r10\r7\r3\r8\r6\r5\r9\r2\r7\r4\r6\r9\r5\r";

TEST(MaximumScreens, TheStatusLineSaysTheProblemIsOnTheMaximum) {
    TypedRun open(Profits, 0, true, false);
    EXPECT_TRUE(ShowsAlone(open.console, 1, 1, Cp866("Таблица N1"), TitleColour, 12));
    EXPECT_TRUE(ShowsAlone(open.console, 13, 1, Cp866("(макс)"), ProblemKindColour, 7));
    EXPECT_TRUE(ShowsAt(open.console, 20, 1, Cp866("Открытая задача (Нажмите любую клавишу)"), ProblemKindColour));
    // The open problem's pause, tables 1 to 4 with the cycles between them, and the last key.
    TypedRun last(Profits, 9, true, false);  // the optimum: table 4, F4=580, the largest
    ASSERT_EQ(last.code, ExitNormal);
    EXPECT_TRUE(ShowsAt(last.console, 1, 1, Cp866("Таблица N4"), TitleColour));
    EXPECT_TRUE(ShowsAt(last.console, 13, 1, Cp866("(макс)"), ProblemKindColour));
    EXPECT_TRUE(ShowsAt(last.console, 40, 1, Cp866("Решение оптимально"), MarkColour));
    EXPECT_TRUE(ShowsAt(last.console, ObjectiveColumn, ObjectiveRow(4), "F4=580", ObjectiveColour));
    // Without --max the same status line has nothing at column 13.
    TypedRun minimum(Profits, 0, false, false);
    EXPECT_TRUE(BlankAt(minimum.console, 11, 19, 1));
}

// On the maximum a prohibited route is the least profitable of all: -M in its cell, and a plan
// that must use it ends without an admissible plan.
TEST(MaximumScreens, AProhibitedRouteIsMinusM) {
    const std::string typed = "2\r2\r10\r10\r15\r5\r1\rM\rM\r1\r";
    TypedRun table(typed, 0, true, true);
    EXPECT_TRUE(ShowsAt(table.console, 13, 1, Cp866("(макс)"), ProblemKindColour));
    EXPECT_TRUE(ShowsAlone(table.console, CostColumn(2), CostRow(1), "-M", CostColour, 6));
    EXPECT_TRUE(ShowsAlone(table.console, CostColumn(1), CostRow(2), "-M", CostColour, 6));
    EXPECT_TRUE(ShowsAt(table.console, ObjectiveColumn, ObjectiveRow(1), "F1=-5M+15", ObjectiveColour));
    EXPECT_TRUE(ShowsAt(table.console, PotentialColumnOf(2), CostRow(2), "-M-1", PotentialColour));
    EXPECT_TRUE(ShowsAlone(table.console, CostColumn(2), PotentialRowOf(2), "M+2", PotentialColour, 6));
    TypedRun end(typed, 2, true, true);
    EXPECT_EQ(end.code, ExitNoAdmissiblePlan);
    EXPECT_TRUE(ShowsAt(end.console, 38, 1, Cp866("Нет допустимого плана"), MarkColour));
}

// Every screen of the run without an admissible plan, from table 1 to the end, text and colours.
TEST(ProhibitedRouteScreens, TheWholeRunMatchesItsGolden) {
    ScriptedKeys keys;
    keys.Type(NoAdmissible).Type(std::string(20, ' '));
    std::vector<std::string> screens;
    keys.OnWait([&](const Console& console, size_t wait) {
        if (wait >= NoAdmissible.size()) screens.push_back(ScreenRecord(console));
    });
    ProblemState state;
    Console console(keys);
    RunOptions options;
    options.variants.prohibited = true;
    ASSERT_EQ(RunToExit(state, console, nullptr, options), ExitNoAdmissiblePlan);
    screens.push_back(ScreenRecord(console));
    EXPECT_EQ(screens.size(), 7u);
    EXPECT_EQ(testing::CompareWithGolden(screens, "run_no_admissible_plan"), "");
}

}  // namespace
}  // namespace transport
