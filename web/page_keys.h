// The key source of the browser edition: the page queues the keys typed into the console, and
// a read waits (suspended with Asyncify) until the page hands the next one over. Before each
// wait the screen goes to the page.
#pragma once

#include <cstdint>

#include "console/console.h"

namespace transport {

// Thrown out of a key wait when the page gives the run up (a problem file opened mid-run); the
// run's caller catches it.
struct RunAbandoned {};

// The page's packed key that gives the run up.
inline constexpr int32_t AbandonKey = -2;

class PageKeys : public KeySource {
public:
    KeyEvent NextKey(const Console& console) override;
    void DiscardPending() override;
};

// Hands the console's cells and cursor to the page to be shown.
void PresentToPage(const Console& console);

}  // namespace transport
