// Writing a whole buffer to a file descriptor: the one loop every writer of the program uses
// (the terminal, its restore from a signal handler, the files it writes).
#pragma once

#include <cstddef>

namespace transport {

// What a wait for a descriptor that cannot take more may be cut short by.
struct WriteWait {
    int stallMs = -1;                 // the longest wait each time, -1 for no bound
    const int* cancelFds = nullptr;   // descriptors whose becoming readable ends the wait
    size_t cancelCount = 0;           // (at most 4)
};

// Writes all length bytes to fd. A write cut short by a signal (EINTR) or a partial write goes
// on; a descriptor in non-blocking mode that cannot take more for the moment (EAGAIN) is waited
// for with poll(POLLOUT) as wait says. Returns 0 when every byte was written, otherwise the
// reason: the write's errno, ETIMEDOUT when a wait ran out, ECANCELED when a cancel descriptor
// became readable, EIO when the descriptor hung up or took nothing. The bytes written are
// added to *written when it is given. errno is left as it was. Async-signal-safe.
int WriteAll(int fd, const void* bytes, size_t length, const WriteWait& wait = {}, size_t* written = nullptr);

}  // namespace transport
