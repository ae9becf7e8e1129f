/*
 * Picks the closing line by its cause, looking at the signal before the exit code, and names a
 * signal from the real-time range first, then from the table, then by its bare number.
 */
#include "cli/cut_short.h"

#include <signal.h>

#include "model/program_exit.h"
#include "texts/catalogue.h"

namespace transport {

namespace {

struct Named {
    int signal;
    const char* name;
};

// The signals that end the program, and the ones a user may know besides.
constexpr Named Names[] = {
    {SIGHUP, "SIGHUP"},     {SIGINT, "SIGINT"},       {SIGQUIT, "SIGQUIT"}, {SIGILL, "SIGILL"},
    {SIGTRAP, "SIGTRAP"},   {SIGABRT, "SIGABRT"},     {SIGBUS, "SIGBUS"},   {SIGFPE, "SIGFPE"},
    {SIGKILL, "SIGKILL"},   {SIGUSR1, "SIGUSR1"},     {SIGSEGV, "SIGSEGV"}, {SIGUSR2, "SIGUSR2"},
    {SIGPIPE, "SIGPIPE"},   {SIGALRM, "SIGALRM"},     {SIGTERM, "SIGTERM"}, {SIGXCPU, "SIGXCPU"},
    {SIGXFSZ, "SIGXFSZ"},   {SIGVTALRM, "SIGVTALRM"}, {SIGPROF, "SIGPROF"}, {SIGSYS, "SIGSYS"},
#ifdef SIGIO
    {SIGIO, "SIGIO"},
#endif
#ifdef SIGPWR
    {SIGPWR, "SIGPWR"},
#endif
#ifdef SIGSTKFLT
    {SIGSTKFLT, "SIGSTKFLT"},
#endif
};

}  // namespace

std::string SignalName(int signal) {
#if defined(SIGRTMIN) && defined(SIGRTMAX)
    // The C library may define these bounds as function calls rather than constants, so they are
    // compared at run time and kept out of the constexpr table. With SIGRTMIN at 34, signal 37
    // gives SIGRTMIN+3.
    if (signal >= SIGRTMIN && signal <= SIGRTMAX)
        return signal == SIGRTMIN ? "SIGRTMIN" : "SIGRTMIN+" + std::to_string(signal - SIGRTMIN);
#endif
    for (const Named& named : Names)
        if (named.signal == signal) return named.name;
    return std::to_string(signal);
}

std::string CutShortLine(int code, int signal) {
    // A nonzero signal decides the line alone; code is looked at only when signal is 0.
    if (signal != 0) return texts::Fill(texts::Id::RunCutBySignal, {SignalName(signal)});
    if (code == ExitBreak) return std::string(texts::Text(texts::Id::RunCutByBreak));
    if (code == ExitInputEnded) return std::string(texts::Text(texts::Id::RunCutByInputEnd));
    return {};
}

}  // namespace transport
