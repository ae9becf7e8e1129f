// The transcript of a run: the screens at the key waits, as text.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "console/screen_text.h"
#include "console/scripted_keys.h"
#include "explain/summary.h"
#include "files/problem_file.h"
#include "reports/solve_report.h"
#include "run/run_program.h"
#include "session/run_assembly.h"
#include "session/transcript.h"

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

// A typed run: the transcript holds the screen of every pause (the typing once, as the entered
// table on the first of them) and the final screen, each cycle's and the optimum's explained in
// a line of words after it, then the summary: exactly what --solve writes for the same problem
// under its file's heading.
TEST(Transcript, KeepsThePausesAndTheSummaryAsTheSolutionWithoutATerminal) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ScriptedKeys keys;
    keys.Type("3\r4\r120\r80\r100\r70\r90\r60\r80\r4\r6\r9\r5\r7\r3\r8\r6\r5\r9\r2\r7\r");
    keys.Type("      ");
    size_t pauses = 0;
    keys.OnWait([&](const Console& console, size_t) { pauses += console.Typing() ? 0 : 1; });
    AssembledRun run({keys, file, nullptr, {}});
    const int code = run.Run();
    ASSERT_EQ(code, ExitNormal);
    run.FinishTranscript(code);

    std::string error;
    const auto problem = ParseProblemText("p.txt", "3 4  120 80 100  70 90 60 80  4 6 9 5  7 3 8 6  5 9 2 7", error);
    ASSERT_TRUE(problem) << error;
    // --solve writes the first plan's construction in words before table 1's screens too (by
    // rows, checked by hand: A1 serves B1 (4) 70 and B4 (5) 50; A2 serves B2 (3) 80; A3 serves
    // B3 (2) 60, B1 (5) nothing, B4 (7) the 30 left and B2 (9) the 10 left; F1 = 1190); the
    // transcript keeps what the console showed.
    const std::string solved = SolvedText(SolveFile("p.txt", *problem));
    const std::string construction =
        "Первый план (по строкам): A1B1 = 70, A1B4 = 50, A2B2 = 80, A3B3 = 60, A3B4 = 30, A3B2 = 10.\n" +
        std::string(ScreenColumns, '-') + "\n";
    ASSERT_TRUE(solved.starts_with(FileHeadingText("p.txt") + construction)) << solved;
    const std::string kept = Contents(file);
    EXPECT_EQ(kept, solved.substr(FileHeadingText("p.txt").size() + construction.size()));
    EXPECT_NE(kept.find("\nВходит клетка A1B2 (оценка −1); цикл A1B2+ A3B2− A3B4+ A1B4−; θ = 10, выходит A3B2; F: 1190 → 1180\n"),
              std::string::npos)
        << kept;
    EXPECT_EQ(run.TranscriptScreens(), pauses) << "each pause showed a new screen; the final one is the last pause's";
    EXPECT_TRUE(run.CloseTranscript());
}

// A run that ends without an admissible plan keeps its summary too, which names the prohibited
// routes its optimum ships on, as --solve writes it after the same last screen.
TEST(Transcript, ARunWithoutAnAdmissiblePlanEndsWithTheSummaryNamingTheProhibitedRoutes) {
    std::string error;
    const auto problem = ParseProblemText("p.txt", "2 2  10 10  15 5  1 M  M 1", error);
    ASSERT_TRUE(problem) << error;
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ScriptedKeys keys;
    keys.Type("     ");
    AssembledRun run({keys, file, &*problem, {}});
    ASSERT_EQ(run.Run(), ExitNoAdmissiblePlan);
    run.FinishTranscript(ExitNoAdmissiblePlan);
    const std::string text = Contents(file);
    EXPECT_TRUE(run.CloseTranscript());

    const std::string solved = SolvedText(SolveFile("p.txt", *problem));
    const std::string summary = solved.substr(solved.rfind(std::string(ScreenColumns, '-')));
    EXPECT_NE(summary.find("Нет допустимого плана"), std::string::npos) << summary;
    ASSERT_GE(text.size(), summary.size());
    EXPECT_EQ(text.substr(text.size() - summary.size()), summary);
}

