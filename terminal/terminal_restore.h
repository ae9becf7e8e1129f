// Putting the terminal back from anywhere: a normal end, a signal, std::terminate. The saved
// settings and the prebuilt bytes that reset the screen are kept where a signal handler can
// reach them, and the restore itself is async-signal-safe (write, then tcsetattr).
#pragma once

#include <termios.h>

#include <cstddef>
#include <string_view>

namespace transport {

// The settings of raw mode, made from the terminal's own.
termios RawSettings(const termios& saved);

// Remembers how to restore the terminal: the settings to put back on inputFd, and the bytes to
// write to outputFd (at most 63 each), of which there are two forms: the restore writes the
// first unless the second was chosen.
void ArmRestore(int inputFd, int outputFd, const termios& saved, std::string_view bytes,
                std::string_view otherBytes = {});
// Chooses which of the two forms the restore writes. Async-signal-safe.
void ChooseRestoreBytes(bool other);

// The restore waits at most this long for a terminal that does not take its bytes.
inline constexpr int RestoreStallMs = 1000;

// Writes the bytes (waiting at most stallMs for a terminal that does not take them) and puts
// the settings back, once: later calls do nothing until ArmRestore is called again.
// Async-signal-safe.
void RestoreTerminalNow(int stallMs = RestoreStallMs);

// What the signals asked for since the last call.
struct SignalRequests {
    bool resized = false;      // SIGWINCH
    bool continued = false;    // SIGCONT
    bool interrupted = false;  // SIGINT: the break key
    bool stop = false;         // SIGTSTP from outside
};
SignalRequests TakeSignalRequests();

// SIGWINCH, SIGCONT, SIGINT and SIGTSTP only note the request and write a byte to wakeFd.
// Every other signal whose default action ends the process (SIGTERM, SIGHUP, SIGQUIT, SIGPIPE,
// SIGXFSZ, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF, SIGSYS, SIGTRAP, SIGIO,
// SIGPWR, SIGSTKFLT, the real-time signals) asks the run to end: the first one is noted
// (EndingSignal) and wakes wakeFd, so that the run ends where it waits for a key, its files are
// put in place, and then the program ends with that signal (EndWithSignal). A trap or a bad
// system call the kernel raises at an instruction (SIGTRAP, SIGSYS) restores the terminal and
// ends the process at once. SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT restore it and go on
// to the handler that was there before. std::terminate restores it too. A signal ignored when
// the program started stays ignored, one with a handler of someone else's keeps it.
void InstallSignalHandlers(int wakeFd);
// Puts back the actions of SIGWINCH, SIGCONT, SIGINT and SIGTSTP and forgets wakeFd (the
// terminal has been given back); the other signals go on being noted until
// RemoveSignalHandlers, so that one that comes while the files are put in place waits for them.
void RemoveRequestHandlers();
void RemoveSignalHandlers();

// The signal that asked the run to end since InstallSignalHandlers, 0 if none.
int EndingSignal();

// Ends the process with the signal's default action, as if no handler of ours had taken it
// (a shell sees 128 + its number): the end a signal asked for, once the files are in place.
// The terminal is restored first if it still has to be.
[[noreturn]] void EndWithSignal(int signal);

// The signals whose default action ends the process that restore the terminal first: count
// of them, in an array that lives as long as the program.
const int* EndingSignals(size_t* count);

// Stops the process, and the rest of its process group, as the terminal's suspend key does by
// default (the terminal must be restored first); returns when it is continued.
void StopProcess();

}  // namespace transport
