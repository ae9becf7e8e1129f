/*
 * Copies the method's state into the record step by step, as plain values that outlive the state.
 * Table opens or reuses an entry, and Estimated, CycleFound and Shifted complete whichever entry
 * is last, so each must come after the Table call it belongs to. End sets how the run ended and,
 * when the optimum was reached, writes the summary.
 */
#include "record/recording_hand.h"

#include "solver/objective.h"

namespace transport::record {

// With neither M nor the maximum in play the state's integer is taken as it is, with no multiple
// of M; the potentials below follow the same rule.
MNumber CostOf(const ProblemState& state, int i, int j) {
    return state.Prohibited || state.Maximum ? CostValue(state, i, j) : MNumber::Whole(state.Cost[i][j]);
}
MNumber AlfaOf(const ProblemState& state, int i) {
    return state.Prohibited || state.Maximum ? AlfaValue(state, i) : MNumber::Whole(state.alfa[i]);
}
MNumber BettaOf(const ProblemState& state, int j) {
    return state.Prohibited || state.Maximum ? BettaValue(state, j) : MNumber::Whole(state.betta[j]);
}

Go RecordingHand::FirstPlan(ProblemState& state) {
    record_.firstF = TableObjective(state, state.Prohibited).Value();
    return Go::On;
}

Go RecordingHand::Table(ProblemState& state, const BasisCompletion& completion, const TableObjective& f) {
    // Tested before counting: tables 1 to 1000 are recorded, and the 1001st stops the run without
    // leaving a trace in the count.
    if (record_.everyTable && record_.tableCount >= MaxRecordedTables) return Go::Stop;
    ++record_.tableCount;
    // Past the kept size a table after the first takes the place of the one before it, whose
    // room it keeps.
    if (record_.everyTable || record_.tables.size() < 2) record_.tables.emplace_back();
    // When not every table is kept, table 2 takes the second entry and later ones overwrite it:
    // after 7 tables the entries are numbers 1 and 7.
    RecordedTable& table = record_.tables.back();
    table.number = record_.tableCount;
    // A reused entry still holds the previous table's steps. An optimal table gets no cycle or
    // entering cell of its own, so leftovers would show as its own. The estimates need no
    // clearing, being filled only when each table has a new entry.
    table.basis.clear();
    table.saturated.clear();
    table.zeros.clear();
    table.u.clear();
    table.v.clear();
    table.cycle.clear();
    table.entering.reset();
    table.least.reset();
    table.leaving.reset();
    table.shiftedF.reset();
    table.enteringFromSaturated = table.flip = false;
    table.theta = 0;
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j) {
            if (IsBasic(state, i, j)) table.basis.push_back({i, j, state.Plan[i][j]});
            else if (IsSaturated(state, i, j)) table.saturated.push_back({i, j, state.Limit[i][j]});
        }
    for (int k = 1; k <= completion.count; ++k) table.zeros.push_back({completion.cell[k].row, completion.cell[k].column});
    for (int i = 1; i <= state.Na; ++i) table.u.push_back(AlfaOf(state, i));
    for (int j = 1; j <= state.Nb; ++j) table.v.push_back(BettaOf(state, j));
    table.f = f.Value();
    return Go::On;
}

Go RecordingHand::Estimated(ProblemState& state, const Estimates& estimates) {
    RecordedTable& table = record_.tables.back();
    if (record_.everyTable) {
        const size_t cells = static_cast<size_t>(state.Na) * static_cast<size_t>(state.Nb);
        // k advances over basic cells too, keeping the row by row index; estimateKnown tells a
        // free cell's estimate of 0 from a cell that has none.
        table.estimates.assign(cells, MNumber{});
        table.estimateKnown.assign(cells, 0);
        size_t k = 0;
        for (int i = 1; i <= state.Na; ++i)
            for (int j = 1; j <= state.Nb; ++j, ++k)
                if (estimates.free[i][j]) {
                    table.estimates[k] = estimates.Value(i, j);
                    table.estimateKnown[k] = 1;
                }
    }
    // On an optimal table entering and least stay unset, which is how a reader sees that nothing
    // improves.
    if (!estimates.Optimal()) {
        table.entering = Cell{estimates.entering.row, estimates.entering.column};
        table.least = estimates.Least();
    }
    return Go::On;
}

Go RecordingHand::CycleFound(ProblemState& state, const Estimates&, const Cycle& cycle) {
    RecordedTable& table = record_.tables.back();
    table.enteringFromSaturated = state.Limited && state.EnterSaturated;
    table.flip = state.Limited && state.Flip;
    for (int place = 1; place <= cycle.length; ++place) table.cycle.push_back({cycle.cell[place].row, cycle.cell[place].column});
    // A flip leaves the basis as it is, so no cell leaves; a place outside the cycle is not
    // recorded either.
    if (!table.flip && cycle.leaving >= 1 && cycle.leaving <= cycle.length)
        table.leaving = Cell{cycle.cell[cycle.leaving].row, cycle.cell[cycle.leaving].column};
    table.theta = cycle.theta;
    return Go::On;
}

Go RecordingHand::Shifted(ProblemState& state, const Estimates&, const Cycle&) {
    // The state already has the shifted plan, but its F belongs to the table the cycle was drawn
    // on, still the last entry until the next Table call.
    record_.tables.back().shiftedF = TableObjective(state, state.Prohibited).Value();
    return Go::On;
}

// Inside this class the name End means the method, hence record::End for the enumeration. The two
// optimal ends break and go on to the summary; the others return with it empty.
void RecordingHand::End(ProblemState& state, MethodEnd end, const Estimates&) {
    switch (end) {
    case MethodEnd::Optimal: record_.end = record::End::Optimal; break;
    case MethodEnd::NoAdmissiblePlan: record_.end = record::End::NoAdmissiblePlan; break;
    case MethodEnd::NoCycle: record_.end = record::End::NoCycle; return;
    case MethodEnd::Stopped: record_.end = record::End::Cut; return;  // never told: a stop ends the order
    }
    RecordedSummary& summary = record_.summary;
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j)
            if (const int32_t amount = ShippedOn(state, i, j); amount > 0) {
                // Basic cells with 0 are left out, and costs[k] belongs to routes[k].
                summary.routes.push_back({i, j, amount});
                summary.costs.push_back(CostOf(state, i, j));
            }
    summary.f = TableObjective(state, state.Prohibited).Value();
}

}  // namespace transport::record
