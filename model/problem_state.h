// The one record of a run: the problem (the counts, stocks, needs and costs, balanced once the
// run balances it) and its solution as the method has it so far (the plan, the potentials, the
// entering cell, the table's number). Sized at run time: the solver takes any counts; where
// the table stands on the screen is table/'s to work out, and a step's scratch is its own.
#pragma once

#include <cstdint>

#include "model/m_number.h"
#include "model/one_based.h"

namespace transport {

inline constexpr int32_t FreeCell = -1;  // Plan value of a free (non-basic) cell
inline constexpr int32_t NoLimit = -1;   // Limit of a route that may carry any amount

struct Problem {
    int Na = 0;  // suppliers (rows)
    int Nb = 0;  // consumers (columns)
    int32_t SumA = 0;
    int32_t SumB = 0;
    Vector<int32_t> A;
    Vector<int32_t> B;
    Matrix<int32_t> Cost;
    // The variants of the problem; in an ordinary run all of this is zero and false. Maximum:
    // the costs are profits and F is to be as large as possible. Prohibited: the run works in
    // the arithmetic of M (see m_number.h): the value of a cost is Cost + CostM·M; a prohibited
    // route has Cost 0 and CostM 1 (-1 on the maximum, where it is the least profitable of all).
    Matrix<int32_t> CostM;
    bool Maximum = false;
    bool Prohibited = false;
    // Routes with a capacity: Limit[i][j] is the most route (i, j) may carry, NoLimit where it
    // may carry any amount (the fictitious and artificial rows and columns among them). Read
    // only when Limited; an ordinary run leaves the matrix as it comes.
    bool Limited = false;
    Matrix<int32_t> Limit;
    // With limits: the last row and column are the artificial supplier and consumer that take
    // what no route can (their costs M, their crossing 0).
    bool Artificial = false;

    // Room for na x nb cells at least, and for one fictitious row or column more.
    void Reserve(int na, int nb) {
        A.Reserve(na + 1);
        B.Reserve(nb + 1);
        Cost.Reserve(na + 1, nb + 1);
        CostM.Reserve(na + 1, nb + 1);
    }
};

struct Solution {
    Matrix<int32_t> Plan;
    // The potentials; with prohibited routes the value of a potential is alfa + alfaM·M and
    // betta + bettaM·M.
    Vector<int32_t> alfa;
    Vector<int32_t> betta;
    Vector<int32_t> alfaM;
    Vector<int32_t> bettaM;
    int EnterRow = 0;
    int EnterCol = 0;
    uint8_t TableNo = 0;
    // With limits only (Problem::Limited): the saturated cells, which are not basic (their Plan
    // is FreeCell) and ship their limit; and the entering cell's move: EnterSaturated, it enters
    // from saturated (with "-", the cycle's signs turned); Flip, the shift only turns it from
    // empty to saturated or back, the basis staying.
    Matrix<bool> Saturated;
    bool EnterSaturated = false;
    bool Flip = false;

    // Room for the plan and potentials of na x nb cells at least.
    void Reserve(int na, int nb) {
        Plan.Reserve(na, nb);
        alfa.Reserve(na);
        alfaM.Reserve(na);
        betta.Reserve(nb);
        bettaM.Reserve(nb);
    }
};

// The run's record: the problem and its solution together.
struct ProblemState : Problem, Solution {
    // Room for a problem of na x nb, with a fictitious row or column, and its solution.
    void Reserve(int na, int nb) {
        Problem::Reserve(na, nb);
        Solution::Reserve(na + 1, nb + 1);
    }
};

// Whether the arrays the steps of the tables read are kept inline (a problem of the console's
// sizes), so that the steps may read them at their fixed places (RowOf<true>, EntryOf<true>).
// Each step asks it of the record as it begins, so that no flag can say so of arrays that have
// moved to the heap since:
// the costs, the plan and the potentials, and their multiples of M in a run on the maximum or
// with prohibited routes (the only runs whose steps read those).
inline bool TablesInline(const ProblemState& s) {
    return s.Cost.IsInline() && s.Plan.IsInline() && s.alfa.IsInline() && s.betta.IsInline() &&
           (!(s.Maximum || s.Prohibited) || (s.CostM.IsInline() && s.alfaM.IsInline() && s.bettaM.IsInline()));
}

// The values of a run with prohibited routes, whole part and multiple of M together.
inline MNumber CostValue(const Problem& s, int i, int j) { return MNumber{s.CostM[i][j], s.Cost[i][j]}; }
inline MNumber AlfaValue(const Solution& s, int i) { return MNumber{s.alfaM[i], s.alfa[i]}; }
inline MNumber BettaValue(const Solution& s, int j) { return MNumber{s.bettaM[j], s.betta[j]}; }
// Whether route (i, j) is prohibited: its cost holds M.
inline bool IsProhibited(const Problem& s, int i, int j) { return s.CostM[i][j] != 0; }

// Routes with a capacity: whether route (i, j) has a limit, whether cell (i, j) is saturated,
// and what the cell ships: a basic cell its Plan, a saturated one its limit, an empty one 0.
inline bool HasLimit(const Problem& s, int i, int j) { return s.Limited && s.Limit[i][j] != NoLimit; }
inline bool IsSaturated(const ProblemState& s, int i, int j) { return s.Limited && s.Saturated[i][j]; }
inline int32_t ShippedOn(const ProblemState& s, int i, int j) {
    if (s.Plan[i][j] > FreeCell) return s.Plan[i][j];
    return IsSaturated(s, i, j) ? s.Limit[i][j] : 0;
}

// Whether the plan ships on a route of the artificial row or column (their crossing costs 0):
// then the limits cannot carry it all.
inline bool ShipsOnArtificialRoute(const ProblemState& s) {
    if (!s.Artificial) return false;
    for (int i = 1; i < s.Na; ++i)
        if (ShippedOn(s, i, s.Nb) > 0) return true;
    for (int j = 1; j < s.Nb; ++j)
        if (ShippedOn(s, s.Na, j) > 0) return true;
    return false;
}

// Cell (i, j) has the number (i - 1) * Nb + j.
inline int CellNumber(const Problem& problem, int i, int j) { return (i - 1) * problem.Nb + j; }

// Sets every entry to 0, whatever Na and Nb are.
void ClearVector(Vector<int32_t>& v);

}  // namespace transport
