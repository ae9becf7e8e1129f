/*
 * Chooses the policies of a run by whether the problem has limits.
 */
#include "solver/method_order.h"

#include "solver/bounded.h"
#include "solver/preparation.h"

namespace transport {

MethodEnd RunMethod(ProblemState& state, const Variants& variants, MethodHand& hand) {
    if (variants.limits) {
        const Variants bounded = InM(variants);
        // Set from the converted variants, so state and variants agree before the first step.
        state.Prohibited = bounded.prohibited;
        return RunMethodWith<BoundedPricing, BoundedBasis>(state, bounded, hand);
    }
    return RunMethodWith<LeastEstimatePricing, PlanBasis>(state, variants, hand);
}

}  // namespace transport
