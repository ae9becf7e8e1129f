// The steps of a run as an observer is told them: each once its screen is complete, just before
// its pause where it has one, with the values the step computed.
#pragma once

#include <cstdint>
#include <functional>

#include "model/problem_state.h"
#include "solver/balance.h"
#include "solver/cycle.h"
#include "solver/estimates.h"
#include "solver/potentials.h"

namespace transport {

enum class RunStep {
    EntryDone,       // the last cost typed, "Таблица N1" shown: the problem as typed is in the state
    Balanced,        // the kind of problem shown; an open problem's pause before its table is redrawn
    TableShown,      // plan, F and potentials: the table's first pause
    EstimatesShown,  // the estimates of the free cells, and "X" where one is negative
    CycleShown,      // the cycle marked: the table's second pause (the plan shifted, not yet shown)
    Optimal,         // "Решение оптимально": the last pause
    NoCycle,         // "Цикл не найден": the last pause
    NoAdmissiblePlan,  // "Нет допустимого плана": the optimum ships on a prohibited route; the last pause
};

// What the observer is told; the pointers are set for the steps named beside them and hold only
// during the call.
struct StepReport {
    RunStep step;
    const ProblemState& state;
    const Balance* balance = nullptr;             // Balanced (the state already balanced)
    const BasisCompletion* completion = nullptr;  // TableShown
    int64_t objective = 0;                        // TableShown: F of the table
    const Estimates* estimates = nullptr;         // EstimatesShown, CycleShown, Optimal, NoCycle, NoAdmissiblePlan
    const Cycle* cycle = nullptr;                 // CycleShown
};

using StepObserver = std::function<void(const StepReport&)>;

// The observer of a run that tells no one: one for all, so that a step called without an
// observer makes none.
inline const StepObserver NoObserver;

}  // namespace transport
