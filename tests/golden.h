// Golden screens: every screen a run shows at its key waits, text and colours, kept in a
// file under tests/data and compared cell by cell.
#pragma once

#include <string>
#include <vector>


namespace transport::testing {

// Compares the screens (each a ScreenRecord: the cursor, 25 rows of text, 25 rows of colour
// digits) with the golden file name (under tests/data). With the environment
// variable TRANSPORT_WRITE_GOLDEN set, writes the file instead; a written file must be checked
// by hand before it is committed. Returns an empty string when they agree, else a description
// of the first difference: the wait, the row and the column.
std::string CompareWithGolden(const std::vector<std::string>& screens, const std::string& name);

}  // namespace transport::testing
