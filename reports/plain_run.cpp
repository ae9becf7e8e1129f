/*
 * Runs the method on a typed problem and keeps each table as plain values, so that the tables can
 * be written once the run is over. SolvePlain prepares and balances the problem, copies its costs,
 * stocks, needs and limits into the run, lists the first plan's allocations and then lets
 * RunMethod drive a hand. The hand adds a record when a table is handed over, and the later steps
 * fill in that last record: estimates, cycle, shift, closing words. The state changes as the
 * method goes on, so values are copied out at the step where they hold.
 */
#include "reports/plain_run.h"

#include <utility>

#include "explain/step_explanation.h"
#include "run/screen_hand.h"
#include "solver/bounded.h"
#include "solver/first_plan/first_plan_methods.h"
#include "solver/objective.h"
#include "solver/preparation.h"
#include "texts/catalogue.h"

namespace transport {

namespace {

// F of the plan in the state: with its multiple of M in a run with prohibited routes.
MNumber ValueOf(const ProblemState& state) { return TableObjective(state, state.Prohibited).Value(); }

// The report hand: every step's results kept as values in the run's tables; it draws nothing.
// It stops the order at a table past MaxPlainTables.
class ReportHand final : public MethodHand {
public:
    explicit ReportHand(PlainRun& run) : run_(run) {}

    // Nothing is kept here: SolvePlain lists the allocations itself before the method starts.
    Go FirstPlan(ProblemState&) override { return Go::On; }

    Go Table(ProblemState& state, const BasisCompletion& completion, const TableObjective& f) override {
        // With MaxPlainTables at 1000, tables 1 to 1000 are kept, and the next one stops the run
        // before a record for it is added.
        if (static_cast<int>(run_.tables.size()) >= MaxPlainTables) return Go::Stop;
        PlainTable& table = run_.tables.emplace_back();
        table.number = static_cast<int>(run_.tables.size());
        // The sizes are set before the cells, because Index works from columns: with 4 columns
        // cell (2, 3) is at 1 * 4 + 2 = 6.
        table.rows = state.Na;
        table.columns = state.Nb;
        table.plan.resize(static_cast<size_t>(state.Na * state.Nb));
        for (int i = 1; i <= state.Na; ++i)
            for (int j = 1; j <= state.Nb; ++j) table.plan[table.Index(i, j)] = state.Plan[i][j];
        // Without limits the vector stays empty, which Saturated reads as no saturated cell.
        if (state.Limited) {
            table.saturated.resize(table.plan.size());
            for (int i = 1; i <= state.Na; ++i)
                for (int j = 1; j <= state.Nb; ++j) table.saturated[table.Index(i, j)] = IsSaturated(state, i, j) ? 1 : 0;
        }
        for (int k = 1; k <= completion.count; ++k) table.zeros.push_back(completion.cell[k]);
        for (int i = 1; i <= state.Na; ++i) table.alfa.push_back(AlfaOf(state, i));
        for (int j = 1; j <= state.Nb; ++j) table.betta.push_back(BettaOf(state, j));
        table.objective = f.Value();
        return Go::On;
    }

    Go Estimated(ProblemState& state, const Estimates& estimates) override {
        PlainTable& table = run_.tables.back();
        // Basic cells keep a zero estimate, so a reader has to ask Free before using what
        // EstimateAt gives.
        table.estimate.assign(table.plan.size(), MNumber{});
        for (int i = 1; i <= state.Na; ++i)
            for (int j = 1; j <= state.Nb; ++j)
                if (estimates.free[i][j]) table.estimate[table.Index(i, j)] = estimates.Value(i, j);
        // On an optimal plan entering keeps its row 0, which matches no 1-based cell.
        if (!estimates.Optimal()) table.entering = estimates.entering;
        return Go::On;
    }

    Go CycleFound(ProblemState& state, const Estimates&, const Cycle& cycle) override {
        PlainTable& table = run_.tables.back();
        table.enterSaturated = state.Limited && state.EnterSaturated;
        table.flip = state.Limited && state.Flip;
        // The ring is copied from places 1 to length into a vector that starts at 0, while leaving
        // stays 1-based: leaving 2 is cycle[1].
        for (int place = 1; place <= cycle.length; ++place) table.cycle.push_back(cycle.cell[place]);
        table.leaving = cycle.leaving;
        table.theta = cycle.theta;
        return Go::On;
    }

