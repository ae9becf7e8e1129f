#include "terminal/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "console/charset/cp866.h"
#include "model/write_all.h"
#include "terminal/frame_renderer.h"
#include "terminal/key_decoder.h"
#include "terminal/message_lines.h"
#include "terminal/terminal_charset.h"
#include "terminal/terminal_restore.h"
#include "texts/catalogue.h"

namespace transport {

namespace {

constexpr int DefaultEscapeDelayMs = 25;
constexpr int LongestEscapeDelayMs = 10000;

// How long a frame waits for a terminal that does not take its bytes before the rest is
// given up (and the next frame drawn whole).
constexpr int FrameStallMs = 5000;
// After the break key the last frame and the way out wait at most this long each, so that
// Ctrl-C ends the program within a second however long the terminal does not read.
constexpr int BreakStallMs = 300;

// A descriptor of its own for writing to the terminal, in non-blocking mode, so that a
// terminal that does not read cannot hold the program in a write (the descriptor the program
// was given is shared with the shell and keeps its mode). The given one when the terminal
// cannot be opened again.
int PrivateOutput(int fd) {
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0 && (flags & O_NONBLOCK) != 0) return fd;
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    const int own = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (own < 0) return fd;
    if (!isatty(own)) {
        close(own);
        return fd;
    }
    return own;
}

}  // namespace

TerminalOptions OptionsFromEnvironment() {
    TerminalOptions options;
    const char* noColour = std::getenv("NO_COLOR");
    options.colour = noColour == nullptr || noColour[0] == '\0';
    options.escapeDelayMs = DefaultEscapeDelayMs;
    if (const char* delay = std::getenv("ESCDELAY"); delay != nullptr && delay[0] != '\0') {
        char* end = nullptr;
        errno = 0;
        const long value = std::strtol(delay, &end, 10);
        if (errno == 0 && *end == '\0' && value >= 0 && value <= LongestEscapeDelayMs)
            options.escapeDelayMs = static_cast<int>(value);
    }
    return options;
}

struct Terminal::Impl {
    Impl(int in, int out, TerminalOptions opts)
        : inputFd(in), outputFd(out), options(opts), charset(LocaleCharset()),
          decoder(charset.input), renderer(charset, opts.colour) {}

    // A text of the program's own in the locale's character set, transliterated where the
    // locale cannot show Russian letters.
    std::string Text(std::string_view russian) const { return charset.Message(russian); }

    void EnterRawMode();
    void Measure();
    void FollowSize();
    void Write(const std::string& bytes);
    void ServiceSignals();
    void Present(const Console& console);
    void Suspend();
    void Wait();
    void ReadInput();
    void Drain();
    void CloseOwn();

    int inputFd;
    int outputFd;
    int writeFd = -1;  // the terminal's own non-blocking descriptor (PrivateOutput)
    TerminalOptions options;
    TerminalCharset charset;
    KeyDecoder decoder;
    FrameRenderer renderer;

    termios saved{};
    std::string restoreBelow;      // the way out: cursor to column 1 below the 25 rows
    std::string restoreOnLastRow;  // the same for a window of 25 rows whose last row is blank
    int wake[2] = {-1, -1};
    bool started = false;
    bool ended = false;
    bool interrupted = false;
    bool broken = false;  // the break key was taken, or a signal asked to end: the run is ending
    bool handlersKept = false;  // finished, the handlers of the ending signals still there (Release)

    int columns = ScreenColumns;
    int rows = ScreenRows;
    bool tooSmall = false;
    bool redrawAll = false;   // the next present clears the terminal and draws everything
    bool messageShown = false;
    uint32_t bellsHeard = 0;
};

void Terminal::Impl::EnterRawMode() {
    // Armed first, so that a signal that comes at once still finds the way back.
    ArmRestore(inputFd, writeFd, saved, restoreBelow, restoreOnLastRow);
    const termios raw = RawSettings(saved);
    tcsetattr(inputFd, TCSANOW, &raw);
}

