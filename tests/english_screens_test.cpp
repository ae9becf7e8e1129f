// The main screens in English, in-process, against golden screens checked by hand: the count
// dialogue, the entry of a cost, every pause of a closed problem up to the optimum (the tables
// with their reduced costs and loops), the pause of an unbalanced problem, and a practice step
// with a wrong value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/screen_text.h"
#include "console/scripted_keys.h"
#include "golden.h"
#include "practice/practice_score.h"
#include "practice/student_hand.h"
#include "run/method_steps.h"
#include "run/run_program.h"
#include "texts/language.h"

namespace transport {
namespace {

struct EnglishCase {
    const char* name;
    std::string entry;            // the counts, stocks, needs and costs as typed
    std::vector<size_t> waits;    // the waits of the entry recorded, from 0
};

void PrintTo(const EnglishCase& c, std::ostream* os) { *os << c.name; }

class EnglishScreens : public ::testing::TestWithParam<EnglishCase> {
protected:
    void SetUp() override { texts::SetProgramLanguage(texts::Language::English); }
    void TearDown() override { texts::SetProgramLanguage(texts::Language::Russian); }
};

TEST_P(EnglishScreens, MatchTheirGoldens) {
    const EnglishCase& c = GetParam();
    ProblemState state;
    ScriptedKeys keys;
    keys.Type(c.entry);
    keys.Type(std::string(100, ' '));
    std::vector<std::string> screens;
    keys.OnWait([&](const Console& console, size_t wait) {
        const bool chosen = std::find(c.waits.begin(), c.waits.end(), wait) != c.waits.end();
        if (chosen || wait >= c.entry.size()) screens.push_back(ScreenRecord(console));
    });
    Console console(keys);
    ASSERT_EQ(RunToExit(state, console), ExitNormal);
    screens.push_back(ScreenRecord(console));
    for (const std::string& screen : screens)  // no Cyrillic letter: no UTF-8 lead byte of U+0400..U+04FF
        for (unsigned char c : screen) ASSERT_FALSE(c >= 0xD0 && c <= 0xD3) << "a Cyrillic letter:\n" << screen;
    EXPECT_EQ(testing::CompareWithGolden(screens, std::string("english_") + c.name), "");
}

INSTANTIATE_TEST_SUITE_P(
    Runs, EnglishScreens,
    ::testing::Values(
        // The count dialogue (wait 0), the first stock's prompt (wait 4), the first cost's (wait 22), then
        // every pause of the four tables up to the optimum.
        EnglishCase{"closed_3x3", "3\r3\r13\r40\r38\r12\r32\r47\r7\r8\r3\r8\r8\r6\r9\r8\r4\r", {0, 4, 22}},
        // Stock 55 over need 45: the unbalanced problem's pause, then its optimum.
        EnglishCase{"fictitious_consumer", "2\r3\r30\r25\r20\r15\r10\r4\r2\r4\r3\r5\r1\r", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Practice: the first plan's first cell typed wrong (7 where the rows rule ships 5 on A1-B1,
// after 15 on the cheaper A1-B2): the value marked and the reason on the status line, in
// English; the screen as the student sees it before the second try.
TEST(EnglishPractice, AWrongValueIsMarkedAndExplained) {
    texts::SetProgramLanguage(texts::Language::English);
    const std::string entry = "2\r2\r20\r10\r15\r15\r5\r1\r2\r3\r";
    ProblemState state;
    ScriptedKeys keys;
    keys.Type(entry + "7\r");
    std::vector<std::string> screens;
    keys.OnWait([&](const Console& console, size_t wait) {
        if (wait == entry.size() + 2) screens.push_back(ScreenRecord(console));
    });
    Console console(keys);
    PracticeRecord record;
    RunOptions options;
    options.hand = PracticeHand(record);
    const int code = RunToExit(state, console, nullptr, options);
    texts::SetProgramLanguage(texts::Language::Russian);
    EXPECT_EQ(code, ExitInputEnded);  // the keys end before the second try
    ASSERT_EQ(screens.size(), 1u);
    for (unsigned char c : screens[0]) ASSERT_FALSE(c >= 0xD0 && c <= 0xD3) << "a Cyrillic letter:\n" << screens[0];
    EXPECT_EQ(testing::CompareWithGolden(screens, "english_practice_wrong_value"), "");
}

}  // namespace
}  // namespace transport
