// How a run ends: the exit codes, the exception that carries an interrupted run out of the
// procedures, and the helper that turns either end into an exit code.
#pragma once

#include <string>
#include <type_traits>

namespace transport {

// Exit codes of the ways a run can end.
inline constexpr int ExitNormal = 0;
inline constexpr int ExitInputEnded = 1;     // the keyboard went away (end of input)
inline constexpr int ExitUsage = 2;          // an unknown option, or a terminal the program cannot use
inline constexpr int ExitNoCycle = 3;        // a shift found no cycle (cannot follow from a complete basis)
inline constexpr int ExitNoAdmissiblePlan = 4;  // the optimal plan still ships on a prohibited route
inline constexpr int ExitDataError = 65;     // a problem file that cannot be read or breaks a rule
inline constexpr int ExitSoftware = 70;      // an unexpected internal error (a standard library exception)
inline constexpr int ExitNoMemory = 71;      // not enough memory for a problem (EX_OSERR of sysexits.h)
inline constexpr int ExitWriteError = 74;    // the transcript, --help or --version could not be written
inline constexpr int ExitRuntimeError = 106; // a count line that is not a whole number
inline constexpr int ExitBreak = 255;        // Ctrl-C

// A run ends by returning its exit code. Only a run interrupted where it stands is ended by
// this exception, thrown by the console: Ctrl-C or a signal (ExitBreak), the end of the input
// (ExitInputEnded: the terminal went away), a run-time error (its code; report holds its text
// for standard output, empty otherwise).
struct RunInterrupted {
    int code = 0;
    std::string report;
};

// Runs body and returns the exit code it returns (ExitNormal for a body that returns nothing),
// or the code of the interruption that ended it; report receives an interruption's text for
// standard output.
template <typename Body>
int RunUntilExit(Body&& body, std::string* report = nullptr) {
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Body&>>) {
            body();
            return ExitNormal;
        } else {
            return body();
        }
    } catch (const RunInterrupted& interrupted) {
        if (report != nullptr) *report = interrupted.report;
        return interrupted.code;
    }
}

}  // namespace transport
