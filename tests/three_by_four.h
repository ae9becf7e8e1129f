// A closed 3x4 that takes more than two tables to its optimum, as a state ready for the method
// (its sums formed, table 1): the small problem the tests of the method's order run.
#pragma once

#include <cstdint>

#include "model/problem_state.h"

namespace transport {

inline ProblemState ThreeByFour() {
    ProblemState s;
    s.Reserve(3, 4);
    s.Na = 3;
    s.Nb = 4;
    const int32_t a[] = {7, 9, 18}, b[] = {5, 8, 7, 14};
    const int32_t cost[3][4] = {{19, 30, 50, 10}, {70, 30, 40, 60}, {40, 8, 70, 20}};
    for (int i = 1; i <= 3; ++i) s.SumA += s.A[i] = a[i - 1];
    for (int j = 1; j <= 4; ++j) s.SumB += s.B[j] = b[j - 1];
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) s.Cost[i][j] = cost[i - 1][j - 1];
    s.TableNo = 1;
    return s;
}

}  // namespace transport
