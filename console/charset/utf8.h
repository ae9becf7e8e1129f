// UTF-8, the one decoder of the program: the texts of its sources, the messages, the keys of
// the browser, the problem files and the names it shows all go through it. Only well-formed
// UTF-8 is a character: an overlong form, a surrogate (U+D800..U+DFFF), a value above
// U+10FFFF, a stray continuation byte, a byte that begins no sequence (0xC0, 0xC1,
// 0xF5..0xFF) and a sequence cut short are not.
#pragma once

#include <cstddef>
#include <string_view>

namespace transport {

struct Utf8Character {
    bool valid = false;
    char32_t code = 0;  // the code point, when valid
    // The bytes taken: the character's, or those of the ill-formed sequence (at least 1: its
    // lead byte and the continuation bytes that follow it, up to the length the lead byte
    // announces).
    size_t length = 0;
};

// The character at the start of text (which is not empty).
Utf8Character DecodeUtf8(std::string_view text);

// The length of the sequence a lead byte announces (1 for ASCII, 2..4), or 0 for a byte that
// cannot begin one (a continuation byte, 0xF8..0xFF). 0xC0, 0xC1 and 0xF5..0xF7 announce a
// length, though what they begin is never well formed.
size_t Utf8SequenceLength(unsigned char lead);

inline bool IsUtf8Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Whether the whole text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

}  // namespace transport
