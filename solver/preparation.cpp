/*
 * Joins the problem's own flags with the options', balances the state and, for a limited problem,
 * tries the artificial row and column. The hand's answer after balancing decides whether that
 * second step runs at all.
 */
#include "solver/preparation.h"

#include <utility>

#include "solver/first_plan/first_plan_methods.h"

namespace transport {

TypedProblem AsAsked(TypedProblem problem, const Variants& options) {
    problem.maximum = problem.maximum || options.maximum;
    return problem;
}

Variants InM(Variants variants) {
    // Applying this twice changes nothing, so Prepare can pass variants through it that VariantsOf
    // has already passed.
    if (variants.limits) variants.prohibited = true;
    return variants;
}

Variants VariantsOf(const TypedProblem& problem, const Variants& options) {
    Variants variants = options;
    variants.maximum = variants.maximum || problem.maximum;
    variants.prohibited = variants.prohibited || problem.HasProhibited();
    variants.limits = variants.limits || problem.limited;
    return InM(variants);
}

Prepared Prepare(ProblemState& state, const Variants& variants, PreparationHand& hand) {
    Prepared prepared{InM(variants), MakeBalanced(state)};
    prepared.stopped = hand.Balanced(state, prepared.balance) == Go::Stop;
    // What no route can take goes to the artificial row and column, before the first plan.
    if (!prepared.stopped && state.Limited && !state.Artificial) {
        AddArtificial(state, prepared.variants.start);
        // AddArtificial can leave the table without the row and column, so the flag is read again
        // and the hand hears only of an addition really made.
        if (state.Artificial) prepared.stopped = hand.Artificial(state, prepared.balance) == Go::Stop;
    }
    return prepared;
}

Prepared Prepare(ProblemState& state, const Variants& variants) {
    PreparationHand silent;
    return Prepare(state, variants, silent);
}

PreparedProblem PrepareProblem(const TypedProblem& problem, const Variants& options) {
    PreparedProblem prepared{StateOf(problem), {}};
    const Variants variants = VariantsOf(problem, options);
    // This has to come before Prepare, which tests state.Limited and not the variants: a limited
    // problem would otherwise skip the artificial step.
    variants.PutInto(prepared.state);
    prepared.prepared = Prepare(prepared.state, variants);
    return prepared;
}

TableCounts SolvedTableCounts(const TypedProblem& problem, const Variants& options) {
    const PreparedProblem prepared = PrepareProblem(problem, options);
    return {prepared.state.Na, prepared.state.Nb};
}

}  // namespace transport
