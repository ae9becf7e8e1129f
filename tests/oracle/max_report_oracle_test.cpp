// The maximum asked three ways, the file's word max, --max after --solve and --max before it:
// transport --solve writes the same report for each, in text and HTML, whole and as answers,
// with the same exit code; and that report's F is LEMON's largest profit, or, where no plan
// avoids the prohibited routes, a multiple of -M, the maximum named either way.
#include <gtest/gtest.h>

#include <stdio.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "files/problem_writer.h"
#include "model/program_exit.h"
#include "reports/solve_report.h"
#include "tests/oracle/solve_in_process.h"
#include "tests/oracle/variant_problems.h"

namespace transport::oracle {
namespace {

void Put(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::trunc);
    file << text;
}

void Check(const TypedProblem& p, const std::string& path, int& noPlan) {
    ASSERT_TRUE(p.maximum);
    TypedProblem plain = p;
    plain.maximum = false;
    const std::string where = ProblemFileText(p);
    const std::vector<std::vector<const char*>> forms = {{}, {"--format", "html"}, {"--answers"}};
    for (const auto& form : forms) {
        Put(path, ProblemFileText(p));
        std::vector<const char*> word = {"--solve", path.c_str()};
        word.insert(word.end(), form.begin(), form.end());
        const Written byWord = Solve(word);
        Put(path, ProblemFileText(plain));
        std::vector<const char*> after = word;
        after.push_back("--max");
        std::vector<const char*> before = word;
        before.insert(before.begin(), "--max");
        for (const auto& arguments : {after, before}) {
            const Written byOption = Solve(arguments);
            ASSERT_EQ(byOption.code, byWord.code) << where;
            ASSERT_EQ(byOption.out, byWord.out) << where;
            ASSERT_EQ(byOption.err, byWord.err) << where;
        }
    }
    // The report against LEMON; the option's report is the same, byte for byte.
    const SolvedFile file = SolveFile(path, p);
    const LemonAnswer lemon = LemonOfVariant(p);
    const std::string objective = ObjectiveText(file.summary);
    ASSERT_TRUE(objective.ends_with(" (максимум)")) << where << objective;
    Put(path, ProblemFileText(plain));
    const Written text = Solve({"--solve", path.c_str(), "--max"});
    EXPECT_NE(text.out.find("\n" + MaximumText(file.summary) + "\n"), std::string::npos) << where;
    EXPECT_NE(text.out.find("\n" + objective + "\n"), std::string::npos) << where << objective;
    if (lemon.feasible) {
        ASSERT_EQ(file.run.code, ExitNormal) << where;
        EXPECT_EQ(file.summary.FM, 0) << where;
        EXPECT_EQ(file.summary.F, lemon.value) << where;
        EXPECT_TRUE(objective.ends_with(" = " + std::to_string(lemon.value) + " (максимум)")) << where << objective;
    } else {
        ++noPlan;
        ASSERT_EQ(file.run.code, ExitNoAdmissiblePlan) << where;
        EXPECT_LT(file.summary.FM, 0) << where << objective;  // a profit of -M on each prohibited unit
        EXPECT_NE(objective.find("M"), std::string::npos) << where;
    }
}

void RunKind(Kind kind, uint32_t seed, int count, bool prohibited) {
    const std::string path = testing::TempDir() + "/max_report_" + std::to_string(::getpid()) + ".txt";
    ProblemGenerator generator(seed);
    std::mt19937 random(seed);
    int noPlan = 0;
    for (int n = 0; n < count; ++n) {
        const Problem g = generator.Next(kind, n % 2 == 0);
        TypedProblem p = TypedOf(g, true);
        if (prohibited) ProhibitRoutes(p, 1 + static_cast<int>(random() % static_cast<unsigned>(p.Na * p.Nb / 3 + 1)), random);
        Check(p, path, noPlan);
        if (::testing::Test::HasFatalFailure()) break;
    }
    std::remove(path.c_str());
    if (prohibited) {
        EXPECT_GT(noPlan, 0);  // both ends: some have no admissible plan
    }
}

TEST(MaximumReportAgainstLemon, WithoutProhibitedRoutes) {
    RunKind(Kind::SmallValues, 3101, 200, false);
    RunKind(Kind::Largest, 3102, 100, false);
}

TEST(MaximumReportAgainstLemon, WithProhibitedRoutes) {
    RunKind(Kind::SmallValues, 3103, 300, true);
    RunKind(Kind::TiedCosts, 3104, 200, true);
}

// The problem of the report on main that went wrong: a prohibited route in the optimum, and
// an ordinary problem; each asked with --max as with the word.
TEST(MaximumReportAgainstLemon, TheOptionIsTheWord) {
    const std::string path = testing::TempDir() + "/max_option_" + std::to_string(::getpid()) + ".txt";
    Put(path, "2 2 20 0 20 0 M 1 2 3\n");
    const Written prohibited = Solve({"--solve", path.c_str(), "--max"});
    EXPECT_EQ(prohibited.code, ExitNoAdmissiblePlan);
    EXPECT_NE(prohibited.out.find("\nF = -M×20 = -20M (максимум)\n"), std::string::npos) << prohibited.out;
    Put(path, "2 2 20 10 15 15 5 1 2 3\n");
    const Written plain = Solve({"--max", "--solve", path.c_str()});
    EXPECT_NE(plain.out.find("\nЗадача на максимум: стоимости - это прибыль, F - наибольшая.\n"), std::string::npos);
    EXPECT_NE(plain.out.find(" (максимум)\n"), std::string::npos) << plain.out;
    std::remove(path.c_str());
}

}  // namespace
}  // namespace transport::oracle
