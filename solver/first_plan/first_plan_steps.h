// The allocations of a first plan in the order a method makes them: the cell and the quantity.
#pragma once

#include <cstdint>

#include "model/problem_state.h"

namespace transport {

// One allocation: the cell and the quantity it receives.
struct FirstPlanStep {
    int32_t row = 0;
    int32_t column = 0;
    int32_t amount = 0;
    // With limits: the cell reached its limit without using up its row or column, and leaves
    // the play saturated (not basic).
    bool saturated = false;
};

// The positive allocations of a first plan, steps 1..count in the order they are made.
struct FirstPlanSteps {
    Vector<FirstPlanStep, true, InlineCells> step;
    int count = 0;
    void Add(FirstPlanStep s) {
        if (count >= step.Capacity()) step.Reserve(count == 0 ? InlineCells : 2 * count);
        step[++count] = s;
    }
};

}  // namespace transport
