// The first plan's construction in words: one writer for the plain tables and for --solve of the
// console's sizes. The plain tables keep their bytes (digests of their reports taken before the
// writer had a room of its own).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "files/problem_file.h"
#include "generator/exercise_generator.h"
#include "reports/first_plan_words.h"
#include "reports/html_report.h"
#include "reports/plain_tables.h"
#include "reports/solve_report.h"

namespace transport {
namespace {

// FNV-1a, 64 bits: the same digest with every compiler and library.
uint64_t Digest(const std::string& text) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

RunOptions Starting(FirstPlanMethod method) {
    RunOptions options;
    options.variants.start = method;
    return options;
}

const FirstPlanMethod Methods[] = {FirstPlanMethod::Rows, FirstPlanMethod::Northwest, FirstPlanMethod::LeastCost,
                                   FirstPlanMethod::Vogel, FirstPlanMethod::Russell};

// A problem through intermediate points whose table is 6 x 5 (rows P1..P6, columns P3..P7).
const char* const Transit7 =
    "transit\n7\n30 20 25 0 0 -40 -35\n"
    "- 4 M 2 8 M 9\n3 - 5 M 3 6 M\nM 2 - 4 M 7 3\nM M M - 2 5 4\nM M 3 M - 3 2\nM M M M M - 1\nM M M M 4 M -\n";

struct PlainCase {
    int na, nb;
    ExerciseKind kind;
    bool maximum;
    uint64_t digests[5];  // of the text, the page's HTML and the fragment's, one per method in Methods' order
};

// Taken from the reports as they were before the first plan's words had a room of their own.
const PlainCase PlainCases[] = {
    {6, 6, ExerciseKind::Closed, false,
     {10707519406765113152ull, 12157524294471002772ull, 16215962515558519265ull, 15217264089461573390ull, 18338967100067594408ull}},
    {7, 9, ExerciseKind::Surplus, false,
     {9784762330857828134ull, 8261941479936843825ull, 1755481118750782638ull, 10441681516829604384ull, 12363000899274864885ull}},
    {9, 6, ExerciseKind::Shortage, false,
     {9915135746893605069ull, 8114615770559743236ull, 11566058701193478258ull, 2749245169573277876ull, 14245364573631103985ull}},
    {12, 12, ExerciseKind::Closed, false,
     {10098705697943979325ull, 866936485754162798ull, 11580777448533400476ull, 12598822904150988756ull, 13234593855175350359ull}},
    {8, 8, ExerciseKind::Prohibited, false,
     {15125964569531262926ull, 3701614591328526402ull, 10770259975227682028ull, 3554504191614321899ull, 15248065464406842304ull}},
    {10, 8, ExerciseKind::Degenerate, false,
     {16371300770601258340ull, 264307427738340350ull, 16785834147791490216ull, 17805600252961791032ull, 11916982146121520963ull}},
    {6, 7, ExerciseKind::Limits, false,
     {8834320928896011316ull, 603742033305037359ull, 11250488307142304224ull, 7759509195515951632ull, 6995525238666150849ull}},
    {7, 6, ExerciseKind::Surplus, true,
     {11097254709142689514ull, 4062941576131358039ull, 15819196686215994473ull, 4886470137079172300ull, 15358601150164636803ull}},
    {6, 6, ExerciseKind::Limits, true,
     {14339492360403417146ull, 15349847940787618220ull, 8932762049339050800ull, 1374004916578159147ull, 804285636185726519ull}},
};
const uint64_t TransitDigests[5] = {14252203632858262915ull, 4395549341569349794ull, 10829124888185847555ull, 7567451683143457164ull, 7606171611615911020ull};

uint64_t ReportDigest(const SolvedFile& file) {
    return Digest(SolvedText(file) + HtmlSolvedFile(file) + HtmlPlainTables(file, HtmlStyle::Inline));
}

TEST(FirstPlanWords, ThePlainTablesKeepTheirBytes) {
    for (const PlainCase& c : PlainCases) {
        const auto problem = MakeExercise(c.na, c.nb, c.kind, 11, 1, c.maximum);
        ASSERT_TRUE(problem);
        for (size_t m = 0; m < 5; ++m) {
            const SolvedFile file = SolveFile("p.txt", *problem, Starting(Methods[m]));
            ASSERT_EQ(file.size, SizeClass::Tables);
            EXPECT_EQ(ReportDigest(file), c.digests[m])
                << c.na << "x" << c.nb << " " << ExerciseKindName(c.kind) << (c.maximum ? " max" : "") << " method " << m;
        }
    }
    std::string error;
    const auto transit = ParseProblemText("t.txt", Transit7, error);
    ASSERT_TRUE(transit) << error;
    for (size_t m = 0; m < 5; ++m) {
        const SolvedFile file = SolveFile("t.txt", *transit, Starting(Methods[m]));
        ASSERT_EQ(file.size, SizeClass::Tables);
        EXPECT_EQ(ReportDigest(file), TransitDigests[m]) << "transit, method " << m;
    }
}

}  // namespace
}  // namespace transport
