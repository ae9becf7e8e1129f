// The terminal's keys as the console's key codes: a state machine fed the bytes that the
// terminal sends, one at a time, and told when no further byte came within the short wait
// that tells a lone Esc from the start of an escape sequence. It does no I/O.
//
// What is not a key is dropped whole: unknown CSI and SS3 sequences, X10 mouse reports
// (ESC [ M and three bytes), and the control strings OSC (ESC ]), DCS (ESC P), APC (ESC _),
// PM (ESC ^) and SOS (ESC X) up to their end, BEL or ST (ESC \). None of a string's bytes is
// kept, so a string of any length takes no memory. A string ends early at CAN; at Ctrl-C or
// Ctrl-Z, which still act; at an Esc that is not part of ST, which begins a new sequence; and
// at the short wait, should no byte come within it (the bytes after that are keys again).
// Other control bytes inside it (CR, LF, Tab) are part of the string. ESC P and ESC X cut by
// the wait with nothing after them are Alt+P and Alt+X. The 8-bit C1 forms are not
// recognised: in the 8-bit Cyrillic sets those bytes are letters, signs or box drawing, and
// in UTF-8 they occur inside characters.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/scan_codes.h"
#include "terminal/terminal_charset.h"

namespace transport {

// A decoded key, or Ctrl-Z, which is no key for the program: it suspends it.
struct DecodedKey {
    enum class Kind : uint8_t { Key, Suspend };
    Kind kind = Kind::Key;
    KeyEvent key;
};

class KeyDecoder {
public:
    // input: the locale's byte sequences of the characters above ASCII (TerminalCharset::input).
    explicit KeyDecoder(std::vector<InputCharacter> input = {});

    void Feed(uint8_t byte);
    void Feed(std::string_view bytes);
    // No further byte came within the wait: a lone Esc is the Esc key, a cut sequence is dropped.
    void Timeout();
    // A partial sequence is held that needs more bytes or the timeout.
    bool Waiting() const { return state_ != State::Ground; }

    // The next decoded key, oldest first.
    std::optional<DecodedKey> Next();
    // Whether the break key (Ctrl-C) is among the decoded keys not taken yet.
    bool BreakWaiting() const;
    // Drops the decoded keys and any partial sequence.
    void Reset();

private:
    enum class State : uint8_t {
        Ground, Escape, Csi, Ss3, LinuxFunction, Mouse, String, StringEscape, Character
    };

    void Ground(uint8_t byte);
    void Escape(uint8_t byte);
    void Sequence(uint8_t byte);
    void LinuxFunction(uint8_t byte);
    void Mouse(uint8_t byte);
    void String(uint8_t byte);
    void StringEscape(uint8_t byte);
    void Character(uint8_t byte);
    void FinishCsi(uint8_t final);
    void FinishSs3(uint8_t final);
    void StartSequence(State state);
    bool MatchCharacter();

    void Emit(KeyEvent key) { keys_.push_back({DecodedKey::Kind::Key, key}); }
    void EmitScan(uint8_t code) { Emit(KeyEvent::Scan(code)); }

    std::vector<InputCharacter> input_;
    std::deque<DecodedKey> keys_;
    State state_ = State::Ground;
    std::string parameters_;   // parameter bytes of the sequence being read
    size_t length_ = 0;        // bytes of the sequence or string after its introducer (a
                               // string's count stops at 1: only whether it is empty counts)
    uint8_t introducer_ = 0;   // the byte after ESC that began the string being read
    uint8_t mouseLeft_ = 0;    // bytes still to come of an X10 mouse report
    bool intermediates_ = false;
    std::string character_;    // bytes of a multibyte character being read
};

}  // namespace transport
