// A cell's key: its cost as one number, the multiple of M folded in, m · Big + n, negated on the
// maximum, so that the smaller key is always the cell a rule prefers (the cheapest, or the most
// profitable). Big exceeds twice every whole part a key, a penalty, a potential or an estimate
// can reach (at most 2 · 6001 + 3 costs of 10^6 in magnitude, below 1.3 · 10^10 < 2^34), so two
// of them compare as their MNumbers do, multiples of M first; and their multiples of M (at most
// 12005 in magnitude) times Big stay far below 2^63.
#pragma once

#include <cstdint>

#include "model/m_number.h"

namespace transport {

inline constexpr int64_t KeyBig = int64_t{1} << 36;

constexpr int64_t KeyOf(MNumber value, bool maximum) {
    const int64_t key = value.m * KeyBig + value.n;
    return maximum ? -key : key;
}

// The key of M itself, above every cost: Vogel's penalty of a line with one cell in play is it
// less that cell's key.
inline constexpr int64_t KeyOfM = KeyBig;

// The MNumber of a key (a sum or difference of keys), in the problem's own sense again.
constexpr MNumber ValueOfKey(int64_t key, bool maximum) {
    if (maximum) key = -key;
    // The nearest multiple of Big: the whole part lies within ±Big/2 of it.
    const int64_t shifted = key + KeyBig / 2;
    const int64_t m = shifted >= 0 ? shifted / KeyBig : -((-shifted + KeyBig - 1) / KeyBig);
    return MNumber{m, key - m * KeyBig};
}

}  // namespace transport
