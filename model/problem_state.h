// The one record of a run: the problem as typed, the balanced problem, the current plan,
// the potentials, the cycle and the few screen positions that outlive one step.
#pragma once

#include <cstdint>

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
};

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
