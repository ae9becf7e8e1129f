// The potentials alfa and betta of a plan, and the completion of a degenerate basis: where the
// basic cells do not reach every row and column, a free cell becomes a basic cell that ships 0.
#pragma once

#include <cstdint>

#include "model/problem_state.h"
#include "solver/basis.h"

namespace transport {

// The zero cells added to complete the basis, in the order they are added, and the basic cells
// of the plan once complete.
struct BasisCompletion {
    Vector<TableCell, false, InlineCells> cell;  // cell[1..count]
    int count = 0;
    int basicCells = 0;
    // The basic cells of the plan as it came, before the completion: bit j of row i, for the
    // rows 1..Na.
    RowBitSets planned;
    bool Planned(int i, int j) const { return planned.Has(i, j); }
};

// Propagates the potentials from alfa[1] = 0 over the basic cells (alfa[i] + betta[j] =
// Cost[i][j]); while they do not reach every row and column, makes one free cell a zero basic
// cell and propagates on from it (the same potentials as propagating again from alfa[1]).
// Leaves alfa and betta in state and the zero cells in Plan.
BasisCompletion CompleteBasis(ProblemState& state);
// The same into completion: a new one, or the one of an earlier table of the same run (the
// same counts), all of it written again.
void CompleteBasis(ProblemState& state, BasisCompletion& completion);

}  // namespace transport
