// Start-up: the real program started on a pseudo-terminal of 80x25 (TERM=xterm-256color,
// LC_ALL=C.UTF-8), timed from just before the fork to the arrival of the first prompt's last
// bytes; then Ctrl-C ends it and wait4 gives its peak resident memory. A bare ncurses program
// showing the same prompt (startup_ncurses) is started the same way, run for run in turn with
// the program. Prints the median, least and largest time of each over the runs, the largest
// peak memory of each, and the program's figures against the bare program's.
// Usage: startup_bench [PROGRAM [RUNS [NCURSES_PROGRAM]]]
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr char Prompt[] = "(2<=Na<=5)";  // the end of the first question, in its first frame

struct Run {
    double milliseconds = 0;
    long peakKilobytes = 0;
};

bool ReadUntil(int master, const std::string& text, std::string& seen, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (seen.find(text) == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd fd{master, POLLIN, 0};
        if (poll(&fd, 1, static_cast<int>(left.count())) <= 0) continue;
        char bytes[4096];
        const ssize_t count = read(master, bytes, sizeof bytes);
        if (count <= 0) return false;
        seen.append(bytes, static_cast<size_t>(count));
    }
    return true;
}

// Reads until every other end of the terminal is closed, or the wait is over.
void ReadToEnd(int master, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd fd{master, POLLIN, 0};
        if (poll(&fd, 1, 50) <= 0) continue;
        char bytes[4096];
        if (read(master, bytes, sizeof bytes) <= 0) return;
    }
}

// bare: the ncurses program, which Ctrl-C ends by its signal; the program itself ends with
// exit code 255.
bool StartOnce(const char* program, bool bare, Run& run) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    int master = -1;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
    if (pid < 0) return false;
    if (pid == 0) {
        setenv("TERM", "xterm-256color", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        unsetenv("NO_COLOR");
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    std::string seen;
    const bool prompted = ReadUntil(master, Prompt, seen, 10000);
    run.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (prompted && write(master, "\x03", 1) != 1) std::perror("startup_bench: Ctrl-C");
    ReadToEnd(master, 2000);  // the way out, until the program has closed the terminal
    if (!prompted) kill(pid, SIGKILL);
    close(master);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    run.peakKilobytes = usage.ru_maxrss;
    if (bare) return prompted && (WIFEXITED(status) || WIFSIGNALED(status));
    return prompted && WIFEXITED(status) && WEXITSTATUS(status) == 255;
}

struct Figures {
    double median = 0, least = 0, most = 0;
    long peakKilobytes = 0;
};

Figures Summarise(const std::vector<Run>& runs) {
    std::vector<double> times;
    Figures f;
    for (const Run& run : runs) {
        times.push_back(run.milliseconds);
        f.peakKilobytes = std::max(f.peakKilobytes, run.peakKilobytes);
    }
    std::sort(times.begin(), times.end());
    f.median = times[times.size() / 2];
    f.least = times.front();
    f.most = times.back();
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    const char* program = argc > 1 ? argv[1] : TRANSPORT_PROGRAM;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 50;
    const char* bare = argc > 3 ? argv[3] : TRANSPORT_NCURSES_PROGRAM;
    std::vector<Run> results[2];
    const char* programs[2] = {program, bare};
    for (int k = 0; k < runs; ++k) {
        for (int who = 0; who < 2; ++who) {
            Run run;
            if (!StartOnce(programs[who], who == 1, run)) {
                std::fprintf(stderr, "startup_bench: run %d of %s did not show the first prompt and end on Ctrl-C\n",
                             k + 1, programs[who]);
                return 1;
            }
            results[who].push_back(run);
        }
    }
    const Figures mine = Summarise(results[0]);
    const Figures curses = Summarise(results[1]);
    std::printf("runs: %d of each, in turn\n", runs);
    std::printf("%-24s %12s %12s %12s %14s\n", "time to the first prompt", "median (ms)", "least (ms)", "most (ms)",
                "peak (KiB)");
    std::printf("%-24s %12.3f %12.3f %12.3f %14ld\n", "the program", mine.median, mine.least, mine.most,
                mine.peakKilobytes);
    std::printf("%-24s %12.3f %12.3f %12.3f %14ld\n", "bare ncurses program", curses.median, curses.least, curses.most,
                curses.peakKilobytes);
    const double ratio = mine.median / curses.median;
    std::printf("time to the first prompt, program / bare ncurses (medians): %.2f (target: at most 0.80, %s)\n", ratio,
                ratio <= 0.80 ? "met" : "not met");
    std::printf("peak memory, program / bare ncurses: %ld / %ld KiB (target: no more than ncurses, %s)\n",
                mine.peakKilobytes, curses.peakKilobytes,
                mine.peakKilobytes <= curses.peakKilobytes ? "met" : "not met");
    return 0;
}
