#include "model/problem_state.h"

#include <cstdio>
#include <cstdlib>

namespace transport {

void IndexOutOfRange(int index, int high) {
    std::fprintf(stderr, "transport: index %d outside 1..%d\n", index, high);
    std::abort();
}

void ClearVector(Vector6& v) {
    for (int k = 1; k <= MaxDim; ++k) v[k] = 0;
}

}  // namespace transport
