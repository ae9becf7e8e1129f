// The transcript: every screen the user looks at when the program waits for a key, kept in a
// text file so that a whole solution can be read or printed afterwards.
#pragma once

#include <cstdio>
#include <string>

#include "console/console.h"

namespace transport {

// A key source that writes the screen to the transcript file before it hands the wait on.
// The screens are UTF-8 text, 25 rows with trailing blanks trimmed, separated by a line of
// dashes; a screen the same as the one written last is not written again. The file is flushed
// at every screen, so a run that is broken off loses nothing that was shown.
class TranscriptKeys : public KeySource {
public:
    TranscriptKeys(KeySource& keys, std::FILE* file) : keys_(keys), file_(file) {}

    KeyEvent NextKey(const Console& console) override;
    void DiscardPending() override { keys_.DiscardPending(); }

    size_t ScreensWritten() const { return screens_; }

private:
    KeySource& keys_;
    std::FILE* file_;
    std::string last_;
    size_t screens_ = 0;
};

}  // namespace transport
