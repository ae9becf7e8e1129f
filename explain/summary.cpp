/*
 * Turns the typed problem and the state at the end of a run into the closing text. SummaryOf goes
 * over the state's table once and collects sums, balance, routes and objective into a Summary, and
 * the text functions read that Summary and the typed problem without looking at the plan again.
 * The objective is carried as two numbers, F for the plain part and FM for the coefficient of M,
 * so that M needs no numeric value. SummaryText puts the parts in their final order. SummaryTextOf
 * does both stages and supplies the first-plan method, which SummaryOf leaves unset.
 */
#include "explain/summary.h"

#include <algorithm>

#include "texts/catalogue.h"
#include "texts/cell_names.h"

namespace transport {

namespace {

using texts::Fill;
using texts::Id;

// Elements are read from index 1. The total is passed in, not recomputed, so it must belong to the
// same values: 10 and 20 with sum 30 give "10 + 20 = 30", while a single 10 gives just "10".
std::string SumText(const Vector<int32_t>& v, int count, int64_t sum) {
    std::string text;
    for (int k = 1; k <= count; ++k) text += (k > 1 ? " + " : "") + std::to_string(v[k]);
    return count == 1 ? text : text + " = " + std::to_string(sum);  // one term is its own sum
}

}  // namespace

// The sums and the balance come from the problem as typed, the routes from the state, whose table
// may have a row or column more than the typed one. Routes are collected row by row, and every
// list built from them keeps that order.
Summary SummaryOf(const TypedProblem& problem, const ProblemState& state) {
    Summary summary;
    for (int i = 1; i <= problem.Na; ++i) summary.sumA += problem.A[i];
    for (int j = 1; j <= problem.Nb; ++j) summary.sumB += problem.B[j];
    // A scratch state with the typed counts and sums, so that BalanceOf judges the problem as
    // entered and not the table the run ended with.
    ProblemState typed;
    typed.Na = static_cast<uint8_t>(problem.Na);
    typed.Nb = static_cast<uint8_t>(problem.Nb);
    typed.SumA = static_cast<int32_t>(summary.sumA);
    typed.SumB = static_cast<int32_t>(summary.sumB);
    summary.balance = BalanceOf(typed);
    summary.variants.maximum = problem.maximum;
    summary.variants.prohibited = problem.HasProhibited();
    summary.variants.limits = problem.limited;
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j) {
            // A saturated cell ships its limit (its Plan is that of a free cell).
            const int32_t amount = ShippedOn(state, i, j);
            // Cells that ship nothing are no routes, so later code can count on positive amounts.
            if (amount <= 0) continue;
            Route route;
            route.supplier = i;
            route.consumer = j;
            route.amount = amount;
            route.saturated = IsSaturated(state, i, j);
            route.limit = route.saturated ? state.Limit[i][j] : NoLimit;
            // With Artificial set, the state's last row and last column are the artificial ones.
            // Their common corner is dropped by the check that follows, before anything is added
            // to the objective.
            route.artificial = state.Artificial && (i == state.Na || j == state.Nb);
            // What the artificial supplier keeps for the artificial consumer is no route.
            if (state.Artificial && i == state.Na && j == state.Nb) continue;
            if (route.artificial) {
                // The artificial routes cost M, and count in F as M does.
                route.fictitious = true;
                // M counts against the plan in both directions: +1 when costs are minimised, -1 on
                // the maximum. An artificial route of 5 units thus changes FM by 5 or by -5 and
                // leaves F alone.
                route.costM = state.Maximum ? -1 : 1;
                summary.FM += int64_t{route.costM} * route.amount;
                summary.routes.push_back(route);
                continue;
            }
            // The state's indices are compared with the typed counts: in a problem typed with 3
            // suppliers, a route from row 4 is fictitious and comes from the fictitious supplier.
            route.fictitious = i > problem.Na || j > problem.Nb;
            route.fromFictitious = i > problem.Na;
            // The fictitious test must come first here and in the next line: a fictitious row or
            // column lies outside the typed counts, so its typed cost and prohibition are not
            // looked up.
            route.cost = route.fictitious ? 0 : problem.Cost[i][j];
            route.costM = !route.fictitious && problem.prohibited[i][j] != 0 ? (problem.maximum ? -1 : 1) : 0;
            // Widened to 64 bits before the multiplication, since the product of a cost and an
            // amount can exceed 32 bits.
            summary.F += int64_t{route.cost} * route.amount;
            summary.FM += int64_t{route.costM} * route.amount;
            summary.routes.push_back(route);
        }
    return summary;
}

