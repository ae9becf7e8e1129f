// The one way the program's messages reach the user: help, version, the reasons it refuses to
// start, the errors reported at the end. Every text is UTF-8.
#pragma once

#include <cstdio>
#include <string_view>

namespace transport {

// Writes the text (UTF-8) to the stream in the locale's character set, with the screen's
// transliteration where the locale has no Cyrillic, and flushes it; false when it could not be written
// whole (errno then tells why).
bool PrintMessage(std::FILE* stream, std::string_view utf8);

// "transport: " and the message (UTF-8) on its own line.
void Complain(std::FILE* stream, std::string_view message);

}  // namespace transport
