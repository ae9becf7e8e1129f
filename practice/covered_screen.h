// The screen as it stood before the student's questions, the cursor and colour with it: put
// back before the screen hand draws the step, so that nothing of the questions stays.
#pragma once

#include <cstdint>

#include "console/console.h"

namespace transport {

class CoveredScreen {
public:
    explicit CoveredScreen(const Console& console)
        : cells_(console.Cells()), column_(console.CursorColumn()), row_(console.CursorRow()),
          attribute_(console.TextAttribute()) {}
    void PutBack(Console& console) const;
    const ScreenCells& Cells() const { return cells_; }

private:
    ScreenCells cells_;
    int column_;
    int row_;
    uint8_t attribute_;
};

}  // namespace transport
