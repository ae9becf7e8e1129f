/*
 * Writes a buffer in a loop, moving next past what each write took, until nothing is left or a
 * fault is set. When WaitWritable returns 0 the fault stays clear, so the loop tries the write
 * again.
 */
#include "model/write_all.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace transport {

namespace {

constexpr size_t MaxCancelFds = 4;

// Waits until fd takes more bytes: 0, or the reason it will not.
int WaitWritable(int fd, const WriteWait& wait) {
    pollfd ready[1 + MaxCancelFds] = {{fd, POLLOUT, 0}};
    const size_t cancels = wait.cancelCount < MaxCancelFds ? wait.cancelCount : MaxCancelFds;
    for (size_t k = 0; k < cancels; ++k) ready[1 + k] = {wait.cancelFds[k], POLLIN, 0};
    int result;
    do {
        result = poll(ready, static_cast<nfds_t>(1 + cancels), wait.stallMs);
    } while (result < 0 && errno == EINTR);
    if (result < 0) return errno;
    if (result == 0) return ETIMEDOUT;
    // Cancel descriptors are looked at before fd, so a cancel wins even when fd is writable at the
    // same moment.
    for (size_t k = 0; k < cancels; ++k)
        if ((ready[1 + k].revents & (POLLIN | POLLHUP | POLLERR)) != 0) return ECANCELED;
    if ((ready[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) return EIO;
    return 0;
}

}  // namespace

int WriteAll(int fd, const void* bytes, size_t length, const WriteWait& wait, size_t* written) {
    const int savedErrno = errno;
    const char* next = static_cast<const char*>(bytes);
    int fault = 0;
    while (length > 0 && fault == 0) {
        const ssize_t put = write(fd, next, length);
        if (put > 0) {
            next += put;
            length -= static_cast<size_t>(put);
            if (written != nullptr) *written += static_cast<size_t>(put);
        } else if (put == 0) {
            // Taking nothing counts as a fault, since retrying could loop forever.
            fault = EIO;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            fault = WaitWritable(fd, wait);
        } else if (errno != EINTR) {
            fault = errno;
        }
    }
    // Restored on success and failure alike, so a signal handler that writes does not disturb the
    // errno of the code it interrupted.
    errno = savedErrno;
    return fault;
}

}  // namespace transport
