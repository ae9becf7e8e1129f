// The terminal front end: the only code that touches the real terminal. It keeps the
// terminal in raw mode, presents the console's cells (only the changed ones), and decodes
// the terminal's keys into the console's key codes.
#pragma once

#include <optional>
#include <string>

#include "console/console.h"

namespace transport {

struct TerminalOptions {
    bool colour = true;       // false when NO_COLOR is set
    int escapeDelayMs = 25;   // how long a lone Esc waits for the rest of a sequence (ESCDELAY)
};

// The options the environment asks for (NO_COLOR, ESCDELAY).
TerminalOptions OptionsFromEnvironment();

class Terminal : public KeySource {
public:
    Terminal(int inputFd, int outputFd, TerminalOptions options);
    ~Terminal() override;
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // Why the terminal cannot be used (input or output not a terminal, TERM=dumb), or nothing.
    // The text is UTF-8, for the program's messages.
    std::optional<std::string> Unusable() const;

    // Raw mode, signal handlers, a cleared screen.
    void Start();

    // Presents the console, then waits for a key: handles resizes, a window smaller than
    // 80x25, Ctrl-Z, the break key and the end of input.
    KeyEvent NextKey(const Console& console) override;
    void DiscardPending() override;

    // Presents the console for the last time, puts the cursor below the 25 rows and restores
    // the terminal. The signals that end the program are still only noted (EndingSignal)
    // until Release, so that the run's files can be put in place first.
    void Finish(const Console& console);

    // The signal that asked the program to end (the run then ended as at the end of the
    // input), 0 if none.
    int EndingSignal() const;
    // Once the run's files are in place: the signals' handlers go (a signal from now on takes
    // its default action). The signal that asked the program to end, 0 if none: the program is
    // then to end with it (EndWithSignal).
    int Release();

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace transport
