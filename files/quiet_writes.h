// Holding back the signals a failed write raises, so that the write's error is reported
// instead of the program being ended by it.
#pragma once

#include <signal.h>

#include <cerrno>

namespace transport {

// While it lives, SIGXFSZ (a file over the size limit, ulimit -f) and, when asked, SIGPIPE (a
// pipe without a reader) are held back, so that such a write fails with EFBIG or EPIPE. When
// it ends, a signal a failed write raised is taken away before the mask is put back (another
// one, sent from outside, still comes). errno is kept.
class QuietWrites {
public:
    explicit QuietWrites(bool pipeToo = false);
    ~QuietWrites();
    QuietWrites(const QuietWrites&) = delete;
    QuietWrites& operator=(const QuietWrites&) = delete;

    // A write failed with this errno: its signal, if it raised one, is taken away at the end.
    void Failed(int error) {
        if (error == EFBIG || error == EPIPE) error_ = error;
    }

private:
    sigset_t held_;
    sigset_t previous_;
    int error_ = 0;
};

}  // namespace transport
