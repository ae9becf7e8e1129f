#include "terminal/terminal_restore.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "model/write_all.h"

namespace transport {

namespace {

struct RestoreData {
    volatile sig_atomic_t armed = 0;
    int inputFd = -1;
    int outputFd = -1;
    termios saved{};
    char bytes[2][64] = {};
    size_t length[2] = {};
    volatile sig_atomic_t choice = 0;
};

RestoreData restoreData;

volatile sig_atomic_t resizedFlag = 0;
volatile sig_atomic_t continuedFlag = 0;
volatile sig_atomic_t interruptedFlag = 0;
volatile sig_atomic_t stopFlag = 0;
volatile sig_atomic_t endingSignal = 0;
volatile sig_atomic_t wakeFd = -1;

constexpr int RequestSignals[] = {SIGWINCH, SIGCONT, SIGINT, SIGTSTP};
// Every signal whose default action ends the process, but the faults below; the real-time
// signals are added at run time (SIGRTMIN is not a constant).
constexpr int FixedEndingSignals[] = {
    SIGTERM, SIGHUP,  SIGQUIT, SIGPIPE, SIGXFSZ, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU,
    SIGVTALRM, SIGPROF, SIGSYS, SIGTRAP,
#ifdef SIGIO
    SIGIO,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};
constexpr int FatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int SignalLimit = 65;

struct sigaction previousActions[SignalLimit];
bool installed[SignalLimit];
bool handlersInstalled = false;
std::terminate_handler previousTerminate = nullptr;

constexpr size_t MaxEndingSignals = SignalLimit;
int endingSignals[MaxEndingSignals];
size_t endingCount = 0;

void CollectEndingSignals() {
    if (endingCount > 0) return;
    for (int signal : FixedEndingSignals) endingSignals[endingCount++] = signal;
#if defined(SIGRTMIN) && defined(SIGRTMAX)
    for (int signal = SIGRTMIN; signal <= SIGRTMAX && signal < SignalLimit; ++signal)
        endingSignals[endingCount++] = signal;
#endif
}

void Wake() {
    const int fd = wakeFd;
    if (fd < 0) return;
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = write(fd, &byte, 1);
}

void OnRequest(int signal) {
    const int savedErrno = errno;
    switch (signal) {
    case SIGWINCH: resizedFlag = 1; break;
    case SIGCONT: continuedFlag = 1; break;
    case SIGINT: interruptedFlag = 1; break;
    case SIGTSTP: stopFlag = 1; break;
    default: break;
    }
    Wake();
    errno = savedErrno;
}

// The signal's default action, from a handler or not: delivered once the handler returns (the
// signal is held back while it runs), at once otherwise.
void EndNow(int signal) {
    RestoreTerminalNow();
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    raise(signal);
}

void OnEnding(int signal, siginfo_t* info, void*) {
    const int savedErrno = errno;
    // A trap or a bad system call at an instruction comes again if the instruction runs again:
    // the program cannot go on to an orderly end.
    if (info != nullptr && info->si_code > 0 && (signal == SIGTRAP || signal == SIGSYS)) {
        EndNow(signal);
        errno = savedErrno;
        return;
    }
    if (endingSignal == 0) endingSignal = signal;
    Wake();
    errno = savedErrno;
}

void OnFatal(int signal, siginfo_t* info, void*) {
    RestoreTerminalNow();
    sigaction(signal, &previousActions[signal], nullptr);
    // A fault comes back when the instruction runs again and meets the previous handler; a
    // signal sent by someone is sent again.
    if (info == nullptr || info->si_code <= 0 || signal == SIGABRT) raise(signal);
}

[[noreturn]] void OnTerminate() {
    RestoreTerminalNow();
    if (previousTerminate != nullptr) previousTerminate();
    std::abort();
}

// onlyOverDefault: the handler replaces the default action only, not a handler someone else
// put there (a profiler's SIGPROF).
void Install(int signal, const struct sigaction& action, bool onlyOverDefault = false) {
    struct sigaction previous {};
    if (sigaction(signal, nullptr, &previous) != 0) return;
    const bool siginfo = (previous.sa_flags & SA_SIGINFO) != 0;
    // A signal that was ignored when the program started (nohup) stays ignored.
    if (previous.sa_handler == SIG_IGN && !siginfo) return;
    if (onlyOverDefault && (siginfo || previous.sa_handler != SIG_DFL)) return;
    if (sigaction(signal, &action, &previousActions[signal]) == 0) installed[signal] = true;
}

}  // namespace

const int* EndingSignals(size_t* count) {
    CollectEndingSignals();
    *count = endingCount;
    return endingSignals;
}

termios RawSettings(const termios& saved) {
    termios raw = saved;
    raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                          ICRNL | IXON);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    raw.c_cflag |= CS8;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    return raw;
}

