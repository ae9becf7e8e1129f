// A name the program did not make (a file name, an argument) as it is shown in a message, a
// heading or a page: unchanged when it is plain text; otherwise in the shell's $'...' quoting,
// with every control byte, every byte that is not UTF-8 and every character that moves or
// hides text (C1 controls, line and paragraph separators, bidirectional controls) and every
// character that shows nothing (a zero-width space, a soft hyphen, a variation selector) escaped,
// so that a name can neither send a terminal sequence nor forge a line. The result is always
// well-formed UTF-8 without control bytes.
#pragma once

#include <string>
#include <string_view>

namespace transport {

std::string ShownName(std::string_view name);

// Whether a character is one that a terminal or a text layout acts on rather than shows (a
// control, a line or paragraph separator, a bidirectional control): ShownName escapes it, and a
// message names it by its code point only.
bool MovesOrHidesText(char32_t code);

// Whether a character shows nothing at all where it stands (a format character, a zero-width
// sign, a variation selector, a filler): ShownName escapes it too, so that a name cannot pass
// for another.
bool ShowsNothing(char32_t code);

// The reason of a failed system call (an errno value) as a message shows it after its colon: in
// the messages' Russian for the faults a user meets with files (no such file, permission denied,
// a folder, a full disk, a file too large, a read-only file system, a name that exists or is too
// long, too many links), the C library's own text for the rest.
std::string SystemReason(int fault);

}  // namespace transport
