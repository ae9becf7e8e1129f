#include "solver/estimates.h"

#include "table/output.h"

namespace transport {

int32_t FindEnteringCell(ProblemState& state, Console& console, uint8_t& row, uint8_t& column) {
    bool seen = false;
    int32_t least = 0;  // stays 0 (optimal) when the table has no free cell
    for (int i = 1; i <= state.Na; ++i) {
        for (int j = 1; j <= state.Nb; ++j) {
            if (state.Plan[i][j] != FreeCell) continue;
            const int32_t d = state.Cost[i][j] - state.alfa[i] - state.betta[j];
            if (!seen || d < least) {
                seen = true;
                least = d;
                row = static_cast<uint8_t>(i);
                column = static_cast<uint8_t>(j);
            }
            console.SetTextColour(6);
            console.MoveCursor(8 * j + 2, 3 * i + 4);
            console.WriteChar('(');
            console.WriteInteger(d);
            console.WriteChar(')');
            console.IoCheck();
        }
    }
    if (least < 0) WriteAt(console, 8 * column + 7, 3 * row + 4, "X", 12);
    return least;
}

}  // namespace transport