// The terms are the typed supplies and demands only. The fictitious side is named separately, with
// the amount it takes up, by the number BalanceOf gave it.
std::string BalanceText(const Summary& summary, const TypedProblem& problem) {
    const std::string text =
        Fill(Id::Balance, {SumText(problem.A, problem.Na, summary.sumA), SumText(problem.B, problem.Nb, summary.sumB)});
    const int amount = summary.balance.amount;
    switch (summary.balance.kind) {
    case BalanceKind::Closed: return Fill(Id::BalanceClosed, {text});
    case BalanceKind::FictitiousConsumer:
        return Fill(Id::BalanceSurplus, {text, amount, texts::ConsumerName(summary.balance.index).View()});
    case BalanceKind::FictitiousSupplier:
        return Fill(Id::BalanceShortage, {text, amount, texts::SupplierName(summary.balance.index).View()});
    }
    return text;
}

std::string RouteName(const Route& route) {
    return texts::CellName(texts::CellForm::Route, route.supplier, route.consumer).String();
}

// The order of the tests matters. An artificial route is also marked fictitious, but its
// fromFictitious is not set by SummaryOf, so it has to be caught first; a saturated route may be
// an ordinary one, so it is tested before ordinary routes get an empty note.
std::string FictitiousNote(const Route& route) {
    if (route.artificial) return std::string(texts::Text(Id::ArtificialRoute));
    if (route.saturated) return Fill(Id::SaturatedRoute, {route.limit});
    if (!route.fictitious) return {};
    if (route.fromFictitious)
        return Fill(Id::FromFictitiousSupplier, {texts::ConsumerName(route.consumer).View()});
    return Fill(Id::ToFictitiousConsumer, {texts::SupplierName(route.supplier).View()});
}

std::string ObjectiveText(const Summary& summary) {
    std::string terms;
    for (const Route& route : summary.routes) {
        // A fictitious route costs nothing; an artificial one costs M (-M), as F counts it.
        if (route.fictitious && !route.artificial) continue;
        std::string term = RouteCostText(route) + "×" + std::to_string(route.amount);
        // A route of profit -M on the maximum is subtracted: "1×10 - M×5", not "1×10 + -M×5".
        if (!terms.empty()) {
            // The sign is taken from the text, so a negative plain cost is treated like -M. The
            // first term skips this block and keeps its own minus.
            const bool negative = term[0] == '-';
            terms += negative ? " - " : " + ";
            if (negative) term.erase(0, 1);
        }
        terms += term;
    }
    // With no route that costs anything to name, the line still reads as an equation: "F = 0 = 0".
    if (terms.empty()) terms.push_back('0');
    std::string text = "F = ";
    text += terms;
    text += " = ";
    // The two-part form appears only when M has a coefficient; otherwise F is printed as a plain
    // number.
    text += summary.FM != 0 ? MNumberString(MNumber{summary.FM, summary.F}) : std::to_string(summary.F);
    return summary.variants.maximum ? Fill(Id::ObjectiveOnTheMaximum, {text}) : text;
}

// A nonzero costM takes precedence over cost, so a prohibited route shows "M" or "-M" whatever
// number is stored beside it.
std::string RouteCostText(const Route& route) {
    if (route.costM != 0) return route.costM > 0 ? "M" : "-M";
    return std::to_string(route.cost);
}

