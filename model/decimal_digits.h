// Decimal digits at compile time: how many a whole number has, and the largest number of so
// many digits; the widths of the fields and files that hold numbers up to a limit.
#pragma once

#include <cstdint>

namespace transport {

// The digits of v >= 0 (1 for 0).
constexpr int DecimalDigits(int64_t v) {
    int digits = 1;
    for (; v >= 10; v /= 10) ++digits;
    return digits;
}

// The largest number of digits digits: 9, 99, 999, ...
constexpr int64_t LargestOfDigits(int digits) { return digits == 0 ? 0 : 10 * LargestOfDigits(digits - 1) + 9; }

}  // namespace transport
