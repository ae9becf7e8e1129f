// Start-up: the real program started on a pseudo-terminal of 80x25 (TERM=xterm-256color,
// LC_ALL=C.UTF-8), timed from just before the fork to the arrival of the first prompt's last
// bytes; then Ctrl-C ends it and wait4 gives its peak resident memory. Prints the median,
// least and largest time over the runs, and the largest peak memory.
// Usage: startup_bench [PROGRAM] [RUNS]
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

bool StartOnce(const char* program, Run& run) {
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
    return prompted && WIFEXITED(status) && WEXITSTATUS(status) == 255;
}

}  // namespace

int main(int argc, char** argv) {
    const char* program = argc > 1 ? argv[1] : TRANSPORT_PROGRAM;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 50;
    std::vector<Run> results;
    for (int k = 0; k < runs; ++k) {
        Run run;
        if (!StartOnce(program, run)) {
            std::fprintf(stderr, "startup_bench: run %d of %s did not show the first prompt and end on Ctrl-C\n", k + 1,
                         program);
            return 1;
        }
        results.push_back(run);
    }
    std::vector<double> times;
    long peak = 0;
    for (const Run& run : results) {
        times.push_back(run.milliseconds);
        peak = std::max(peak, run.peakKilobytes);
    }
    std::sort(times.begin(), times.end());
    std::printf("runs: %d\n", runs);
    std::printf("time to the first prompt: median %.2f ms, least %.2f ms, most %.2f ms\n", times[times.size() / 2],
                times.front(), times.back());
    std::printf("peak resident memory: %ld KiB\n", peak);
    return 0;
}