// Artificial routes are tested first because their costM is nonzero too, and they would otherwise
// be listed as prohibited. When both kinds occur the result is two lines, prohibited first; there
// is no newline at the end, and an empty result means neither kind is used.
std::string ProhibitedRoutesText(const Summary& summary) {
    std::string names;
    std::string artificial;
    for (const Route& route : summary.routes)
        if (route.artificial) {
            if (!artificial.empty()) artificial += ", ";
            artificial += RouteName(route) + " (" + std::to_string(route.amount) + ")";
        } else if (route.costM != 0) {
            if (!names.empty()) names += ", ";
            names += RouteName(route);
            names += " (" + std::to_string(route.amount) + ")";
        }
    if (!artificial.empty()) {
        const std::string line = Fill(Id::ArtificialRoutesUsed, {artificial});
        return names.empty() ? line : Fill(Id::ProhibitedRoutesUsed, {names}) + "\n" + line;
    }
    if (names.empty()) return {};
    return Fill(Id::ProhibitedRoutesUsed, {names});
}

std::string LimitsText(const TypedProblem& problem) {
    if (!problem.limited) return {};
    return Fill(Id::LimitsOfRoutes, {LimitsList(problem)});
}

// Gives "-" when no cell has a limit, so a problem marked as limited still gets a complete line
// from LimitsText.
std::string LimitsList(const TypedProblem& problem) {
    std::string list;
    for (int i = 1; i <= problem.Na; ++i)
        for (int j = 1; j <= problem.Nb; ++j)
            if (problem.limit[i][j] != NoLimit) {
                if (!list.empty()) list += ", ";
                list += texts::CellName(texts::CellForm::Route, i, j).String();
                list += " ≤ ";
                list += std::to_string(problem.limit[i][j]);
            }
    return list.empty() ? std::string("-") : list;
}

std::string MaximumText(const Summary& summary) {
    return summary.variants.maximum ? std::string(texts::Text(Id::MaximumNote)) : std::string();
}

std::string FirstPlanText(const Summary& summary) {
    return Fill(Id::FirstPlan, {FirstPlanMethodTitle(summary.variants.start)});
}

std::string SummaryTextOf(const TypedProblem& problem, const ProblemState& state, FirstPlanMethod start) {
    Summary summary = SummaryOf(problem, state);
    summary.variants.start = start;
    return SummaryText(summary, problem);
}

// Translates table cells back into points of the network. A route whose row and column stand for
// the same point moves nothing between points and is left out; fictitious routes are skipped
// before their row or column is looked up among the points.
std::vector<TransitFlow> TransitFlows(const Summary& summary, const TypedProblem& problem) {
    std::vector<TransitFlow> flows;
    if (problem.transit.points == 0) return flows;
    for (const Route& route : summary.routes) {
        if (route.fictitious) continue;
        const int from = problem.transit.rowPoint[route.supplier];
        const int to = problem.transit.columnPoint[route.consumer];
        if (from != to) flows.push_back({from, to, route.amount, route.cost});
    }
    return flows;
}

namespace {

// A list of names and amounts in two columns: the names as wide as the widest (A10 -> B10 beside
// A9 -> B9), the amounts right-aligned to six places or to the widest.
struct ListColumns {
    size_t name = 0;
    size_t amount = 6;
    // Must have seen every pair before the first Line call: the padding there is an unsigned
    // subtraction, which would wrap round for a text wider than its column. Widths are counted in
    // bytes.
    void Fit(const std::string& n, const std::string& a) {
        name = std::max(name, n.size());
        amount = std::max(amount, a.size());
    }
    std::string Line(const std::string& n, const std::string& a) const {
        const size_t width = n.size();
        // With name 9 and amount 6, "P1 -> P2" and "45" give the name, one space of padding, two
        // separating spaces, four spaces and then "45".
        return n + std::string(name - width, ' ') + "  " + std::string(amount - a.size(), ' ') + a;
    }
};

}  // namespace

std::string TransitFlowName(const TransitFlow& flow) {
    std::string name = "P";
    name += std::to_string(flow.from);
    name += " -> P";
    name += std::to_string(flow.to);
    return name;
}

std::vector<std::string> TransitTableLines(const TypedProblem& problem) {
    return TransitTableLines(problem.transit, problem.Na, problem.Nb);
}

