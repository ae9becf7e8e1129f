// The recording hand: the method's steps, as the one order hands them (solver/method_order.h),
// kept as values in a SolutionRecord. It draws nothing and asks nothing. Every table is kept when
// the record keeps every table (record.everyTable), and then at most MaxRecordedTables of them;
// otherwise the first and the last, the ones between counted.
#pragma once

#include "record/solution_record.h"
#include "solver/method_order.h"

namespace transport::record {

// No run of a problem up to 12 x 12 comes near this many tables; a run that would is stopped as
// the plain tables stop it (End::Cut).
inline constexpr int64_t MaxRecordedTables = 1000;

class RecordingHand final : public MethodHand {
public:
    explicit RecordingHand(SolutionRecord& record) : record_(record) {}

    Go FirstPlan(ProblemState& state) override;
    // Stops the order past MaxRecordedTables when every table is kept.
    Go Table(ProblemState& state, const BasisCompletion& completion, const TableObjective& f) override;
    Go Estimated(ProblemState& state, const Estimates& estimates) override;
    Go CycleFound(ProblemState& state, const Estimates& estimates, const Cycle& cycle) override;
    Go Shifted(ProblemState& state, const Estimates& estimates, const Cycle& cycle) override;
    void End(ProblemState& state, MethodEnd end, const Estimates& estimates) override;

private:
    SolutionRecord& record_;
};

// The values of a run's state as the record holds them: with their multiple of M in a run on the
// maximum or with prohibited routes.
MNumber CostOf(const ProblemState& state, int i, int j);
MNumber AlfaOf(const ProblemState& state, int i);
MNumber BettaOf(const ProblemState& state, int j);

}  // namespace transport::record
