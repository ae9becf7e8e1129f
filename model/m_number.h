// A number of the problem with prohibited routes: a whole number plus a whole multiple of M,
// where M stands for a number larger than any that can arise from the problem's own values.
// Two such numbers compare by their multiples of M first and by their whole parts only when
// those are equal; sums and differences are taken part by part. Nothing stands in for M: the
// arithmetic is exact, whatever M is.
//
// Limits (why the 64-bit parts never overflow): a cost is n + m·M with |n| <= 9999 and
// |m| <= 1. A potential is an alternating sum along the basis, a tree of at most 11 cells, so
// |n| <= 11·9999 and |m| <= 11; an estimate c - alfa - betta has |n| <= 23·9999 and |m| <= 23.
// F sums amount × cost over at most 36 cells whose amounts add up to at most 6·999999, so
// |n| <= 6·10^6·9999 < 6·10^10 and |m| <= 6·10^6. Every part stays far below 2^62, and the
// sum or difference of two of them too.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace transport {

struct MNumber {
    int64_t m = 0;  // the multiple of M
    int64_t n = 0;  // the whole part

    static constexpr MNumber Whole(int64_t n) { return MNumber{0, n}; }
    constexpr bool HasM() const { return m != 0; }

    friend constexpr bool operator==(const MNumber&, const MNumber&) = default;
    friend constexpr std::strong_ordering operator<=>(const MNumber& a, const MNumber& b) {
        if (a.m != b.m) return a.m <=> b.m;
        return a.n <=> b.n;
    }
    friend constexpr MNumber operator+(MNumber a, MNumber b) { return MNumber{a.m + b.m, a.n + b.n}; }
    friend constexpr MNumber operator-(MNumber a, MNumber b) { return MNumber{a.m - b.m, a.n - b.n}; }
    friend constexpr MNumber operator-(MNumber a) { return MNumber{-a.m, -a.n}; }
    friend constexpr MNumber operator*(int64_t k, MNumber a) { return MNumber{k * a.m, k * a.n}; }
};

// The largest length of a written MNumber: "-6000000M-60000000000" and the like, with room.
inline constexpr int MNumberTextCapacity = 48;

// The number as the textbooks write it: "0", "-7", "M", "-M", "M-3", "2M+5", "-M+4".
struct MNumberText {
    char text[MNumberTextCapacity];
    int length = 0;
    std::string String() const { return std::string(text, static_cast<size_t>(length)); }
};
MNumberText WriteMNumber(MNumber value);
inline std::string MNumberString(MNumber value) { return WriteMNumber(value).String(); }

// A number typed as WriteMNumber writes it: an optional '-' and digits; or an optional '-', an
// optional whole coefficient and the letter M, then optionally '+' or '-' and digits ("M",
// "-M", "2M+5", "-M+4", "M-3"). Nothing for any other text. The letter is the Latin capital M
// (the entry turns every M it takes into it).
std::optional<MNumber> ReadMNumber(std::string_view text);
// Whether text can still grow into such a number (the empty text, "-", "2M+" included).
bool StartsMNumber(std::string_view text);

}  // namespace transport