// The waits of the typing are not kept: a run that ends while a count is typed leaves its
// final screen alone.
TEST(Transcript, TheTypingIsNotKeptOnlyTheFinalScreen) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ScriptedKeys keys;
    keys.Type("2\r2\r\x01\x01");  // two ignored keys in the first number field
    TranscriptKeys transcript(keys, file);
    Console console(transcript);
    ProblemState state;
    EXPECT_EQ(RunToExit(state, console), ExitInputEnded);
    EXPECT_EQ(keys.Waits(), 7u);
    EXPECT_EQ(transcript.ScreensWritten(), 0u);
    transcript.Finish(console, "");
    EXPECT_EQ(transcript.ScreensWritten(), 1u);
    // The question of A1 over the empty 2x2 table, which ends on row 13: the 12 blank rows
    // below it are left out.
    const std::string screen = ScreenText(console);
    size_t row13 = 0;
    for (int row = 1; row <= 13; ++row) row13 = screen.find('\n', row13) + 1;
    EXPECT_EQ(screen.substr(row13), std::string(12, '\n'));
    EXPECT_EQ(Contents(file), screen.substr(0, row13));
    std::fclose(file);
}

// A transcript that cannot take the text: the error is kept (the first one), the run goes on
// to its end, and no signal ends the program on the way.
struct FailingFile {
    const char* name;
    int error;
    std::FILE* (*open)();
};

class TranscriptFailure : public testing::TestWithParam<FailingFile> {};

// The run's exit code, 200 + the error kept; the process dies if a signal is not held back.
[[noreturn]] void RunIntoFailingFile(const FailingFile& failing) {
    signal(SIGPIPE, SIG_DFL);
    signal(SIGXFSZ, SIG_DFL);
    std::FILE* file = failing.open();
    if (file == nullptr) std::_Exit(99);
    ScriptedKeys keys;
    keys.Type("2\r2\r10\r20\r10\r20\r1\r5\r3\r2\r  ");
    TranscriptKeys transcript(keys, file);
    Console console(transcript);
    static ProblemState state;
    if (RunToExit(state, console) != ExitNormal) std::_Exit(98);
    const bool closed = transcript.Close();
    std::_Exit(closed ? 0 : 200 + transcript.Error());
}

TEST_P(TranscriptFailure, IsKeptAsTheErrorOfTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunIntoFailingFile(GetParam()), testing::ExitedWithCode(200 + GetParam().error), "");
}

std::FILE* FullDisk() { return std::fopen("/dev/full", "w"); }

// A pipe whose reader has gone.
std::FILE* BrokenPipe() {
    int fds[2];
    if (pipe(fds) != 0) return nullptr;
    close(fds[0]);
    return fdopen(fds[1], "w");
}

// A file past the size the process may write (ulimit -f).
std::FILE* SizeLimit() {
    const rlimit limit{1000, 1000};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return nullptr;
    return std::tmpfile();
}

INSTANTIATE_TEST_SUITE_P(Files, TranscriptFailure,
                         testing::Values(FailingFile{"full_disk", ENOSPC, FullDisk},
                                         FailingFile{"broken_pipe", EPIPE, BrokenPipe},
                                         FailingFile{"size_limit", EFBIG, SizeLimit}),
                         [](const testing::TestParamInfo<FailingFile>& info) { return std::string(info.param.name); });

TEST(Transcript, AWholeRunClosesWithoutError) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ScriptedKeys keys;
    keys.Type("2\r2\r");
    TranscriptKeys transcript(keys, file);
    Console console(transcript);
    ProblemState state;
    EXPECT_EQ(RunToExit(state, console), ExitInputEnded);
    EXPECT_TRUE(transcript.Close());
    EXPECT_EQ(transcript.Error(), 0);
    EXPECT_TRUE(transcript.Close()) << "a second close does nothing";
}

}  // namespace
}  // namespace transport
