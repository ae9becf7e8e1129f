// The key decoder on an arbitrary byte script, with the checks that must hold whatever the
// terminal sends: shared by the decoder fuzzer and its regression tests.
//
// Script encoding: byte 0 chooses the locale's character set (see DecoderCharsets); every
// further byte is fed to the decoder, except 0xFF. 0xFF 0xFF feeds one 0xFF byte; 0xFF 0xFE
// resets the decoder (the keys typed ahead are discarded); any other 0xFF marks the end of
// the short wait (the decoder's Timeout), after which one known key, chosen by the mark's
// place in the script, is fed and must decode as itself. At the end of the script every
// known key is tried so, each after a timeout.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/key_decoder.h"
#include "terminal/terminal_charset.h"

// The sanitizers' count of the heap bytes in use; absent (null) in a build without them.
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace transport::fuzzing {

inline size_t HeapInUse() {
    return __sanitizer_get_current_allocated_bytes != nullptr ? __sanitizer_get_current_allocated_bytes() : 0;
}

inline constexpr uint8_t TimeoutMark = 0xFF;
inline constexpr uint8_t ResetMark = 0xFE;

// Heap that a decoder may take beyond what it holds from the start: the parameters of one
// sequence (at most 32 bytes are kept) and one multibyte character, its key queue drained.
// The corpora, the starting inputs and the fuzzed ones, reach 61 bytes; anything held per byte fed soon passes this.
inline constexpr size_t HeapBound = 128;

// The locales' character sets the decoder is tried with.
inline const std::vector<TerminalCharset>& DecoderCharsets() {
    static const std::vector<TerminalCharset> sets = [] {
        std::vector<TerminalCharset> built;
        for (const char* name : {"UTF-8", "KOI8-R", "CP1251", "CP866", "ANSI_X3.4-1968"})
            built.push_back(BuildCharset(name));
        return built;
    }();
    return sets;
}

// The scan codes that the decoder can give to a key without a character code.
inline bool KnownScanCode(uint8_t scan) {
    return scan == scan::ShiftTab || (scan >= 16 && scan <= 25) || (scan >= 30 && scan <= 38) ||
           (scan >= 44 && scan <= 50) || (scan >= scan::F1 && scan <= scan::F1 + 9) ||
           scan == scan::Home || scan == scan::Up || scan == scan::PageUp || scan == scan::Left ||
           scan == scan::Right || scan == scan::End || scan == scan::Down || scan == scan::PageDown ||
           scan == scan::Insert || scan == scan::Delete ||
           (scan >= scan::AltDigit1 && scan <= scan::AltDigit0) || scan == scan::F11 ||
           scan == scan::F12;
}

inline std::string DescribeKey(const DecodedKey& key) {
    if (key.kind == DecodedKey::Kind::Suspend) return "suspend";
    switch (key.key.kind) {
    case KeyEvent::Kind::Break: return "break";
    case KeyEvent::Kind::EndOfInput: return "end";
    case KeyEvent::Kind::Point: return "point";
    case KeyEvent::Kind::Key: break;
    }
    return "c" + std::to_string(key.key.code) + "/s" + std::to_string(key.key.scan);
}

// A known key as the terminal sends it, and what it must decode to.
struct Probe {
    std::string bytes;
    bool timeout = false;  // the wait runs out after the bytes (a lone Esc)
    DecodedKey key;
};

inline DecodedKey KeyOf(KeyEvent event) { return {DecodedKey::Kind::Key, event}; }

inline std::vector<Probe> Probes(const TerminalCharset& charset) {
    std::vector<Probe> probes = {
        {"x", false, KeyOf(KeyEvent::Char('x'))},
        {"7", false, KeyOf(KeyEvent::Char('7'))},
        {"\r", false, KeyOf(KeyEvent::Char(key::Enter))},
        {"\x7f", false, KeyOf(KeyEvent::Char(key::Backspace))},
        {"\x03", false, KeyOf(KeyEvent::BreakKey())},
        {"\x1a", false, {DecodedKey::Kind::Suspend, {}}},
        {"\x1b", true, KeyOf(KeyEvent::Char(key::Esc))},
        {"\x1b" "b", false, KeyOf(KeyEvent::Scan(48))},
        {"\x1b[A", false, KeyOf(KeyEvent::Scan(scan::Up))},
        {"\x1bOP", false, KeyOf(KeyEvent::Scan(scan::F1))},
        {"\x1b[15~", false, KeyOf(KeyEvent::Scan(scan::F1 + 4))},
        {"\x1b[[B", false, KeyOf(KeyEvent::Scan(scan::F1 + 1))},
        {"\x1b[1;5D", false, KeyOf(KeyEvent::Scan(scan::Left))},
    };
    // A few of the locale's own characters above ASCII (Russian letters, box drawing).
    const auto& input = charset.input;
    for (size_t k = 0; k < input.size(); k += 37)
        probes.push_back({input[k].first, false, KeyOf(KeyEvent::Char(input[k].second))});
    return probes;
}

class DecoderRun {
public:
    DecoderRun(const TerminalCharset& charset, const std::vector<Probe>& probes)
        : probes_(probes), decoder_(charset.input) {
        for (const auto& [bytes, code] : charset.input) typable_[code] = true;
        heapAtStart_ = HeapInUse();
    }

    // Plays the script after its first byte; returns the first check that failed, or "".
    std::string Play(const uint8_t* data, size_t size) {
        for (size_t k = 0; k < size && failure_.empty(); ++k) {
            if (data[k] != TimeoutMark || k + 1 == size) {
                if (data[k] == TimeoutMark) Timeout();
                else Feed(data[k]);
            } else if (data[k + 1] == TimeoutMark) {
                Feed(data[++k]);
            } else if (data[k + 1] == ResetMark) {
                ++k;
                Reset();
            } else {
                Timeout();
                ProbeOne(k);
            }
            CheckHeap();
        }
        // At the end every known key, one after the other, each after a timeout.
        for (const Probe& probe : probes_) {
            Timeout();
            TryProbe(decoder_, probe);
        }
        return failure_;
    }

private:
    void Fail(const std::string& what) {
        if (failure_.empty()) failure_ = what;
    }

    // Every key decoded: a key with a character code or one without (with a scan code that
    // a PC keyboard has), the break key or Ctrl-Z; never a code that no key gives.
    void CheckKey(const DecodedKey& key) {
        if (key.kind == DecodedKey::Kind::Suspend) return;
        const KeyEvent& e = key.key;
        if (e.kind == KeyEvent::Kind::EndOfInput) return Fail("the decoder gave the end of input");
        if (e.kind == KeyEvent::Kind::Break) {
            if (e.code != 0 || e.scan != 0) Fail("break key with a code: " + DescribeKey(key));
            return;
        }
        if (e.code == 0) {
            if (!KnownScanCode(e.scan)) Fail("key without a character code has scan code " + std::to_string(e.scan));
            return;
        }
        if (e.scan != 0) Fail("key with both a character code and a scan code: " + DescribeKey(key));
        if (e.code == 3 || e.code == 10 || e.code == 26 || e.code == 127)
            Fail("character code " + std::to_string(e.code) + " that no key gives");
        if (e.code >= 0x80 && !typable_[e.code])
            Fail("character code " + std::to_string(e.code) + " that the locale cannot type");
    }

    std::vector<DecodedKey> Drain(KeyDecoder& decoder) {
        std::vector<DecodedKey> keys;
        while (const auto key = decoder.Next()) {
            CheckKey(*key);
            keys.push_back(*key);
        }
        return keys;
    }

    void Feed(uint8_t byte) {
        const bool waiting = decoder_.Waiting();
        decoder_.Feed(byte);
        ++fed_;
        const std::vector<DecodedKey> keys = Drain(decoder_);
        decoded_ += keys.size();
        if (decoded_ > fed_) Fail("more keys decoded than bytes fed");
        // Between keys a printable ASCII byte is that character at once.
        if (!waiting && byte >= 0x20 && byte < 0x7F) {
            if (keys.size() != 1 || keys[0].kind != DecodedKey::Kind::Key ||
                keys[0].key.kind != KeyEvent::Kind::Key || keys[0].key.code != byte || keys[0].key.scan != 0)
                Fail("printable byte " + std::to_string(byte) + " between keys is not that character");
            if (decoder_.Waiting()) Fail("printable byte " + std::to_string(byte) + " left the decoder waiting");
        }
    }

    void Timeout() {
        const bool waiting = decoder_.Waiting();
        decoder_.Timeout();
        const std::vector<DecodedKey> keys = Drain(decoder_);
        decoded_ += keys.size();
        if (!waiting && !keys.empty()) Fail("a timeout with nothing held gave a key");
        if (keys.size() > 1) Fail("a timeout gave more than one key");
        if (decoder_.Waiting()) Fail("still waiting after the timeout");
    }

    void Reset() {
        decoder_.Reset();
        if (decoder_.Waiting()) Fail("still waiting after a reset");
        if (decoder_.Next()) Fail("a key left after a reset");
    }

    // The heap the decoder holds stays bounded however long the script is.
    void CheckHeap() {
        const size_t now = HeapInUse();
        if (now > heapAtStart_ + HeapBound)
            Fail("the decoder holds " + std::to_string(now - heapAtStart_) + " bytes of heap");
    }

    // After the timeout a known key decodes as itself, whatever came before.
    void TryProbe(KeyDecoder& decoder, const Probe& probe) {
        decoder.Feed(probe.bytes);
        if (probe.timeout) {
            if (!decoder.Waiting()) Fail("a lone Esc is not held for the timeout");
            decoder.Timeout();
        }
        const std::vector<DecodedKey> keys = Drain(decoder);
        const std::string expected = DescribeKey(probe.key);
        if (keys.size() != 1 || DescribeKey(keys[0]) != expected) {
            std::string report = "after a timeout the key ";
            report.append(expected).append(" decoded as");
            if (keys.empty()) report.append(" nothing");
            for (const DecodedKey& key : keys) report.append(" ").append(DescribeKey(key));
            Fail(report);
        }
        if (decoder.Waiting()) Fail("still waiting after the key " + expected);
    }

    void ProbeOne(size_t position) { TryProbe(decoder_, probes_[position % probes_.size()]); }

    const std::vector<Probe>& probes_;
    KeyDecoder decoder_;
    std::array<bool, 256> typable_{};
    size_t heapAtStart_ = 0;
    size_t fed_ = 0;
    size_t decoded_ = 0;
    std::string failure_;
};

// Plays a whole decoder script; returns the first check that failed, or "".
inline std::string PlayDecoderScript(const uint8_t* data, size_t size) {
    if (size == 0) return "";
    const auto& sets = DecoderCharsets();
    static const std::vector<std::vector<Probe>> probes = [&] {
        std::vector<std::vector<Probe>> each;
        for (const TerminalCharset& charset : sets) each.push_back(Probes(charset));
        return each;
    }();
    const size_t set = data[0] % sets.size();
    DecoderRun run(sets[set], probes[set]);
    return run.Play(data + 1, size - 1);
}

}  // namespace transport::fuzzing
