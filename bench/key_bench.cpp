// A keystroke: the real terminal front end on a pseudo-terminal, over a whole scripted run of
// a five-by-five open problem. A driver process plays the keys one at a time, each when the
// program waits for it, and reads everything the front end writes. Under
// `valgrind --tool=callgrind --collect-atstart=no` the instructions of the program process are
// counted from the end of Terminal::Start to the end of Terminal::Finish: every key's decoding,
// the program's work on it and the redraw that follows, the first screen included.
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/bench_problems.h"
#include "terminal/terminal.h"

namespace transport::bench {
namespace {

// The program's key source: tells the driver that a key is awaited, then reads it from the
// terminal. The note to the driver is bench machinery and is left out of the count.
class PacedKeys : public KeySource {
public:
    PacedKeys(Terminal& terminal, int notifyFd) : terminal_(terminal), notifyFd_(notifyFd) {}

    KeyEvent NextKey(const Console& console) override {
        CALLGRIND_TOGGLE_COLLECT;
        const char note = 'k';
        if (write(notifyFd_, &note, 1) != 1) std::perror("key_bench: note to the driver");
        ++waits_;
        CALLGRIND_TOGGLE_COLLECT;
        return terminal_.NextKey(console);
    }
    void DiscardPending() override { terminal_.DiscardPending(); }

    size_t Waits() const { return waits_; }

private:
    Terminal& terminal_;
    int notifyFd_;
    size_t waits_ = 0;
};

struct DriverReport {
    long long bytes = 0;   // everything the front end wrote
    long long keys = 0;    // keys sent
    int shortOfKeys = 0;   // a wait came after the last key
};

// The driver: one key per wait, all output read and counted until the terminal closes.
[[noreturn]] void Drive(int master, int notifyFd, int reportFd, const std::string& keys) {
    DriverReport report;
    pollfd fds[2] = {{master, POLLIN, 0}, {notifyFd, POLLIN, 0}};
    char buffer[65536];
    for (;;) {
        if (poll(fds, 2, -1) < 0) continue;
        if (fds[1].revents & POLLIN) {
            char note;
            if (read(notifyFd, &note, 1) == 1) {
                if (report.keys < static_cast<long long>(keys.size())) {
                    if (write(master, &keys[static_cast<size_t>(report.keys)], 1) == 1) ++report.keys;
                } else {
                    report.shortOfKeys = 1;  // the program goes on waiting: hang up on it
                    close(master);
                    break;
                }
            }
        } else if (fds[1].revents & (POLLHUP | POLLERR)) {
            fds[1].fd = -1;
        }
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t count = read(master, buffer, sizeof buffer);
            if (count <= 0) break;  // every end of the terminal is closed
            report.bytes += count;
        }
    }
    if (write(reportFd, &report, sizeof report) != static_cast<ssize_t>(sizeof report)) _exit(1);
    _exit(0);
}

}  // namespace
}  // namespace transport::bench

int main() {
    using namespace transport;
    using namespace transport::bench;
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    std::setlocale(LC_ALL, "");

    const std::string keys = WholeRunKeys(WholeRunProblem());

    int master = -1, slave = -1;
    winsize size{};
    size.ws_row = ScreenRows;
    size.ws_col = ScreenColumns;
    if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) {
        std::perror("key_bench: openpty");
        return 2;
    }
    int notify[2], report[2];
    if (pipe(notify) != 0 || pipe(report) != 0) {
        std::perror("key_bench: pipe");
        return 2;
    }
    const pid_t driver = fork();
    if (driver < 0) {
        std::perror("key_bench: fork");
        return 2;
    }
    if (driver == 0) {
        close(slave);
        close(notify[1]);
        close(report[0]);
        Drive(master, notify[0], report[1], keys);
    }
    close(master);
    close(notify[0]);
    close(report[1]);

    int code = -1;
    size_t waits = 0;
    std::chrono::steady_clock::duration elapsed{};
    {
        Terminal terminal(slave, slave, TerminalOptions{});
        if (const auto why = terminal.Unusable()) {
            std::fprintf(stderr, "key_bench: %s\n", why->c_str());
            return 2;
        }
        PacedKeys paced(terminal, notify[1]);
        ProblemState state;
        const auto start = std::chrono::steady_clock::now();
        terminal.Start();
        CALLGRIND_TOGGLE_COLLECT;
        Console console(paced);
        code = RunToExit(state, console);
        terminal.Finish(console);
        CALLGRIND_TOGGLE_COLLECT;
        elapsed = std::chrono::steady_clock::now() - start;
        waits = paced.Waits();
    }
    close(slave);
    close(notify[1]);

    DriverReport result;
    const bool reported = read(report[0], &result, sizeof result) == static_cast<ssize_t>(sizeof result);
    int status = 0;
    waitpid(driver, &status, 0);
    if (!reported || code != ExitNormal || result.shortOfKeys != 0 ||
        result.keys != static_cast<long long>(keys.size()) || waits != keys.size()) {
        std::fprintf(stderr, "key_bench: the run did not go as scripted (exit %d, %lld of %zu keys, %zu waits)\n",
                     code, result.keys, keys.size(), waits);
        return 1;
    }
    const double perKey = std::chrono::duration<double, std::micro>(elapsed).count() / static_cast<double>(waits);
    std::printf("keys: %zu\n", waits);
    std::printf("bytes written: %lld\n", result.bytes);
    std::printf("bytes per key: %.1f\n", static_cast<double>(result.bytes) / static_cast<double>(waits));
    std::printf("wall time per key, round trip through the driver: %.1f us\n", perKey);
    return 0;
}
