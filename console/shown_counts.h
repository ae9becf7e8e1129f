// The largest problem the console shows: the counts the dialogue and the problem files take
// for a run on the screen. table/geometry.h checks that a table of MaxDim x MaxDim cells fits
// the 80x25 screen; the solver itself takes any counts.
#pragma once

#include "model/problem_sizes.h"

namespace transport {

inline constexpr int MaxCount = ConsoleMaxCount;  // largest number of suppliers, and of consumers, typed
inline constexpr int MaxDim = ConsoleMaxDim;  // with room for one fictitious row or column

}  // namespace transport
