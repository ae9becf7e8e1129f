// The front end on a pseudo-terminal made inside the test: raw mode on and off, keys in,
// frames out, the window too small, the terminal going away, signals.
#include "terminal/terminal.h"
#include "terminal/message_lines.h"
#include "terminal/terminal_restore.h"
#include "texts/catalogue.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <csignal>
#include <future>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace transport {
namespace {

using namespace std::chrono_literals;

class TerminalTest : public testing::Test {
protected:
    void SetUp() override {
        const char* term = std::getenv("TERM");
        savedTerm_ = term != nullptr ? term : "";
        hadTerm_ = term != nullptr;
        setenv("TERM", "xterm", 1);
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master_, 0);
        ASSERT_EQ(grantpt(master_), 0);
        ASSERT_EQ(unlockpt(master_), 0);
        slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
        ASSERT_GE(slave_, 0);
        Resize(80, 25);
        ASSERT_EQ(tcgetattr(slave_, &original_), 0);
    }

    void TearDown() override {
        if (master_ >= 0) close(master_);
        if (slave_ >= 0) close(slave_);
        if (hadTerm_) setenv("TERM", savedTerm_.c_str(), 1);
        else unsetenv("TERM");
    }

    void Resize(int columns, int rows) {
        winsize size{};
        size.ws_col = static_cast<unsigned short>(columns);
        size.ws_row = static_cast<unsigned short>(rows);
        ASSERT_EQ(ioctl(master_, TIOCSWINSZ, &size), 0);
    }

    void Type(const std::string& bytes) {
        ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    // Reads what the program sent until the text turns up or the wait is over.
    std::string ReadUntil(const std::string& text, std::chrono::milliseconds wait = 2s) {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (output_.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pollfd fd{master_, POLLIN, 0};
            if (poll(&fd, 1, 20) <= 0) continue;
            char bytes[4096];
            const ssize_t count = read(master_, bytes, sizeof bytes);
            if (count <= 0) break;
            output_.append(bytes, static_cast<size_t>(count));
        }
        return output_;
    }

    bool Contains(const std::string& text) { return ReadUntil(text).find(text) != std::string::npos; }

    bool Raw() {
        termios now{};
        tcgetattr(slave_, &now);
        return (now.c_lflag & (ICANON | ECHO | ISIG)) == 0 && (now.c_oflag & OPOST) == 0;
    }

    bool Restored() {
        termios now{};
        tcgetattr(slave_, &now);
        return now.c_lflag == original_.c_lflag && now.c_iflag == original_.c_iflag &&
               now.c_oflag == original_.c_oflag && now.c_cflag == original_.c_cflag;
    }

    static std::string Describe(KeyEvent key) {
        switch (key.kind) {
        case KeyEvent::Kind::Break: return "break";
        case KeyEvent::Kind::EndOfInput: return "end";
        case KeyEvent::Kind::Point: return "point";
        case KeyEvent::Kind::Key: break;
        }
        std::string out(1, key.code != 0 ? 'c' : 's');
        return out.append(std::to_string(key.code != 0 ? key.code : key.scan));
    }

    // NextKey, given at most two seconds.
    std::string Next(Terminal& terminal, const Console& console) {
        auto key = std::async(std::launch::async, [&] { return terminal.NextKey(console); });
        if (key.wait_for(2s) != std::future_status::ready) {
            Type("\x03");  // let the wait end, so that the test can fail instead of hanging
            return "no key: " + Describe(key.get());
        }
        return Describe(key.get());
    }

    int master_ = -1;
    int slave_ = -1;
    termios original_{};
    std::string output_;
    std::string savedTerm_;
    bool hadTerm_ = false;
};

TEST_F(TerminalTest, UnusableUnlessBothEndsAreATerminalThatPlacesTheCursor) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    EXPECT_TRUE(Terminal(pipeFds[0], slave_, {}).Unusable().has_value());
    EXPECT_TRUE(Terminal(slave_, pipeFds[1], {}).Unusable().has_value());
    close(pipeFds[0]);
    close(pipeFds[1]);
    EXPECT_FALSE(Terminal(slave_, slave_, {}).Unusable().has_value());
    setenv("TERM", "dumb", 1);
    EXPECT_TRUE(Terminal(slave_, slave_, {}).Unusable().has_value());
    unsetenv("TERM");
    EXPECT_TRUE(Terminal(slave_, slave_, {}).Unusable().has_value());
}

