// Problems with limits in the modes past the console's run: the console refuses a file whose
// table with the artificial row and column is past its 6x6 (exit 2, pointing to --solve), which
// --solve shows by plain tables; --solve and --answers take limits past 12 x 12 too; the exports
// show them beside the costs; the handout prints them; and the end without an admissible plan
// is said as the limits' own, not as prohibited routes', at every size and in the exports.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/export_modes.h"
#include "cli/interactive_files.h"
#include "cli/modes.h"
#include "files/problem_file.h"
#include "model/program_exit.h"
#include "reports/solve_report.h"

namespace transport {
namespace {

// A 5x5 with every route's limit 1, open (a fictitious consumer): with the artificial row and
// column its table is 6x7. The 2x2 has no admissible plan within its limits.
const char* const Open5x5 =
    "5 5\n10 10 10 10 12\n10 10 10 10 10\n"
    "1 2 3 4 5\n2 3 4 5 6\n3 4 5 6 7\n4 5 6 7 8\n5 6 7 8 9\n"
    "limits\n1 1 1 1 1\n1 1 1 1 1\n1 1 1 1 1\n1 1 1 1 1\n1 1 1 1 1\n";
const char* const NoPlan2x2 = "2 2\n10 10\n10 10\n1 2\n3 4\nlimits\n5 5\n5 2\n";
const char* const Limits3x3 = "3 3\n30 50 10\n20 40 30\n3 3 8\n8 2 8\n3 7 9\nlimits\n- 5 -\n- - 20\n- - -\n";

// A 13x13 with a limit on the diagonal.
std::string Limits13x13() {
    std::string text = "13 13\n";
    for (int k = 0; k < 2; ++k) {
        for (int j = 0; j < 13; ++j) text += "10 ";
        text += "\n";
    }
    for (int i = 0; i < 13; ++i) {
        for (int j = 0; j < 13; ++j) text += std::to_string((i * j) % 7 + 1) + " ";
        text += "\n";
    }
    text += "limits\n";
    for (int i = 0; i < 13; ++i) {
        for (int j = 0; j < 13; ++j) text += i == j ? "5 " : "- ";
        text += "\n";
    }
    return text;
}

// A 13x13 whose every route is limited to 1 and whose stocks and needs are 20: the limits carry
// 13 of each row's 20, the artificial row and column the rest.
std::string NoPlan13x13() {
    std::string text = "13 13\n";
    for (int k = 0; k < 2; ++k) {
        for (int j = 0; j < 13; ++j) text += "20 ";
        text += "\n";
    }
    for (int i = 0; i < 13; ++i) {
        for (int j = 0; j < 13; ++j) text += std::to_string((i + j) % 5 + 1) + " ";
        text += "\n";
    }
    text += "limits\n";
    for (int i = 0; i < 13; ++i) {
        for (int j = 0; j < 13; ++j) text += "1 ";
        text += "\n";
    }
    return text;
}

enum class Mode { Console, Solve, Answers, Handout, Gift, Moodle };

struct Case {
    const char* name;
    Mode mode;
    std::vector<std::string> files;  // the texts, written as f0.txt, f1.txt, ...
    int code;
    std::string err;  // a part of the error stream, or empty for none at all
    std::string out;  // a part of the output, or empty when none is asked
};

std::string Contents(std::FILE* f) {
    std::string text;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;) text.push_back(static_cast<char>(c));
    std::fclose(f);
    return text;
}

class LimitsModes : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("limits_modes_test." + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_P(LimitsModes, EachModeTakesOrRefusesTheLimits) {
    const Case& c = GetParam();
    std::vector<std::string> paths;
    for (size_t k = 0; k < c.files.size(); ++k) {
        std::filesystem::path name = dir_ / "f";  // (built in steps: GCC 12 warns of a false overlap in "f" + ...)
        name += std::to_string(k);
        name += ".txt";
        paths.push_back(name.string());
        std::ofstream(paths.back()) << c.files[k];
    }
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    int code = -1;
    switch (c.mode) {
    case Mode::Console: {
        InteractiveFiles files;
        FileOptions options;
        options.problemFile = paths[0];
        code = files.Prepare(options, err);
        EXPECT_EQ(files.Problem() != nullptr, code == 0);
        break;
    }
    case Mode::Solve: code = SolveFiles(paths, false, {}, out, err); break;
    case Mode::Answers: code = SolveFiles(paths, false, {}, out, err, SolveSheet::Answers); break;
    case Mode::Handout: code = SolveFiles(paths, false, {}, out, err, SolveSheet::Handout); break;
    case Mode::Gift: code = ExportFiles(paths, "gift", "", {}, out, err); break;
    case Mode::Moodle: code = ExportFiles(paths, "moodle", "c", {}, out, err); break;
    }
    const std::string said = Contents(err);
    const std::string written = Contents(out);
    EXPECT_EQ(code, c.code);
    if (c.err.empty()) {
        EXPECT_EQ(said, "");
    } else {
        EXPECT_NE(said.find(c.err), std::string::npos) << said;
    }
    if (!c.out.empty()) {
        EXPECT_NE(written.find(c.out), std::string::npos) << written;
    }
}

const Case Cases[] = {
    {"console refuses the artificial table past 6x6", Mode::Console, {Open5x5}, ExitUsage,
     "таблица этой задачи 6x7, а консоль показывает не больше 6x6; решите её командой transport --solve", ""},
    {"console takes a 3x3 with limits", Mode::Console, {Limits3x3}, ExitNormal, "", ""},
    {"solve shows the artificial table past 6x6 by plain tables", Mode::Solve, {Open5x5}, ExitNoAdmissiblePlan,
     "нет допустимого плана: пределы маршрутов не вмещают всего, оптимальный план везёт и по искусственным маршрутам (код 4)",
     "A6 и B7 — искусственные поставщик и потребитель (M)"},
    {"solve says the limits' end, not prohibited routes'", Mode::Solve, {NoPlan2x2}, ExitNoAdmissiblePlan,
     "пределы маршрутов не вмещают всего", "но план везёт по искусственному маршруту (M): пределы маршрутов не вмещают всего"},
    {"solve takes limits past 12x12", Mode::Solve, {Limits13x13(), Limits3x3}, ExitNormal, "",
     "Пределы маршрутов: A1 -> B1 ≤ 5, A2 -> B2 ≤ 5, A3 -> B3 ≤ 5,"},
    {"answers take limits past 12x12", Mode::Answers, {Limits3x3, Limits13x13()}, ExitNormal, "", "F = "},
    {"solve says the limits' end past 12x12", Mode::Solve, {NoPlan13x13()}, ExitNoAdmissiblePlan,
     "нет допустимого плана: пределы маршрутов не вмещают всего, оптимальный план везёт и по искусственным маршрутам (код 4)",
     "Нет допустимого плана: пределы маршрутов не вмещают всего, оптимальный план везёт и по искусственным маршрутам: A"},
    {"gift shows the limits beside the costs", Mode::Gift, {Limits3x3}, ExitNormal, "",
     ">3 <span style\\=\"color\\:\\#555555;font-size\\:.85em;white-space\\:nowrap\">≤ 5</span></td>"},
    {"moodle shows the limits beside the costs", Mode::Moodle, {Limits3x3}, ExitNormal, "",
     ">8 <span style=\"color:#555555;font-size:.85em;white-space:nowrap\">≤ 20</span></td>"},
    {"moodle's feedback lists the limits", Mode::Moodle, {Limits3x3}, ExitNormal, "",
     "<p>Пределы маршрутов: A1 -&gt; B2 ≤ 5, A2 -&gt; B3 ≤ 20 (■ - насыщенная клетка: везёт свой предел, не базисная).</p>"},
    {"gift says the limits' end", Mode::Gift, {NoPlan2x2, Limits3x3}, ExitNoAdmissiblePlan,
     "нет допустимого плана: пределы маршрутов не вмещают всего, оптимальный план везёт и по искусственным маршрутам (код 4); вопрос не записан",
     "f1.txt::[html]"},
    {"handout prints the limits", Mode::Handout, {Limits3x3}, ExitNormal, "", "Пределы маршрутов: A1 -> B2 ≤ 5, A2 -> B3 ≤ 20."},
};

// A run that reaches the artificial table past 6x6 on the console (a problem typed in, as
// --limits types one) ends on the whole status line with the way to --solve, exit code 2.
TEST(LimitsOnTheConsole, TheArtificialTablePastTheConsoleEndsPointingToSolve) {
    std::string error;
    const auto problem = ParseProblemText("open.txt", Open5x5, error);
    ASSERT_TRUE(problem) << error;
    const SolvedRun run = SolveProblem(*problem);
    EXPECT_EQ(run.code, ExitUsage);
    ASSERT_FALSE(run.screens.empty());
    const std::string last = run.screens.back().text;
    EXPECT_EQ(last.substr(0, last.find('\n')), "Таблица с искусственными строкой и столбцом больше 6x6; см. --solve (any key)");
}

INSTANTIATE_TEST_SUITE_P(Modes, LimitsModes, ::testing::ValuesIn(Cases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// SolveFile solves a problem with limits past 12 x 12 by the solver for any size, whoever calls
// it (the page's report too): its limits listed, the routes at their limits marked saturated.
TEST(LimitsPastTables, SolveFileSolvesThemWhoeverCalls) {
    std::string error;
    const auto problem = ParseProblemText("p.txt", Limits13x13(), error);
    ASSERT_TRUE(problem) << error;
    for (const SolvedFile& file : {SolveFile("p.txt", *problem), SolveFile("p.txt", TypedProblem(*problem))}) {
        EXPECT_EQ(file.run.code, ExitNormal);
        ASSERT_TRUE(file.large.solved);
        EXPECT_TRUE(file.large.limited);
        EXPECT_EQ(file.large.limits.size(), 13u);
        EXPECT_FALSE(file.large.ShipsArtificially());
        // Every route of the plan keeps within its limit.
        for (const large::LargeRoute& route : file.large.routes) {
            if (route.row == route.column) {
                EXPECT_LE(route.amount, 5);
            }
        }
    }
}

}  // namespace
}  // namespace transport
