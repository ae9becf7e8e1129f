// The questions of --format moodle against LEMON: on generated sets of every kind and size the
// gaps follow the cloze grammar, come last in the text, and ask exactly LEMON's optimum: every
// cell of the plan (the fictitious row or column included) where the optimum is unique, F
// alone where it may not be; GIFT asks the same F.
#include <gtest/gtest.h>

#include <regex>

#include "console/shown_counts.h"
#include "exports/questions.h"
#include "generator/exercise_generator.h"
#include "model/problem_sizes.h"
#include "tests/oracle/cloze_grammar.h"
#include "tests/oracle/generated_problems.h"
#include "tests/oracle/variant_problems.h"

namespace transport {
namespace {

using oracle::ClozeGap;

// LEMON's plan of the balanced problem, rows by columns, with a fictitious consumer column
// (the stock kept) or supplier row (the need left short); false when no plan avoids the
// prohibited routes.
bool LemonPlan(const TypedProblem& p, std::vector<std::vector<int64_t>>& plan) {
    if (!oracle::LemonOfVariant(p, nullptr, &plan).feasible) return false;
    int64_t sumA = 0, sumB = 0;
    for (int i = 1; i <= p.Na; ++i) sumA += p.A[i];
    for (int j = 1; j <= p.Nb; ++j) sumB += p.B[j];
    const int na = p.Na + (sumA < sumB ? 1 : 0), nb = p.Nb + (sumA > sumB ? 1 : 0);
    plan.resize(static_cast<size_t>(na), std::vector<int64_t>(static_cast<size_t>(p.Nb), 0));
    for (auto& row : plan) row.resize(static_cast<size_t>(nb), 0);
    // The fictitious row or column takes what the real cells leave.
    for (int i = 1; i <= p.Na && nb > p.Nb; ++i) {
        int64_t shipped = 0;
        for (int j = 0; j < p.Nb; ++j) shipped += plan[static_cast<size_t>(i - 1)][static_cast<size_t>(j)];
        plan[static_cast<size_t>(i - 1)][static_cast<size_t>(p.Nb)] = p.A[i] - shipped;
    }
    for (int j = 1; j <= p.Nb && na > p.Na; ++j) {
        int64_t received = 0;
        for (int i = 0; i < p.Na; ++i) received += plan[static_cast<size_t>(i)][static_cast<size_t>(j - 1)];
        plan[static_cast<size_t>(p.Na)][static_cast<size_t>(j - 1)] = p.B[j] - received;
    }
    return true;
}

std::vector<ClozeGap> GapsOf(const std::string& text) {
    std::string why;
    const auto gaps = oracle::ParseCloze(text, why);
    EXPECT_TRUE(gaps.has_value()) << why;
    return gaps.value_or(std::vector<ClozeGap>{});
}

// Checks one problem's question against LEMON; returns whether its cells were asked.
bool CheckQuestion(const TypedProblem& problem, const std::string& label) {
    SCOPED_TRACE(label);
    const SolvedFile file = SolveFile("p.txt", problem, {}, false);
    const oracle::LemonAnswer lemon = oracle::LemonOfVariant(problem);
    if (!lemon.feasible || file.run.code != 0) {
        EXPECT_TRUE(!lemon.feasible && file.run.code == ExitNoAdmissiblePlan) << "code " << file.run.code;
        return false;
    }
    const bool unique = HasUniqueOptimum(problem);
    const std::string text = ClozeQuestionText(file, unique);
    const std::vector<ClozeGap> gaps = GapsOf(text);
    if (gaps.empty()) return ADD_FAILURE() << "no gaps", false;
    for (const ClozeGap& gap : gaps) {
        EXPECT_EQ(gap.type, "NUMERICAL");
        EXPECT_EQ(gap.alternatives.size(), 1u);
        EXPECT_EQ(gap.alternatives[0].mark, "=");
        EXPECT_EQ(gap.alternatives[0].tolerance, "0");
    }
    // Nothing but closing tags after the last gap.
    EXPECT_TRUE(std::regex_match(text.substr(gaps.back().end), std::regex("(\\s|</[a-z]+>)*"))) << text.substr(gaps.back().end);
    EXPECT_EQ(gaps.back().alternatives[0].answer, std::to_string(lemon.value)) << "F";
    std::vector<std::vector<int64_t>> plan;
    EXPECT_TRUE(LemonPlan(problem, plan));
    const size_t cells = plan.size() * plan[0].size();
    if (!unique) {
        EXPECT_EQ(gaps.size(), 1u);
        return false;
    }
    EXPECT_EQ(gaps.size(), cells + 1);
    if (gaps.size() != cells + 1) return true;
    for (size_t k = 0; k < cells; ++k) {
        const size_t i = k / plan[0].size(), j = k % plan[0].size();
        EXPECT_EQ(gaps[k].alternatives[0].answer, std::to_string(plan[i][j])) << "cell " << i + 1 << "-" << j + 1;
    }
    // GIFT asks the same F.
    const std::string gift = GiftQuestion(file);
    EXPECT_NE(gift.find("{#" + std::to_string(lemon.value) + ":0}"), std::string::npos) << gift;
    return true;
}

TEST(LmsQuestionsOracle, ExerciseSetsOfEveryKindAndSizeAskLemonsPlanCellByCell) {
    const ExerciseKind kinds[] = {ExerciseKind::Closed, ExerciseKind::Surplus, ExerciseKind::Shortage,
                                  ExerciseKind::Degenerate, ExerciseKind::Prohibited};
    int asked = 0;
    for (const ExerciseKind kind : kinds)
        for (const bool maximum : {false, true})
            for (int na = 2; na <= MaxCount; ++na)
                for (int nb = 2; nb <= MaxCount; ++nb)
                    for (int n = 1; n <= 3; ++n) {
                        const auto problem = MakeExercise(na, nb, kind, 28, n, maximum);
                        if (!problem) continue;  // a kind that cannot hold at this size
                        const std::string label = std::string(ExerciseKindName(kind)) + (maximum ? " max " : " ") +
                                                  std::to_string(na) + "x" + std::to_string(nb) + " #" + std::to_string(n);
                        EXPECT_TRUE(CheckQuestion(*problem, label)) << label << ": a generated set's optimum is unique";
                        ++asked;
                    }
    EXPECT_GT(asked, 5 * 2 * 16 * 3 / 2);
}

// Past the console, up to the largest table a question shows (12x12), solved by the plain
// tables.
TEST(LmsQuestionsOracle, ExerciseSetsPastTheConsoleAskLemonsPlanCellByCell) {
    const int sizes[][2] = {{7, 4}, {3, 9}, {TableMaxCount, TableMaxCount}};
    for (const auto& size : sizes)
        for (const ExerciseKind kind : {ExerciseKind::Closed, ExerciseKind::Surplus, ExerciseKind::Prohibited})
            for (const bool maximum : {false, true}) {
                const auto problem = MakeExercise(size[0], size[1], kind, 29, 1, maximum);
                ASSERT_TRUE(problem);
                const std::string label = std::string(ExerciseKindName(kind)) + (maximum ? " max " : " ") +
                                          std::to_string(size[0]) + "x" + std::to_string(size[1]);
                EXPECT_TRUE(CheckQuestion(*problem, label)) << label << ": a generated set's optimum is unique";
            }
}

TEST(LmsQuestionsOracle, RandomProblemsAskLemonsOptimumAndTheirPlanOnlyWhereUnique) {
    oracle::ProblemGenerator generator(2028);
    std::mt19937 random(28);
    int cellsAsked = 0, fAlone = 0;
    for (int round = 0; round < 300; ++round) {
        const oracle::Kind kind = oracle::AllKinds[round % 5];
        TypedProblem problem = oracle::TypedOf(generator.Next(kind, round % 3 == 0), round % 4 == 1);
        if (round % 5 == 2) oracle::ProhibitRoutes(problem, 1 + round % 3, random);
        (CheckQuestion(problem, "round " + std::to_string(round)) ? cellsAsked : fAlone)++;
    }
    // Both kinds of question were met.
    EXPECT_GT(cellsAsked, 30);
    EXPECT_GT(fAlone, 30);
}

}  // namespace
}  // namespace transport