    Go Shifted(ProblemState& state, const Estimates& estimates, const Cycle& cycle) override {
        PlainTable& table = run_.tables.back();
        // The state already holds the shifted plan here, while table.objective is still F from
        // before the shift; the words need both.
        table.shifted = ValueOf(state);
        table.step = state.Limited ? BoundedCycleStepText(state, estimates, cycle, table.objective, table.shifted)
                                   : CycleStepText(estimates, cycle, table.objective, table.shifted);
        return Go::On;
    }

    void End(ProblemState& state, MethodEnd end, const Estimates& estimates) override {
        // This needs a kept table, so an end may be handed over only after Table has added at
        // least one.
        PlainTable& table = run_.tables.back();
        switch (end) {
        case MethodEnd::Optimal:
        case MethodEnd::NoAdmissiblePlan: {
            const bool admissible = end == MethodEnd::Optimal;
            table.step = state.Limited ? BoundedOptimumText(state, estimates, admissible) : OptimumText(estimates, admissible);
            break;
        }
        case MethodEnd::NoCycle: table.step = texts::Text(texts::Id::NoCycle); break;
        case MethodEnd::Stopped: break;  // not handed to a hand
        }
    }

private:
    static MNumber AlfaOf(const ProblemState& state, int i) {
        // With prohibited routes or on the maximum the stored number is not taken as it stands but
        // goes through AlfaValue; otherwise it is a whole number without M.
        return state.Prohibited || state.Maximum ? AlfaValue(state, i) : MNumber::Whole(state.alfa[i]);
    }
    static MNumber BettaOf(const ProblemState& state, int j) {
        return state.Prohibited || state.Maximum ? BettaValue(state, j) : MNumber::Whole(state.betta[j]);
    }

    PlainRun& run_;
};

}  // namespace

// The entering cell is at place 0, so even places get + and odd ones -. On a cycle of 4 the signs
// run + - + -, or - + - + when enterSaturated is set.
char PlainTable::CycleSign(int i, int j) const {
    for (size_t place = 0; place < cycle.size(); ++place)
        if (cycle[place].row == i && cycle[place].column == j) return (place % 2 == 0) != enterSaturated ? '+' : '-';
    return 0;
}

PlainRun SolvePlain(const TypedProblem& problem, const Variants& asked, ProblemState& state) {
    PlainRun run;
    // As the console's run: the problem as typed, its variants, balanced, with limits in M and
    // with the artificial row and column when it needs them; the first table.
    PreparedProblem prepared = PrepareProblem(problem, asked);
    state = std::move(prepared.state);
    // The prepared variants serve both the list of allocations and RunMethod, so the listed
    // construction and the tables start from the same choice of first plan.
    const Variants variants = prepared.prepared.variants;
    run.balance = prepared.prepared.balance;
    ClearVector(state.alfa);
    ClearVector(state.betta);
    state.TableNo = 1;

    run.rows = state.Na;
    run.columns = state.Nb;
    run.maximum = state.Maximum;
    run.start = variants.start;
    for (int i = 1; i <= state.Na; ++i) {
        run.stock.push_back(state.A[i]);
        for (int j = 1; j <= state.Nb; ++j)
            run.cost.push_back(state.Prohibited || state.Maximum ? CostValue(state, i, j) : MNumber::Whole(state.Cost[i][j]));
    }
    for (int j = 1; j <= state.Nb; ++j) run.need.push_back(state.B[j]);
    run.limited = state.Limited;
    run.artificial = state.Artificial;
    if (state.Limited)
        for (int i = 1; i <= state.Na; ++i)
            for (int j = 1; j <= state.Nb; ++j) run.limit.push_back(state.Limit[i][j]);
    const FirstPlanSteps allocations = FirstPlanAllocations(state, variants.start);
    for (int k = 1; k <= allocations.count; ++k) run.allocations.push_back(allocations.step[k]);

    ReportHand hand(run);
    const MethodEnd end = RunMethod(state, variants, hand);
    // The hand asks to stop only at the table limit, so this end means that tables were cut off.
    run.cut = end == MethodEnd::Stopped;
    run.code = ExitCodeOf(end);  // ExitInputEnded for a run cut off
    return run;
}

}  // namespace transport
