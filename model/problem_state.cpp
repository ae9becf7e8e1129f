/*
 * Two error reports that print to stderr and then abort, so neither returns to its caller, and a
 * loop that zeroes a vector's whole capacity.
 */
#include "model/problem_state.h"

#include <cstdio>
#include <cstdlib>

namespace transport {

void IndexOutOfRange(int index, int high) {
    std::fprintf(stderr, "transport: index %d outside 1..%d\n", index, high);
    std::abort();
}

void NotInline() {
    std::fprintf(stderr, "transport: an array past %d entries a row read at its inline place\n", InlineCount);
    std::abort();
}

void ClearVector(Vector<int32_t>& v) {
    for (int k = 1; k <= v.Capacity(); ++k) v[k] = 0;
}

}  // namespace transport
