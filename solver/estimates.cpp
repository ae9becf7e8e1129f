#include "solver/estimates.h"

#include <algorithm>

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

// The columns of word w of a row's bit set: from 1 (bit 0 is never set) or 64w, to nb.
int FirstColumn(int w) { return w == 0 ? 1 : w * RowBitSets::WordBits; }
int LastColumn(int w, int nb) { return std::min(nb, (w + 1) * RowBitSets::WordBits - 1); }

// The ordinary problem: the least estimate enters. The running least and its cell are kept
// apart from the result, whose stores would make them be read again.
void OrdinaryEstimates(const ProblemState& state, Estimates& estimates) {
    bool seen = false;
    int32_t least = 0;
    TableCell entering{};
    const int na = state.Na;
    const int nb = state.Nb;
    const int words = estimates.freeInRow.Words();
    for (int i = 1; i <= na; ++i)
        for (int w = 0; w < words; ++w) {
            RowBitSets::Word freeInRow = 0;
            for (int j = FirstColumn(w), last = LastColumn(w, nb); j <= last; ++j) {
                if (!IsFree(state, i, j)) continue;
                freeInRow |= RowBitSets::Word{1} << (j % RowBitSets::WordBits);
                const int32_t d = EstimateOf(state, i, j);
                estimates.free[i][j] = true;
                estimates.value[i][j] = d;
                if (!seen || d < least) {
                    seen = true;
                    least = d;
                    entering = TableCell{i, j};
                }
            }
            estimates.freeInRow.WordAt(i, w) = freeInRow;
        }
    estimates.least = least;
    estimates.entering = entering;
}

// The problem on the maximum or with prohibited routes: the estimates with their multiples of
// M, the largest one entering on the maximum.
void VariantEstimates(const ProblemState& state, Estimates& estimates) {
    estimates.maximum = state.Maximum;
    estimates.withM = true;
    estimates.valueM.Reserve(state.Na, state.Nb);
    bool seen = false;
    MNumber least;
    TableCell entering{};
    const int na = state.Na;
    const int nb = state.Nb;
    const int words = estimates.freeInRow.Words();
    for (int i = 1; i <= na; ++i)
        for (int w = 0; w < words; ++w) {
            RowBitSets::Word freeInRow = 0;
            for (int j = FirstColumn(w), last = LastColumn(w, nb); j <= last; ++j) {
                if (!IsFree(state, i, j)) continue;
                freeInRow |= RowBitSets::Word{1} << (j % RowBitSets::WordBits);
                const MNumber d{EstimateMOf(state, i, j), EstimateOf(state, i, j)};
                estimates.free[i][j] = true;
                estimates.value[i][j] = static_cast<int32_t>(d.n);
                estimates.valueM[i][j] = static_cast<int32_t>(d.m);
                if (!seen || (state.Maximum ? d > least : d < least)) {
                    seen = true;
                    least = d;
                    entering = TableCell{i, j};
                }
            }
            estimates.freeInRow.WordAt(i, w) = freeInRow;
        }
    estimates.least = static_cast<int32_t>(least.n);
    estimates.leastM = static_cast<int32_t>(least.m);
    estimates.entering = entering;
}

}  // namespace

Estimates EstimatesOf(const ProblemState& state) {
    Estimates estimates;  // one result, made in place
    estimates.rows = state.Na;
    estimates.columns = state.Nb;
    estimates.value.Reserve(state.Na, state.Nb);
    estimates.free.Reserve(state.Na, state.Nb);
    estimates.freeInRow.Reserve(state.Na, state.Nb);
    if (state.Maximum || state.Prohibited)
        VariantEstimates(state, estimates);
    else
        OrdinaryEstimates(state, estimates);
    return estimates;
}

}  // namespace transport