void Terminal::Impl::Measure() {
    winsize size{};
    if (ioctl(outputFd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
        columns = size.ws_col;
        rows = size.ws_row;
    } else {
        columns = ScreenColumns;  // a terminal that does not tell its size is taken as large enough
        rows = ScreenRows;
    }
    tooSmall = columns < ScreenColumns || rows < ScreenRows;
    redrawAll = true;
    messageShown = false;
}

// The size as the terminal has it now: a resize whose signal has not come yet (or never
// comes) is taken too.
void Terminal::Impl::FollowSize() {
    winsize size{};
    if (ioctl(outputFd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return;
    if (size.ws_col != columns || size.ws_row != rows) Measure();
}

// Output the terminal did not take (it went away, or stalled too long) is not lost: the next
// frame clears the terminal and draws everything. While the terminal does not take the
// bytes, the keys typed meanwhile are read (and kept); the break key among them, or a signal,
// gives the frame up at once.
void Terminal::Impl::Write(const std::string& bytes) {
    if (bytes.empty()) return;
    const int cancel[2] = {inputFd, wake[0]};
    WriteWait wait;
    wait.stallMs = broken ? BreakStallMs : FrameStallMs;
    wait.cancelFds = cancel;
    wait.cancelCount = 2;
    size_t done = 0;
    while (!decoder.BreakWaiting()) {
        const int fault = WriteAll(writeFd, bytes.data() + done, bytes.size() - done, wait, &done);
        if (fault == 0) return;
        if (fault != ECANCELED) break;
        pollfd signalled{wake[0], POLLIN, 0};
        if (poll(&signalled, 1, 0) > 0) break;
        ReadInput();
        if (ended) break;
    }
    redrawAll = true;
    messageShown = false;
}

void Terminal::Impl::Drain() {
    char bytes[64];
    while (read(wake[0], bytes, sizeof bytes) > 0) {
    }
}

void Terminal::Impl::ServiceSignals() {
    Drain();
    const SignalRequests requests = TakeSignalRequests();
    if (requests.continued) {
        EnterRawMode();  // whoever had the terminal while we were stopped set it back
        Measure();
    }
    if (requests.resized) Measure();
    if (requests.interrupted) interrupted = true;
    if (requests.stop) Suspend();
}

void Terminal::Impl::Present(const Console& console) {
    FollowSize();
    std::string out;
    if (tooSmall) {
        if (!messageShown) {
            out = renderer.Clear();
            out += Text(LinesOfWords(texts::Fill(texts::Id::WindowTooSmall, {columns, rows}), columns));
            renderer.Forget();
            messageShown = true;
        }
        if (console.BellCount() != bellsHeard) out += '\a';
    } else {
        if (redrawAll) out = renderer.Clear();
        out += renderer.Frame(console.Cells(), console.CursorColumn(), console.CursorRow(),
                              console.BellCount() != bellsHeard);
    }
    redrawAll = false;
    bellsHeard = console.BellCount();
    Write(out);
    // In a window of just 25 rows the line below them comes only by scrolling the first row
    // away; the way out takes the last row instead when it is blank.
    bool lastRowBlank = !tooSmall && rows == ScreenRows && renderer.RowIsBlank(console.Cells(), ScreenRows);
    ChooseRestoreBytes(lastRowBlank);
}

void Terminal::Impl::Suspend() {
    RestoreTerminalNow();
    StopProcess();
    // Continued: raw mode again and the whole screen drawn anew.
    TakeSignalRequests();
    EnterRawMode();
    Measure();
}

void Terminal::Impl::Wait() {
    pollfd fds[2] = {{inputFd, POLLIN, 0}, {wake[0], POLLIN, 0}};
    const int timeout = decoder.Waiting() ? options.escapeDelayMs : -1;
    const int ready = poll(fds, 2, timeout);
    if (ready < 0) {
        if (errno != EINTR && errno != EAGAIN) ended = true;
        return;
    }
    if (ready == 0) {
        decoder.Timeout();
        return;
    }
    if (fds[0].revents & POLLNVAL) {
        ended = true;
        return;
    }
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) ReadInput();
}

// The bytes the terminal has for us (it said it has some).
void Terminal::Impl::ReadInput() {
    uint8_t bytes[256];
    const ssize_t count = read(inputFd, bytes, sizeof bytes);
    if (count > 0) {
        for (ssize_t k = 0; k < count; ++k) decoder.Feed(bytes[k]);
    } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
        decoder.Timeout();  // a lone Esc typed last still counts
        ended = true;       // end of input, or the terminal hung up (EIO)
    }
}

void Terminal::Impl::CloseOwn() {
    if (writeFd >= 0 && writeFd != outputFd) close(writeFd);
    writeFd = -1;
}

Terminal::Terminal(int inputFd, int outputFd, TerminalOptions options)
    : impl_(new Impl(inputFd, outputFd, options)) {}

Terminal::~Terminal() {
    if (impl_->started) {
        RestoreTerminalNow();
        RemoveSignalHandlers();
        close(impl_->wake[0]);
        close(impl_->wake[1]);
        impl_->CloseOwn();
    } else if (impl_->handlersKept) {
        RemoveSignalHandlers();
    }
    delete impl_;
}

std::optional<std::string> Terminal::Unusable() const {
    if (!isatty(impl_->inputFd))
        return std::string(texts::Text(texts::Id::InputNotTerminal));
    if (!isatty(impl_->outputFd))
        return std::string(texts::Text(texts::Id::OutputNotTerminal));
    const char* term = std::getenv("TERM");
    if (term == nullptr || term[0] == '\0')
        return std::string(texts::Text(texts::Id::NoTerm));
    if (std::strcmp(term, "dumb") == 0)
        return std::string(texts::Text(texts::Id::DumbTerm));
    return std::nullopt;
}

void Terminal::Start() {
    Impl& t = *impl_;
    if (t.started || tcgetattr(t.inputFd, &t.saved) != 0) return;
    if (pipe2(t.wake, O_NONBLOCK | O_CLOEXEC) != 0) return;
    t.writeFd = PrivateOutput(t.outputFd);
    // The way out: the cursor to column 1 below the 25 rows, the colours reset, the cursor shown.
    // The colours are reset before the line end, so that a line scrolled in takes the
    // terminal's own background, not the console's black.
    const std::string colourReset = t.options.colour ? "\x1b[0m" : "";
    t.restoreBelow = "\x1b[25;1H" + colourReset + "\r\n\x1b[?25h";
    t.restoreOnLastRow = "\x1b[25;1H" + colourReset + "\x1b[?25h";
    InstallSignalHandlers(t.wake[1]);
    t.EnterRawMode();
    t.started = true;
    t.Measure();
    if (!t.tooSmall) {
        t.redrawAll = false;
        t.Write(t.renderer.Clear());
    }
}

KeyEvent Terminal::NextKey(const Console& console) {
    Impl& t = *impl_;
    if (!t.started) return KeyEvent::End();
    for (;;) {
        t.ServiceSignals();
        // A signal asked the program to end: the run ends here as at the end of the input, and
        // the terminal's last frame and the way out wait no longer than after the break key.
        if (EndingSignal() != 0) {
            t.broken = true;
            return KeyEvent::End();
        }
        if (t.interrupted) {
            t.interrupted = false;
            t.broken = true;
            return KeyEvent::BreakKey();
        }
        t.Present(console);
        if (const auto key = t.decoder.Next()) {
            if (key->kind == DecodedKey::Kind::Suspend) {
                t.Suspend();
                continue;
            }
            // While the window is too small only the break key counts: the rest is not seen.
            if (t.tooSmall && key->key.kind == KeyEvent::Kind::Key) continue;
            if (key->key.kind == KeyEvent::Kind::Break) t.broken = true;
            return key->key;
        }
        if (t.ended) return KeyEvent::End();
        t.Wait();
    }
}

void Terminal::DiscardPending() {
    Impl& t = *impl_;
    if (t.started) tcflush(t.inputFd, TCIFLUSH);
    t.decoder.Reset();
    t.interrupted = false;
}

void Terminal::Finish(const Console& console) {
    Impl& t = *impl_;
    if (!t.started) return;
    t.Drain();
    const SignalRequests requests = TakeSignalRequests();
    // How the program ends depends on the window's height: it is read from the terminal
    // itself, which may have been resized without a signal having come yet.
    if (requests.resized || requests.continued) t.Measure();
    t.FollowSize();
    if (t.tooSmall) {
        // The table cannot be shown whole: the message goes, the screen is left empty.
        t.Write(t.renderer.Clear());
    } else {
        t.Present(console);
    }
    RestoreTerminalNow(t.broken ? BreakStallMs : RestoreStallMs);
    RemoveRequestHandlers();
    close(t.wake[0]);
    close(t.wake[1]);
    t.CloseOwn();
    t.started = false;
    t.handlersKept = true;
}

int Terminal::EndingSignal() const { return transport::EndingSignal(); }

int Terminal::Release() {
    Impl& t = *impl_;
    if (t.started || t.handlersKept) RemoveSignalHandlers();
    t.handlersKept = false;
    // Read once the handlers are gone: a signal after this point takes its default action.
    return transport::EndingSignal();
}

}  // namespace transport
