// The transcript: the screen of every pause and the final screen, kept in a text file with the
// summary of the solution, so that a whole solution can be read or printed afterwards.
#pragma once

#include <cstdio>
#include <string>

#include "console/console.h"

namespace transport {

// A key source that writes the screen to the transcript file before it hands a pause on; the
// waits of the typing are handed on unwritten, so the typing is kept once, as the entered
// table on the screen of the first pause. The screens are UTF-8 text, the rows up to the
// last one that holds a character (UsedRowsText), trailing blanks trimmed, separated by a
// line of dashes; a screen the same as the one written last is
// not written again. The file is flushed at every screen, so a run that is broken off loses
// nothing that was shown.
//
// A file that cannot take the text (a full disk, a pipe whose reader is gone, a file larger
// than the process may write) is an error kept for the end of the run: nothing more is
// written to it, and the run goes on. Such writes raise no SIGPIPE or SIGXFSZ.
class TranscriptKeys : public KeySource {
public:
    TranscriptKeys(KeySource& keys, std::FILE* file) : keys_(keys), file_(file) {}

    KeyEvent NextKey(const Console& console) override;
    void DiscardPending() override { keys_.DiscardPending(); }

    size_t ScreensWritten() const { return screens_; }

    // One line of the practice (an attempt, a hint), written at once between the screens.
    void Note(const std::string& line);
    // A line that explains the screen about to be shown (the step told before its pause): kept
    // until that screen is written, then written after it as Note writes a line.
    void NoteAfterScreen(const std::string& line) { after_ = line; }

    // The end of the run: its final screen (unless it is the one written last) and a line still
    // kept for it, then, after a line of dashes, the summary when there is one (a run that reached the optimum).
    void Finish(const Console& console, const std::string& summary);

    // Closes the file (once); false when a write, the flush or the close failed.
    bool Close();
    // The errno of the first failure, 0 if none.
    int Error() const { return error_; }

private:
    void Write(const std::string& text);
    void WriteScreen(const Console& console);
    void WriteNoted();

    KeySource& keys_;
    std::FILE* file_;
    std::string last_;
    std::string after_;  // the line of NoteAfterScreen, until its screen is written
    size_t screens_ = 0;
    bool noted_ = false;  // lines of the practice follow the screen written last
    int error_ = 0;
};

}  // namespace transport
