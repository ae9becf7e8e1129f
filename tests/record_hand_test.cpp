// The recording hand past the kept size: the first and the last table as the hand that keeps
// every table has them, the ones between counted, no table's estimates of every cell.
#include <gtest/gtest.h>

#include <string>

#include "files/problem_file.h"
#include "record/recording_hand.h"
#include "solver/method_order.h"

namespace transport::record {
namespace {

// A closed 3 x 3 problem whose first plan (by rows) is three tables from the optimum.
constexpr const char* FourTables = "3 3\n40 19 39\n10 23 65\n9 2 3\n5 2 6\n9 7 9\n";

SolutionRecord Recorded(bool everyTable) {
    std::string error;
    const auto problem = ParseProblemText("four.txt", FourTables, error);
    EXPECT_TRUE(problem) << error;
    ProblemState state = StateOf(*problem);
    const Variants variants;
    variants.PutInto(state);
    state.TableNo = 1;
    SolutionRecord record;
    record.everyTable = everyTable;
    RecordingHand hand(record);
    RunMethod(state, variants, hand);
    return record;
}

void ExpectSameTable(const RecordedTable& a, const RecordedTable& b) {
    EXPECT_EQ(a.number, b.number);
    EXPECT_EQ(a.basis, b.basis);
    EXPECT_EQ(a.zeros, b.zeros);
    EXPECT_EQ(a.u, b.u);
    EXPECT_EQ(a.v, b.v);
    EXPECT_EQ(a.f, b.f);
    EXPECT_EQ(a.entering, b.entering);
    EXPECT_EQ(a.least, b.least);
    EXPECT_EQ(a.cycle, b.cycle);
    EXPECT_EQ(a.leaving, b.leaving);
    EXPECT_EQ(a.theta, b.theta);
    EXPECT_EQ(a.shiftedF, b.shiftedF);
}

TEST(RecordingHand, PastTheKeptSizeKeepsTheFirstAndTheLastTableAndCountsTheRest) {
    const SolutionRecord every = Recorded(true);
    const SolutionRecord ends = Recorded(false);
    ASSERT_EQ(every.tables.size(), 4u);
    EXPECT_EQ(every.tableCount, 4);
    ASSERT_EQ(ends.tables.size(), 2u);
    EXPECT_EQ(ends.tableCount, 4);
    ExpectSameTable(ends.tables.front(), every.tables.front());
    ExpectSameTable(ends.tables.back(), every.tables.back());
    // The last table is its own, not the second one's values left over.
    EXPECT_FALSE(ends.tables.back().entering);
    EXPECT_TRUE(ends.tables.back().cycle.empty());
    EXPECT_FALSE(ends.tables.back().shiftedF);
    EXPECT_EQ(ends.end, End::Optimal);
    EXPECT_EQ(ends.summary.f, every.summary.f);
    EXPECT_EQ(ends.summary.routes, every.summary.routes);
    EXPECT_FALSE(every.tables.front().estimates.empty());
    EXPECT_TRUE(ends.tables.front().estimates.empty());
    EXPECT_TRUE(ends.tables.back().estimates.empty());
}

}  // namespace
}  // namespace transport::record
