// A run from a problem file against a typed run of the same values: from the first pause
// after the entry on, every screen (text, colours, cursor) is the same. The same for a file
// written by the save of a typed run, and for the screens of transport --solve.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "cli/modes.h"
#include "console/charset/cp866.h"
#include "console/screen_text.h"
#include "console/scripted_keys.h"
#include "explain/summary.h"
#include "files/problem_file.h"
#include "files/problem_writer.h"
#include "reports/solve_report.h"
#include "run/run_program.h"
#include "session/preset_keys.h"
#include "session/run_assembly.h"

namespace transport {
namespace {

struct Recorded {
    int code = -1;
    std::vector<std::string> records;  // ScreenRecord at every pause after the entry, then the end
    std::vector<std::string> texts;    // ScreenText of the same
};

void Keep(Recorded& run, const Console& console) {
    run.records.push_back(ScreenRecord(console));
    run.texts.push_back(ScreenText(console));
}

// The keys as a user types them (Enter is "\r"), then a space at every pause.
Recorded TypedRun(const std::string& typed, const RunOptions& options = {}) {
    Recorded run;
    ScriptedKeys keys;
    keys.Type(typed).Type(std::string(80, ' '));
    keys.OnWait([&](const Console& console, size_t wait) {
        if (wait >= typed.size()) Keep(run, console);
    });
    ProblemState state;
    Console console(keys);
    run.code = RunToExit(state, console, nullptr, options);
    Keep(run, console);
    return run;
}

Recorded FileRun(const TypedProblem& problem) {
    Recorded run;
    ScriptedKeys spaces;
    spaces.Type(std::string(80, ' '));
    spaces.OnWait([&](const Console& console, size_t) { Keep(run, console); });
    PresetKeys keys(problem, spaces);
    ProblemState state;
    Console console(keys);
    run.code = RunToExit(state, console);
    Keep(run, console);
    return run;
}

TypedProblem Parsed(const std::string& text) {
    std::string error;
    const auto problem = ParseProblemText("p.txt", text, error);
    EXPECT_TRUE(problem) << error;
    return problem.value_or(TypedProblem{});
}

struct Case {
    const char* name;
    const char* file;
    const char* typed;
};

// Closed, open both ways, degenerate, zeros, the largest values and a 5x5.
const Case Cases[] = {
    {"closed 3x4", "3 4  120 80 100  70 90 60 80  4 6 9 5 7 3 8 6 5 9 2 7",
     "3\r4\r120\r80\r100\r70\r90\r60\r80\r4\r6\r9\r5\r7\r3\r8\r6\r5\r9\r2\r7\r"},
    {"fictitious consumer", "2 3 30 25 15 10 20 4 2 4 3 5 1", "2\r3\r30\r25\r15\r10\r20\r4\r2\r4\r3\r5\r1\r"},
    {"fictitious supplier", "3 2 10 10 10 15 25 1 2 3 1 2 2", "3\r2\r10\r10\r10\r15\r25\r1\r2\r3\r1\r2\r2\r"},
    {"degenerate", "2 2 100 50 50 100 1 1 8 3", "2\r2\r100\r50\r50\r100\r1\r1\r8\r3\r"},
    {"zeros", "2 2 0 0 0 0 0 0 0 0", "2\r2\r0\r0\r0\r0\r0\r0\r0\r0\r"},
    {"largest", "2 2 999999 1 0 999999 9999 0 1 9999", "2\r2\r999999\r1\r0\r999999\r9999\r0\r1\r9999\r"},
    {"5x5", "5 5 10 20 30 40 50 50 40 30 20 10 1 2 3 4 5 5 4 3 2 1 2 3 4 5 1 9 8 7 6 5 3 3 3 3 3",
     "5\r5\r10\r20\r30\r40\r50\r50\r40\r30\r20\r10\r1\r2\r3\r4\r5\r5\r4\r3\r2\r1\r2\r3\r4\r5\r1\r9\r8\r7\r6\r5\r"
     "3\r3\r3\r3\r3\r"},
};

TEST(RunFromFile, EveryScreenFromTheFirstPauseOnIsTheTypedRuns) {
    for (const Case& c : Cases) {
        const Recorded typed = TypedRun(c.typed);
        const Recorded fromFile = FileRun(Parsed(c.file));
        ASSERT_EQ(typed.code, ExitNormal) << c.name;
        EXPECT_EQ(fromFile.code, typed.code) << c.name;
        ASSERT_EQ(fromFile.records.size(), typed.records.size()) << c.name;
        for (size_t k = 0; k < typed.records.size(); ++k)
            EXPECT_EQ(fromFile.records[k], typed.records[k]) << c.name << ", screen " << k;
    }
}

// The first pause of a closed problem: table 1 with its plan and the key prompt; of an open
// one: the message that waits before the fictitious row or column is added.
TEST(RunFromFile, TheFirstPauseIsTheOneAfterTheEntry) {
    const Recorded closed = FileRun(Parsed(Cases[0].file));
    EXPECT_EQ(closed.texts[0].substr(0, closed.texts[0].find('\n')),
              "Таблица N1         Закрытая задача     Нажмите любую клавишу");
    const Recorded open = FileRun(Parsed(Cases[1].file));
    EXPECT_EQ(open.texts[0].substr(0, open.texts[0].find('\n')), "Таблица N1         Открытая задача (Нажмите любую клавишу)");
}

// Every front end runs a file's problem through AssembledRun, the page too: the word max, M
// costs and the block limits make the run one on the maximum, with prohibited routes and with
// routes with a capacity, every screen that of the typed run with --max, --prohibited or
// --limits, to the end without an admissible plan (exit code 4).
TEST(RunFromFile, AFilesMaxAndMCostsRunAsTheTypedRunWithTheOptions) {
    struct VariantCase {
        const char* file;
        const char* typed;
        bool maximum, prohibited;
        int code;
        bool limits = false;
    };
    const VariantCase variants[] = {
        {"max 3 4 20 30 25 15 20 25 10 7 3 8 6 5 9 2 7 4 6 9 5",
         "3\r4\r20\r30\r25\r15\r20\r25\r10\r7\r3\r8\r6\r5\r9\r2\r7\r4\r6\r9\r5\r", true, false, ExitNormal},
        {"3 3 10 20 30 15 25 20 3 M 5 2 4 M M 1 6", "3\r3\r10\r20\r30\r15\r25\r20\r3\rM\r5\r2\r4\rM\rM\r1\r6\r",
         false, true, ExitNormal},
        {"max 2 2 10 10 15 5 1 m M 1", "2\r2\r10\r10\r15\r5\r1\rM\rM\r1\r", true, true, ExitNoAdmissiblePlan},
        {"2 3 30 25 20 15 10 4 2 M 3 5 1 limits 25 - - - 10 12",
         "2\r3\r30\r25\r20\r15\r10\r4\r2\rM\r3\r5\r1\r" "25\r\r\r10\r12\r", false, true, ExitNormal, true},
    };
    for (const VariantCase& c : variants) {
        RunOptions options;
        options.variants.maximum = c.maximum;
        options.variants.prohibited = c.prohibited;
        options.variants.limits = c.limits;
        const Recorded typed = TypedRun(c.typed, options);
        ASSERT_EQ(typed.code, c.code) << c.file;
        Recorded fromFile;
        ScriptedKeys spaces;
        spaces.Type(std::string(80, ' '));
        spaces.OnWait([&](const Console& console, size_t) { Keep(fromFile, console); });
        const TypedProblem problem = Parsed(c.file);
        AssembledRun run(RunParts{spaces, nullptr, &problem, RunOptions{}});
        fromFile.code = run.Run();
        Keep(fromFile, run.console());
        EXPECT_EQ(fromFile.code, c.code) << c.file;
        ASSERT_EQ(fromFile.records.size(), typed.records.size()) << c.file;
        for (size_t k = 0; k < typed.records.size(); ++k)
            EXPECT_EQ(fromFile.records[k], typed.records[k]) << c.file << ", screen " << k;
    }
}

class SavedRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("file_run_test." + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

// The save of a typed run, then a run of the saved file: the same screens, and the file holds
// the values as typed, not the balanced problem.
TEST_F(SavedRun, ASavedFileRunsAsTheTypedRun) {
    for (const Case& c : Cases) {
        const std::string path = (dir_ / "saved.txt").string();
        std::string error;
        ProblemSaver saver;
        ASSERT_TRUE(saver.Prepare(path, error)) << error;
        bool savedAtOnce = false;
        RunOptions options;
        options.entered = [&](const ProblemState& state) {
            EXPECT_TRUE(saver.Commit(TypedProblemOf(state), error)) << error;
            savedAtOnce = std::filesystem::exists(path);
        };
        const Recorded typed = TypedRun(c.typed, options);
        EXPECT_TRUE(savedAtOnce) << c.name;
        std::ifstream in(path);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(text, ProblemFileText(Parsed(c.file))) << c.name;
        const auto read = ReadProblemFile(path, error);
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(FileRun(*read).records, typed.records) << c.name;
    }
}

// A typed run on the maximum with prohibited routes (the Cyrillic м among them) is saved with
// the word max and its M costs, and the saved text reads back as the typed problem.
TEST(SavedVariants, TheWordMaxAndTheMCostsAreSaved) {
    std::string text;
    RunOptions options;
    options.variants.maximum = options.variants.prohibited = true;
    options.entered = [&](const ProblemState& state) { text = ProblemFileText(TypedProblemOf(state)); };
    const Recorded typed = TypedRun("2\r2\r10\r10\r15\r5\r1\r" + Cp866("м") + "\rM\r1\r", options);
    EXPECT_EQ(typed.code, ExitNoAdmissiblePlan);
    EXPECT_EQ(text, ProblemFileText(Parsed("max 2 2 10 10 15 5 1 M M 1")));
    EXPECT_NE(text.find("\nmax\n"), std::string::npos) << text;
    EXPECT_NE(text.find("1 M\nM 1\n"), std::string::npos) << text;
}

// A typed run with --limits is saved with the block limits ("-" for a route entered with Enter
// alone and for an M route, which is not asked), and the saved text reads back as the typed problem.
TEST(SavedVariants, TheLimitsAreSaved) {
    std::string text;
    RunOptions options;
    options.variants.prohibited = options.variants.limits = true;
    options.entered = [&](const ProblemState& state) { text = ProblemFileText(TypedProblemOf(state)); };
    const Recorded typed = TypedRun("2\r3\r30\r25\r20\r15\r10\r4\r2\rM\r3\r5\r1\r" "25\r\r\r10\r12\r", options);
    EXPECT_EQ(typed.code, ExitNormal);
    const TypedProblem read = Parsed("2 3 30 25 20 15 10 4 2 M 3 5 1 limits 25 - - - 10 12");
    EXPECT_EQ(text, ProblemFileText(read));
    EXPECT_NE(text.find("\nlimits\n25  -  -\n - 10 12\n"), std::string::npos) << text;
}

bool SameProblem(const TypedProblem& a, const TypedProblem& b) {
    if (a.Na != b.Na || a.Nb != b.Nb || a.maximum != b.maximum) return false;
    for (int i = 1; i <= a.Na; ++i)
        if (a.A[i] != b.A[i]) return false;
    for (int j = 1; j <= a.Nb; ++j)
        if (a.B[j] != b.B[j]) return false;
    for (int i = 1; i <= a.Na; ++i)
        for (int j = 1; j <= a.Nb; ++j)
            if (a.Cost[i][j] != b.Cost[i][j] || (a.prohibited[i][j] != 0) != (b.prohibited[i][j] != 0)) return false;
    return true;
}

// One rule for the typed entry and the reader: over generated problems with M costs (whole rows
// and columns of them among them, zero stocks and needs, open and closed) and on the maximum, the
// typed entry takes the problem exactly when the reader takes its file; and every file --save
// writes of a typed problem reads back as that problem.
TEST_F(SavedRun, TheTypedEntryAndTheReaderTakeTheSameProblemsAndASaveReadsBack) {
    std::mt19937 random(2525);
    const auto draw = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const std::string path = (dir_ / "saved.txt").string();
    int taken = 0, refused = 0;
    for (int n = 0; n < 600; ++n) {
        TypedProblem p;
        p.Na = draw(2, 5);
        p.Nb = draw(2, 5);
        p.maximum = draw(0, 1) == 1;
        const bool large = draw(0, 5) == 0;
        for (int i = 1; i <= p.Na; ++i) p.A[i] = draw(0, 3) == 0 ? 0 : large ? draw(1, MaxQuantity) : draw(1, 30);
        for (int j = 1; j <= p.Nb; ++j) p.B[j] = draw(0, 3) == 0 ? 0 : large ? draw(1, MaxQuantity) : draw(1, 30);
        const int mShare = draw(1, 3);  // a third of the routes, half of them, two thirds
        for (int i = 1; i <= p.Na; ++i)
            for (int j = 1; j <= p.Nb; ++j) {
                p.prohibited[i][j] = draw(1, 6) <= 2 * mShare - 1 ? 1 : 0;
                p.Cost[i][j] = p.prohibited[i][j] != 0 ? 0 : large ? draw(0, MaxCost) : draw(0, 9);
            }
        std::string typed = std::to_string(p.Na) + "\r" + std::to_string(p.Nb) + "\r";
        for (int i = 1; i <= p.Na; ++i) typed += std::to_string(p.A[i]) + "\r";
        for (int j = 1; j <= p.Nb; ++j) typed += std::to_string(p.B[j]) + "\r";
        for (int i = 1; i <= p.Na; ++i)
            for (int j = 1; j <= p.Nb; ++j) typed += p.prohibited[i][j] != 0 ? (draw(0, 1) ? std::string("M") : Cp866("м")) + "\r"
                                                                           : std::to_string(p.Cost[i][j]) + "\r";
        std::string error;
        const std::string where = ProblemFileText(p);
        const bool readable = ParseProblemText("p.txt", where, error).has_value();
        ProblemSaver saver;
        ASSERT_TRUE(saver.Prepare(path, error)) << error;
        bool entered = false;
        RunOptions options;
        options.variants.maximum = p.maximum;
        options.variants.prohibited = true;
        options.entered = [&](const ProblemState& state) {
            entered = true;
            EXPECT_TRUE(saver.Commit(TypedProblemOf(state), error)) << error;
        };
        ScriptedKeys keys;
        keys.Type(typed);
        ProblemState state;
        Console console(keys);
        RunToExit(state, console, nullptr, options);
        ASSERT_EQ(entered, readable) << where << error;
        if (!entered) {
            ++refused;
            EXPECT_NE(ScreenText(console).find("все маршруты запрещены (M)"), std::string::npos) << where;
            continue;
        }
        ++taken;
        const auto saved = ReadProblemFile(path, error);
        ASSERT_TRUE(saved) << where << error;
        EXPECT_TRUE(SameProblem(*saved, p)) << where;
        std::filesystem::remove(path);
    }
    std::printf("%d problems taken, %d refused\n", taken, refused);
    EXPECT_GT(taken, 300);
    EXPECT_GT(refused, 120);
}

// --solve: the screens of the in-memory run are the typed run's, in the transcript's text
// form; then the summary.
TEST(SolveReport, TheScreensAreTheTypedRunsThenTheSummary) {
    for (const Case& c : Cases) {
        const Recorded typed = TypedRun(c.typed);
        const SolvedFile file = SolveFile("p.txt", Parsed(c.file));
        ASSERT_EQ(file.run.code, ExitNormal) << c.name;
        // Each screen's text is the typed screen's without the blank rows at its end: the 25
        // rows again once the blank ones are put back, and no blank row last.
        std::vector<std::string> texts, padded;
        for (const ShownScreen& screen : file.run.screens) {
            texts.push_back(screen.text);
            EXPECT_FALSE(screen.text.ends_with("\n\n")) << c.name << ": " << screen.heading;
            const auto rows = std::count(screen.text.begin(), screen.text.end(), '\n');
            EXPECT_LT(rows, ScreenRows) << c.name << ": a table of this size leaves rows free";
            padded.push_back(screen.text + std::string(static_cast<size_t>(std::max<ptrdiff_t>(0, ScreenRows - rows)), '\n'));
        }
        // The final screen is the screen of the last pause: it is kept once.
        std::vector<std::string> typedTexts(typed.texts.begin(), typed.texts.end() - 1);
        EXPECT_EQ(typed.texts.back(), typedTexts.back());
        EXPECT_EQ(padded, typedTexts) << c.name;
        const std::vector<std::string>& expected = texts;

        // Each cycle's screen and the optimum's are followed by their line in words, no other;
        // the first plan's construction stands before table 1's first screen, after the open
        // problem's.
        ASSERT_TRUE(file.firstPlan) << c.name;
        const std::string construction = FirstPlanWords(*file.firstPlan);
        EXPECT_TRUE(construction.starts_with("Первый план (по строкам): ")) << construction;
        std::string joined = "=== p.txt ===\n";
        bool constructed = false;
        for (size_t k = 0; k < expected.size(); ++k) {
            const ShownScreen& screen = file.run.screens[k];
            const bool explained = screen.heading.ends_with("оценки и цикл пересчёта") ||
                                   screen.heading.ends_with("решение оптимально");
            EXPECT_EQ(!screen.step.empty(), explained) << c.name << ": " << screen.heading;
            joined += k > 0 ? std::string(80, '-') + "\n" : "";
            if (!constructed && screen.heading == "Таблица N1: план, F и потенциалы") {
                joined += construction + "\n" + std::string(80, '-') + "\n";
                constructed = true;
            }
            joined += expected[k];
            if (explained) joined += std::string(80, '-') + "\n" + screen.step + "\n";
        }
        joined += std::string(80, '-') + "\n" + SummaryText(file.summary, file.problem);
        EXPECT_EQ(SolvedText(file), joined) << c.name;
    }
}

TEST(SolveReport, HeadingsNameEachTableAndItsStep) {
    const SolvedFile closed = SolveFile("p.txt", Parsed(Cases[0].file));
    std::vector<std::string> headings;
    for (const ShownScreen& screen : closed.run.screens) headings.push_back(screen.heading);
    EXPECT_EQ(headings, (std::vector<std::string>{
                            "Таблица N1: план, F и потенциалы", "Таблица N1: оценки и цикл пересчёта",
                            "Таблица N2: план, F и потенциалы", "Таблица N2: оценки и цикл пересчёта",
                            "Таблица N3: план, F и потенциалы", "Таблица N3: решение оптимально"}));
    const SolvedFile open = SolveFile("p.txt", Parsed(Cases[1].file));
    EXPECT_EQ(open.run.screens.front().heading, "Открытая задача");
    // Paper takes each table once, at its last pause: the estimates and the cycle, or the
    // optimum; the open problem before its fictitious column and each table's first showing
    // stay off it.
    for (const SolvedFile* file : {&closed, &open})
        for (const ShownScreen& screen : file->run.screens)
            EXPECT_EQ(screen.onPaper, screen.heading.ends_with("оценки и цикл пересчёта") ||
                                          screen.heading.ends_with("решение оптимально"))
                << screen.heading;
}

// Checked by hand: table 3 of the closed problem, and the open ones with their fictitious
// consumer (stock left with A1) and fictitious supplier (needs left short).
TEST(SolveReport, TheSummaryOfClosedAndOpenProblems) {
    const SolvedFile closed = SolveFile("p.txt", Parsed(Cases[0].file));
    EXPECT_EQ(SummaryText(closed.summary, closed.problem),
              "Итог\n\n"
              "Баланс: запасы 120 + 80 + 100 = 300, потребности 70 + 90 + 60 + 80 = 300; задача закрытая.\n"
              "Первый план: по строкам.\n\n"
              "Оптимальный план перевозок:\n"
              "  A1 -> B1      30\n  A1 -> B2      10\n  A1 -> B4      80\n"
              "  A2 -> B2      80\n  A3 -> B1      40\n  A3 -> B3      60\n\n"
              "F = 4×30 + 6×10 + 5×80 + 3×80 + 5×40 + 2×60 = 1140\n");
    const SolvedFile surplus = SolveFile("p.txt", Parsed(Cases[1].file));
    EXPECT_EQ(SummaryText(surplus.summary, surplus.problem),
              "Итог\n\n"
              "Баланс: запасы 30 + 25 = 55, потребности 15 + 10 + 20 = 45; задача открытая: запасы больше "
              "потребностей на 10, добавлен фиктивный потребитель B4 с потребностью 10 и нулевыми стоимостями.\n"
              "Первый план: по строкам.\n\n"
              "Оптимальный план перевозок:\n"
              "  A1 -> B1      10\n  A1 -> B2      10\n"
              "  A1 -> B4      10  фиктивный потребитель: столько остаётся у поставщика A1\n"
              "  A2 -> B1       5\n  A2 -> B3      20\n\n"
              "F = 4×10 + 2×10 + 3×5 + 1×20 = 95\n");
    RunOptions vogel;
    vogel.variants.start = FirstPlanMethod::Vogel;
    const SolvedFile surplusByVogel = SolveFile("p.txt", Parsed(Cases[1].file), vogel);
    EXPECT_EQ(FirstPlanText(surplusByVogel.summary), "Первый план: аппроксимация Фогеля.");
    EXPECT_EQ(surplusByVogel.summary.F, surplus.summary.F);
    const SolvedFile shortage = SolveFile("p.txt", Parsed(Cases[2].file));
    EXPECT_EQ(BalanceText(shortage.summary, shortage.problem),
              "Баланс: запасы 10 + 10 + 10 = 30, потребности 15 + 25 = 40; задача открытая: потребности больше "
              "запасов на 10, добавлен фиктивный поставщик A4 с запасом 10 и нулевыми стоимостями.");
    ASSERT_EQ(shortage.summary.routes.size(), 5u);
    const Route& last = shortage.summary.routes.back();
    EXPECT_EQ(RouteName(last) + " " + std::to_string(last.amount) + " " + FictitiousNote(last),
              "A4 -> B2 5 фиктивный поставщик: потребитель B2 недополучает столько");
    EXPECT_EQ(ObjectiveText(shortage.summary), "F = 1×10 + 1×10 + 2×10 = 40");
    const SolvedFile zeros = SolveFile("p.txt", Parsed(Cases[4].file));
    EXPECT_EQ(ObjectiveText(zeros.summary), "F = 0 = 0");
}

// The summaries of the variants: the maximum named, F written with M, and the prohibited routes
// that the optimal plan still uses; a route of profit -M is subtracted.
TEST(SolveReport, TheSummaryOfTheMaximumAndOfProhibitedRoutes) {
    const SolvedFile profits = SolveFile("p.txt", Parsed("max 3 4 20 30 25 15 20 25 10 7 3 8 6 5 9 2 7 4 6 9 5"));
    EXPECT_EQ(MaximumText(profits.summary), "Задача на максимум: стоимости - это прибыль, F - наибольшая.");
    EXPECT_EQ(ObjectiveText(profits.summary), "F = 7×15 + 9×20 + 7×10 + 9×25 = 580 (максимум)");
    EXPECT_EQ(ProhibitedRoutesText(profits.summary), "");
    const SolvedFile prohibited = SolveFile("p.txt", Parsed("2 2 10 10 15 5 1 M M 1"));
    EXPECT_EQ(ObjectiveText(prohibited.summary), "F = 1×10 + M×5 + 1×5 = 5M+15");
    const std::string routes = "Нет допустимого плана: оптимальный план везёт и по запрещённым маршрутам: A2 -> B1 (5).";
    EXPECT_EQ(ProhibitedRoutesText(prohibited.summary), routes);
    const SolvedFile both = SolveFile("p.txt", Parsed("max 2 2 10 10 15 5 1 M M 1"));
    EXPECT_EQ(ObjectiveText(both.summary), "F = 1×10 - M×5 + 1×5 = -5M+15 (максимум)");
    EXPECT_EQ(ProhibitedRoutesText(both.summary), routes);
    const SolvedFile first = SolveFile("p.txt", Parsed("max 2 2 10 10 15 5 M 1 1 M"));
    EXPECT_EQ(ObjectiveText(first.summary), "F = -M×5 + 1×5 + 1×10 = -5M+15 (максимум)");
}

class SolveFilesTest : public SavedRun {};

// Several files: each under its name; a wrong one on the error stream, the rest still solved,
// and the exit code says a file was wrong.
TEST_F(SolveFilesTest, AWrongFileIsReportedAndTheOthersSolved) {
    const std::string good = (dir_ / "good.txt").string();
    const std::string bad = (dir_ / "bad.txt").string();
    std::ofstream(good) << Cases[0].file;
    std::ofstream(bad) << "2 2 1 2 3 -4";
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    EXPECT_EQ(SolveFiles({good, bad, good}, false, {}, out, err), ExitDataError);
    auto contents = [](std::FILE* f) {
        std::string text;
        std::rewind(f);
        for (int c; (c = std::fgetc(f)) != EOF;) text.push_back(static_cast<char>(c));
        std::fclose(f);
        return text;
    };
    const std::string solved = SolvedText(SolveFile(good, Parsed(Cases[0].file)));
    EXPECT_EQ(contents(out), solved + "\n" + solved);
    EXPECT_EQ(contents(err), "transport: " + bad +
                                 ":1:11: знак «-»: ожидается потребность B2, целое число от 0 до 999999 без знака\n");
    std::FILE* none = std::tmpfile();
    EXPECT_EQ(SolveFiles({good}, false, {}, none, stderr), ExitNormal);
    std::fclose(none);
}

// A file that cannot be read (65) and one without an admissible plan (4): the code is that of
// the first of them in the order of the files, whichever it is, and both are reported.
TEST_F(SolveFilesTest, TheFirstFailureGivesTheExitCode) {
    const std::string bad = (dir_ / "bad.txt").string();
    const std::string noPlan = (dir_ / "noplan.txt").string();
    const std::string good = (dir_ / "good.txt").string();
    std::ofstream(bad) << "2 2 1 2 3 -4";
    std::ofstream(noPlan) << "2 2 10 10 15 5 1 M M 1";
    std::ofstream(good) << Cases[0].file;
    const std::vector<std::pair<std::vector<std::string>, int>> orders = {
        {{bad, noPlan}, ExitDataError}, {{noPlan, bad}, ExitNoAdmissiblePlan}, {{good, noPlan, bad}, ExitNoAdmissiblePlan},
        {{good, bad, noPlan}, ExitDataError}};
    for (const auto& [files, code] : orders) {
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        EXPECT_EQ(SolveFiles(files, false, {}, out, err), code) << files.size();
        std::rewind(err);
        std::string said;
        for (int c; (c = std::fgetc(err)) != EOF;) said.push_back(static_cast<char>(c));
        EXPECT_NE(said.find(bad + ":1:11:"), std::string::npos) << said;
        EXPECT_NE(said.find(noPlan + ": нет допустимого плана"), std::string::npos) << said;
        std::fclose(out);
        std::fclose(err);
    }
}

}  // namespace
}  // namespace transport
