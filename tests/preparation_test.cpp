// The one preparation of a problem: --max asks for the maximum as a file's word max does at
// every size, its prohibited routes at -M included.
#include <gtest/gtest.h>

#include <string>

#include "files/problem_file.h"
#include "model/program_exit.h"
#include "reports/solve_report.h"

namespace transport {
namespace {

// 13 x 2 on the maximum, route A1 -> B1 prohibited: its best plan ships A1's 10 to B2.
std::string Past12x12(bool word) {
    std::string text = std::string(word ? "max " : "") + "13 2\n";
    for (int i = 0; i < 13; ++i) text += "10 ";
    text += "\n65 65\nM 1\n";
    for (int i = 2; i <= 13; ++i) text += std::to_string(i + 1) + " " + std::to_string(22 - i) + "\n";
    return text;
}

TEST(Preparation, MaxAsksForTheMaximumAsTheWordMaxDoesPast12x12) {
    std::string error;
    const auto plain = ParseProblemText("p.txt", Past12x12(false), error);
    const auto word = ParseProblemText("p.txt", Past12x12(true), error);
    ASSERT_TRUE(plain && word) << error;
    RunOptions max;
    max.variants.maximum = true;
    for (const bool copied : {false, true}) {
        const SolvedFile asked = copied ? SolveFile("p.txt", *plain, max) : SolveFile("p.txt", TypedProblem(*plain), max);
        const SolvedFile given = SolveFile("p.txt", *word);
        EXPECT_EQ(given.run.code, ExitNormal);
        EXPECT_EQ(asked.run.code, given.run.code);
        EXPECT_EQ(SolvedText(asked), SolvedText(given));
    }
}

}  // namespace
}  // namespace transport
