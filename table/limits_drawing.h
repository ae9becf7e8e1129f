// Routes with a capacity on the screen. Every route's limit stands in the rule line above its
// cell, right-aligned one column before the cell's right bar, in the costs' colour; a saturated
// cell (it ships its limit and is not basic) has the sign SaturatedSign before its limit, so
// that it shows without colour too. A cell's cost, plan value and estimate stay where they are;
// the screen of a problem without limits is unchanged.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "model/problem_state.h"
#include "solver/balance.h"
#include "solver/cycle.h"

namespace transport {

inline constexpr uint8_t SaturatedSign = 254;  // ■ in code page 866

// Route (i, j)'s limit and its saturated sign, its part of the rule line drawn again first;
// nothing for a route without a limit. The entry (--limits) shows each limit so once it is typed.
void ShowLimit(const ProblemState& state, Console& console, int i, int j);

// Every limit and every saturated sign of the state, each cell's part of its rule line drawn
// again first (a sign that has gone leaves the rule).
void ShowLimits(const ProblemState& state, Console& console);

// The signs of the cycle with limits: "(-)" on the entering cell and the signs turned along the
// ring when it enters from saturated (over the ones the ordinary cycle drew).
void MarkBoundedCycle(const ProblemState& state, Console& console, const Cycle& cycle);

// The table drawn again once the artificial row and column are added (their costs M), with the
// stocks, needs and limits, the status line telling of them; after a key the status line says
// the kind of problem again (closed, or open: balance) as the method's tables have it.
void ShowArtificialTable(ProblemState& state, Console& console, const Balance& balance);

// The end of a run whose artificial row and column make the table larger than the console's:
// the message over the whole status line, pointing to --solve, and the last key; the run then
// ends with ExitUsage (a problem the console cannot show, as a file past its counts is refused).
void RefuseArtificialTable(Console& console);

}  // namespace transport
