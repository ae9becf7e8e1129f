// The one record of a run: the problem as typed, the balanced problem, the current plan,
// the potentials, the cycle and the few screen positions that outlive one step.
#pragma once

#include <cstdint>

#include "model/m_number.h"

namespace transport {

inline constexpr int MaxCount = 5;  // largest number of suppliers, and of consumers, typed
inline constexpr int MaxDim = 6;    // bound of every index: room for one fictitious row or column
inline constexpr int32_t FreeCell = -1;  // Plan value of a free (non-basic) cell

// Index checks are on in debug and sanitizer builds; a release build reads unchecked.
#if !defined(NDEBUG) || defined(TRANSPORT_CHECK_INDEX)
#define TRANSPORT_INDEX_CHECKS 1
#endif

[[noreturn]] void IndexOutOfRange(int index, int high);

// An array indexed from 1 to N.
template <typename T, int N>
struct OneBased {
    T item[N]{};

    T& operator[](int index) {
        Check(index);
        return item[index - 1];
    }
    const T& operator[](int index) const {
        Check(index);
        return item[index - 1];
    }
    static void Check([[maybe_unused]] int index) {
#ifdef TRANSPORT_INDEX_CHECKS
        if (index < 1 || index > N) IndexOutOfRange(index, N);
#endif
    }
};

// The same left uncleared where it is made: for the values and lists the method's steps
// return, each entry written before it is read, so that making the result costs no clearing.
template <typename T, int N>
struct OneBasedUncleared {
    T item[N];

    T& operator[](int index) {
        OneBased<T, N>::Check(index);
        return item[index - 1];
    }
    const T& operator[](int index) const {
        OneBased<T, N>::Check(index);
        return item[index - 1];
    }
};

using Vector6 = OneBased<int32_t, MaxDim>;
using Matrix6 = OneBased<Vector6, MaxDim>;

struct ProblemState {
    int32_t SumA = 0;
    int32_t SumB = 0;
    Vector6 A;
    Vector6 B;
    Vector6 alfa;
    Vector6 betta;
    Vector6 RemainingB;
    Vector6 ColumnOrder;
    Matrix6 Cost;
    Matrix6 Plan;
    uint8_t TableNo = 0;
    uint8_t EnterRow = 0;
    uint8_t EnterCol = 0;
    uint8_t Na = 0;
    uint8_t Nb = 0;
    uint8_t BettaRow = 0;
    uint8_t AlfaColumn = 0;
    OneBased<uint8_t, MaxDim * MaxDim> CycleNext;
    // The variants of the problem; in an ordinary run all of this is zero and false. Maximum:
    // the costs are profits and F is to be as large as possible. Prohibited: the run works in
    // the arithmetic of M (see m_number.h): the value of a cost is Cost + CostM·M, of a
    // potential alfa + alfaM·M and betta + bettaM·M; a prohibited route has Cost 0 and CostM 1
    // (-1 on the maximum, where it is the least profitable of all).
    Matrix6 CostM;
    Vector6 alfaM;
    Vector6 bettaM;
    bool Maximum = false;
    bool Prohibited = false;
};

// The values of a run with prohibited routes, whole part and multiple of M together.
inline MNumber CostValue(const ProblemState& s, int i, int j) { return MNumber{s.CostM[i][j], s.Cost[i][j]}; }
inline MNumber AlfaValue(const ProblemState& s, int i) { return MNumber{s.alfaM[i], s.alfa[i]}; }
inline MNumber BettaValue(const ProblemState& s, int j) { return MNumber{s.bettaM[j], s.betta[j]}; }
// Whether route (i, j) is prohibited: its cost holds M.
inline bool IsProhibited(const ProblemState& s, int i, int j) { return s.CostM[i][j] != 0; }

// Na and Nb as loop bounds: never above MaxDim, which the compiler is shown, so that the
// places of the table's cells are known to lie on the screen.
inline int RowCount(const ProblemState& state) { return state.Na < MaxDim ? state.Na : MaxDim; }
inline int ColumnCount(const ProblemState& state) { return state.Nb < MaxDim ? state.Nb : MaxDim; }

// Cell (i, j) has the number (i - 1) * Nb + j.
inline uint8_t CellNumber(const ProblemState& state, int i, int j) {
    return static_cast<uint8_t>((i - 1) * state.Nb + j);
}

// Sets all six entries to 0, whatever Na and Nb are.
void ClearVector(Vector6& v);

}  // namespace transport
