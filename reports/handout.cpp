// The handout: each problem as its file gives it, under its label. Up to 12 x 12 a small table
// (M where a route is prohibited), past that its numbers as lists, one a line, written piece by
// piece so that a problem of 3000 x 3000 is never held as one text; the maximum said in words
// over it, and a problem through intermediate points shown as its points and their routes.
#include <algorithm>
#include <string>
#include <vector>

#include "explain/summary.h"
#include "model/problem_sizes.h"
#include "model/transit.h"
#include "reports/html_report.h"
#include "reports/sheets.h"
#include "reports/small_table.h"
#include "texts/catalogue.h"
#include "texts/cell_names.h"

namespace transport {

namespace {

using texts::Fill;
using texts::Id;

constexpr int ListValueWidth = 6;  // the lists' numbers stand in a column of six, as --answers' do

std::string PointName(int p) {
    std::string name = "P";
    name += std::to_string(p);
    return name;
}

std::string PointRouteName(int p, int q) { return PointName(p) + " -> " + PointName(q); }

// The costs (M where the route is prohibited), the stocks and the needs.
SmallTable ProblemTable(const TypedProblem& p) {
    SmallTable table;
    for (int j = 1; j <= p.Nb; ++j) table.columns.push_back(SheetName('B', j));
    table.columns.emplace_back(texts::Text(Id::SheetStock));
    for (int i = 1; i <= p.Na; ++i) table.rows.push_back(SheetName('A', i));
    table.rows.emplace_back(texts::Text(Id::SheetNeed));
    table.cells.assign(static_cast<size_t>(p.Na + 1), std::vector<std::string>(static_cast<size_t>(p.Nb + 1)));
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j)
            table.cells[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)] =
                p.prohibited[i][j] != 0 ? "M" : std::to_string(p.Cost[i][j]);
        table.cells[static_cast<size_t>(i - 1)][static_cast<size_t>(p.Nb)] = std::to_string(p.A[i]);
    }
    for (int j = 1; j <= p.Nb; ++j)
        table.cells[static_cast<size_t>(p.Na)][static_cast<size_t>(j - 1)] = std::to_string(p.B[j]);
    return table;
}

// The points as the file gives them: in a point's row the cost of each route out of it (M where
// there is none, - to itself), then its net stock.
SmallTable PointsTable(const TransitPoints& points) {
    const int n = points.Count();
    SmallTable table;
    table.needsRow = false;
    for (int q = 1; q <= n; ++q) table.columns.push_back(PointName(q));
    table.columns.emplace_back(texts::Text(Id::SheetStock));
    table.cells.assign(static_cast<size_t>(n), std::vector<std::string>(static_cast<size_t>(n + 1)));
    for (int p = 1; p <= n; ++p) {
        table.rows.push_back(PointName(p));
        std::vector<std::string>& row = table.cells[static_cast<size_t>(p - 1)];
        for (int q = 1; q <= n; ++q)
            row[static_cast<size_t>(q - 1)] = p == q ? "-" : points.HasRoute(p, q) ? std::to_string(points.Cost(p, q)) : "M";
        row[static_cast<size_t>(n)] = std::to_string(points.Net(p));
    }
    return table;
}

// Whether the problem is shown by lists: past 12 x 12, a transit problem past 12 points.
bool ByLists(const TypedProblem& p) {
    if (p.transit.points > 0) return p.transit.points > TableMaxCount;
    return SizeClassOf(p.Na, p.Nb) == SizeClass::Summary;
}

// The lines over the problem: the lists' note, the kind of problem.
std::vector<std::string> HeadNotes(const TypedProblem& p) {
    std::vector<std::string> notes;
    if (p.transit.points > 0) {
        notes.push_back(ByLists(p) ? Fill(Id::HandoutTransitList, {p.transit.points, TableMaxCount})
                                   : Fill(Id::HandoutTransit, {p.transit.points}));
        return notes;
    }
    if (ByLists(p)) notes.push_back(Fill(Id::HandoutList, {p.Na, p.Nb, TableMaxCount}));
    if (p.maximum) notes.emplace_back(texts::Text(Id::MaximumNote));
    return notes;
}

// The lines under it: what M means (a transit problem's note over it says so), the limits.
std::vector<std::string> FootNotes(const TypedProblem& p) {
    std::vector<std::string> notes;
    if (p.transit.points == 0 && p.HasProhibited()) notes.emplace_back(texts::Text(Id::HandoutProhibited));
    if (p.limited) notes.push_back(Fill(Id::HandoutLimits, {LimitsList(p)}));
    return notes;
}

// A list under its heading, one name and number a line: in text the names padded to the
// longest and the numbers right-aligned in a column, in HTML a table of two columns. The lines
// are put a group at a time.
class ListWriter {
public:
    ListWriter(bool html, const HandoutPut& put) : html_(html), put_(put) {}

