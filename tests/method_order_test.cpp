// The method's order over a record whose arrays leave their inline places while it runs: every
// step reads the arrays where they are, so the run ends as it would have.
#include <gtest/gtest.h>

#include <vector>

#include "solver/balance.h"
#include "solver/method_order.h"
#include "tests/three_by_four.h"

namespace transport {
namespace {


// Records F of every table; grows the record's arrays onto the heap at the first one.
class GrowingHand final : public MethodHand {
public:
    explicit GrowingHand(bool grow) : grow_(grow) {}
    Go FirstPlan(ProblemState&) override { return Go::On; }
    Go Table(ProblemState& s, const BasisCompletion&, const TableObjective& f) override {
        if (grow_ && costs.empty()) Grow(s);
        costs.push_back(f.Cost());
        return ::testing::Test::HasFatalFailure() ? Go::Stop : Go::On;
    }
    Go Estimated(ProblemState&, const Estimates&) override { return Go::On; }
    Go CycleFound(ProblemState&, const Estimates&, const Cycle&) override { return Go::On; }
    Go Shifted(ProblemState&, const Estimates&, const Cycle&) override { return Go::On; }
    void End(ProblemState&, MethodEnd, const Estimates&) override {}
    std::vector<int64_t> costs;

private:
    static void Grow(ProblemState& s) {
        ASSERT_TRUE(TablesInline(s));
        s.Reserve(InlineCount + 2, InlineCount + 2);
        ASSERT_FALSE(TablesInline(s));
    }
    bool grow_;
};

TEST(MethodOrder, ArraysMovedToTheHeapMidRunAreReadWhereTheyAre) {
    ProblemState inlineRun = ThreeByFour(), movedRun = ThreeByFour();
    GrowingHand stays(false), grows(true);
    ASSERT_EQ(RunMethod(inlineRun, Variants{}, stays), MethodEnd::Optimal);
    ASSERT_EQ(RunMethod(movedRun, Variants{}, grows), MethodEnd::Optimal);
    ASSERT_GT(stays.costs.size(), 2u);
    EXPECT_EQ(grows.costs, stays.costs);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) EXPECT_EQ(movedRun.Plan[i][j], inlineRun.Plan[i][j]) << i << "," << j;
}

}  // namespace
}  // namespace transport
