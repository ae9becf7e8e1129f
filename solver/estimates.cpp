#include "solver/estimates.h"

#include <algorithm>

#include "solver/parts.h"

namespace transport {

CellMask FreeCells(const ProblemState& state) {
    CellMask mask(state.Na, state.Nb);
    const int na = state.Na;
    const int nb = state.Nb;
    for (int i = 1; i <= na; ++i)
        for (int j = 1; j <= nb; ++j) mask[i][j] = IsFree(state, i, j);
    return mask;
}

namespace {

// The free cells of row i in columns first..last (all in one word of its bit set): each one's
// estimate into the row's values, the row's bits returned; estimate(j) gives the cell's value
// and takes it into the running least.
template <typename PlanRow, typename FreeRow, typename Estimate>
RowBitSets::Word RowEstimates(PlanRow plan, FreeRow free, int first, int last, Estimate estimate) {
    RowBitSets::Word bits = 0;
    for (int j = first; j <= last; ++j) {
        const bool isFree = plan[j] == FreeCell;
        free[j] = isFree;
        if (!isFree) continue;
        bits |= RowBitSets::Word{1} << (j % RowBitSets::WordBits);
        estimate(j);
    }
    return bits;
}

// Every row's free cells, the bit sets' words filled: the console's sizes (one word a row)
// without the loop over words. estimate(i, j) is called for each free cell.
template <bool Fixed, typename Estimate>
void EveryRow(const ProblemState& state, Estimates& estimates, Estimate estimate) {
    const int na = CountOf<Fixed>(state.Na);
    const int nb = CountOf<Fixed>(state.Nb);
    const int words = estimates.freeInRow.Words();
    for (int i = 1; i <= na; ++i) {
        const auto plan = RowOf<Fixed>(state.Plan, i);
        const auto free = RowOf<Fixed>(estimates.free, i);
        auto cell = [&](int j) { estimate(i, j); };
        if (Fixed || words == 1) {
            estimates.freeInRow.WordAt(i, 0) = RowEstimates(plan, free, 1, nb, cell);
            continue;
        }
        for (int w = 0; w < words; ++w)
            estimates.freeInRow.WordAt(i, w) = RowEstimates(
                plan, free, w == 0 ? 1 : w * RowBitSets::WordBits, std::min(nb, (w + 1) * RowBitSets::WordBits - 1), cell);
    }
}

// The estimates of the free cells, with their multiples of M on the maximum or with prohibited
// routes (WithM); the least one enters (the largest on the maximum). The running least and its
// cell are kept apart from the result, whose stores would make them be read again.
template <bool WithM, bool Fixed>
void EstimatesWith(const ProblemState& state, Estimates& estimates) {
    const RecordParts<WithM, Fixed, const ProblemState> p{state};
    const bool maximum = WithM && state.Maximum;
    if constexpr (WithM) {
        estimates.maximum = state.Maximum;
        estimates.withM = true;
    }
    bool seen = false;
    Parts<WithM> least;
    TableCell entering{};
    EveryRow<Fixed>(state, estimates, [&](int i, int j) {
        const Parts<WithM> d = p.Estimate(i, j);
        RowOf<Fixed>(estimates.value, i)[j] = d.n;
        if constexpr (WithM) RowOf<Fixed>(estimates.valueM, i)[j] = d.m;
        if (!seen || (maximum ? least < d : d < least)) {
            seen = true;
            least = d;
            entering = TableCell{i, j};
        }
    });
    estimates.least = least.n;
    if constexpr (WithM) estimates.leastM = least.m;
    estimates.entering = entering;
}

}  // namespace

Estimates EstimatesOf(const ProblemState& state) {
    Estimates estimates;  // one result, made in place
    EstimatesOf(state, estimates);
    return estimates;
}

void EstimatesOf(const ProblemState& state, Estimates& estimates) {
    estimates.rows = state.Na;
    estimates.columns = state.Nb;
    estimates.leastM = 0;
    estimates.maximum = false;
    estimates.withM = false;
    const bool variant = state.Maximum || state.Prohibited;
    // The console's sizes read every array at its fixed place, the result's inline arrays as
    // they come; a larger problem through the arrays' pointers.
    if (TablesInline(state)) {
        if (variant)
            EstimatesWith<true, true>(state, estimates);
        else
            EstimatesWith<false, true>(state, estimates);
        return;
    }
    estimates.value.Reserve(state.Na, state.Nb);
    estimates.free.Reserve(state.Na, state.Nb);
    estimates.freeInRow.Reserve(state.Na, state.Nb);
    if (variant) {
        estimates.valueM.Reserve(state.Na, state.Nb);
        EstimatesWith<true, false>(state, estimates);
    } else {
        EstimatesWith<false, false>(state, estimates);
    }
}

}  // namespace transport
