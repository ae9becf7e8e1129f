// The steps of the method's order that read and write the run's record itself (ProblemState),
// shared by every basis policy of the record: the plan's (method_order.h) and the bounded
// form's (bounded.h).
#pragma once

#include <cstdint>

#include "model/problem_state.h"
#include "solver/estimates.h"
#include "solver/objective.h"

namespace transport {

// F of a table, worked out when a hand asks for it (a hand that shows nothing does not): its
// cost, and its value, with the multiple of M in a run with prohibited routes (the cost as a
// whole number otherwise).
class TableObjective {
public:
    TableObjective(const ProblemState& state, bool prohibited) : state_(state), prohibited_(prohibited) {}
    int64_t Cost() const { return PlanCost(state_); }
    MNumber Value() const { return prohibited_ ? PlanValue(state_) : MNumber::Whole(PlanCost(state_)); }

private:
    const ProblemState& state_;
    bool prohibited_;
};

struct BasisCompletion;
struct Cycle;

// The record's part of the order: the entering cell into EnterRow and EnterCol, F of a table, whether the plan ships on a
// prohibited route, the table's number.
struct RecordSteps {
    using Completion = BasisCompletion;
    using CycleType = Cycle;
    static void Enter(ProblemState& state, const Estimates& estimates) {
        if (estimates.entering.row != 0) {
            state.EnterRow = estimates.entering.row;
            state.EnterCol = estimates.entering.column;
        }
    }
    static TableObjective Objective(const ProblemState& state, bool prohibited) { return TableObjective(state, prohibited); }
    static bool ShipsProhibited(const ProblemState& state) { return UsesProhibitedRoute(state); }
    static void NextTable(ProblemState& state) { ++state.TableNo; }
};

}  // namespace transport
