// Exercise sets: the kinds hold, the values look like a textbook's, the optimum is unique, and
// a seed gives the same files everywhere.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "cli/modes.h"
#include "files/problem_file.h"
#include "files/problem_writer.h"
#include "generator/exercise_generator.h"
#include "model/program_exit.h"

namespace transport {
namespace {

// Checks the exercise generator twice over: the problems MakeExercise builds in memory, and the
// numbered files GenerateExercises writes. The in-memory tests measure each problem with the
// generator's own predicates and with plain sums and ranges. The file tests share a fixture that
// gives them a scratch directory, runs the generator with its streams captured and reads the
// results back. Seeds are fixed throughout, so a failure repeats from run to run. The order of the
// kinds in this table matters too, because the digest test hashes its files in that order.
const ExerciseKind Kinds[] = {ExerciseKind::Closed, ExerciseKind::Surplus, ExerciseKind::Shortage,
                              ExerciseKind::Degenerate, ExerciseKind::Prohibited, ExerciseKind::Limits};

// Adds entries 1 to count; the problem's arrays are used from index 1, so entry 0 is left out. The
// sum is 64-bit so that int32_t entries cannot overflow it.
int64_t Sum(const Vector<int32_t>& v, int count) {
    int64_t sum = 0;
    for (int k = 1; k <= count; ++k) sum += v[k];
    return sum;
}

// The generator's numbers do not depend on the library: these are splitmix64's first outputs
// for seed 0.
TEST(SmallRandom, GivesSplitmix64sNumbers) {
    SmallRandom random(0);
    EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(random.Next(), 0x06C45D188009454Full);
    SmallRandom dice(42);
    // Seven slots let a face index its own counter, with slot 0 unused. The range check is an
    // ASSERT because a value outside 1 to 6 must not reach the increment.
    int seen[7] = {};
    for (int k = 0; k < 6000; ++k) {
        const int32_t x = dice.Between(1, 6);
        ASSERT_TRUE(x >= 1 && x <= 6);
        ++seen[x];
    }
    // 6000 throws give about 1000 for each face with a standard deviation near 29, so 850 leaves a
    // wide margin while still catching a skewed range.
    for (int x = 1; x <= 6; ++x) EXPECT_GT(seen[x], 850) << x;
}

TEST(Exercises, KindsHoldAndValuesLookLikeATextbooks) {
    const int sizes[][2] = {{2, 2}, {2, 5}, {3, 4}, {4, 3}, {5, 5}};
    for (ExerciseKind kind : Kinds)
        for (const auto& size : sizes)
            for (int n = 1; n <= 4; ++n) {
                const std::string where = std::string(ExerciseKindName(kind)) + " " + std::to_string(size[0]) + "x" +
                                          std::to_string(size[1]) + " #" + std::to_string(n);
                const auto p = MakeExercise(size[0], size[1], kind, 2024, n);
                // Stops the test here on failure, since everything below dereferences p.
                ASSERT_TRUE(p) << where;
                ASSERT_EQ(p->Na, size[0]);
                ASSERT_EQ(p->Nb, size[1]);
                const int64_t a = Sum(p->A, p->Na);
                const int64_t b = Sum(p->B, p->Nb);
                // A closed problem has Na + Nb - 1 basic cells when its first plan is not
                // degenerate: 3x4 gives 6. An open one gains a fictitious row or column, so the
                // same rule gives one more, 7. A degenerate plan has to fall short of 6.
                const int basic = FirstPlanBasicCells(*p);
                switch (kind) {
                case ExerciseKind::Closed: EXPECT_EQ(a, b) << where; EXPECT_EQ(basic, p->Na + p->Nb - 1) << where; break;
                case ExerciseKind::Surplus: EXPECT_GT(a, b) << where; EXPECT_EQ(basic, p->Na + p->Nb) << where; break;
                case ExerciseKind::Shortage: EXPECT_LT(a, b) << where; EXPECT_EQ(basic, p->Na + p->Nb) << where; break;
                case ExerciseKind::Degenerate: EXPECT_EQ(a, b) << where; EXPECT_LT(basic, p->Na + p->Nb - 1) << where; break;
                case ExerciseKind::Prohibited:
                    EXPECT_EQ(a, b) << where;
                    EXPECT_TRUE(p->HasProhibited()) << where;
                    EXPECT_TRUE(EveryoneHasARoute(*p)) << where;
                    break;
                case ExerciseKind::Limits:
                    EXPECT_EQ(a, b) << where;
                    EXPECT_TRUE(p->limited) << where;
                    EXPECT_TRUE(LimitsBind(*p)) << where;
                    break;
                }
                for (int i = 1; i <= p->Na; ++i) EXPECT_TRUE(p->A[i] % 10 == 0 && p->A[i] >= 20 && p->A[i] <= 600) << where;
                for (int j = 1; j <= p->Nb; ++j) EXPECT_TRUE(p->B[j] % 10 == 0 && p->B[j] >= 20 && p->B[j] <= 600) << where;
                // A prohibited route is exempt from the cost range; every other cost has to be a
                // single digit from 1 to 9.
                for (int i = 1; i <= p->Na; ++i)
                    for (int j = 1; j <= p->Nb; ++j)
                        EXPECT_TRUE(p->prohibited[i][j] != 0 || (p->Cost[i][j] >= 1 && p->Cost[i][j] <= 9)) << where;
                EXPECT_TRUE(HasUniqueOptimum(*p)) << where;
            }
}

// A problem with two optimal plans is told apart from one with a single optimum.
TEST(Exercises, TheUniqueOptimumTest) {
    TypedProblem tied;  // every plan costs the same
    tied.Na = tied.Nb = 2;
    tied.A[1] = tied.A[2] = tied.B[1] = tied.B[2] = 10;
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) tied.Cost[i][j] = 1;
    EXPECT_FALSE(HasUniqueOptimum(tied));
    // Moving t units from each diagonal route to the other two now costs 2(10 - t) + 4t = 20 + 2t,
    // so t = 0 is the only optimum. With equal costs every t from 0 to 10 gave 20.
    tied.Cost[1][2] = 2;
    tied.Cost[2][1] = 2;
    EXPECT_TRUE(HasUniqueOptimum(tied));
}

class GeneratedSets : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time apart. The directory is only
    // cleared here, so a test has to create it before use.
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("exercise_test." + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // A file that cannot be opened reads as an empty string, so a test that needs the file to
    // exist must check that separately.
    std::string Read(const std::string& path) {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Fixes the size at 3x4; the expected header line and the MakeExercise call in the seed test
    // rely on that.
    int Generate(int count, ExerciseKind kind, uint64_t seed, const std::string& out, std::string* err = nullptr) {
        return Generate({count, 3, 4, kind, seed, out}, err);
    }
    int Generate(const GenerateRequest& request, std::string* err = nullptr) {
        std::FILE* o = std::tmpfile();
        std::FILE* e = std::tmpfile();
        const int code = GenerateExercises(request, o, e);
        // The error text is read back from the start of the temporary file, replacing what the
        // caller's string held. The character is kept in an int so that EOF stays distinct from
        // every byte.
        if (err != nullptr) {
            err->clear();
            std::rewind(e);
            for (int c; (c = std::fgetc(e)) != EOF;) err->push_back(static_cast<char>(c));
        }
        std::fclose(o);
        std::fclose(e);
        return code;
    }
    std::filesystem::path dir_;
};

TEST_F(GeneratedSets, TheSameSeedGivesTheSameFilesAndASmallerSetIsTheStartOfALargerOne) {
    const std::string one = (dir_ / "one").string(), two = (dir_ / "two").string(), three = (dir_ / "three").string();
    std::filesystem::create_directories(dir_);
    ASSERT_EQ(Generate(12, ExerciseKind::Surplus, 77, one), 0);
    ASSERT_EQ(Generate(12, ExerciseKind::Surplus, 77, two), 0);
    ASSERT_EQ(Generate(12, ExerciseKind::Surplus, 78, three), 0);
    int differ = 0;
    for (int n = 1; n <= 12; ++n) {
        const std::string name = (n < 10 ? "/0" : "/") + std::to_string(n) + ".txt";
        const std::string text = Read(one + name);
        EXPECT_EQ(text, Read(two + name)) << name;
        differ += text != Read(three + name);
        std::string error;
        const auto p = ParseProblemText(name, text, error);
        ASSERT_TRUE(p) << error;
        EXPECT_TRUE(KindHolds(*p, ExerciseKind::Surplus));
        // The header repeats the command without the output directory; with it, the files of one
        // and two could not be equal.
        EXPECT_EQ(text.substr(0, text.find('\n')),
                  "# Вариант " + std::to_string(n) + " из 12: transport --generate 12 --size 3x4 --kind surplus --seed 77");
    }
    EXPECT_EQ(differ, 12);
    EXPECT_FALSE(std::filesystem::exists(one + "/13.txt"));
    std::string error;
    // Exercise 5 made on its own equals file 05 of a set of 12, so an exercise depends on its
    // number and not on the size of the set.
    const auto first = MakeExercise(3, 4, ExerciseKind::Surplus, 77, 5);
    const auto parsed = ParseProblemText("", Read(one + "/05.txt"), error);
    ASSERT_TRUE(first && parsed);
    EXPECT_EQ(ProblemFileText(*first), ProblemFileText(*parsed));
}

// The sets that have always kept their promises (a unique optimum; with limits a route at its
// limit) are the files they were: every kind up to 5x5, and every kind but limits past it, on the
// minimum and the maximum. The digest is FNV-1a over each file's name and text, set by set.
TEST_F(GeneratedSets, SetsThatKeptTheirPromisesAreTheSameFiles) {
    struct Set {
        int na, nb;
        bool maximum;
    };
    const Set console[] = {{2, 2, false}, {3, 5, false}, {5, 4, true}, {5, 5, false}};
    const Set past[] = {{6, 6, false}, {2, 9, false}, {8, 5, true}, {12, 12, false}};
    std::filesystem::create_directories(dir_);
    uint64_t digest = 0xCBF29CE484222325ull;
    // Bytes are taken as unsigned because the Russian text has values above 127, which a signed
    // char would extend into the high bits of the digest.
    auto add = [&digest](const std::string& text) {
        for (unsigned char c : text) digest = (digest ^ c) * 0x100000001B3ull;
    };
    int sets = 0;
    for (ExerciseKind kind : Kinds)
        for (bool large : {false, true}) {
            // This leaves 6 x 4 + 5 x 4 = 44 sets of three files. Adding, dropping or reordering
            // sets changes the digest even when the generator has not changed.
            if (large && kind == ExerciseKind::Limits) continue;
            for (const Set& set : large ? past : console) {
                const std::string out = (dir_ / std::to_string(++sets)).string();
                ASSERT_EQ(Generate({3, set.na, set.nb, kind, 4711, out, set.maximum}), 0) << out;
                for (const char* name : {"/01.txt", "/02.txt", "/03.txt"}) {
                    // Without this check a missing file would be hashed as empty text and show up
                    // only as a wrong digest.
                    ASSERT_TRUE(std::filesystem::exists(out + name)) << out + name;
                    add(name);
                    add(Read(out + name));
                }
            }
        }
    EXPECT_EQ(digest, 0x0421E655B7150287ull) << std::hex << digest;
}

TEST_F(GeneratedSets, NothingIsOverwritten) {
    const std::string out = (dir_ / "set").string();
    std::filesystem::create_directories(out);
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // generator runs.
    std::ofstream(out + "/03.txt") << "mine";
    std::string err;
    EXPECT_EQ(Generate(5, ExerciseKind::Closed, 1, out, &err), ExitUsage);
    EXPECT_EQ(err, "transport: файл " + out + "/03.txt уже есть: задачи не записаны, ничего не перезаписывается\n");
    EXPECT_EQ(Read(out + "/03.txt"), "mine");
    // The clash is at file 3, yet file 1 is absent too: existing names are looked for before
    // anything is written.
    EXPECT_FALSE(std::filesystem::exists(out + "/01.txt"));
    // A set of two needs only 01 and 02, so the existing 03 does not stand in its way.
    EXPECT_EQ(Generate(2, ExerciseKind::Closed, 1, out), 0);
    EXPECT_TRUE(std::filesystem::exists(out + "/02.txt"));
    // Here the output path is itself an existing regular file, which is refused with a different
    // message.
    const std::string file = (dir_ / "set" / "03.txt").string();
    EXPECT_EQ(Generate(1, ExerciseKind::Closed, 1, file, &err), ExitUsage);
    EXPECT_EQ(err, "transport: " + file + " не каталог\n");
}

}  // namespace
}  // namespace transport
