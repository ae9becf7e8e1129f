// Filling and copying runs of console cells, a byte and an attribute each, in as few machine
// steps as the run allows: blanks by overlapping 8-byte stores, text 16 bytes at a time by
// interleaving the bytes with the attribute. Used by the console's write operations; the cells
// they leave are exactly those of writing one byte after another.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "console/scan_codes.h"

namespace transport::cells {

// The bytes that move the cursor instead of going into a cell: bell, backspace, line feed and
// carriage return. The Backspace and Enter keys' codes are the bytes that echo them.
inline constexpr uint8_t Bell = 7;
inline constexpr uint8_t Backspace = key::Backspace;
inline constexpr uint8_t LineFeed = 10;
inline constexpr uint8_t Return = key::Enter;
inline constexpr uint32_t CursorBytes = 1u << Bell | 1u << Backspace | 1u << LineFeed | 1u << Return;
// The writes pass a run with no byte below 14 into the cells whole.
static_assert(CursorBytes < 1u << 14, "a byte that moves the cursor is below 14");

// The bytes that go into a cell: all but those that move the cursor.
inline bool MovesCursor(uint8_t b) { return b < 14 && ((CursorBytes >> b) & 1u) != 0; }

// A cell's two bytes as they lie in memory: the character, then the attribute.
inline uint16_t CellBits(uint8_t ch, uint8_t attr) {
    if constexpr (std::endian::native == std::endian::little) {
        return static_cast<uint16_t>(ch | attr << 8);
    } else {
        const uint8_t bytes[2] = {ch, attr};
        uint16_t bits;
        std::memcpy(&bits, bytes, sizeof bits);
        return bits;
    }
}

// count cells of ch in attr from out (cells of two bytes): 16, 8 or 4 bytes at a time, the last
// store overlapping the one before it (the same cells written twice).
inline void Fill(void* out, size_t count, uint8_t ch, uint8_t attr) {
    auto* bytes = static_cast<unsigned char*>(out);
    const uint16_t one = CellBits(ch, attr);
    const size_t size = 2 * count;
    if (count >= 4) {
        const uint64_t four = uint64_t{one} * 0x0001000100010001ull;
#if defined(__SSE2__)
        if (count >= 8) {
            const __m128i eight = _mm_set1_epi64x(static_cast<long long>(four));
            for (size_t k = 0; k + 16 < size; k += 16) _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + k), eight);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + size - 16), eight);
            return;
        }
#endif
        for (size_t k = 0; k + 8 < size; k += 8) std::memcpy(bytes + k, &four, 8);
        std::memcpy(bytes + size - 8, &four, 8);
        return;
    }
    if (count >= 2) {
        const uint32_t two = uint32_t{one} * 0x00010001u;
        std::memcpy(bytes, &two, 4);
        std::memcpy(bytes + size - 4, &two, 4);
        return;
    }
    if (count == 1) std::memcpy(bytes, &one, 2);
}

#if defined(__SSE2__)
// Whether one of the bytes is below 14 (a byte that may move the cursor).
inline bool AnyBelow14(__m128i v) {
    return _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(13)), v)) != 0;
}
#endif

// Copies the bytes of text into cells of attr up to the first byte that moves the cursor.
// Returns how many were copied.
inline size_t CopyText(void* out, const char* text, size_t length, uint8_t attr) {
    auto* bytes = static_cast<unsigned char*>(out);
    size_t k = 0;
#if defined(__SSE2__)
    // A run is done in pieces of 16, 8 or 4 bytes, the last piece overlapping the one before
    // it (the same cells written twice), as long as no byte is below 14; from a piece with
    // such a byte on, byte by byte.
    const __m128i attrs = _mm_set1_epi8(static_cast<char>(attr));
    if (length >= 16) {
        for (;;) {
            const size_t at = k + 16 <= length ? k : length - 16;
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
            if (AnyBelow14(v)) {
                k = at;
                break;
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + 2 * at), _mm_unpacklo_epi8(v, attrs));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + 2 * at + 16), _mm_unpackhi_epi8(v, attrs));
            k = at + 16;
            if (k == length) return length;
        }
    } else if (length >= 8) {
        const __m128i first = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(text));
        const __m128i last = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(text + length - 8));
        if (!AnyBelow14(_mm_unpacklo_epi64(first, last))) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes), _mm_unpacklo_epi8(first, attrs));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + 2 * length - 16), _mm_unpacklo_epi8(last, attrs));
            return length;
        }
    } else if (length >= 4) {
        uint32_t head, tail;
        std::memcpy(&head, text, 4);
        std::memcpy(&tail, text + length - 4, 4);
        const __m128i first = _mm_cvtsi32_si128(static_cast<int>(head));
        const __m128i last = _mm_cvtsi32_si128(static_cast<int>(tail));
        if (!AnyBelow14(_mm_unpacklo_epi32(first, last))) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(bytes), _mm_unpacklo_epi8(first, attrs));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(bytes + 2 * length - 8), _mm_unpacklo_epi8(last, attrs));
            return length;
        }
    }
#endif
    for (; k < length; ++k) {
        const auto c = static_cast<uint8_t>(text[k]);
        if (c < 14 && MovesCursor(c)) break;
        bytes[2 * k] = c;
        bytes[2 * k + 1] = attr;
    }
    return k;
}

// The number of decimal digits of magnitude.
inline int DigitCount(uint64_t magnitude) {
    static constexpr uint64_t Powers[20] = {1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull,
                                            10000000ull, 100000000ull, 1000000000ull, 10000000000ull,
                                            100000000000ull, 1000000000000ull, 10000000000000ull,
                                            100000000000000ull, 1000000000000000ull, 10000000000000000ull,
                                            100000000000000000ull, 1000000000000000000ull,
                                            10000000000000000000ull};
    const uint64_t m = magnitude | 1;
    const int bits = 64 - std::countl_zero(m);
    const int guess = (bits * 1233) >> 12;  // about log10 of 2 to the power bits
    return guess + (m >= Powers[guess] ? 1 : 0);
}

// Two decimal digits of every number below 100, the tens first, as the bytes of two cells
// with a zero attribute.
inline constexpr auto DigitPairs = [] {
    struct Table {
        uint8_t bytes[100][4];
    } table{};
    for (int k = 0; k < 100; ++k) {
        table.bytes[k][0] = static_cast<uint8_t>('0' + k / 10);
        table.bytes[k][2] = static_cast<uint8_t>('0' + k % 10);
    }
    return table;
}();

// The digits of magnitude as cells of attr ending just before end.
inline void PutDigits(void* end, uint64_t magnitude, uint8_t attr) {
    auto* bytes = static_cast<unsigned char*>(end);
    const uint32_t attrBits = CellBits(0, attr) * 0x00010001u;
    auto pair = [&](unsigned k) {
        uint32_t cells;
        std::memcpy(&cells, DigitPairs.bytes[k], 4);
        cells |= attrBits;
        bytes -= 4;
        std::memcpy(bytes, &cells, 4);
    };
    while (magnitude > 0xFFFFFFFFu) {
        pair(static_cast<unsigned>(magnitude % 100));
        magnitude /= 100;
    }
    auto small = static_cast<uint32_t>(magnitude);
    while (small >= 100) {
        pair(small % 100);
        small /= 100;
    }
    if (small >= 10) {
        pair(small);
    } else {
        const uint16_t cell = CellBits(static_cast<uint8_t>('0' + small), attr);
        std::memcpy(bytes - 2, &cell, 2);
    }
}

}  // namespace transport::cells