void ArmRestore(int inputFd, int outputFd, const termios& saved, std::string_view bytes,
                std::string_view otherBytes) {
    restoreData.armed = 0;
    restoreData.inputFd = inputFd;
    restoreData.outputFd = outputFd;
    restoreData.saved = saved;
    const std::string_view forms[2] = {bytes, otherBytes};
    for (int k = 0; k < 2; ++k) {
        const size_t length = std::min(forms[k].size(), sizeof restoreData.bytes[k] - 1);
        std::memcpy(restoreData.bytes[k], forms[k].data(), length);
        restoreData.length[k] = length;
    }
    restoreData.choice = 0;
    restoreData.armed = 1;
}

void ChooseRestoreBytes(bool other) { restoreData.choice = other ? 1 : 0; }

void RestoreTerminalNow(int stallMs) {
    if (!restoreData.armed) return;
    restoreData.armed = 0;
    const int savedErrno = errno;
    const int form = restoreData.choice;
    WriteWait wait;
    wait.stallMs = stallMs;
    WriteAll(restoreData.outputFd, restoreData.bytes[form], restoreData.length[form], wait);
    tcsetattr(restoreData.inputFd, TCSANOW, &restoreData.saved);
    errno = savedErrno;
}

SignalRequests TakeSignalRequests() {
    SignalRequests requests;
    requests.resized = resizedFlag != 0;
    requests.continued = continuedFlag != 0;
    requests.interrupted = interruptedFlag != 0;
    requests.stop = stopFlag != 0;
    if (requests.resized) resizedFlag = 0;
    if (requests.continued) continuedFlag = 0;
    if (requests.interrupted) interruptedFlag = 0;
    if (requests.stop) stopFlag = 0;
    return requests;
}

void InstallSignalHandlers(int fd) {
    if (handlersInstalled) return;
    wakeFd = fd;
    resizedFlag = 0;
    continuedFlag = 0;
    interruptedFlag = 0;
    stopFlag = 0;
    endingSignal = 0;

    struct sigaction request {};
    request.sa_handler = OnRequest;
    request.sa_flags = SA_RESTART;
    sigemptyset(&request.sa_mask);
    for (int signal : RequestSignals) Install(signal, request);

    // Without SA_RESTART: a write that blocks (a fifo nobody reads) is broken off by the signal,
    // so that the run can end.
    struct sigaction ending {};
    ending.sa_sigaction = OnEnding;
    ending.sa_flags = SA_SIGINFO;
    sigemptyset(&ending.sa_mask);
    CollectEndingSignals();
    for (size_t k = 0; k < endingCount; ++k) Install(endingSignals[k], ending, true);

    struct sigaction fatal {};
    fatal.sa_sigaction = OnFatal;
    fatal.sa_flags = SA_SIGINFO;
    sigemptyset(&fatal.sa_mask);
    for (int signal : FatalSignals) Install(signal, fatal);

    previousTerminate = std::set_terminate(OnTerminate);
    handlersInstalled = true;
}

void RemoveRequestHandlers() {
    if (!handlersInstalled) return;
    wakeFd = -1;
    for (int signal : RequestSignals) {
        if (!installed[signal]) continue;
        sigaction(signal, &previousActions[signal], nullptr);
        installed[signal] = false;
    }
}

void RemoveSignalHandlers() {
    if (!handlersInstalled) return;
    for (int signal = 1; signal < SignalLimit; ++signal) {
        if (!installed[signal]) continue;
        sigaction(signal, &previousActions[signal], nullptr);
        installed[signal] = false;
    }
    std::set_terminate(previousTerminate);
    previousTerminate = nullptr;
    wakeFd = -1;
    handlersInstalled = false;
}

int EndingSignal() { return endingSignal; }

void EndWithSignal(int signal) {
    EndNow(signal);
    sigset_t mask;
    sigemptyset(&mask);
    sigaddset(&mask, signal);
    sigprocmask(SIG_UNBLOCK, &mask, nullptr);
    // Not reached: the default action of an ending signal ends the process.
    _exit(128 + signal);
}

void StopProcess() {
    // A program started with SIGTSTP ignored is not to be stopped.
    if (handlersInstalled && !installed[SIGTSTP]) return;
    struct sigaction stop {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    struct sigaction previous {};
    sigaction(SIGTSTP, &stop, &previous);
    sigset_t mask;
    sigemptyset(&mask);
    sigaddset(&mask, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &mask, nullptr);
    // The whole process group stops, as it would if the terminal itself had taken the suspend
    // key: a shell script that started the program stops with it, and the shell that waits for
    // the job gets the terminal back. The process stops here until it is continued.
    kill(0, SIGTSTP);
    sigaction(SIGTSTP, &previous, nullptr);
}

}  // namespace transport
