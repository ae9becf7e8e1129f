// The large solver's problem of a problem as it is typed or read from a file: the counts, the
// stocks and needs as 64-bit values, each cost as an MNumber (a prohibited route M, -M on the
// maximum), and with limits each route's limit (NoLimit where it has none). Made straight from
// the typed values: the console's Problem sums them in 32 bits, which 3000 stocks of 999999
// overflow.
#pragma once

#include "model/typed_problem.h"
#include "solver/large/large_problem.h"

namespace transport::large {

LargeProblem LargeProblemOf(const TypedProblem& typed);

}  // namespace transport::large
