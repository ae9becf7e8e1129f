#include "control/transcript.h"

#include "console/screen_text.h"

namespace transport {

KeyEvent TranscriptKeys::NextKey(const Console& console) {
    std::string screen = ScreenText(console);
    if (screen != last_) {
        if (screens_ > 0) std::fputs((std::string(ScreenColumns, '-') + "\n").c_str(), file_);
        std::fputs(screen.c_str(), file_);
        std::fflush(file_);
        last_ = std::move(screen);
        ++screens_;
    }
    return keys_.NextKey(console);
}

}  // namespace transport
