// The transcript of a run: the screens at the key waits, as text.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "control/run_program.h"
#include "control/transcript.h"
#include "console/screen_text.h"
#include "console/scripted_keys.h"

namespace transport {
namespace {

std::string Contents(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    return text;
}

TEST(Transcript, KeepsEveryScreenShownAtAWaitOnce) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ScriptedKeys keys;
    keys.Type("2\r2\r10\r20\r10\r20\r1\r5\r3\r2\r");
    keys.Type("  ");
    std::vector<std::string> shown;
    keys.OnWait([&](const Console& console, size_t) { shown.push_back(ScreenText(console)); });
    TranscriptKeys transcript(keys, file);
    Console console(transcript);
    ProblemState state;
    ASSERT_EQ(RunToExit(state, console), ExitNormal);

    std::string expected;
    for (size_t k = 0; k < shown.size(); ++k) {
        if (k > 0 && shown[k] == shown[k - 1]) continue;
        if (!expected.empty()) expected += std::string(80, '-') + "\n";
        expected += shown[k];
    }
    EXPECT_EQ(Contents(file), expected);
    EXPECT_EQ(transcript.ScreensWritten(), shown.size());  // every screen differed from the last
    // The last screen written is the optimal table.
    EXPECT_NE(expected.rfind("Решение оптимально"), std::string::npos);
    std::fclose(file);
}

TEST(Transcript, ASameScreenTwiceIsWrittenOnce) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ScriptedKeys keys;
    keys.Type("2\r2\r\x01\x01");  // two ignored keys in the first number field
    TranscriptKeys transcript(keys, file);
    Console console(transcript);
    ProblemState state;
    EXPECT_EQ(RunToExit(state, console), ExitInputEnded);
    // Seven waits: each count question before and after its digit, the empty field, and the
    // field after each ignored key, which changes nothing on the screen.
    EXPECT_EQ(keys.Waits(), 7u);
    EXPECT_EQ(transcript.ScreensWritten(), 5u);
    std::fclose(file);
}

}  // namespace
}  // namespace transport
