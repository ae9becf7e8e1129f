// The highlight the student moves over the table's cells to choose one.
#pragma once

#include <string>

#include "practice/practice_line.h"
#include "table/entry/practice_entry.h"

namespace transport {

// The highlight on cell (i, j) (the cursor in it: on its plan line, or on its cycle sign when
// onSign), moved by the arrows up to the table's edges, until a key that is no arrow: Choose,
// Finish, Hint or Rest. A cell of the table pointed at moves the highlight there and chooses
// it, as the arrows and Enter would; PgDn turns what is said to its next part; any other key,
// or a point beside the cells, is passed over. plain is the screen without the highlight.
ChoiceKey ChooseCell(PracticeLine& line, const std::string& question, const ScreenCells& plain, bool onSign, int& i,
                     int& j);

}  // namespace transport
