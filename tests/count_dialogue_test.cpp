// The start of a run and the dialogue of the two counts, with scripted keys.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/screen_text.h"
#include "console/scripted_keys.h"
#include "run/count_dialogue.h"

namespace transport {
namespace {

// Plays the opening count dialogue with scripted keys and checks the screen, the state and the
// exit code it leaves. Dialogue holds one run: Run queues the keys, carries StartRun and AskCounts
// through RunUntilExit and hands back the code, and Row then cuts a single line out of the screen
// text. Hooks and special keys have to be set before Run, because the whole dialogue is over when
// it returns.
const std::string SupplierQuestion = "Введите количество поставщиков (2<=Na<=5)";
const std::string ConsumerQuestion = "Введите количество потребителей (2<=Nb<=5)";

struct Dialogue {
    ProblemState state;
    ScriptedKeys keys;
    // Built from keys, so keys must stay declared above it: members are initialised in order of
    // declaration.
    Console console{keys};
    std::string report;

    // The typed text goes behind keys already queued, so a test may queue special keys first and
    // then call Run with an empty string.
    int Run(const std::string& typed) {
        keys.Type(typed);
        return RunUntilExit([&] {
            StartRun(state, console);
            AskCounts(state, console);
        }, &report);
    }
    // Rows count from 1, and the row must exist in the text: past the last newline find gives
    // npos, and npos + 1 wraps to 0, the first row again.
    std::string Row(int row) const {
        const std::string text = ScreenText(console);
        size_t begin = 0;
        for (int r = 1; r < row; ++r) begin = text.find('\n', begin) + 1;
        return text.substr(begin, text.find('\n', begin) - begin);
    }
};

TEST(CountDialogue, FirstPromptAtTheTopLeftInLightGreen) {
    Dialogue d;
    std::string firstScreen;
    // Wait 0 comes before the first key is taken, so this copy shows the question without its
    // echo.
    d.keys.OnWait([&](const Console& c, size_t wait) {
        if (wait == 0) firstScreen = ScreenText(c);
    });
    EXPECT_EQ(d.Run("3\r4\r"), ExitNormal);
    EXPECT_EQ(firstScreen.substr(0, firstScreen.find('\n')), SupplierQuestion);
    EXPECT_EQ(d.console.At(1, 1).attr, 10);
    EXPECT_EQ(d.Row(1), SupplierQuestion + "   3");  // three blanks, then the echo
    EXPECT_EQ(d.Row(2), ConsumerQuestion + "   4");
    // The question takes 42 columns and the blanks three more, so column 46 holds the echoed 4.
    EXPECT_EQ(d.console.At(46, 2).attr, 10);
    EXPECT_EQ(d.state.Na, 3);
    EXPECT_EQ(d.state.Nb, 4);
    EXPECT_EQ(d.state.TableNo, 1);
}

struct CountCase {
    const char* name;
    const char* typed;
    int na, nb;
    int questions;  // rows of questions on the screen
};

class CountAnswers : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountAnswers, BothQuestionsAreAskedAgainUntilBothCountsAreValid) {
    const CountCase& c = GetParam();
    Dialogue d;
    EXPECT_EQ(d.Run(c.typed), ExitNormal) << c.name;
    EXPECT_EQ(d.state.Na, c.na) << c.name;
    EXPECT_EQ(d.state.Nb, c.nb) << c.name;
    for (int row = 1; row <= c.questions; ++row) {
        // A round asks for both counts, so suppliers stand on odd rows and consumers on even ones.
        const std::string& question = row % 2 ? SupplierQuestion : ConsumerQuestion;
        EXPECT_EQ(d.Row(row).substr(0, question.size()), question) << c.name << " row " << row;
    }
    // An empty row after the last question shows that no further round was started.
    EXPECT_EQ(d.Row(c.questions + 1), "") << c.name;
}

// In one_and_three the 1 is out of range, yet the consumers are still asked; the valid 3 is then
// dropped and both are asked again, which makes four rows.
INSTANTIATE_TEST_SUITE_P(
    Answers, CountAnswers,
    ::testing::Values(CountCase{"one_and_three", "1\r3\r2\r2\r", 2, 2, 4},
                      CountCase{"six_for_consumers", "3\r6\r3\r3\r", 3, 3, 4},
                      CountCase{"six_for_suppliers", "6\r2\r4\r2\r", 4, 2, 4},
                      CountCase{"258", "258\r2\r5\r5\r", 5, 5, 4},
                      CountCase{"five_and_five", "5\r5\r", 5, 5, 2},
                      CountCase{"second_number_lost", "3 4\r2\r", 3, 2, 2},
                      CountCase{"negative", "-3\r3\r2\r3\r", 2, 3, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CountDialogue, AnEmptyLineKeepsTheQuestionAndMovesToTheNextRow) {
    Dialogue d;
    EXPECT_EQ(d.Run("\r3\r2\r"), ExitNormal);
    EXPECT_EQ(d.Row(1), SupplierQuestion);
    EXPECT_EQ(d.Row(2), "3");
    EXPECT_EQ(d.Row(3), ConsumerQuestion + "   2");
    EXPECT_EQ(d.state.Na, 3);
}

TEST(CountDialogue, PromptsThatPassTheLastRowScrollTheScreen) {
    Dialogue d;
    std::string typed;
    for (int k = 0; k < 15; ++k) typed += "9\r9\r";  // 30 question rows
    typed += "2\r3\r";
    EXPECT_EQ(d.Run(typed), ExitNormal);
    EXPECT_EQ(d.state.Na, 2);
    EXPECT_EQ(d.state.Nb, 3);
    EXPECT_EQ(d.Row(23), SupplierQuestion + "   2");
    EXPECT_EQ(d.Row(24), ConsumerQuestion + "   3");
    EXPECT_EQ(d.Row(22), ConsumerQuestion + "   9");
    EXPECT_EQ(d.Row(25), "");
    EXPECT_EQ(d.console.CursorRow(), 25);
}

TEST(CountDialogue, ADigitFollowedByALetterEndsWithError106) {
    Dialogue d;
    EXPECT_EQ(d.Run("2x\r3\r"), ExitRuntimeError);
    EXPECT_EQ(d.report, "Runtime error 106 at 0001:0001.\r\n");
    EXPECT_EQ(d.Row(2), "");  // the second question is never asked
    // The 3 and its Enter are still queued: the error came at the first Enter.
    EXPECT_EQ(d.keys.Remaining(), 2u);
}

TEST(CountDialogue, ABadConsumerCountReportsItsOwnPlace) {
    Dialogue d;
    EXPECT_EQ(d.Run("3\r2.5\r"), ExitRuntimeError);
    EXPECT_EQ(d.report, "Runtime error 106 at 0001:0002.\r\n");
}

TEST(CountDialogue, BreakAtAPromptEndsWith255) {
    Dialogue d;
    d.keys.Type("4");
    d.keys.Add(KeyEvent::BreakKey());
    d.keys.Type("\r3\r");
    EXPECT_EQ(d.Run(""), ExitBreak);
    EXPECT_EQ(d.report, "");
    EXPECT_EQ(d.Row(1), SupplierQuestion + "   4^C");
    EXPECT_EQ(d.console.CursorRow(), 2);
    EXPECT_EQ(d.console.CursorColumn(), 1);
}

}  // namespace
}  // namespace transport
