/*
 * Decodes UTF-8 from the lead byte, which fixes the length, through continuation bytes of six bits
 * each to a final range check; validation repeats this along the text until the first failure.
 */
#include "console/charset/utf8.h"

namespace transport {

size_t Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xC0) return 0;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    if (lead < 0xF8) return 4;
    return 0;
}

Utf8Character DecodeUtf8(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const size_t length = Utf8SequenceLength(lead);
    if (length == 1) return {true, lead, 1};
    if (length == 0) return {false, 0, 1};
    // Keeps the lead byte's payload bits: 0xD0, of length 2, is masked with 0x1F to 0x10, and a
    // following 0x9F makes it 0x41F.
    char32_t code = lead & (0x7F >> length);
    size_t taken = 1;
    while (taken < length && taken < text.size() && IsUtf8Continuation(static_cast<unsigned char>(text[taken]))) {
        code = (code << 6) | (static_cast<unsigned char>(text[taken]) & 0x3F);
        ++taken;
    }
    // Counts only the bytes matched, so a caller advancing by length resumes at the byte that
    // broke the sequence.
    if (taken < length) return {false, 0, taken};
    // The least code point of each length: a longer form of a smaller one is not UTF-8.
    constexpr char32_t Least[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < Least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {false, 0, length};
    return {true, code, length};
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const Utf8Character character = DecodeUtf8(text);
        if (!character.valid) return false;
        text.remove_prefix(character.length);
    }
    return true;
}

}  // namespace transport
