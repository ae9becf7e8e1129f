#include "exports/letters.h"

#include <algorithm>
#include <iterator>

namespace transport {

namespace {

struct Range {
    char32_t low;
    char32_t high;
};

constexpr Range Letters[] = {
#include "exports/letters_table.inc"
};

}  // namespace

bool IsLetter(char32_t code) {
    // The first range that ends at or past code holds it, if any does.
    const Range* range = std::lower_bound(std::begin(Letters), std::end(Letters), code,
                                          [](const Range& r, char32_t c) { return r.high < c; });
    return range != std::end(Letters) && range->low <= code;
}

}  // namespace transport