TEST_F(TerminalTest, RawWhileRunningAndRestoredByFinish) {
    Terminal terminal(slave_, slave_, {true, 25});
    Console console(terminal);
    terminal.Start();
    EXPECT_TRUE(Raw());
    EXPECT_TRUE(Contains("\x1b[H\x1b[2J"));

    console.SetTextColour(10);
    console.WriteText("Hi");
    console.WriteChar(7);
    Type("\x1b[Ax");
    EXPECT_EQ(Next(terminal, console), "s72");
    EXPECT_TRUE(Contains("\x1b[40;92mHi"));  // presented before the wait, on black
    EXPECT_TRUE(Contains("\a"));
    EXPECT_EQ(Next(terminal, console), "c120");

    terminal.Finish(console);
    EXPECT_TRUE(Restored());
    // Below the table (the last row is blank, so on it), colours reset, cursor shown.
    EXPECT_TRUE(Contains("\x1b[25;1H\x1b[0m\x1b[?25h"));
}

// Below a full last row, by a line end. In colour the colours are reset before it, so that the
// line scrolled in takes the terminal's own background, not the console's black; without colour
// no colour code is sent at all.
TEST_F(TerminalTest, FinishGoesBelowAFullLastRow) {
    for (const bool colour : {false, true}) {
        Terminal terminal(slave_, slave_, {colour, 25});
        Console console(terminal);
        terminal.Start();
        console.MoveCursor(1, 25);
        console.WriteText("last row");
        terminal.Finish(console);
        if (colour) {
            EXPECT_TRUE(Contains("\x1b[25;1H\x1b[0m\r\n\x1b[?25h"));
        } else {
            EXPECT_TRUE(Contains("\x1b[25;1H\r\n\x1b[?25h"));
            EXPECT_EQ(ReadUntil("never", 200ms).find("m"), std::string::npos) << "a colour code with colour off";
        }
        output_.clear();
    }
}

TEST_F(TerminalTest, DestructorRestoresToo) {
    {
        Terminal terminal(slave_, slave_, {});
        terminal.Start();
        EXPECT_TRUE(Raw());
    }
    EXPECT_TRUE(Restored());
}

TEST_F(TerminalTest, LoneEscAfterTheDelay) {
    Terminal terminal(slave_, slave_, {true, 25});
    Console console(terminal);
    terminal.Start();
    Type("\x1b");
    EXPECT_EQ(Next(terminal, console), "c27");
    terminal.Finish(console);
}

TEST_F(TerminalTest, BreakFromCtrlCAndFromSigint) {
    // A program started in the background by a shell has SIGINT ignored, and keeps it so.
    void (*const disposition)(int) = signal(SIGINT, SIG_DFL);
    Terminal terminal(slave_, slave_, {true, 25});
    Console console(terminal);
    terminal.Start();
    Type("\x03");
    EXPECT_EQ(Next(terminal, console), "break");
    kill(getpid(), SIGINT);
    EXPECT_EQ(Next(terminal, console), "break");
    terminal.Finish(console);
    signal(SIGINT, disposition);
}

TEST_F(TerminalTest, EndOfInputWhenTheTerminalGoesAway) {
    Terminal terminal(slave_, slave_, {true, 25});
    Console console(terminal);
    terminal.Start();
    close(master_);
    master_ = -1;
    EXPECT_EQ(Next(terminal, console), "end");
    EXPECT_EQ(Next(terminal, console), "end");  // and again at once, without waiting
    terminal.Finish(console);
}

TEST_F(TerminalTest, SmallWindowWaitsUntilLargeEnough) {
    Resize(70, 20);
    Terminal terminal(slave_, slave_, {true, 25});
    Console console(terminal);
    terminal.Start();
    console.WriteText("table");
    auto key = std::async(std::launch::async, [&] { return terminal.NextKey(console); });
    EXPECT_TRUE(Contains("80x25"));
    EXPECT_TRUE(Contains("70x20"));
    EXPECT_EQ(ReadUntil("table", 200ms).find("table"), std::string::npos) << "drawn into a small window";
    Type("a");  // not seen by the user: dropped
    std::this_thread::sleep_for(200ms);
    Resize(100, 30);
    kill(getpid(), SIGWINCH);
    EXPECT_TRUE(Contains("table"));
    Type("b");
    ASSERT_EQ(key.wait_for(2s), std::future_status::ready);
    EXPECT_EQ(Describe(key.get()), "c98");
    terminal.Finish(console);
}

