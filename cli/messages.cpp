#include "cli/messages.h"

#include <cerrno>
#include <string>

#include "files/quiet_writes.h"
#include "terminal/terminal_charset.h"

namespace transport {

bool PrintMessage(std::FILE* stream, std::string_view utf8) {
    const std::string text = MessageForLocale(utf8);
    QuietWrites quiet;  // a file over its size limit is a failure to report, not the end
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    const int writeErrno = errno;
    const bool flushed = std::fflush(stream) == 0;
    if (!written && writeErrno != 0) errno = writeErrno;
    quiet.Failed(errno);
    return written && flushed && !std::ferror(stream);
}

void Complain(std::FILE* stream, std::string_view message) {
    std::string line = "transport: ";
    line += message;
    line += '\n';
    PrintMessage(stream, line);
}

}  // namespace transport
