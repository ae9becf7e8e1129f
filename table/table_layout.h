// The ruled transport table: frame, labels and the two screen values for the potentials.
// Where its parts stand is named in table/geometry.h.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "model/problem_state.h"

namespace transport {

// Clears the screen and draws the empty table for Na x Nb cells with its labels and the title
// TableTitle of table 1; the potential column and row stand where table/geometry.h puts them for the
// counts.
void DrawTable(const ProblemState& state, Console& console);

// One rule line from the cursor, TableWidth(Nb) characters, no line end.
void DrawRuleLine(const ProblemState& state, Console& console, uint8_t left, uint8_t fill,
                  uint8_t doubleBar, uint8_t singleBar, uint8_t right);

// One cell line from the cursor, TableWidth(Nb) characters, ended by a line end: the bars
// on the columns CellBar(0..Nb) and the right border's.
void DrawCellLine(const ProblemState& state, Console& console);

}  // namespace transport
