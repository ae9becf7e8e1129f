// The plan of a table on the screen, the completion of a degenerate basis and the
// potentials alfa and betta.
#pragma once

#include "model/problem_state.h"
#include "console/console.h"

namespace transport {

// Shows the plan, completes the basis, leaves alfa and betta as its potentials.
void ShowPlan(ProblemState& state, Console& console);

// Computes the potentials; true when one free cell had to become a zero basic cell (shown as
// a grey 0), and the caller must call again.
bool ComputePotentials(ProblemState& state, Console& console);

// From alfa[1] = 0, each basic cell gives the potential of its row or column from the other:
// alfa[i] + betta[j] = Cost[i][j]. Marks the known rows and columns (1, others 0); true when
// the basic cells reach every row and column.
bool PropagatePotentials(ProblemState& state, Vector6& rowKnown, Vector6& columnKnown);

// The free cell that joins a pending group to the known one. The first pending row with the
// first known column is free, or its row would have become known; without such a pair (a row
// 1 without a basic cell, or only columns pending) the first known row with the first pending
// column is free, or its column would have become known.
void CompletionCell(const ProblemState& state, const Vector6& rowKnown, const Vector6& columnKnown, int& i,
                    int& j);

}  // namespace transport
