/*
 * A pause runs from NextKey through WriteScreen and WriteNoted to Write, which alone puts text
 * into the file. last_ holds the screen the next one is compared with, and noted_ tells whether
 * note lines already follow it, which decides where dashes go. Once error_ is set, Write does
 * nothing; Close clears file_, so Finish has to come before it.
 */
#include "session/transcript.h"

#include <cerrno>

#include "console/screen_text.h"
#include "files/quiet_writes.h"

namespace transport {

namespace {

int ErrnoOr(int fallback) { return errno != 0 ? errno : fallback; }

}  // namespace

void TranscriptKeys::Write(const std::string& text) {
    if (file_ == nullptr || error_ != 0) return;
    QuietWrites quiet(true);
    // A short write need not set errno, so it is cleared first and EIO is used if it is still 0.
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0) {
        error_ = ErrnoOr(EIO);
        quiet.Failed(error_);
    }
}

void TranscriptKeys::WriteScreen(const Console& console) {
    std::string screen = UsedRowsText(console);
    if (screen == last_) return;
    std::string text;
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
    // Only the first note after a screen gets dashes; further notes follow it directly.
    if (!noted_ && screens_ > 0) text = std::string(ScreenColumns, '-') + "\n";
    noted_ = true;
    Write(text + line + "\n");
}

void TranscriptKeys::WriteNoted() {
    if (after_.empty()) return;
    Note(after_);
    after_.clear();
}

KeyEvent TranscriptKeys::NextKey(const Console& console) {
    if (!console.Typing()) {
        WriteScreen(console);
        WriteNoted();
    }
    return keys_.NextKey(console);
}

void TranscriptKeys::Finish(const Console& console, const std::string& summary) {
    if (file_ == nullptr) return;
    WriteScreen(console);
    WriteNoted();
    if (!summary.empty()) Write(std::string(ScreenColumns, '-') + "\n" + summary);
}

bool TranscriptKeys::Close() {
    if (file_ != nullptr) {
        QuietWrites quiet(true);
        errno = 0;
        // The error flag has to be read before fclose, which ends the stream.
        const bool failed = std::ferror(file_) != 0;
        if (std::fclose(file_) != 0 && error_ == 0) error_ = ErrnoOr(EIO);
        if (failed && error_ == 0) error_ = EIO;
        quiet.Failed(error_);
        file_ = nullptr;
    }
    return error_ == 0;
}

}  // namespace transport
