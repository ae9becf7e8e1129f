// The whole entry of a problem, from the counts to the last cost, in-process.
#include <gtest/gtest.h>

#include "console/screen_text.h"
#include "console/scripted_keys.h"
#include "golden.h"
#include "run/run_program.h"
#include "table/geometry.h"
#include <string>
#include <vector>

namespace transport {
namespace {

// Two suppliers with 30 and 25, three consumers with 20, 15 and 10, costs 4 2 4 / 3 5 1.
TEST(Entry, TheWorkedExampleLandsInItsCells) {
    ProblemState state;
    ScriptedKeys keys;
    keys.Type("2\r3\r" "30\r25\r" "20\r15\r10\r" "4\r2\r4\r3\r5\r1\r");
    Console console(keys);
    const int code = RunUntilExit([&] {
        StartRun(state, console);
        AskCounts(state, console);
        EnterProblem(state, console);
    });
    EXPECT_EQ(code, ExitNormal);
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(state.A[1], 30);
    EXPECT_EQ(state.A[2], 25);
    EXPECT_EQ(state.B[3], 10);
    EXPECT_EQ(state.Cost[2][3], 1);
    EXPECT_EQ(testing::CompareWithGolden({ScreenRecord(console)}, "entry_2x3"), "");
}

// Row 1 of the console, and the colour of a cell of it.
std::string FirstRow(const Console& console) { return ScreenText(console).substr(0, ScreenText(console).find('\n')); }
int ColourAt(const Console& console, int column) { return console.Cells()[static_cast<size_t>(Console::Index(column, 1))].attr & 0x0F; }

// With prohibited routes, Enter on an M that leaves a supplier (a consumer) of a closed problem
// without a route is refused: the file reader's message in red on row 1 until the next key, which
// puts the prompt and the M back; Backspace takes the M, and another cost goes on as usual.
TEST(Entry, AnMThatLeavesASupplierOrAConsumerNoRouteIsRefused) {
    struct Seen {
        std::string row;
        int colour = 0, column = 0;
    };
    // Closed, 10 10 / 15 5; then the costs, the waits before each key counted from 15.
    const std::string typed = "2\r2\r10\r10\r15\r5\r"
                              "M\r"                     // 15: A1 - B1 M, taken
                              "M\r" "7\r" "\b" "3\r"    // 17: A1 - B2 M refused, a digit, refused again, 3
                              "M\r" "\b" "4\r"          // 24: A2 - B1 M refused (B1), 4
                              "M\r";                    // 29: A2 - B2 M, taken
    std::vector<Seen> seen;
    ProblemState state;
    ScriptedKeys keys;
    keys.Type(typed);
    keys.OnWait([&](const Console& console, size_t) {
        seen.push_back({FirstRow(console), ColourAt(console, 1), console.CursorColumn()});
    });
    Console console(keys);
    const int code = RunUntilExit([&] {
        StartRun(state, console);
        state.Prohibited = true;
        AskCounts(state, console);
        EnterProblem(state, console);
    });
    EXPECT_EQ(code, ExitNormal);
    EXPECT_EQ(keys.Remaining(), 0u);
    ASSERT_EQ(seen.size(), typed.size());
    const auto prompt = [](int i, int j) {
        return "Введите стоимость перевозки A" + std::to_string(i) + " - B" + std::to_string(j);
    };
    const std::string supplier = "у поставщика A1 все маршруты запрещены (M): ему некуда везти";
    const std::string consumer = "у потребителя B1 все маршруты запрещены (M): ему не от кого получить";
    EXPECT_EQ(seen[18].row, prompt(1, 2) + "  M");
    EXPECT_EQ(seen[19].row, supplier);
    EXPECT_EQ(seen[19].colour, WarningColour);
    EXPECT_EQ(seen[19].column, 61);
    EXPECT_EQ(seen[20].row, prompt(1, 2) + "  M");  // the digit after M does not count
    EXPECT_EQ(seen[20].colour, PromptColour);
    EXPECT_EQ(seen[20].column, 39);
    EXPECT_EQ(seen[21].row, supplier);
    EXPECT_EQ(seen[22].row, prompt(1, 2));
    EXPECT_EQ(seen[22].column, 38);
    EXPECT_EQ(seen[25].row, prompt(2, 1) + "  M");
    EXPECT_EQ(seen[26].row, consumer);
    EXPECT_EQ(seen[26].colour, WarningColour);
    EXPECT_EQ(seen[26].column, 69);
    EXPECT_EQ(seen[27].row, prompt(2, 1));
    EXPECT_EQ(seen[30].row, prompt(2, 2) + "  M");
    EXPECT_EQ(FirstRow(console), "Таблица N1");
    EXPECT_EQ(state.CostM[1][1], 1);
    EXPECT_EQ(state.CostM[1][2], 0);
    EXPECT_EQ(state.Cost[1][2], 3);
    EXPECT_EQ(state.CostM[2][1], 0);
    EXPECT_EQ(state.Cost[2][1], 4);
    EXPECT_EQ(state.CostM[2][2], 1);
}

// Routes with a capacity (--limits): after the costs every route's limit but an M route's, row by
// row, behind "A1 - B1" from column 37; Enter alone is no limit ("-"), a seventh digit brings the
// warning and Enter is refused until Backspace takes it. Each limit stands right-aligned to the
// last column of its cell's plan line in grey.
TEST(Entry, WithLimitsEveryRouteButAnMOneIsAskedForItsLimit) {
    const std::string problem = "2\r3\r30\r25\r20\r15\r10\r" "4\r2\rM\r3\r5\r1\r";
    const std::string typed = problem +
                              "25\r"              // A1 - B1: 25
                              "\r"                // A1 - B2: none (A1 - B3 is M: not asked)
                              "0\r"               // A2 - B1: 0
                              "1234567\r\b\r"     // A2 - B2: seven digits refused, then 123456
                              "8\r";              // A2 - B3: 8
    const size_t limitsFrom = problem.size();  // a wait before every key
    std::vector<std::string> rows;
    ProblemState state;
    ScriptedKeys keys;
    keys.Type(typed);
    keys.OnWait([&](const Console& console, size_t) { rows.push_back(FirstRow(console)); });
    Console console(keys);
    const int code = RunUntilExit([&] {
        StartRun(state, console);
        state.Prohibited = state.Limited = true;
        AskCounts(state, console);
        EnterProblem(state, console);
    });
    EXPECT_EQ(code, ExitNormal);
    EXPECT_EQ(keys.Remaining(), 0u);
    ASSERT_EQ(rows.size(), typed.size());
    const std::string title = "Введите предел (Enter: без предела)";
    EXPECT_EQ(rows[limitsFrom], title + " A1 - B1");
    EXPECT_EQ(rows[limitsFrom + 2], title + " A1 - B1  25");
    EXPECT_EQ(rows[limitsFrom + 3], title + " A1 - B2");
    EXPECT_EQ(rows[limitsFrom + 4], title + " A2 - B1");
    const size_t seventh = limitsFrom + 6 + 7;  // after "1234567"
    EXPECT_EQ(rows[seventh], title + " A2 - B2  1234567" + std::string(7, ' ') + "Не более 999999");
    EXPECT_EQ(rows[seventh + 1], rows[seventh]);  // Enter refused
    EXPECT_EQ(rows[seventh + 2], title + " A2 - B2  123456");
    EXPECT_EQ(FirstRow(console), "Таблица N1");
    const int32_t expected[3][4] = {{}, {0, 25, NoLimit, NoLimit}, {0, 0, 123456, 8}};
    EXPECT_TRUE(state.Limited);
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(state.Limit[i][j], expected[i][j]) << i << ", " << j;
    // The rows and columns past the typed ones have none, for balancing and the artificial ones.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(state.Limit[3][k == 5 ? 4 : k], NoLimit) << k;
    EXPECT_EQ(state.Limit[4][5], NoLimit);
    EXPECT_EQ(testing::CompareWithGolden({ScreenRecord(console)}, "entry_limits_2x3"), "");
}

}  // namespace
}  // namespace transport
