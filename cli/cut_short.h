// The last line of the transcript of a run that did not end by itself: a signal ended it, the
// break key, or the end of the input (the terminal went away).
#pragma once

#include <string>

namespace transport {

// The line in the program's language, without its line end; empty for a run that ended by
// itself (signal 0 and an exit code other than Ctrl-C's and the end of the input's).
std::string CutShortLine(int code, int signal);

// The signal's name as a user sends it: SIGHUP, SIGRTMIN+3; its number when it has none.
std::string SignalName(int signal);

}  // namespace transport