// The characters of a piece of UTF-8.
int Characters(const std::string& utf8) {
    int count = 0;
    for (const char byte : utf8) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

// The message of a window too small, in a window narrower than it: in lines of whole words, each
// within the window, that read as the message.
TEST_F(TerminalTest, TheSmallWindowsMessageBreaksBetweenWords) {
    struct Case {
        texts::Language language;
        int columns;
    };
    for (const Case c : {Case{texts::Language::English, 70}, Case{texts::Language::English, 33},
                         Case{texts::Language::Russian, 40}, Case{texts::Language::Russian, 21}}) {
        SCOPED_TRACE(std::to_string(c.columns) + " columns");
        texts::SetProgramLanguage(c.language);
        const std::string message = texts::Fill(texts::Id::WindowTooSmall, {c.columns, 20});
        const std::string first = message.substr(0, message.find(' '));
        const std::string last = message.substr(message.rfind(' ') + 1);
        output_.clear();
        Resize(c.columns, 20);
        {
            Terminal terminal(slave_, slave_, {true, 25});
            Console console(terminal);
            terminal.Start();
            console.WriteText("table");
            auto key = std::async(std::launch::async, [&] { return terminal.NextKey(console); });
            ReadUntil(last);
            Resize(80, 25);
            kill(getpid(), SIGWINCH);
            Type("b");
            ASSERT_EQ(key.wait_for(2s), std::future_status::ready);
            terminal.Finish(console);
        }
        texts::SetProgramLanguage(texts::Language::Russian);
        const size_t from = output_.find(first);
        const size_t to = output_.find(last, from);
        ASSERT_NE(from, std::string::npos) << output_;
        ASSERT_NE(to, std::string::npos) << output_;
        const std::string shown = output_.substr(from, to + last.size() - from);
        std::vector<std::string> lines;
        for (size_t k = 0; k <= shown.size();) {
            const size_t end = std::min(shown.find("\r\n", k), shown.size());
            lines.push_back(shown.substr(k, end - k));
            k = end + 2;
        }
        EXPECT_GT(lines.size(), 1u);
        std::string joined;
        for (const std::string& line : lines) {
            EXPECT_LE(Characters(line), c.columns) << line;
            EXPECT_FALSE(line.empty() || line.front() == ' ' || line.back() == ' ') << "[" << line << "]";
            joined += (joined.empty() ? "" : " ") + line;
        }
        EXPECT_EQ(joined, message) << "broken inside a word";
    }
}

TEST(LinesOfWords, EachLineAsFullAsItsWordsLetAndALongWordCut) {
    EXPECT_EQ(LinesOfWords("ab cd ef", 5), "ab cd\r\nef");
    EXPECT_EQ(LinesOfWords("ab cd ef", 8), "ab cd ef");
    EXPECT_EQ(LinesOfWords("окно ab", 4), "окно\r\nab");  // a character a column, not a byte
    EXPECT_EQ(LinesOfWords("a abcdefg b", 3), "a\r\nabc\r\ndef\r\ng b");
}

TEST_F(TerminalTest, ResizeRedrawsTheWholeScreen) {
    Terminal terminal(slave_, slave_, {true, 25});
    Console console(terminal);
    terminal.Start();
    console.WriteText("abc");
    Type("1");
    EXPECT_EQ(Next(terminal, console), "c49");
    EXPECT_TRUE(Contains("abc"));
    output_.clear();
    Resize(90, 30);
    kill(getpid(), SIGWINCH);
    Type("2");
    EXPECT_EQ(Next(terminal, console), "c50");
    EXPECT_TRUE(Contains("\x1b[2J"));
    EXPECT_TRUE(Contains("abc"));
    terminal.Finish(console);
}

// The way out depends on the window's height, and the terminal may have been resized
// without a signal having come (yet): the height is read from the terminal itself.
TEST_F(TerminalTest, FinishTakesTheHeightTheTerminalHasNowWithoutASignal) {
    Resize(80, 30);
    Terminal terminal(slave_, slave_, {true, 25});
    Console console(terminal);
    terminal.Start();
    console.WriteText("top");
    Type("1");
    EXPECT_EQ(Next(terminal, console), "c49");
    Resize(80, 25);  // no SIGWINCH: the test process does not have the terminal
    output_.clear();
    terminal.Finish(console);
    // In a window of 25 rows with the last row blank the way out stays on it: no CR LF, which
    // would scroll the first row away.
    const std::string out = ReadUntil("\x1b[0m\x1b[?25h");
    EXPECT_NE(out.find("\x1b[25;1H\x1b[0m\x1b[?25h"), std::string::npos) << out;
    EXPECT_EQ(out.find("\r\n"), std::string::npos) << out;
}

TEST_F(TerminalTest, AFrameAfterAResizeWithoutASignalTakesTheNewSize) {
    Terminal terminal(slave_, slave_, {true, 25});
    Console console(terminal);
    terminal.Start();
    Type("1");
    EXPECT_EQ(Next(terminal, console), "c49");
    console.WriteText("table");
    Resize(70, 20);  // no SIGWINCH: the test process does not have the terminal
    auto key = std::async(std::launch::async, [&] { return terminal.NextKey(console); });
    EXPECT_TRUE(Contains("70x20"));
    EXPECT_EQ(output_.find("table"), std::string::npos) << "drawn into a small window";
    Resize(80, 25);
    Type("3");  // the frame before the key takes the size again
    ASSERT_EQ(key.wait_for(2s), std::future_status::ready);
    EXPECT_EQ(Describe(key.get()), "c51");
    EXPECT_TRUE(Contains("table"));
    terminal.Finish(console);
}

// A terminal in non-blocking mode that is full for a while (EAGAIN): the frame waits for it,
// and every row reaches the terminal.
TEST_F(TerminalTest, AStalledNonBlockingTerminalGetsTheWholeFrame) {
    Terminal terminal(slave_, slave_, {true, 25});
    Console console(terminal);
    terminal.Start();
    ASSERT_TRUE(Contains("\x1b[2J"));
    ASSERT_EQ(fcntl(slave_, F_SETFL, fcntl(slave_, F_GETFL) | O_NONBLOCK), 0);
    // Filled until it takes nothing more, also once the kernel has moved what it could on
    // to the reading side.
    const std::string filler(4096, '.');
    bool full = false;
    for (int round = 0; round < 100 && !full; ++round) {
        while (write(slave_, filler.data(), filler.size()) > 0) {
        }
        ASSERT_TRUE(errno == EAGAIN || errno == EWOULDBLOCK);
        std::this_thread::sleep_for(20ms);
        full = write(slave_, filler.data(), 1) < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
    ASSERT_TRUE(full) << "the terminal never filled up";
    for (int row = 1; row <= 25; ++row) {
        console.MoveCursor(1, row);
        console.WriteText("line" + std::to_string(100 + row));
    }
    Type("x");
    auto key = std::async(std::launch::async, [&] { return terminal.NextKey(console); });
    // Nothing is read from the terminal yet: the frame cannot go, and the key waits behind it.
    EXPECT_EQ(key.wait_for(300ms), std::future_status::timeout) << "the frame was given up";
    const std::string out = ReadUntil("line125", 5s);
    for (int row = 1; row <= 25; ++row)
        EXPECT_NE(out.find("line" + std::to_string(100 + row)), std::string::npos) << "row " << row << " lost";
    ASSERT_EQ(key.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(Describe(key.get()), "c120");
    terminal.Finish(console);
    EXPECT_TRUE(Restored());
}

using TerminalDeathTest = TerminalTest;

TEST_F(TerminalDeathTest, SigtermEndsTheWaitAndTheProgramEndsWithItOnceTheTerminalIsBack) {
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            Terminal terminal(slave_, slave_, {true, 25});
            Console console(terminal);
            terminal.Start();
            raise(SIGTERM);  // noted: the process goes on to the wait for a key
            if (terminal.NextKey(console).kind != KeyEvent::Kind::EndOfInput) std::_Exit(2);
            if (terminal.EndingSignal() != SIGTERM) std::_Exit(3);
            terminal.Finish(console);
            if (!Restored()) std::_Exit(4);
            const int signal = terminal.Release();
            if (signal != SIGTERM) std::_Exit(5);
            EndWithSignal(signal);
        },
        testing::KilledBySignal(SIGTERM), "");
    EXPECT_TRUE(Restored());
    EXPECT_TRUE(Contains("\x1b[25;1H\x1b[0m\x1b[?25h"));  // the console blank: on its last row
}

#if defined(__x86_64__) || defined(__i386__)
// A trap at an instruction (a breakpoint left in the code) is no request to end: the terminal is
// put back and the process ends at once, before any wait for a key.
TEST_F(TerminalDeathTest, ATrapAtAnInstructionEndsAtOnce) {
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            rlimit noCore{};
            setrlimit(RLIMIT_CORE, &noCore);
            std::signal(SIGTRAP, SIG_DFL);
            Terminal terminal(slave_, slave_, {true, 25});
            terminal.Start();
            asm volatile("int3");
            std::_Exit(0);  // not reached
        },
        testing::KilledBySignal(SIGTRAP), "");
    EXPECT_TRUE(Restored());
    EXPECT_TRUE(Contains("\x1b[25;1H\x1b[0m\r\n\x1b[?25h"));
}
#endif

