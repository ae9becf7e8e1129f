// What a run is told by its command line besides the problem: the method of the first plan.
#pragma once

#include "solver/first_plan_method.h"

namespace transport {

struct RunOptions {
    FirstPlanMethod start = FirstPlanMethod::Rows;  // --start METHOD
};

}  // namespace transport
