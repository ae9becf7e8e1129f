// A value of the method's arithmetic as the steps work it out from the record's parallel arrays
// (Cost and CostM, alfa and alfaM, betta and bettaM): the whole part, and in a run with M
// (WithM) its multiple of M. Each formula is written once over it; without M the multiple is
// a constant 0 that the compiler drops, so a plain run computes the whole parts alone.
#pragma once

#include <cstdint>

#include "model/m_number.h"
#include "model/problem_state.h"

namespace transport {

template <bool WithM>
struct Parts {
    int32_t n = 0;
    int32_t m = 0;  // 0 without M

    friend Parts operator-(Parts a, Parts b) {
        if constexpr (WithM)
            return Parts{a.n - b.n, a.m - b.m};
        else
            return Parts{a.n - b.n, 0};
    }
    // a below b, multiples of M first.
    friend bool operator<(Parts a, Parts b) {
        if constexpr (WithM)
            return a.m != b.m ? a.m < b.m : a.n < b.n;
        else
            return a.n < b.n;
    }
    MNumber Value() const { return MNumber{m, n}; }
};

// The record's costs and potentials as Parts, read and written at the arrays' fixed places when
// Fixed (RowOf, EntryOf: the caller has found them inline).
template <bool WithM, bool Fixed, typename State = ProblemState>
struct RecordParts {
    State& s;
    using Value = Parts<WithM>;

    Value Cost(int i, int j) const { return {RowOf<Fixed>(s.Cost, i)[j], WithM ? RowOf<Fixed>(s.CostM, i)[j] : 0}; }
    Value Alfa(int i) const { return {EntryOf<Fixed>(s.alfa, i), WithM ? EntryOf<Fixed>(s.alfaM, i) : 0}; }
    Value Betta(int j) const { return {EntryOf<Fixed>(s.betta, j), WithM ? EntryOf<Fixed>(s.bettaM, j) : 0}; }
    // The estimate of cell (i, j): its cost less alfa and betta.
    Value Estimate(int i, int j) const {
        const int32_t n = RowOf<Fixed>(s.Cost, i)[j] - EntryOf<Fixed>(s.alfa, i) - EntryOf<Fixed>(s.betta, j);
        if constexpr (WithM)
            return {n, RowOf<Fixed>(s.CostM, i)[j] - EntryOf<Fixed>(s.alfaM, i) - EntryOf<Fixed>(s.bettaM, j)};
        else
            return {n, 0};
    }
    void SetAlfa(int i, Value v) const {
        EntryOf<Fixed>(s.alfa, i) = v.n;
        if constexpr (WithM) EntryOf<Fixed>(s.alfaM, i) = v.m;
    }
    void SetBetta(int j, Value v) const {
        EntryOf<Fixed>(s.betta, j) = v.n;
        if constexpr (WithM) EntryOf<Fixed>(s.bettaM, j) = v.m;
    }
};

}  // namespace transport
