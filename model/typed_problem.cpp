/*
 * Copies problems between the typed form and the solver's, entry by entry within the counts. The
 * main difference is a prohibited route: a flag in the typed form, a multiple of M in CostM in the
 * solver's. StateOf builds on ProblemOf, which calls PutLimits only when the problem has limits.
 */
#include "model/typed_problem.h"

namespace transport {

TypedProblem TypedProblemOf(const ProblemState& state) {
    TypedProblem problem;
    problem.Reserve(state.Na, state.Nb);
    problem.Na = state.Na;
    problem.Nb = state.Nb;
    for (int i = 1; i <= state.Na; ++i) problem.A[i] = state.A[i];
    for (int j = 1; j <= state.Nb; ++j) problem.B[j] = state.B[j];
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j) problem.Cost[i][j] = state.Cost[i][j];
    problem.maximum = state.Maximum;
    // CostM may be 1 or -1 here; both become 1, and ProblemOf gets the sign back from maximum.
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j) problem.prohibited[i][j] = IsProhibited(state, i, j) ? 1 : 0;
    if (state.Limited) {
        problem.ReserveLimits(state.Na, state.Nb);
        for (int i = 1; i <= state.Na; ++i)
            for (int j = 1; j <= state.Nb; ++j) problem.limit[i][j] = state.Limit[i][j];
    }
    return problem;
}

Problem ProblemOf(const TypedProblem& typed) {
    Problem problem;
    problem.Reserve(typed.Na, typed.Nb);
    problem.Na = typed.Na;
    problem.Nb = typed.Nb;
    int64_t sumA = 0;
    int64_t sumB = 0;
    for (int i = 1; i <= typed.Na; ++i) sumA += problem.A[i] = typed.A[i];
    for (int j = 1; j <= typed.Nb; ++j) sumB += problem.B[j] = typed.B[j];
    problem.SumA = static_cast<int32_t>(sumA);
    problem.SumB = static_cast<int32_t>(sumB);
    problem.Maximum = typed.maximum;
    problem.Prohibited = typed.HasProhibited();
    for (int i = 1; i <= typed.Na; ++i)
        for (int j = 1; j <= typed.Nb; ++j) {
            problem.Cost[i][j] = typed.Cost[i][j];
            problem.CostM[i][j] = typed.prohibited[i][j] != 0 ? (typed.maximum ? -1 : 1) : 0;
        }
    if (typed.limited) PutLimits(problem, typed);
    return problem;
}

void PutLimits(Problem& problem, const TypedProblem& typed) {
    problem.Limited = true;
    // A fictitious row or column and the artificial row and column besides.
    problem.Limit.Reserve(typed.Na + 2, typed.Nb + 2);
    // For 2 x 3 typed routes the matrix is filled to 4 x 5. The added cells need NoLimit written
    // out, as HasLimit takes any other value, 0 included, for a real limit.
    for (int i = 1; i <= typed.Na + 2; ++i)
        for (int j = 1; j <= typed.Nb + 2; ++j)
            problem.Limit[i][j] = i <= typed.Na && j <= typed.Nb ? typed.limit[i][j] : NoLimit;
}

ProblemState StateOf(const TypedProblem& typed) {
    ProblemState state;
    static_cast<Problem&>(state) = ProblemOf(typed);
    // ProblemOf has already made the problem's room, so only the solution's is reserved, with the
    // same spare row and column.
    state.Solution::Reserve(typed.Na + 1, typed.Nb + 1);
    return state;
}

}  // namespace transport
