/*
 * Solves a problem too large for tables and tells its plan as plain text and as HTML fragments.
 * SummaryOfLarge runs the solver and fills one LargeSummary, and the other functions only read it.
 * The lists costs and, under limits, saturated run parallel to routes, so whatever reorders or
 * removes a route has to do it before they are built. The summary (LargeSummaryText,
 * LargeSummaryHtml) and the answer sheet (LargeAnswerText, LargeAnswerHtml) share the helpers for
 * names, notes and flows, so that text and page word a thing alike.
 */
#include "reports/large_report.h"

#include <algorithm>

#include "explain/summary.h"
#include "model/problem_sizes.h"
#include "reports/html_report.h"
#include "texts/catalogue.h"
#include "texts/cell_names.h"

namespace transport {

namespace {

using texts::Fill;
using texts::Id;

// Rows and columns count from 1 and are named by their own number, also those added past na or nb:
// with na = 3 a fictitious supplier's route stands in row 4.
std::string RouteNameOf(const large::LargeRoute& route) {
    return texts::CellName(texts::CellForm::Route, route.row, route.column).String();
}

// The list is filled only for a problem with limits. Without them it stays empty, so the emptiness
// test has to come before the indexing.
bool Saturated(const LargeSummary& s, size_t k) { return !s.saturated.empty() && s.saturated[k] != 0; }

// What the plan's route k means, as the console's summary says it: an artificial route, one at
// its limit, a fictitious one; empty for a real one.
std::string NoteOf(const LargeSummary& s, size_t k) {
    const large::LargeRoute& route = s.routes[k];
    // The order of the tests matters: the artificial row or column can lie past na or nb too, and
    // the tests below would then call it fictitious. A route at its limit is named as such before
    // its row and column are looked at.
    if (s.Artificial(route)) return std::string(texts::Text(Id::ArtificialRoute));
    if (Saturated(s, k)) return Fill(Id::SaturatedRoute, {route.amount});
    if (route.row > s.na) return Fill(Id::FromFictitiousSupplier, {texts::ConsumerName(route.column).View()});
    if (route.column > s.nb) return Fill(Id::ToFictitiousConsumer, {texts::SupplierName(route.row).View()});
    return {};
}

std::string CostText(MNumber cost) { return MNumberString(cost); }

// The balance kind decides whose number balance.index is: a consumer's when a surplus of stock
// goes to an added column, a supplier's when an added row covers a shortage. With stocks of 50 and
// needs of 40 the amount is 10, and the sums are put into each wording as a ready phrase.
std::string BalanceLine(const LargeSummary& s) {
    const std::string sums = Fill(Id::Balance, {s.sumA, s.sumB});
    switch (s.balance.kind) {
    case BalanceKind::Closed: return Fill(Id::BalanceClosed, {sums});
    case BalanceKind::FictitiousConsumer:
        return Fill(Id::BalanceSurplus, {sums, s.balance.amount, texts::ConsumerName(s.balance.index).View()});
    case BalanceKind::FictitiousSupplier:
        return Fill(Id::BalanceShortage, {sums, s.balance.amount, texts::SupplierName(s.balance.index).View()});
    }
    // Reached only when kind holds none of the three values; the line then gives the sums alone.
    return sums;
}

// The routes' limits as a list ("A1 -> B2 ≤ 5, A2 -> B3 ≤ 20"), "-" when no route has one.
std::string LimitsList(const LargeSummary& s) {
    std::string list;
    for (const large::LargeRoute& route : s.limits) {
        if (!list.empty()) list += ", ";
        list += RouteNameOf(route);
        list += " ≤ ";
        list += std::to_string(route.amount);
    }
    // A problem can count as limited while each entry of its limits is NoLimit. The list is then
    // empty, and the dash keeps the sentence round it complete.
    return list.empty() ? std::string("-") : list;
}

// The lines over the plan: the balance, the first plan's method and F, the maximum's note, the
// number of tables.
std::vector<std::string> HeadLines(const LargeSummary& s) {
    // The balance and the first plan's method are there for each problem; the notes on the maximum
    // and the limits join only when they apply. Both the text and the HTML summary take their
    // lines from here, so a line added here shows in both.
    std::vector<std::string> lines{BalanceLine(s), Fill(Id::FirstPlan, {FirstPlanMethodTitle(s.start)})};
    if (s.maximum) lines.emplace_back(texts::Text(Id::MaximumNote));
    if (s.limited) lines.push_back(Fill(Id::LimitsOfRoutes, {LimitsList(s)}));
    lines.push_back(Fill(Id::FirstPlanObjective, {CostText(s.firstF)}));
    lines.push_back(Fill(Id::TablesCount, {s.tables}));
    return lines;
}

// The end without an admissible plan: the prohibited routes the plan uses, then the artificial
// ones (what the limits cannot carry), each as the console's summary says it; "" for neither.
std::string ProhibitedLine(const LargeSummary& s) {
    std::string names, artificial;
    for (size_t k = 0; k < s.routes.size(); ++k) {
        std::string& list = s.Artificial(s.routes[k]) ? artificial : names;
        // The cost decides, not noAdmissiblePlan: a route is listed when its cost has an M part.
        // SummaryOfLarge gives artificial routes a cost of one M, so they pass this test as well.
        // A prohibited route from A1 to B2 carrying 5 is listed as "A1 -> B2 (5)".
        if (!s.costs[k].HasM()) continue;
        if (!list.empty()) list += ", ";
        list += RouteNameOf(s.routes[k]) + " (" + std::to_string(s.routes[k].amount) + ")";
    }
    std::string text = names.empty() ? std::string() : Fill(Id::ProhibitedRoutesUsed, {names});
    // The line break goes in only when the prohibited routes have already given a sentence, so the
    // result never begins with an empty line.
    if (!artificial.empty()) text += (text.empty() ? "" : "\n") + Fill(Id::ArtificialRoutesUsed, {artificial});
    return text;
}

// The width counts bytes; a text already as wide or wider comes back whole, never cut.
std::string Padded(std::string text, size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::string RightAligned(const std::string& text, size_t width) {
    // The sizes are unsigned, so the comparison comes first: without it a text longer than the
    // width would wrap the difference round to a huge count of blanks. A number of seven digits in
    // a column of six is written in full and pushes its line out by one.
    return std::string(text.size() < width ? width - text.size() : 0, ' ') + text;
}

// The routes one a line, the names padded to the longest so that the amounts stand in a column;
// mark: a fictitious row's or column's name ends in *, as the answer sheet marks it.
std::string RouteLines(const LargeSummary& s, bool notes, bool mark) {
    // Two passes: the width is known only when each name has been built, the * included, since a
    // marked name may be the longest.
    std::vector<std::string> names;
    names.reserve(s.routes.size());
    size_t width = 0;
    for (const large::LargeRoute& route : s.routes) {
        std::string name = RouteNameOf(route);
        if (mark && s.Fictitious(route)) name += '*';
        width = std::max(width, name.size());
        names.push_back(std::move(name));
    }
    std::string text;
    for (size_t k = 0; k < s.routes.size(); ++k) {
        text += "  ";
        text += Padded(names[k], width);
        text += "  ";
        text += RightAligned(std::to_string(s.routes[k].amount), 6);
        // The answers name a route at its limit as the summary does.
        if ((notes && s.Fictitious(s.routes[k])) || Saturated(s, k)) {
            text += "  ";
            text += NoteOf(s, k);
        }
        text += '\n';
    }
    // A plan without routes still gives one line, so the heading over it is never left with
    // nothing under it.
    if (s.routes.empty()) text += "  " + std::string(texts::Text(Id::NothingShipped)) + "\n";
    return text;
}

// What the answer sheet's mark * means, or "".
std::string MarkNote(const LargeSummary& s) {
    if (s.balance.kind == BalanceKind::FictitiousConsumer)
        return Fill(Id::SheetFictitiousConsumer, {texts::ConsumerName(s.balance.index).View()});
    if (s.balance.kind == BalanceKind::FictitiousSupplier)
        return Fill(Id::SheetFictitiousSupplier, {texts::SupplierName(s.balance.index).View()});
    return {};
}

// TransitFlowsHeading and the flows one a line, the names padded to the longest as the routes'
// are; "" for an ordinary problem.
std::string FlowLines(const LargeSummary& s) {
    // Two cases stay apart here: an ordinary problem gives "", which the callers take as no
    // section at all, while a transit problem that ships nothing between its points keeps its
    // heading and says so under it.
    if (s.transit.points == 0) return {};
    const std::vector<TransitFlow> flows = LargeTransitFlows(s);
    size_t width = 0;
    for (const TransitFlow& flow : flows) width = std::max(width, TransitFlowName(flow).size());
    std::string text = std::string(texts::Text(Id::TransitFlowsHeading)) + "\n";
    for (const TransitFlow& flow : flows)
        text += "  " + Padded(TransitFlowName(flow), width) + "  " + RightAligned(std::to_string(flow.amount), 6) + "\n";
    if (flows.empty()) text += "  " + std::string(texts::Text(Id::TransitNoFlows)) + "\n";
    return text;
}

}  // namespace

// A route of amount 0 in the artificial row or column does not count, and an empty plan gives
// false.
bool LargeSummary::ShipsArtificially() const {
    return std::any_of(routes.begin(), routes.end(), [this](const large::LargeRoute& r) { return Artificial(r) && r.amount > 0; });
}

// Turns the routes of the table back into shipments between points, through the point that each
// row and column stands for. The result keeps the routes' order and is empty for an ordinary
// problem.
std::vector<TransitFlow> LargeTransitFlows(const LargeSummary& s) {
    std::vector<TransitFlow> flows;
    if (s.transit.points == 0) return flows;
    for (size_t k = 0; k < s.routes.size(); ++k) {
        const large::LargeRoute& route = s.routes[k];
        // Left out before the lookups below, because an added row or column stands for no point of
        // the problem.
        if (s.Fictitious(route)) continue;
        // Several rows and columns may stand for points on both sides of the table. If row 2 and
        // column 1 are both point 3, the route between them moves nothing from one point to
        // another and is dropped.
        const int from = s.transit.rowPoint[route.row];
        const int to = s.transit.columnPoint[route.column];
        // A route of a table built from points ships no more than a point's stock (999999 at most).
        if (from != to)
            flows.push_back({from, to, static_cast<int32_t>(route.amount), static_cast<int32_t>(s.costs[k].n)});
    }
    return flows;
}

// Solves the problem and gathers all that the reports need. The field transit is not filled here,
// and the lines on points and flows appear only when it is.
LargeSummary SummaryOfLarge(const large::LargeProblem& problem, FirstPlanMethod start) {
    LargeSummary s;
    s.na = problem.rows;
    s.nb = problem.columns;
    s.maximum = problem.maximum;
    s.start = start;
    for (int64_t a : problem.stock) s.sumA += a;
    for (int64_t b : problem.need) s.sumB += b;
    large::LargeSolution solution = large::SolveLarge(problem, start);
    // On a fault the summary goes back with solved unset, holding just the sizes, the sums, the
    // maximum and the method. HtmlSolvedFile tests solved before it asks for the summary.
    if (solution.fault != large::LargeFault::None) return s;
    s.solved = true;
    s.balance = solution.balance;
    s.firstF = solution.firstF;
    // The first plan has a table of its own and each iteration adds one: 4 iterations make 5
    // tables.
    s.tables = solution.iterations + 1;
    s.f = solution.f;
    s.noAdmissiblePlan = solution.noAdmissiblePlan;
    s.limited = !problem.limit.empty();
    // The artificial supplier and consumer are the last row and column of the solved table, hence
    // its sizes serve as their numbers. When there are none the fields keep their initial values,
    // and the test for a row above 0 further down relies on that.
    if (solution.artificial > 0) {
        s.artificialRow = solution.rows;
        s.artificialColumn = solution.columns;
    }
    // The plan is moved out, so solution.plan is not to be read after this. The erasing that
    // follows must stay ahead of costs and saturated, which are built by position in the shortened
    // list.
    s.routes = std::move(solution.plan);
    // What the artificial supplier keeps for the artificial consumer is no route.
    if (s.artificialRow > 0)
        std::erase_if(s.routes, [&s](const large::LargeRoute& r) { return r.row == s.artificialRow && r.column == s.artificialColumn; });
    s.costs.reserve(s.routes.size());
    // One M against the goal: plus M when the least cost is sought, minus M when the greatest is,
    // so that an artificial route is unattractive either way. Artificial routes are tested before
    // fictitious ones, which cost zero, and problem.Cost is asked only for cells of the problem
    // itself.
    const MNumber artificialCost{problem.maximum ? -1 : 1, 0};
    for (const large::LargeRoute& route : s.routes)
        s.costs.push_back(s.Artificial(route)   ? artificialCost
                          : s.Fictitious(route) ? MNumber{}
                                                : problem.Cost(route.row, route.column));
    if (s.limited) {
        // The limits lie row by row in one flat list counted from 0, while i and j count from 1:
        // with 4 columns the cell of row 2, column 3 is entry 1 * 4 + 2 = 6. Going by rows also
        // leaves s.limits in row order.
        for (int i = 1; i <= problem.rows; ++i)
            for (int j = 1; j <= problem.columns; ++j)
                if (const int64_t limit = problem.limit[static_cast<size_t>(i - 1) * static_cast<size_t>(problem.columns) +
                                                        static_cast<size_t>(j - 1)];
                    limit != NoLimit)
                    s.limits.push_back({i, j, limit});
        // Both lists are in row order: the saturated cells found in one walk.
        s.saturated.assign(s.routes.size(), 0);
        // The index next only moves forward, past saturated cells that come before the current
        // route. With saturated A1B2 and A2B3 and routes A1B1, A1B2, A2B3, the first route matches
        // nothing, the second is marked, and the third moves next on by one and is marked too. If
        // either list were out of row order, matches would be passed over.
        size_t next = 0;
        for (size_t k = 0; k < s.routes.size() && next < solution.saturated.size(); ++k) {
            const large::LargeRoute& r = s.routes[k];
            const auto before = [](const large::LargeRoute& x, const large::LargeRoute& y) {
                return x.row != y.row ? x.row < y.row : x.column < y.column;
            };
            while (next < solution.saturated.size() && before(solution.saturated[next], r)) ++next;
            if (next < solution.saturated.size() && solution.saturated[next].row == r.row &&
                solution.saturated[next].column == r.column)
                s.saturated[k] = 1;
        }
    }
    return s;
}

// Both summaries take F from here, so its wording for a maximum is the same in each.
std::string LargeObjectiveText(const LargeSummary& s) {
    const std::string text = "F = " + CostText(s.f);
    return s.maximum ? Fill(Id::ObjectiveOnTheMaximum, {text}) : text;
}

// Meant for a solved summary: solved is not tested here, and after a fault the balance, F and the
// plan were never filled.
std::string LargeSummaryText(const LargeSummary& s) {
    std::string text = Fill(Id::SummaryOnlyNote, {s.na, s.nb, TableMaxCount}) + "\n\n";
    text += std::string(texts::Text(Id::SummaryHeading)) + "\n\n";
    if (const std::vector<std::string> transit = TransitTableLines(s.transit, s.na, s.nb); !transit.empty()) {
        for (const std::string& line : transit) text += line + "\n";
        text += '\n';
    }
    for (const std::string& line : HeadLines(s)) text += line + "\n";
    text += '\n';
    text += texts::Text(Id::OptimalPlanHeading);
    text += '\n';
    // Notes in words and no * on the names; the answer sheet asks for the reverse.
    text += RouteLines(s, true, false);
    text += '\n';
    // The flows end in their own line break, so the one added here makes the blank line before F.
    if (const std::string flows = FlowLines(s); !flows.empty()) text += flows + "\n";
    text += LargeObjectiveText(s) + "\n";
    if (const std::string prohibited = ProhibitedLine(s); !prohibited.empty()) text += prohibited + "\n";
    return text;
}

// Gives a fragment for HtmlSolvedFile to place inside its article; the section opened here is
// closed in the return. Like the text, it expects a solved summary.
std::string LargeSummaryHtml(const LargeSummary& s, const std::string& shownName) {
    std::string out = "<p class=\"size\">" + HtmlEscape(Fill(Id::SummaryOnlyNote, {s.na, s.nb, TableMaxCount})) +
                      "</p>\n<section class=\"summary\">\n<h3 data-file=\"" + HtmlEscape(shownName + " — ") + "\">" +
                      HtmlEscape(texts::Text(Id::SummaryHeading)) + "</h3>\n";
    // A problem through intermediate points: which point each row and column is.
    for (const std::string& line : TransitTableLines(s.transit, s.na, s.nb))
        out += "<p class=\"transit\">" + HtmlEscape(line) + "</p>\n";
    for (const std::string& line : HeadLines(s)) out += "<p>" + HtmlEscape(line) + "</p>\n";
    out += "<table class=\"summary plan\">\n<caption>" + HtmlEscape(texts::Text(Id::OptimalPlanCaption)) +
           "</caption>\n<tr><th>" + HtmlEscape(texts::Text(Id::ColumnRoute)) + "</th><th>" +
           HtmlEscape(texts::Text(Id::ColumnAmount)) + "</th><th>" + HtmlEscape(texts::Text(Id::ColumnCost)) +
           "</th><th></th></tr>\n";
    for (size_t k = 0; k < s.routes.size(); ++k)
        out += "<tr><td>" + HtmlEscape(RouteNameOf(s.routes[k])) + "</td><td class=\"n\">" +
               std::to_string(s.routes[k].amount) + "</td><td class=\"n\">" + HtmlEscape(CostText(s.costs[k])) +
               "</td><td>" + HtmlEscape(NoteOf(s, k)) + "</td></tr>\n";
    out += "</table>\n";
    if (s.transit.points > 0) {
        out += "<table class=\"summary flows\">\n<caption>" + HtmlEscape(texts::Text(Id::TransitFlowsCaption)) +
               "</caption>\n<tr><th>" + HtmlEscape(texts::Text(Id::ColumnRoute)) + "</th><th>" +
               HtmlEscape(texts::Text(Id::ColumnAmount)) + "</th><th>" + HtmlEscape(texts::Text(Id::ColumnCost)) +
               "</th></tr>\n";
        for (const TransitFlow& flow : LargeTransitFlows(s))
            out += "<tr><td>" + HtmlEscape(TransitFlowName(flow)) + "</td><td class=\"n\">" + std::to_string(flow.amount) +
                   "</td><td class=\"n\">" + std::to_string(flow.cost) + "</td></tr>\n";
        out += "</table>\n";
    }
    out += "<p class=\"objective\">" + HtmlEscape(LargeObjectiveText(s)) + "</p>\n";
    if (const std::string prohibited = ProhibitedLine(s); !prohibited.empty())
        out += "<p class=\"prohibited\">" + HtmlEscape(prohibited) + "</p>\n";
    return out + "</section>\n";
}

std::string LargeAnswerText(const LargeSummary& s) {
    // Fictitious routes carry the * instead of a note, and MarkNote explains it below. Routes at
    // their limit keep their note even so.
    std::string text = RouteLines(s, false, true);
    if (const std::string note = MarkNote(s); !note.empty()) text += note + "\n";
    return text + FlowLines(s);
}

std::string LargeAnswerHtml(const LargeSummary& s) {
    std::string out = "<table class=\"routes\">\n";
    for (size_t k = 0; k < s.routes.size(); ++k) {
        const large::LargeRoute& route = s.routes[k];
        std::string name = RouteNameOf(route);
        if (s.Fictitious(route)) name += '*';
        // Under limits each row gets a third cell, empty for a route below its limit, so that all
        // rows of the table have the same number of cells.
        out += "<tr><th>" + HtmlEscape(name) + "</th><td>" + std::to_string(route.amount) + "</td>";
        // With limits a route at its limit is named as the summary names it.
        if (s.limited) out += "<td>" + (Saturated(s, k) ? HtmlEscape(NoteOf(s, k)) : std::string()) + "</td>";
        out += "</tr>\n";
    }
    out += "</table>\n";
    if (const std::string note = MarkNote(s); !note.empty()) out += "<p class=\"note\">" + HtmlEscape(note) + "</p>\n";
    // The flows come as text lined up with blanks, which HTML would run together outside a pre
    // element.
    if (const std::string flows = FlowLines(s); !flows.empty()) out += "<pre class=\"flows\">" + HtmlEscape(flows) + "</pre>\n";
    return out;
}

}  // namespace transport
