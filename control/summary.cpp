/*
 * Builds the closing report of a run: the balance, the method of the first plan, the routes
 * shipped and the value of F. SummaryOf gathers the figures from the typed problem and the solved
 * state, and the text functions only format them. The two inputs are kept apart because balancing
 * may add a row or a column to the state, and this difference is what marks a route as fictitious.
 */
#include "control/summary.h"

namespace transport {

namespace {

// Quantities 30 and 20 give "30 + 20 = 50". The sum is passed in and not checked against the
// terms.
std::string SumText(const Vector6& v, int count, int64_t sum) {
    std::string text;
    for (int k = 1; k <= count; ++k) text += (k > 1 ? " + " : "") + std::to_string(v[k]);
    return text + " = " + std::to_string(sum);
}

}  // namespace

Summary SummaryOf(const TypedProblem& problem, const ProblemState& state) {
    Summary summary;
    // Summed from the typed problem, since the state may by now hold a fictitious quantity that
    // would make the totals equal.
    for (int i = 1; i <= problem.Na; ++i) summary.sumA += problem.A[i];
    for (int j = 1; j <= problem.Nb; ++j) summary.sumB += problem.B[j];
    // BalanceOf takes a state, so a temporary one is filled with the typed counts and sums. The
    // solved state would not do, as it may already be balanced.
    ProblemState typed;
    typed.Na = static_cast<uint8_t>(problem.Na);
    typed.Nb = static_cast<uint8_t>(problem.Nb);
    typed.SumA = static_cast<int32_t>(summary.sumA);
    typed.SumB = static_cast<int32_t>(summary.sumB);
    summary.balance = BalanceOf(typed);
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j) {
            // Cells without a shipment are left out, including basic cells whose amount is 0.
            if (state.Plan[i][j] <= 0) continue;
            Route route;
            route.supplier = i;
            route.consumer = j;
            route.amount = state.Plan[i][j];
            // With 2 suppliers typed and 3 in the state, cell (3, 1) is a fictitious route from a
            // supplier; a column beyond problem.Nb is one to a consumer.
            route.fictitious = i > problem.Na || j > problem.Nb;
            route.fromFictitious = i > problem.Na;
            // The typed costs have no entry for an added row or column, so the cost is set to 0
            // without reading the table.
            route.cost = route.fictitious ? 0 : problem.Cost[i][j];
            // Widened before multiplying, so the product is formed in 64 bits.
            summary.F += int64_t{route.cost} * route.amount;
            summary.routes.push_back(route);
        }
    return summary;
}

std::string BalanceText(const Summary& summary, const TypedProblem& problem) {
    std::string text = "Баланс: запасы " + SumText(problem.A, problem.Na, summary.sumA) + ", потребности " +
                       SumText(problem.B, problem.Nb, summary.sumB);
    const std::string amount = std::to_string(summary.balance.amount);
    switch (summary.balance.kind) {
    case BalanceKind::Closed: return text + "; задача закрытая.";
    case BalanceKind::FictitiousConsumer:
        return text + "; задача открытая: запасы больше потребностей на " + amount +
               ", добавлен фиктивный потребитель B" + std::to_string(summary.balance.index) + " с потребностью " + amount +
               " и нулевыми стоимостями.";
    case BalanceKind::FictitiousSupplier:
        return text + "; задача открытая: потребности больше запасов на " + amount +
               ", добавлен фиктивный поставщик A" + std::to_string(summary.balance.index) + " с запасом " + amount +
               " и нулевыми стоимостями.";
    }
    // Reached only if kind is none of the values handled above; the text then stops after the two
    // sums.
    return text;
}

std::string RouteName(const Route& route) {
    std::string name(1, 'A');
    name += std::to_string(route.supplier);
    name += " -> B";
    name += std::to_string(route.consumer);
    return name;
}

// An amount from a fictitious supplier is demand left unmet, and one to a fictitious consumer is
// stock left over. An ordinary route gives an empty note.
std::string FictitiousNote(const Route& route) {
    if (!route.fictitious) return {};
    if (route.fromFictitious)
        return "фиктивный поставщик: потребитель B" + std::to_string(route.consumer) + " недополучает столько";
    return "фиктивный потребитель: столько остаётся у поставщика A" + std::to_string(route.supplier);
}

// Fictitious routes are skipped without upsetting the total, because they add 0 to F. Routes of 20
// at cost 4 and 10 at cost 3 read "F = 4×20 + 3×10 = 110"; with no real route it is "F = 0 = 0".
std::string ObjectiveText(const Summary& summary) {
    std::string terms;
    for (const Route& route : summary.routes) {
        if (route.fictitious) continue;
        if (!terms.empty()) terms += " + ";
        terms += std::to_string(route.cost) + "×" + std::to_string(route.amount);
    }
    if (terms.empty()) terms.push_back('0');
    std::string text = "F = ";
    text += terms;
    text += " = ";
    text += std::to_string(summary.F);
    return text;
}

std::string FirstPlanText(const Summary& summary) {
    std::string text = "Первый план: ";
    text += FirstPlanMethodTitle(summary.start);
    text += " (--start ";
    text += FirstPlanMethodName(summary.start);
    text += ").";
    return text;
}

// The method cannot be told from the final plan, so it is filled in after SummaryOf; a caller of
// SummaryText must set start itself.
std::string SummaryTextOf(const TypedProblem& problem, const ProblemState& state, FirstPlanMethod start) {
    Summary summary = SummaryOf(problem, state);
    summary.start = start;
    return SummaryText(summary, problem);
}

std::string SummaryText(const Summary& summary, const TypedProblem& problem) {
    std::string text = "Итог\n\n" + BalanceText(summary, problem) + "\n" + FirstPlanText(summary) +
                       "\n\nОптимальный план перевозок:\n";
    for (const Route& route : summary.routes) {
        std::string amount = std::to_string(route.amount);
        // Amounts are right-aligned to 6 places: 120 gets three blanks. The test avoids an
        // unsigned wrap for longer numbers, which are written whole.
        text += "  " + RouteName(route) + "  " + std::string(amount.size() < 6 ? 6 - amount.size() : 0, ' ') + amount;
        if (route.fictitious) text += "  " + FictitiousNote(route);
        text += "\n";
    }
    if (summary.routes.empty()) text += "  (ничего не перевозится)\n";
    return text + "\n" + ObjectiveText(summary) + "\n";
}

}  // namespace transport
