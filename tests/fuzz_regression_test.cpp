// The fuzzers' inputs replayed in-process: the starting corpora through the fuzzers' own checks,
// the inputs that once failed, and the checks themselves on damaged runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "console/scripted_keys.h"
#include "fuzz/decoder_checks.h"
#include "fuzz/run_checks.h"

namespace transport {
namespace {

namespace fs = std::filesystem;

const fs::path CorpusRoot = fs::path(TRANSPORT_TEST_DATA) / ".." / ".." / "fuzz" / "corpus";

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> Seeds(const char* fuzzer) {
    std::vector<fs::path> seeds;
    for (const auto& entry : fs::directory_iterator(CorpusRoot / fuzzer)) seeds.push_back(entry.path());
    return seeds;
}

fuzzing::RunOutcome PlayRun(const std::vector<uint8_t>& script) {
    return fuzzing::PlayRunScript(script.data(), script.size());
}

const Cell& At(const ScreenCells& cells, int column, int row) {
    return cells[static_cast<size_t>(Console::Index(column, row))];
}

TEST(FuzzCorpus, EveryRunSeedPassesTheChecks) {
    const std::vector<fs::path> seeds = Seeds("run");
    ASSERT_FALSE(seeds.empty()) << CorpusRoot;
    for (const fs::path& seed : seeds) EXPECT_EQ(PlayRun(ReadFile(seed)).failure, "") << seed.filename();
}

TEST(FuzzCorpus, EveryKeyDecoderSeedPassesTheChecks) {
    const std::vector<fs::path> seeds = Seeds("key_decoder");
    ASSERT_FALSE(seeds.empty()) << CorpusRoot;
    for (const fs::path& seed : seeds) {
        const std::vector<uint8_t> script = ReadFile(seed);
        EXPECT_EQ(fuzzing::PlayDecoderScript(script.data(), script.size()), "") << seed.filename();
    }
}

// The echo of an overlong number reaches column 80 of row 1; the break key there writes its
// "^C" at the cursor, across the line end, so the "C" lands on the table's top left corner.
// That is how the console writes, not damage: the checks allow exactly this cell.
TEST(FuzzRegression, BreakWithTheEchoInColumn80) {
    const fuzzing::RunOutcome outcome = PlayRun(Bytes("2\r2\r" + std::string(43, '1') + "\xF1"));
    EXPECT_EQ(outcome.code, ExitBreak);
    EXPECT_EQ(outcome.failure, "");
    EXPECT_EQ(At(outcome.screen, 80, 1).ch, '^');
    EXPECT_EQ(At(outcome.screen, 1, 2).ch, 'C');
    EXPECT_EQ(At(outcome.screen, 2, 2), (Cell{196, 1}));
}

// The checks must catch what they are there for. A run of the closed 3x3 problem to its
// optimum passes them; each damage to its last screen or its state is reported.
class RunChecksOnDamage : public ::testing::Test {
protected:
    void SetUp() override {
        keys.Type("3\r3\r13\r40\r38\r12\r32\r47\r7\r8\r3\r8\r8\r6\r9\r8\r4\r" + std::string(10, ' '));
        code = RunToExit(state, console, &report);
        ASSERT_EQ(code, ExitNormal);
        ASSERT_EQ(state.TableNo, 4);
        ASSERT_EQ(Check(), "");
    }

    std::string Check() {
        fuzzing::RunChecker checker(state);
        checker.AtEnd(console, code, report);
        return checker.Failure();
    }

    // The check's report after one cell is changed, the cell put back afterwards.
    std::string CheckWithCell(int column, int row, Cell cell) {
        const Cell old = console.At(column, row);
        console.RestoreCell(column, row, cell);
        std::string failure = Check();
        console.RestoreCell(column, row, old);
        return failure;
    }

