// How a run ends: the exit codes, the exception that carries an end out of the procedures,
// and the helper that turns it back into an exit code.
#pragma once

#include <string>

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

// Thrown by EndProgram; main and the tests catch it. report holds the text for standard
// output (the run-time error report), empty otherwise.
struct ProgramExit {
    int code = 0;
    std::string report;
};

// Runs body and returns the exit code it ends with; report receives the text
// for standard output.
template <typename Body>
int RunUntilExit(Body&& body, std::string* report = nullptr) {
    try {
        body();
    } catch (const ProgramExit& exit) {
        if (report != nullptr) *report = exit.report;
        return exit.code;
    }
    return ExitNormal;
}

}  // namespace transport
