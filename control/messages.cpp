#include "control/messages.h"

#include <cerrno>

namespace transport {

bool PrintMessage(std::FILE* stream, std::string_view utf8) {
    errno = 0;
    const bool written = std::fwrite(utf8.data(), 1, utf8.size(), stream) == utf8.size();
    const int writeErrno = errno;
    const bool flushed = std::fflush(stream) == 0;
    if (!written && writeErrno != 0) errno = writeErrno;
    return written && flushed && !std::ferror(stream);
}

}  // namespace transport