// Every signal whose default action ends the process asks the run to end: the wait for a key
// ends as at the end of the input, the terminal is put back, and the program then ends with
// the same signal (a shell sees 128 + its number). One that comes while the files are put in
// place (after Finish, before Release) waits for them.
class EndingSignalTest : public TerminalTest, public testing::WithParamInterface<int> {};

TEST_P(EndingSignalTest, EndsTheWaitThenTheProgramDiesOfTheSignal) {
    GTEST_FLAG_SET(death_test_style, "fast");
    const int signal = GetParam();
    auto dieOf = [this](int sig, bool afterFinish) {
        rlimit noCore{};
        setrlimit(RLIMIT_CORE, &noCore);
        std::signal(sig, SIG_DFL);  // as a program started from a shell has it
        Terminal terminal(slave_, slave_, TerminalOptions{});
        Console console(terminal);
        terminal.Start();
        if (afterFinish) {
            Type("x");
            if (terminal.NextKey(console).code != 'x') std::_Exit(2);
            terminal.Finish(console);
            raise(sig);
        } else {
            raise(sig);
            if (terminal.NextKey(console).kind != KeyEvent::Kind::EndOfInput) std::_Exit(2);
            terminal.Finish(console);
        }
        if (!Restored()) std::_Exit(3);
        EndWithSignal(terminal.Release());
    };
    EXPECT_EXIT(dieOf(signal, false), testing::KilledBySignal(signal), "");
    EXPECT_TRUE(Restored());
    EXPECT_TRUE(Contains("\x1b[25;1H\x1b[0m\x1b[?25h"));
    EXPECT_EXIT(dieOf(signal, true), testing::KilledBySignal(signal), "");
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignalTest,
                         testing::Values(SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGXFSZ, SIGALRM, SIGUSR1,
                                         SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF, SIGSYS, SIGTRAP, SIGIO,
                                         SIGRTMIN, SIGRTMAX),
                         [](const testing::TestParamInfo<int>& info) {
                             const char* name = sigabbrev_np(info.param);
                             return std::string(name != nullptr ? name : "RT") + std::to_string(info.param);
                         });

TEST(EndingSignals, AreEveryOneWhoseDefaultEndsTheProcessButTheFaultsAndTheRequests) {
    size_t count = 0;
    const int* signals = EndingSignals(&count);
    const std::set<int> ending(signals, signals + count);
    for (int signal : {SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGXFSZ, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU,
                       SIGVTALRM, SIGPROF, SIGSYS})
        EXPECT_EQ(ending.count(signal), 1u) << sigabbrev_np(signal);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) EXPECT_EQ(ending.count(signal), 1u) << signal;
    for (int signal : {SIGINT, SIGTSTP, SIGWINCH, SIGCONT, SIGCHLD, SIGSEGV, SIGABRT, SIGKILL, SIGSTOP})
        EXPECT_EQ(ending.count(signal), 0u) << sigabbrev_np(signal);
}

}  // namespace
}  // namespace transport