    ProblemState state;
    ScriptedKeys keys;
    Console console{keys};
    std::string report;
    int code = -1;
};

TEST_F(RunChecksOnDamage, ScreenDamageIsCaught) {
    struct Damage {
        const char* what;
        int column, row;
        Cell cell;
        const char* expected;  // a piece of the report
    };
    const Damage damages[] = {
        {"bottom rule", 20, 16, {205, 1}, "bottom rule"},
        {"ruling colour", 9, 2, {210, 9}, "top rule"},
        {"bar of a cost line", 17, 9, {' ', 1}, "bar"},
        {"a quantity", 15, 7, {'7', 14}, "quantity"},
        {"a free cell's plan line", 20, 7, {'(', 6}, "free cell"},
        {"a cost", 11, 6, {'8', 11}, "cost"},
        {"alfa", 35, 9, {'4', 11}, "alfa"},
        {"betta", 19, 15, {'9', 11}, "betta"},
        {"objective line", 68, 6, {'6', 10}, "objective line"},
        {"row 1", 45, 1, {'x', 12}, "the optimum"},
        {"row 1 colour", 60, 1, {'(', 12}, "prompt"},
    };
    for (const Damage& d : damages) {
        const std::string failure = CheckWithCell(d.column, d.row, d.cell);
        EXPECT_NE(failure.find(d.expected), std::string::npos) << d.what << ": " << failure;
    }
}

TEST_F(RunChecksOnDamage, StateDamageIsCaught) {
    const ProblemState solved = state;
    struct Damage {
        const char* what;
        void (*apply)(ProblemState&);
        const char* expected;
    };
    const Damage damages[] = {
        {"a basic cell freed", [](ProblemState& s) { s.Plan[2][2] = FreeCell; }, "basic cells"},
        {"a quantity moved", [](ProblemState& s) { s.Plan[2][2] += 1; }, "ships"},
        {"a potential off", [](ProblemState& s) { s.betta[2] += 1; }, "alfa + betta"},
        {"a cell outside the table", [](ProblemState& s) { s.Plan[4][1] = 5; }, "outside the table"},
        {"a sum", [](ProblemState& s) { s.SumA += 1; }, "SumA"},
    };
    for (const Damage& d : damages) {
        state = solved;
        d.apply(state);
        const std::string failure = Check();
        EXPECT_NE(failure.find(d.expected), std::string::npos) << d.what << ": " << failure;
    }
    state = solved;
}

// The checks at the pauses: a damaged copy of the screen at the first cycle and at the table
// after it is reported, while the screens as they are pass.
TEST(RunChecksAtPauses, DamagedCycleAndTableAreCaught) {
    ProblemState state;
    ScriptedKeys keys;
    keys.Type("3\r3\r13\r40\r38\r12\r32\r47\r7\r8\r3\r8\r8\r6\r9\r8\r4\r" + std::string(10, ' '));
    fuzzing::RunChecker checker(state);
    std::vector<std::string> cycleFailures, tableFailures;
    bool cycleSeen = false;
    keys.OnWait([&](const Console& console, size_t wait) {
        checker.AtWait(console, wait);
        if (state.TableNo != 1 && !cycleSeen) return;
        const int signColumn = 8 * state.EnterCol + 6, signRow = 3 * state.EnterRow + 3;
        const bool cycle = fuzzing::RowBytes(console, signColumn, signRow, 3) == "(+)";
        if (cycle && !cycleSeen) {
            cycleSeen = true;
            for (const auto& [column, row, cell] : {std::tuple{signColumn + 1, signRow, Cell{'-', 12}},
                                                    std::tuple{signColumn + 1, signRow + 1, Cell{' ', 6}}}) {
                Console damaged = console;
                damaged.RestoreCell(column, row, cell);
                fuzzing::RunChecker fresh(state);
                fresh.AtWait(damaged, wait);
                cycleFailures.push_back(fresh.Failure());
            }
        } else if (!cycle && state.TableNo == 2 && tableFailures.empty()) {
            Console damaged = console;
            damaged.RestoreCell(66, 4, Cell{'3', 10});  // "F2=..." reads "F3=..."
            fuzzing::RunChecker fresh(state);
            fresh.AtWait(damaged, wait);
            tableFailures.push_back(fresh.Failure());
        }
    });
    Console console(keys);
    ASSERT_EQ(RunToExit(state, console), ExitNormal);
    EXPECT_EQ(checker.Failure(), "");
    ASSERT_EQ(cycleFailures.size(), 2u);
    EXPECT_NE(cycleFailures[0].find("signs"), std::string::npos) << cycleFailures[0];
    EXPECT_NE(cycleFailures[1].find("X"), std::string::npos) << cycleFailures[1];
    ASSERT_EQ(tableFailures.size(), 1u);
    EXPECT_NE(tableFailures[0].find("objective line"), std::string::npos) << tableFailures[0];
}

}  // namespace
}  // namespace transport
