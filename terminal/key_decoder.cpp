#include "terminal/key_decoder.h"

#include <array>

namespace transport {

namespace {

constexpr uint8_t Esc = key::Esc;  // the byte of the Esc key, which begins every sequence
constexpr uint8_t Bel = 0x07;
constexpr uint8_t Can = 0x18;
constexpr uint8_t CtrlC = 0x03;
constexpr uint8_t CtrlZ = 0x1A;
// An X10 mouse report: ESC [ M, then the button and the column and row, a byte each.
constexpr uint8_t MouseReportBytes = 3;

// Longer sequences than this are not keys: they are read to their end and dropped.
constexpr size_t LongestSequence = 32;

// The byte after ESC that begins a control string: OSC, DCS, APC, PM, SOS.
bool StringIntroducer(uint8_t byte) {
    return byte == ']' || byte == 'P' || byte == '_' || byte == '^' || byte == 'X';
}

// The keys of the VT220 form ESC [ n ~ (also rxvt's ^ $ @ finals and the Linux console's).
uint8_t TildeKey(int number) {
    switch (number) {
    case 1: case 7: return scan::Home;
    case 2: return scan::Insert;
    case 3: return scan::Delete;
    case 4: case 8: return scan::End;
    case 5: return scan::PageUp;
    case 6: return scan::PageDown;
    case 11: case 12: case 13: case 14: case 15:
        return static_cast<uint8_t>(scan::F1 + number - 11);  // F1..F5
    case 17: case 18: case 19: case 20: case 21:
        return static_cast<uint8_t>(scan::F1 + 5 + number - 17);  // F6..F10
    case 23: return scan::F11;
    case 24: return scan::F12;
    default: return 0;
    }
}

// Keys named by the final byte alone: ESC [ A, ESC O A, ESC [ 1;5A and the like.
uint8_t LetterKey(uint8_t final) {
    switch (final) {
    case 'A': case 'a': return scan::Up;
    case 'B': case 'b': return scan::Down;
    case 'C': case 'c': return scan::Right;
    case 'D': case 'd': return scan::Left;
    case 'H': return scan::Home;
    case 'F': return scan::End;
    case 'P': case 'Q': case 'R': case 'S': return static_cast<uint8_t>(scan::F1 + final - 'P');
    case 'Z': return scan::ShiftTab;
    default: return 0;
    }
}

// The keypad in application mode (ESC O p .. ESC O y and the operators): its characters.
uint8_t KeypadCharacter(uint8_t final) {
    if (final >= 'p' && final <= 'y') return static_cast<uint8_t>('0' + final - 'p');
    switch (final) {
    case 'M': return key::Enter;
    case 'X': return '=';
    case 'j': return '*';
    case 'k': return '+';
    case 'l': return ',';
    case 'm': return '-';
    case 'n': return '.';
    case 'o': return '/';
    default: return 0;
    }
}

// The parameters of a key sequence: decimal numbers separated by ';' (sub-parameters after ':'
// are passed over). Returns false for a private marker or anything else that is no key. first
// is the first number, -1 when it is left out.
bool FirstParameter(const std::string& parameters, int& first) {
    first = -1;
    for (char c : parameters)
        if (!(c >= '0' && c <= '9') && c != ';' && c != ':') return false;
    for (char c : parameters) {
        if (c < '0' || c > '9') break;
        if (first < 0) first = 0;
        first = first * 10 + (c - '0');
        if (first > 9999) return false;
    }
    return true;
}

}  // namespace

KeyDecoder::KeyDecoder(std::vector<InputCharacter> input) : input_(std::move(input)) {}

void KeyDecoder::Feed(std::string_view bytes) {
    for (char c : bytes) Feed(static_cast<uint8_t>(c));
}

void KeyDecoder::Feed(uint8_t byte) {
    switch (state_) {
    case State::Ground: Ground(byte); break;
    case State::Escape: Escape(byte); break;
    case State::Csi:
    case State::Ss3: Sequence(byte); break;
    case State::LinuxFunction: LinuxFunction(byte); break;
    case State::Mouse: Mouse(byte); break;
    case State::String: String(byte); break;
    case State::StringEscape: StringEscape(byte); break;
    case State::Character: Character(byte); break;
    }
}

void KeyDecoder::Timeout() {
    const State state = state_;
    state_ = State::Ground;
    if (state == State::Escape) {
        Emit(KeyEvent::Char(Esc));  // the Esc key itself
    } else if (state == State::Ss3 && length_ == 0) {
        EmitScan(LetterScanCode('O'));  // ESC O and nothing after it: Alt+O
    } else if (state == State::String && length_ == 0) {
        // ESC P or ESC X and nothing after it: Alt+P, Alt+X (0 for the punctuation ones).
        if (const uint8_t letter = LetterScanCode(introducer_); letter != 0) EmitScan(letter);
    }
    // Any other partial sequence or character is dropped.
    character_.clear();
}

bool KeyDecoder::BreakWaiting() const {
    for (const DecodedKey& key : keys_)
        if (key.kind == DecodedKey::Kind::Key && key.key.kind == KeyEvent::Kind::Break) return true;
    return false;
}

std::optional<DecodedKey> KeyDecoder::Next() {
    if (keys_.empty()) return std::nullopt;
    DecodedKey key = keys_.front();
    keys_.pop_front();
    return key;
}

void KeyDecoder::Reset() {
    keys_.clear();
    state_ = State::Ground;
    character_.clear();
}

void KeyDecoder::Ground(uint8_t byte) {
    switch (byte) {
    case Esc: state_ = State::Escape; return;
    case 0: return;  // Ctrl-@ has no character code
    case CtrlC: keys_.push_back({DecodedKey::Kind::Key, KeyEvent::BreakKey()}); return;
    case CtrlZ: keys_.push_back({DecodedKey::Kind::Suspend, {}}); return;
    case '\n': case '\r': Emit(KeyEvent::Char(key::Enter)); return;
    case '\b': case 127: Emit(KeyEvent::Char(key::Backspace)); return;
    default: break;
    }
    if (byte < 0x80) {
        Emit(KeyEvent::Char(byte));
        return;
    }
    Character(byte);
}

void KeyDecoder::StartSequence(State state) {
    state_ = state;
    parameters_.clear();
    length_ = 0;
    intermediates_ = false;
}

void KeyDecoder::Escape(uint8_t byte) {
    state_ = State::Ground;
    if (byte == '[') {
        StartSequence(State::Csi);
    } else if (byte == 'O') {
        StartSequence(State::Ss3);
    } else if (StringIntroducer(byte)) {
        state_ = State::String;
        introducer_ = byte;
        length_ = 0;
    } else if (byte == Esc) {
        Emit(KeyEvent::Char(Esc));  // Esc pressed twice: the first one stands alone
        state_ = State::Escape;
    } else if (const uint8_t letter = LetterScanCode(byte); letter != 0) {
        EmitScan(letter);  // Alt with a letter
    } else if (byte >= '1' && byte <= '9') {
        EmitScan(static_cast<uint8_t>(scan::AltDigit1 + byte - '1'));
    } else if (byte == '0') {
        EmitScan(scan::AltDigit0);
    } else if (byte < 0x20 || byte >= 0x7F) {
        // Esc followed by a control key or a character above ASCII: both stand alone.
        Emit(KeyEvent::Char(Esc));
        Ground(byte);
    }
    // Alt with any other character has no key code: dropped.
}

void KeyDecoder::Sequence(uint8_t byte) {
    if (++length_ == 1 && state_ == State::Csi && byte == '[') {
        state_ = State::LinuxFunction;  // ESC [ [ A .. ESC [ [ E
        return;
    }
    if (length_ == 1 && state_ == State::Csi && byte == 'M') {
        state_ = State::Mouse;  // X10 mouse report: its three bytes follow
        mouseLeft_ = MouseReportBytes;
        return;
    }
    if (byte >= 0x30 && byte <= 0x3F) {
        if (length_ <= LongestSequence) parameters_.push_back(static_cast<char>(byte));
        return;
    }
    if (state_ == State::Csi && byte == '$') {  // rxvt's Shift form ends with '$'
        FinishCsi(byte);
        return;
    }
    if (byte >= 0x20 && byte <= 0x2F) {
        intermediates_ = true;
        return;
    }
    if (byte >= 0x40 && byte <= 0x7E) {
        if (state_ == State::Csi) FinishCsi(byte);
        else FinishSs3(byte);
        return;
    }
    // A byte that cannot stand in a sequence: the sequence so far is dropped and the byte is
    // taken on its own (an Esc starts a new sequence, Ctrl-C still breaks).
    state_ = State::Ground;
    Ground(byte);
}

void KeyDecoder::FinishCsi(uint8_t final) {
    state_ = State::Ground;
    int first = -1;
    if (intermediates_ || length_ > LongestSequence || !FirstParameter(parameters_, first)) return;
    uint8_t key = 0;
    switch (final) {
    case '~': case '^': case '$': case '@':
        key = TildeKey(first);
        break;
    default:
        if (first <= 1) key = LetterKey(final);  // ESC [ A, ESC [ 1;5A
        break;
    }
    if (key != 0) EmitScan(key);
}

void KeyDecoder::FinishSs3(uint8_t final) {
    state_ = State::Ground;
    int first = -1;
    if (intermediates_ || length_ > LongestSequence || !FirstParameter(parameters_, first)) return;
    if (const uint8_t key = LetterKey(final); key != 0 && final != 'Z') {
        EmitScan(key);
    } else if (const uint8_t c = KeypadCharacter(final); c != 0) {
        Emit(KeyEvent::Char(c));
    }
}

void KeyDecoder::LinuxFunction(uint8_t byte) {
    state_ = State::Ground;
    if (byte >= 'A' && byte <= 'E') {
        EmitScan(static_cast<uint8_t>(scan::F1 + byte - 'A'));
    } else if (byte < 0x40 || byte > 0x7E) {
        Ground(byte);  // not part of the sequence
    }
}

void KeyDecoder::Mouse(uint8_t byte) {
    // The report's bytes are 32 and above; a control byte means that it was cut short.
    if (byte < 0x20) {
        state_ = State::Ground;
        Ground(byte);
        return;
    }
    if (--mouseLeft_ == 0) state_ = State::Ground;
}

void KeyDecoder::String(uint8_t byte) {
    switch (byte) {
    case Bel:
    case Can:
        state_ = State::Ground;  // the end of the string, or the string cancelled
        return;
    case Esc:
        state_ = State::StringEscape;
        return;
    case CtrlC:
    case CtrlZ:
        state_ = State::Ground;  // the break and suspend keys are never lost
        Ground(byte);
        return;
    default:
        length_ = 1;
        return;
    }
}

void KeyDecoder::StringEscape(uint8_t byte) {
    if (byte == '\\') {
        state_ = State::Ground;  // ST
        return;
    }
    // An Esc that does not end the string begins a new sequence.
    Escape(byte);
}

bool KeyDecoder::MatchCharacter() {
    bool prefix = false;
    for (const auto& [bytes, code] : input_) {
        if (bytes == character_) {
            Emit(KeyEvent::Char(code));
            character_.clear();
            state_ = State::Ground;
            return true;
        }
        if (bytes.size() > character_.size() && bytes.compare(0, character_.size(), character_) == 0)
            prefix = true;
    }
    state_ = prefix ? State::Character : State::Ground;
    if (!prefix) character_.clear();
    return prefix;
}

void KeyDecoder::Character(uint8_t byte) {
    if (byte < 0x80) {  // the character was cut short: dropped
        character_.clear();
        state_ = State::Ground;
        Ground(byte);
        return;
    }
    const bool continuing = !character_.empty();
    character_.push_back(static_cast<char>(byte));
    if (MatchCharacter() || state_ == State::Character) return;
    // No character of the locale goes on like this: what came before is dropped, and the byte
    // may still begin a character of its own.
    if (continuing) {
        character_.assign(1, static_cast<char>(byte));
        MatchCharacter();
    }
}

}  // namespace transport