    // Begins a list whose names are at most nameWidth characters and numbers valueWidth.
    void Start(Id heading, int nameWidth, int valueWidth) {
        nameWidth_ = nameWidth;
        valueWidth_ = std::max(valueWidth, ListValueWidth);
        const std::string text(texts::Text(heading));
        put_(html_ ? "<p class=\"note\">" + HtmlEscape(text) + "</p>\n<table class=\"routes\">\n" : text + "\n");
    }
    void Add(const std::string& name, const std::string& value) {
        if (html_)
            group_ += "<tr><th>" + HtmlEscape(name) + "</th><td>" + HtmlEscape(value) + "</td></tr>\n";
        else
            group_ += "  " + LeftAligned(name, nameWidth_) + "  " + RightAligned(value, valueWidth_) + "\n";
    }
    // The lines added so far put.
    void Flush() {
        if (!group_.empty()) put_(group_);
        group_.clear();
    }
    void End() {
        Flush();
        if (html_) put_("</table>\n");
    }

private:
    bool html_;
    const HandoutPut& put_;
    int nameWidth_ = 0;
    int valueWidth_ = ListValueWidth;
    std::string group_;
};

void PutProblemLists(const TypedProblem& p, bool html, const HandoutPut& put) {
    ListWriter list(html, put);
    int valueWidth = 0;
    for (int i = 1; i <= p.Na; ++i) valueWidth = std::max(valueWidth, Characters(std::to_string(p.A[i])));
    list.Start(Id::HandoutStocks, Characters(SheetName('A', p.Na)), valueWidth);
    for (int i = 1; i <= p.Na; ++i) list.Add(SheetName('A', i), std::to_string(p.A[i]));
    list.End();
    valueWidth = 0;
    for (int j = 1; j <= p.Nb; ++j) valueWidth = std::max(valueWidth, Characters(std::to_string(p.B[j])));
    list.Start(Id::HandoutNeeds, Characters(SheetName('B', p.Nb)), valueWidth);
    for (int j = 1; j <= p.Nb; ++j) list.Add(SheetName('B', j), std::to_string(p.B[j]));
    list.End();
    // The names grow with their numbers: the last route's is the longest.
    list.Start(Id::HandoutCosts, Characters(texts::CellName(texts::CellForm::Route, p.Na, p.Nb).String()), 0);
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j)
            list.Add(texts::CellName(texts::CellForm::Route, i, j).String(),
                     p.prohibited[i][j] != 0 ? "M" : std::to_string(p.Cost[i][j]));
        list.Flush();
    }
    list.End();
}

void PutPointLists(const TransitPoints& points, bool html, const HandoutPut& put) {
    const int n = points.Count();
    ListWriter list(html, put);
    int valueWidth = 0;
    for (int p = 1; p <= n; ++p) valueWidth = std::max(valueWidth, Characters(std::to_string(points.Net(p))));
    list.Start(Id::HandoutStocks, Characters(PointName(n)), valueWidth);
    for (int p = 1; p <= n; ++p) list.Add(PointName(p), std::to_string(points.Net(p)));
    list.End();
    int nameWidth = 0;
    for (int p = 1; p <= n; ++p)
        for (int q = 1; q <= n; ++q)
            if (points.HasRoute(p, q)) nameWidth = std::max(nameWidth, Characters(PointRouteName(p, q)));
    list.Start(Id::HandoutRoutes, nameWidth, 0);
    for (int p = 1; p <= n; ++p) {
        for (int q = 1; q <= n; ++q)
            if (points.HasRoute(p, q)) list.Add(PointRouteName(p, q), std::to_string(points.Cost(p, q)));
        list.Flush();
    }
    list.End();
}

// The problem itself: its table, or its lists.
void PutProblem(const TypedProblem& p, bool html, const HandoutPut& put) {
    if (p.transit.points > 0) {
        const TransitPoints points(p);
        if (ByLists(p)) return PutPointLists(points, html, put);
        const SmallTable table = PointsTable(points);
        return put(html ? TableHtml(table, "problem") : TableText(table));
    }
    if (ByLists(p)) return PutProblemLists(p, html, put);
    const SmallTable table = ProblemTable(p);
    put(html ? TableHtml(table, "problem") : TableText(table));
}

}  // namespace

void PutHandout(const std::string& name, const TypedProblem& problem, bool html, const HandoutPut& put) {
    const std::string label = VariantLabel(name);
    auto note = [&](const std::string& line) { put(html ? "<p class=\"note\">" + HtmlEscape(line) + "</p>\n" : line + "\n"); };
    put(html ? "<div class=\"card\">\n<h2>" + HtmlEscape(label) + "</h2>\n" : label + "\n");
    for (const std::string& line : HeadNotes(problem)) note(line);
    PutProblem(problem, html, put);
    for (const std::string& line : FootNotes(problem)) note(line);
    if (html) put("</div>\n");
}

std::string HandoutText(const std::string& name, const TypedProblem& problem) {
    std::string text;
    PutHandout(name, problem, false, [&text](const std::string& piece) { text += piece; });
    return text;
}

std::string HtmlHandout(const std::string& name, const TypedProblem& problem) {
    std::string text;
    PutHandout(name, problem, true, [&text](const std::string& piece) { text += piece; });
    return text;
}

}  // namespace transport
