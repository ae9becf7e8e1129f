/*
 * Writes messages to a stream and flushes them at once, so that a failed write shows in the
 * result.
 */
#include "control/messages.h"

#include <cerrno>
#include <string>

namespace transport {

bool PrintMessage(std::FILE* stream, std::string_view utf8) {
    errno = 0;
    const bool written = std::fwrite(utf8.data(), 1, utf8.size(), stream) == utf8.size();
    const int writeErrno = errno;
    const bool flushed = std::fflush(stream) == 0;
    // The flush may change errno, so the earlier error of the write is put back for the caller.
    if (!written && writeErrno != 0) errno = writeErrno;
    return written && flushed && !std::ferror(stream);
}

void Complain(std::FILE* stream, std::string_view message) {
    std::string line = "transport: ";
    line += message;
    line += '\n';
    PrintMessage(stream, line);
}

}  // namespace transport
