#include "solver/method_order.h"

namespace transport {

MethodEnd RunMethod(ProblemState& state, const Variants& variants, MethodHand& hand) {
    return RunMethodWith<LeastEstimatePricing, PlanBasis>(state, variants, hand);
}

}  // namespace transport
