/*
 * Copies the 1-based typed tables into the flat 0-based arrays of the large solver, row by row.
 */
#include "solver/large/typed_large.h"

namespace transport::large {

LargeProblem LargeProblemOf(const TypedProblem& typed) {
    LargeProblem p;
    p.rows = typed.Na;
    p.columns = typed.Nb;
    p.maximum = typed.maximum;
    p.stock.resize(static_cast<size_t>(typed.Na));
    p.need.resize(static_cast<size_t>(typed.Nb));
    for (int i = 1; i <= typed.Na; ++i) p.stock[static_cast<size_t>(i - 1)] = typed.A[i];
    for (int j = 1; j <= typed.Nb; ++j) p.need[static_cast<size_t>(j - 1)] = typed.B[j];
    // Takes the place of whatever cost was typed for a prohibited route; its sign follows the
    // goal, so M repels in both directions.
    const MNumber prohibited{typed.maximum ? -1 : 1, 0};
    p.cost.resize(static_cast<size_t>(typed.Na) * static_cast<size_t>(typed.Nb));
    // The pointer moves in step with the loops, so cell (i, j) lands at (i - 1) * Nb + j - 1: with
    // Nb = 4, cell (2, 3) at index 6.
    MNumber* cell = p.cost.data();
    for (int i = 1; i <= typed.Na; ++i) {
        const auto costs = typed.Cost[i];
        const auto prohibitedHere = typed.prohibited[i];
        for (int j = 1; j <= typed.Nb; ++j)
            *cell++ = prohibitedHere[j] != 0 ? prohibited : MNumber::Whole(costs[j]);
    }
    if (typed.limited) {
        p.limit.resize(p.cost.size());
        int64_t* limit = p.limit.data();
        for (int i = 1; i <= typed.Na; ++i)
            for (int j = 1; j <= typed.Nb; ++j) *limit++ = typed.limit[i][j];
    }
    return p;
}

}  // namespace transport::large
