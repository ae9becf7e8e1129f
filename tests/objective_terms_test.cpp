// F written out term by term adds up to the value it shows: every "F = ..." and "Fk = ..." line
// of --solve's text, the summary's and each plain table's, on problems whose plan ships on
// fictitious, prohibited and artificial routes, on the minimum and on the maximum.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "explain/summary.h"
#include "files/problem_file.h"
#include "model/m_number.h"
#include "model/program_exit.h"
#include "reports/solve_report.h"

namespace transport {
namespace {

// The sum of "c×a + c×a - c×a": each c an M number as the tables write it; nullopt when the
// text is not of that form.
std::optional<MNumber> SumOfTerms(const std::string& terms) {
    if (terms == "0") return MNumber{};
    MNumber sum;
    int64_t sign = 1;
    std::istringstream words(terms);
    std::string word;
    bool expectTerm = true;
    while (words >> word) {
        if (!expectTerm) {
            if (word != "+" && word != "-") return std::nullopt;
            sign = word == "+" ? 1 : -1;
            expectTerm = true;
            continue;
        }
        const size_t times = word.find("×");
        if (times == std::string::npos) return std::nullopt;
        const auto cost = ReadMNumber(word.substr(0, times));
        const std::string amount = word.substr(times + std::string("×").size());
        if (!cost || amount.empty() || amount.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        sum = sum + (sign * std::stoll(amount)) * *cost;
        expectTerm = false;
    }
    if (expectTerm) return std::nullopt;
    return sum;
}

struct Case {
    const char* name;
    const char* file;
    int code;
    const char* summaryF;  // the summary's F line
};

const Case Cases[] = {
    {"limits without an admissible plan", "2 2 10 10 10 10 1 2 3 4 limits 4 4 4 4", ExitNoAdmissiblePlan,
     "F = 1×4 + 2×4 + M×2 + 3×4 + 4×4 + M×2 + M×2 + M×2 = 8M+40"},
    {"limits without an admissible plan on the maximum", "max 2 2 10 10 10 10 1 2 3 4 limits 4 4 4 4", ExitNoAdmissiblePlan,
     "F = 1×4 + 2×4 - M×2 + 3×4 + 4×4 - M×2 - M×2 - M×2 = -8M+40 (максимум)"},
    {"limits past the console without an admissible plan",
     "6 5 10 10 10 10 10 10 12 12 12 12 12 1 2 3 4 5 2 3 4 5 6 3 4 5 6 7 4 5 6 7 8 5 6 7 8 9 1 1 1 1 1 limits "
     "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1",
     ExitNoAdmissiblePlan, nullptr},
    {"limits with an admissible plan", "3 3 30 50 10 20 40 30 3 3 8 8 2 8 3 7 9 limits - 5 - - - 20 - - -", ExitNormal,
     nullptr},
    {"prohibited routes without an admissible plan", "2 2 10 10 15 5 1 M M 1", ExitNoAdmissiblePlan,
     "F = 1×10 + M×5 + 1×5 = 5M+15"},
    {"a fictitious supplier", "3 2 10 10 10 15 25 1 2 1 2 2 1", ExitNormal, nullptr},
    {"a fictitious consumer past the console", "6 2 10 10 10 10 10 10 15 25 1 2 3 4 5 6 7 8 9 1 2 3", ExitNormal, nullptr},
};

class ObjectiveTerms : public ::testing::TestWithParam<Case> {};

TEST_P(ObjectiveTerms, AddUpToTheValueShown) {
    const Case& c = GetParam();
    std::string error;
    const auto problem = ParseProblemText("p.txt", c.file, error);
    ASSERT_TRUE(problem) << error;
    const SolvedFile file = SolveFile("p.txt", *problem);
    ASSERT_EQ(file.run.code, c.code);
    const std::string text = SolvedText(file);
    const std::regex line("^(F[0-9]* = (.*) = (\\S+))( \\(максимум\\))?$");
    int lines = 0;
    bool summary = false;
    std::istringstream in(text);
    for (std::string row; std::getline(in, row);) {
        std::smatch m;
        if (!std::regex_match(row, m, line)) continue;
        ++lines;
        summary = summary || row.rfind("F = ", 0) == 0;
        const auto sum = SumOfTerms(m[2]);
        const auto shown = ReadMNumber(m[3].str());
        ASSERT_TRUE(sum && shown) << row;
        EXPECT_EQ(MNumberString(*sum), MNumberString(*shown)) << row;
    }
    EXPECT_TRUE(summary) << text;
    EXPECT_GE(lines, 1);
    if (c.summaryF != nullptr) {
        EXPECT_EQ(ObjectiveText(file.summary), c.summaryF);
        // The console's summary, which its transcript keeps, writes the same line.
        EXPECT_NE(SummaryTextOf(*problem, file.run.state, FirstPlanMethod::Rows).find(std::string("\n") + c.summaryF + "\n"),
                  std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Problems, ObjectiveTerms, ::testing::ValuesIn(Cases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

}  // namespace
}  // namespace transport
