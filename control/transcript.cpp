/*
 * Copies the screens at which the program pauses into a text file, on the way to the real key
 * source. Screens, notes and the final summary all go through Write, which remembers the first
 * error and then stops writing, so a full disk does not interrupt the solution. Close reports that
 * error at the end. The noted_ flag and the screen count decide where a line of dashes is due.
 */
#include "control/transcript.h"

#include <signal.h>
#include <time.h>

#include <cerrno>

#include "console/screen_text.h"

namespace transport {

namespace {

// Holds SIGPIPE and SIGXFSZ back while the transcript is written, so that a broken pipe or a
// file over its size limit shows as the write's error (EPIPE, EFBIG) instead of ending the
// program; a signal the failed write raised is taken away before the mask is put back.
class QuietWrites {
public:
    QuietWrites() {
        sigemptyset(&held_);
        sigaddset(&held_, SIGPIPE);
        sigaddset(&held_, SIGXFSZ);
        // The old mask is saved, so a signal that the caller had already blocked stays blocked
        // afterwards.
        pthread_sigmask(SIG_BLOCK, &held_, &previous_);
    }
    ~QuietWrites() {
        if (error_ == EPIPE || error_ == EFBIG) {
            sigset_t raised;
            sigemptyset(&raised);
            sigaddset(&raised, error_ == EPIPE ? SIGPIPE : SIGXFSZ);
            const timespec now{0, 0};
            const int savedErrno = errno;
            // A zero timeout makes this a poll that takes pending signals until none is left.
            // Unblocking with one still pending would deliver it and could end the program. The
            // last poll fails and sets errno, hence the saved copy.
            while (sigtimedwait(&raised, nullptr, &now) > 0) {
            }
            errno = savedErrno;
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    QuietWrites(const QuietWrites&) = delete;
    QuietWrites& operator=(const QuietWrites&) = delete;

    void Failed(int error) { error_ = error; }

private:
    sigset_t held_;
    sigset_t previous_;
    int error_ = 0;
};

// Callers set errno to 0 before the stdio call; if it fails without setting errno, the fallback
// keeps the error from looking like success.
int ErrnoOr(int fallback) { return errno != 0 ? errno : fallback; }

}  // namespace

void TranscriptKeys::Write(const std::string& text) {
    if (file_ == nullptr || error_ != 0) return;
    QuietWrites quiet;
    errno = 0;
    // Flushing at once also brings out errors that buffering would hide until later.
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0) {
        error_ = ErrnoOr(EIO);
        quiet.Failed(error_);
    }
}

void TranscriptKeys::WriteScreen(const Console& console) {
    std::string screen = ScreenText(console);
    if (screen == last_) return;
    std::string text;
    // The first screen has no dashes above it unless a note came before it.
    if (screens_ > 0 || noted_) text = std::string(ScreenColumns, '-') + "\n";
    text += screen;
    noted_ = false;
    Write(text);
    if (error_ == 0) ++screens_;
    last_ = std::move(screen);
}

void TranscriptKeys::Note(const std::string& line) {
    if (file_ == nullptr) return;
    std::string text;
    // Notes in a row form one block: dashes go before the first note after a screen, not between
    // notes.
    if (!noted_ && screens_ > 0) text = std::string(ScreenColumns, '-') + "\n";
    noted_ = true;
    Write(text + line + "\n");
}

KeyEvent TranscriptKeys::NextKey(const Console& console) {
    // Waits for typed input are passed over, so half-entered numbers do not fill the file with
    // near-identical screens.
    if (!console.Typing()) WriteScreen(console);
    return keys_.NextKey(console);
}

void TranscriptKeys::Finish(const Console& console, const std::string& summary) {
    if (file_ == nullptr) return;
    WriteScreen(console);
    if (!summary.empty()) Write(std::string(ScreenColumns, '-') + "\n" + summary);
}

bool TranscriptKeys::Close() {
    if (file_ != nullptr) {
        QuietWrites quiet;
        errno = 0;
        // Read before fclose, after which the stream may no longer be used.
        const bool failed = std::ferror(file_) != 0;
        if (std::fclose(file_) != 0 && error_ == 0) error_ = ErrnoOr(EIO);
        if (failed && error_ == 0) error_ = EIO;
        quiet.Failed(error_);
        // A second Close then skips the block and returns the same result, and Write has no file
        // to use.
        file_ = nullptr;
    }
    return error_ == 0;
}

}  // namespace transport
