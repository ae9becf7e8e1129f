// Values longer than their places, on whole runs against golden screens: a potential that
// shrinks leaves nothing behind and the ruling whole; F, a potential and estimates that do not
// fit show their marks and stand whole under the table; the "X" over an estimate's digit and
// the signs over four-digit costs keep their places, the values listed whole too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/charset/cp866.h"
#include "console/screen_text.h"
#include "console/scan_codes.h"
#include "console/scripted_keys.h"
#include "files/problem_file.h"
#include "golden.h"
#include "reports/solve_run.h"
#include "table/whole_values.h"
#include "run/run_program.h"
#include "tests/solver_bench.h"

namespace transport {
namespace {

using testing::BlankAt;
using testing::ShowsAt;

std::vector<ScreenCells> RunScreens(const std::string& entry, const RunOptions& options, std::vector<std::string>& records) {
    ProblemState state;
    ScriptedKeys keys;
    keys.Type(entry).Type(std::string(100, ' '));
    std::vector<ScreenCells> screens;
    keys.OnWait([&](const Console& console, size_t wait) {
        if (wait < entry.size()) return;
        screens.push_back(console.Cells());
        records.push_back(ScreenRecord(console));
    });
    Console console(keys);
    EXPECT_EQ(RunToExit(state, console, nullptr, options), ExitNormal);
    records.push_back(ScreenRecord(console));
    screens.push_back(console.Cells());
    return screens;
}

// A console holding one recorded screen, for the checks of the bench.
struct Shown {
    ScriptedKeys keys;
    Console console{keys};
    explicit Shown(const ScreenCells& cells) {
        for (int row = 1; row <= ScreenRows; ++row)
            for (int column = 1; column <= ScreenColumns; ++column)
                console.RestoreCell(column, row, cells[static_cast<size_t>(Console::Index(column, row))]);
    }
};

// alfa4 is -114 on table 2 and -43 on table 3: four characters fill the potential column from
// its first one, and the shorter value clears them; the right border stands on both.
TEST(WholeValueScreens, AShorterPotentialLeavesNothingOfTheLongerOne) {
    std::vector<std::string> records;
    const auto screens = RunScreens("5\r3\r65\r290\r85\r30\r35\r150\r130\r225\r83\r86\r45\r85\r15\r77\r49\r70\r39\r10\r25\r10\r88\r55\r9\r",
                             {}, records);
    ASSERT_GE(screens.size(), 5u);
    const Shown second(screens[2]), third(screens[4]);
    EXPECT_TRUE(ShowsAt(second.console, 1, 1, Cp866("Таблица N2"), 14));
    EXPECT_TRUE(ShowsAt(second.console, 33, 15, "\xBA", 1));
    EXPECT_TRUE(ShowsAt(second.console, 34, 15, "-114", 11));
    EXPECT_TRUE(ShowsAt(second.console, 38, 15, "\xB3", 1));
    EXPECT_TRUE(ShowsAt(third.console, 1, 1, Cp866("Таблица N3"), 14));
    EXPECT_TRUE(BlankAt(third.console, 34, 34, 15));
    EXPECT_TRUE(ShowsAt(third.console, 35, 15, "-43", 11));
    EXPECT_TRUE(ShowsAt(third.console, 38, 15, "\xB3", 1));
    for (const ScreenCells& cells : screens) {
        const Shown shown(cells);
        EXPECT_TRUE(BlankAt(shown.console, 1, 80, 24));  // nothing listed: everything fits
    }
    EXPECT_EQ(testing::CompareWithGolden(records, "run_shrinking_potential"), "");
}

// The north-west corner ships 999998 on the prohibited route A1-B1: F1 = 1999996M+19998 is too
// long for columns 65..80 and reads "F1=*", its value under the table (no digit wraps onto
// row 4); betta2 = -M+10000 shows "*"; the estimate -2M+2 of the entering cell keeps "(-2M+X)"
// and is listed whole; the signs over the costs 9999 list them.
TEST(WholeValueScreens, LongValuesWithMStandWholeUnderTheTable) {
    RunOptions options;
    options.variants.prohibited = true;
    options.variants.start = FirstPlanMethod::Northwest;
    std::vector<std::string> records;
    const auto screens = RunScreens("2\r3\r999999\r999999\r999998\r2\r999998\rM\r9999\r1\r1\r9999\rM\r", options, records);
    ASSERT_GE(screens.size(), 4u);

    const Shown first(screens[0]);
    EXPECT_TRUE(ShowsAt(first.console, 65, 3, "F1=*", 10));
    EXPECT_TRUE(BlankAt(first.console, 69, 80, 3));
    EXPECT_EQ(first.console.At(1, 4).ch, 0xB3);  // the left border, no digit of F over it
    EXPECT_TRUE(ShowsAt(first.console, 1, 14, "F1=1999996M+19998", 10));
    EXPECT_TRUE(BlankAt(first.console, 18, 80, 14));

    const Shown cycle(screens[1]);
    EXPECT_TRUE(ShowsAt(cycle.console, 19, 6, "999", 11));
    EXPECT_TRUE(ShowsAt(cycle.console, 22, 6, "(-)", 12));
    EXPECT_TRUE(ShowsAt(cycle.console, 1, 14, "F1=1999996M+19998", 10));
    EXPECT_TRUE(ShowsAt(cycle.console, 20, 14, "A1B2 c=9999", 11));
    EXPECT_TRUE(ShowsAt(cycle.console, 33, 14, "A2B2 c=9999", 11));

    const Shown second(screens[2]);
    EXPECT_TRUE(ShowsAt(second.console, 65, 4, "F2=*", 10));
    EXPECT_TRUE(BlankAt(second.console, 18, 18, 12));
    EXPECT_TRUE(ShowsAt(second.console, 19, 12, "*     ", 11));
    EXPECT_TRUE(ShowsAt(second.console, 25, 12, "\xB3", 1));
    EXPECT_TRUE(ShowsAt(second.console, 20, 14, "F2=1999995M+19999", 10));
    EXPECT_TRUE(ShowsAt(second.console, 39, 14, "betta2=-M+10000", 11));
    EXPECT_TRUE(BlankAt(second.console, 1, 80, 15));

    const Shown entering(screens[3]);
    EXPECT_TRUE(ShowsAt(entering.console, 10, 10, "(-2M+", 6));
    EXPECT_TRUE(ShowsAt(entering.console, 15, 10, "X", 12));
    EXPECT_TRUE(ShowsAt(entering.console, 16, 10, ")", 6));
    EXPECT_TRUE(ShowsAt(entering.console, 1, 15, "A2B1 d=-2M+2", 6));

    const Shown end(screens.back());
    EXPECT_TRUE(ShowsAt(end.console, 1, 14, "F1=1999996M+19998  F2=1999995M+19999", 10));
    EXPECT_TRUE(BlankAt(end.console, 37, 80, 14));
    EXPECT_TRUE(BlankAt(end.console, 1, 80, 15));
    EXPECT_EQ(testing::CompareWithGolden(records, "run_long_values_with_m"), "");
}

// A 5 x 4 with limits whose artificial row and column make a table of six rows, every potential
// and most estimates in M: at table 3 its list fits neither under nor beside the table. The
// earlier objective lines give the list their rows (F1 and F2 listed whole there, F3's own line
// kept), and what is left stands in a second part: on the console PgDn turns to it and back,
// another key goes on; --solve keeps both parts' screens.
const char LongList[] =
    "5 4  804373 559916 488294 0 0  143838 700713 830192 177840\n"
    "94 3214 4839 7340  6507 59 8120 5784  4126 4706 23 349  4591 5858 2189 52  26 8803 1017 7611\n"
    "limits 115308 382367 602876 810166  - 99 53 -  118572 - 1 -  250703 - 436105 -  - - 89 -\n";

TEST(WholeValueScreens, AListThatFitsNowhereTakesTheObjectiveLinesRowsAndTurnsInParts) {
    std::string error;
    const auto problem = ParseProblemText("long.txt", LongList, error);
    ASSERT_TRUE(problem) << error;
    const SolvedRun run = SolveProblem(*problem);
    ASSERT_TRUE(run.code == ExitNormal || run.code == ExitNoAdmissiblePlan) << run.code;
    const std::string mark = "(PgDn - дальше)";
    size_t first = 0;
    while (first < run.screens.size() && run.screens[first].text.find(mark) == std::string::npos) ++first;
    ASSERT_LT(first + 1, run.screens.size()) << "no list in parts";
    const ShownScreen& one = run.screens[first];
    const ShownScreen& two = run.screens[first + 1];
    EXPECT_EQ(one.heading, two.heading);  // the same pause
    EXPECT_EQ(one.table, 3);
    EXPECT_EQ(two.text.find(mark), std::string::npos);
    const Shown a(one.cells), b(two.cells);
    // Right of the table from row 2: F1 and F2 whole where their lines stood, F3's line kept.
    EXPECT_TRUE(ShowsAt(a.console, 56, 2, "F1=1046880M+5436255988", 10));
    EXPECT_TRUE(ShowsAt(a.console, 56, 3, "F2=1046880M+5436255988", 10));
    EXPECT_TRUE(BlankAt(a.console, 78, 80, 3));
    EXPECT_TRUE(ShowsAt(a.console, 65, 5, "F3=*", 10));
    EXPECT_TRUE(ShowsAt(b.console, 65, 5, "F3=*", 10));
    EXPECT_TRUE(ShowsAt(a.console, 56, 25, Cp866(mark), 6));
    EXPECT_TRUE(ShowsAt(b.console, 56, 2, "A6B1 d=2M-6507", 6));
    EXPECT_TRUE(ShowsAt(b.console, 56, 7, "A3B2 c=4706", 11));

    // On the console the same first part; PgDn shows the second, PgDn again the first, and a
    // blank goes on to the end.
    std::string keys;
    for (int32_t v : {5, 4, 804373, 559916, 488294, 0, 0, 143838, 700713, 830192, 177840}) keys += std::to_string(v) + "\r";
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 4; ++j) keys += std::to_string(problem->Cost[i][j]) + "\r";
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 4; ++j) keys += (problem->limit[i][j] < 0 ? std::string() : std::to_string(problem->limit[i][j])) + "\r";
    ProblemState state;
    ScriptedKeys script;
    script.Type(keys);
    std::vector<ScreenCells> at;
    int pauses = 0;
    script.OnWait([&](const Console& console, size_t) {
        if (script.Remaining() > 0) return;
        ++pauses;
        if (at.empty() && ShowsFurtherPart(console)) {
            at.push_back(console.Cells());
            script.Add(KeyEvent::Scan(scan::PageDown));
            return;
        }
        if (at.size() == 1) {
            at.push_back(console.Cells());
            script.Add(KeyEvent::Scan(scan::PageDown));
            return;
        }
        if (at.size() == 2) at.push_back(console.Cells());
        script.Add(pauses > 500 ? KeyEvent::End() : KeyEvent::Char(' '));
    });
    Console console(script);
    RunOptions options;
    options.variants.limits = true;
    RunToExit(state, console, nullptr, options);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_TRUE(at[0] == one.cells) << "the console's first part is not --solve's";
    EXPECT_TRUE(at[1] == two.cells) << "PgDn did not turn to the second part";
    EXPECT_TRUE(at[2] == one.cells) << "PgDn after the last part did not turn to the first";
}

}  // namespace
}  // namespace transport
