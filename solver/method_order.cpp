/*
 * Chooses the order's policies by whether the problem has limits.
 */
#include "solver/method_order.h"

#include "solver/bounded.h"

namespace transport {

MethodEnd RunMethod(ProblemState& state, const Variants& variants, MethodHand& hand) {
    if (variants.limits) {
        // Both flags are needed: variants.prohibited governs F and the ending, state.Prohibited
        // the potentials.
        Variants bounded = variants;
        bounded.prohibited = true;
        state.Prohibited = true;
        return RunMethodWith<BoundedPricing, BoundedBasis>(state, bounded, hand);
    }
    return RunMethodWith<LeastEstimatePricing, PlanBasis>(state, variants, hand);
}

}  // namespace transport
