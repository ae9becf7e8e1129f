// The key source of the browser edition: the page queues the keys typed into the console, and
// a read waits (suspended with Asyncify) until the page hands the next one over. Before each
// wait the screen goes to the page.
#pragma once

#include "console/console.h"

namespace transport {

class PageKeys : public KeySource {
public:
    KeyEvent NextKey(const Console& console) override;
    void DiscardPending() override;
};

// Hands the console's cells and cursor to the page to be shown.
void PresentToPage(const Console& console);

}  // namespace transport
