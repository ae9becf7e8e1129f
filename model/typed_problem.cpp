#include "model/typed_problem.h"

namespace transport {

TypedProblem TypedProblemOf(const ProblemState& state) {
    TypedProblem problem;
    problem.Na = state.Na;
    problem.Nb = state.Nb;
    for (int i = 1; i <= state.Na; ++i) problem.A[i] = state.A[i];
    for (int j = 1; j <= state.Nb; ++j) problem.B[j] = state.B[j];
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j) problem.Cost[i][j] = state.Cost[i][j];
    problem.maximum = state.Maximum;
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j) problem.prohibited[i][j] = IsProhibited(state, i, j) ? 1 : 0;
    return problem;
}

}  // namespace transport
