/*
 * Blocks the chosen signals for the calling thread in the constructor and restores its earlier
 * mask in the destructor.
 */
#include "files/quiet_writes.h"

#include <time.h>

#include <cerrno>

namespace transport {

QuietWrites::QuietWrites(bool pipeToo) {
    sigemptyset(&held_);
    sigaddset(&held_, SIGXFSZ);
    if (pipeToo) sigaddset(&held_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &held_, &previous_);
}

QuietWrites::~QuietWrites() {
    const int savedErrno = errno;
    const int signal = error_ == EFBIG ? SIGXFSZ : error_ == EPIPE ? SIGPIPE : 0;
    // A signal the caller had already blocked stays pending for it; otherwise it is drained with a
    // zero wait, before unblocking could deliver it.
    if (signal != 0 && sigismember(&held_, signal) == 1 && sigismember(&previous_, signal) == 0) {
        sigset_t raised;
        sigemptyset(&raised);
        sigaddset(&raised, signal);
        const timespec now{0, 0};
        while (sigtimedwait(&raised, nullptr, &now) > 0) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    errno = savedErrno;
}

}  // namespace transport