// Zero points means the problem has no transit, and the empty result lets SummaryText leave out
// the whole block. The line about points that pass goods on is added only if there are such
// points, with a separate wording for exactly one.
std::vector<std::string> TransitTableLines(const TransitTable& transit, int rowCount, int columnCount) {
    if (transit.points == 0) return {};
    std::string rows, columns, passing;
    int passingCount = 0;
    for (int i = 1; i <= rowCount; ++i)
        rows += (i > 1 ? ", " : "") + texts::SupplierName(i).String() + " = P" + std::to_string(transit.rowPoint[i]);
    for (int j = 1; j <= columnCount; ++j)
        columns += (j > 1 ? ", " : "") + texts::ConsumerName(j).String() + " = P" + std::to_string(transit.columnPoint[j]);
    for (int p = 1; p <= transit.points; ++p)
        if (transit.PassesOn(p)) {
            passing += (passing.empty() ? "P" : ", P") + std::to_string(p);
            ++passingCount;
        }
    std::vector<std::string> lines{Fill(Id::TransitTableHeading, {transit.points, transit.extra}),
                                   Fill(Id::TransitRows, {rows}), Fill(Id::TransitColumns, {columns})};
    if (passingCount > 0) lines.push_back(Fill(passingCount == 1 ? Id::TransitPassesOnOne : Id::TransitPassesOn, {passing}));
    return lines;
}

// Empty only without transit. A transit problem in which nothing moves between points keeps the
// heading, followed by a line saying so.
std::string TransitFlowsText(const Summary& summary, const TypedProblem& problem) {
    if (problem.transit.points == 0) return {};
    std::string text = std::string(texts::Text(Id::TransitFlowsHeading)) + "\n";
    const std::vector<TransitFlow> flows = TransitFlows(summary, problem);
    ListColumns columns;
    for (const TransitFlow& flow : flows) columns.Fit(TransitFlowName(flow), std::to_string(flow.amount));
    for (const TransitFlow& flow : flows)
        text += "  " + columns.Line(TransitFlowName(flow), std::to_string(flow.amount)) + "\n";
    if (flows.empty()) text += "  " + std::string(texts::Text(Id::TransitNoFlows)) + "\n";
    return text;
}

std::string SummaryText(const Summary& summary, const TypedProblem& problem) {
    std::string text(texts::Text(Id::SummaryHeading));
    text += "\n\n";
    // The optional parts return empty text when they do not apply, and each is tested before its
    // newline is added, so that a missing part leaves no stray blank line.
    if (const std::vector<std::string> transit = TransitTableLines(problem); !transit.empty()) {
        for (const std::string& line : transit) text += line + "\n";
        text += "\n";
    }
    text += BalanceText(summary, problem) + "\n" + FirstPlanText(summary) + "\n";
    if (summary.variants.maximum) text += MaximumText(summary) + "\n";
    if (const std::string limits = LimitsText(problem); !limits.empty()) text += limits + "\n";
    text += "\n";
    text += texts::Text(Id::OptimalPlanHeading);
    text += "\n";
    ListColumns columns;
    // A first pass over the routes settles the column widths, the second writes the lines.
    for (const Route& route : summary.routes) columns.Fit(RouteName(route), std::to_string(route.amount));
    for (const Route& route : summary.routes) {
        text += "  " + columns.Line(RouteName(route), std::to_string(route.amount));
        if (route.fictitious || route.saturated) text += "  " + FictitiousNote(route);
        text += "\n";
    }
    if (summary.routes.empty()) {
        text += "  ";
        text += texts::Text(Id::NothingShipped);
        text += "\n";
    }
    text += "\n";
    if (const std::string flows = TransitFlowsText(summary, problem); !flows.empty()) text += flows + "\n";
    text += ObjectiveText(summary);
    text += "\n";
    if (const std::string prohibited = ProhibitedRoutesText(summary); !prohibited.empty()) text += prohibited + "\n";
    return text;
}

}  // namespace transport
