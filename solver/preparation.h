// The one way from a problem as read or typed, with the options it is run with, to the problem
// the method runs, for every front end:
//   1. the variants: the options' with the problem's own (its word max, its M costs, its limits);
//      a problem with limits is solved in the arithmetic of M, its artificial routes costing M;
//   2. balancing: an open problem gets its fictitious supplier or consumer;
//   3. with limits, the artificial row and column, when the first plan by the variants' method
//      leaves stock that no route can take.
// Steps 2 and 3 are made by Prepare; a hand is told each one's result as it is made, so that
// the console shows the balanced and the artificial tables while the reports pass them over.
// It lives with the solver, below the console's run, which prepares its problem between the
// entry's screens and the method's.
#pragma once

#include "model/problem_state.h"
#include "model/typed_problem.h"
#include "solver/balance.h"
#include "solver/hand_answer.h"
#include "solver/variants.h"

namespace transport {

// The problem as the options ask for it: --max asks for the maximum as a file's word max does.
TypedProblem AsAsked(TypedProblem problem, const Variants& options);

// The variants in the arithmetic of M where the problem needs it: routes with a capacity are
// solved in M (the artificial routes cost M), whether any cost was typed as M or not.
Variants InM(Variants variants);

// The variants a run of the problem takes: the options' with the problem's word max, its M
// costs and its limits, in M when it has limits (InM).
Variants VariantsOf(const TypedProblem& problem, const Variants& options);

// Whom Prepare tells each step's result: the state with the step made in it. Each answers
// whether the preparation goes on; at Go::Stop it ends there, stopped.
class PreparationHand {
public:
    virtual ~PreparationHand() = default;
    // The problem balanced by balance (nothing added when it is closed).
    virtual Go Balanced(ProblemState&, const Balance&) { return Go::On; }
    // The artificial row and column added (the problem balanced by balance before them).
    virtual Go Artificial(ProblemState&, const Balance&) { return Go::On; }
};

// What Prepare made.
struct Prepared {
    Variants variants;     // the variants the method runs with (InM)
    Balance balance;       // the fictitious row or column balancing added, if any
    bool stopped = false;  // the hand stopped the preparation: the method is not to run
};

// Steps 2 and 3 on a state that holds the problem as entered, with its sums and the variants
// put into it (Variants::PutInto): balanced, in M with limits, and with limits the artificial
// row and column when it needs them; each step told to hand.
Prepared Prepare(ProblemState& state, const Variants& variants, PreparationHand& hand);
Prepared Prepare(ProblemState& state, const Variants& variants);

// The whole way for a problem as read: its state (StateOf), its variants (VariantsOf) put into
// it, prepared. The run's record starts from the result.
struct PreparedProblem {
    ProblemState state;
    Prepared prepared;
};
PreparedProblem PrepareProblem(const TypedProblem& problem, const Variants& options);

// The counts of the table a problem is solved on: balanced, and with limits the artificial row
// and column when the first plan by the variants' method leaves something no route can take.
struct TableCounts {
    int rows = 0;
    int columns = 0;
};
TableCounts SolvedTableCounts(const TypedProblem& problem, const Variants& options);

}  // namespace transport
