/*
 * Turns a solved file into its answer, as text or as an HTML card, and writes the page that goes
 * around the cards. AnswerText and HtmlAnswer take the same path: the label, then an early end for
 * a run that did not finish normally, then the objective, then either the large problem's answer
 * or the plan table with the transit flows. Both take the plan from one builder, so the two forms
 * show the same cells. The cards belong between HtmlSheetStart and HtmlSheetEnd.
 */
#include "reports/sheets.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "files/shown_name.h"
#include "reports/html_report.h"
#include "reports/small_table.h"
#include "texts/catalogue.h"
#include "texts/cell_names.h"

namespace transport {

namespace {

using texts::Fill;
using texts::Id;

// The optimal plan with the balanced problem's margins: a fictitious row or column marked *.
SmallTable PlanTable(const SolvedFile& file) {
    const TypedProblem& p = file.problem;
    const Summary& s = file.summary;
    // The balance has one kind, so at most one side grows: a 3 x 4 problem with a fictitious
    // supplier gives na = 4 and nb = 4.
    const int na = p.Na + (s.balance.kind == BalanceKind::FictitiousSupplier ? 1 : 0);
    const int nb = p.Nb + (s.balance.kind == BalanceKind::FictitiousConsumer ? 1 : 0);
    SmallTable table;
    for (int j = 1; j <= nb; ++j) {
        table.columns.push_back(SheetName('B', j, j > p.Nb));
        table.fictitiousColumn.push_back(j > p.Nb);
    }
    table.columns.emplace_back(texts::Text(Id::SheetStock));
    // The stocks' column needs its own false to keep the flags as long as the columns. The needs'
    // row gets no flag, and TableHtml reads a missing one as false.
    table.fictitiousColumn.push_back(false);
    for (int i = 1; i <= na; ++i) {
        table.rows.push_back(SheetName('A', i, i > p.Na));
        table.fictitiousRow.push_back(i > p.Na);
    }
    table.rows.emplace_back(texts::Text(Id::SheetNeed));
    // One row and one column more than the plan, for the margins. The corner where they meet is
    // not written below and stays empty.
    table.cells.assign(static_cast<size_t>(na + 1), std::vector<std::string>(static_cast<size_t>(nb + 1)));
    for (int i = 1; i <= na; ++i)
        for (int j = 1; j <= nb; ++j) table.cells[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)] = "·";
    // Routes overwrite the dots, so a listed route of amount 0 shows 0 and not a dot. Their
    // numbers start at 1 and must lie within na and nb.
    for (const Route& route : s.routes)
        table.cells[static_cast<size_t>(route.supplier - 1)][static_cast<size_t>(route.consumer - 1)] =
            std::to_string(route.amount);
    // The fictitious supplier has no entry of its own in p.A, so its stock is the balance's
    // amount. The casts give both branches one type.
    for (int i = 1; i <= na; ++i)
        table.cells[static_cast<size_t>(i - 1)][static_cast<size_t>(nb)] =
            std::to_string(i > p.Na ? int64_t{s.balance.amount} : int64_t{p.A[i]});
    for (int j = 1; j <= nb; ++j)
        table.cells[static_cast<size_t>(na)][static_cast<size_t>(j - 1)] =
            std::to_string(j > p.Nb ? int64_t{s.balance.amount} : int64_t{p.B[j]});
    if (s.balance.kind == BalanceKind::FictitiousConsumer)
        table.note = Fill(Id::SheetFictitiousConsumer, {SheetName('B', nb)});
    if (s.balance.kind == BalanceKind::FictitiousSupplier)
        table.note = Fill(Id::SheetFictitiousSupplier, {SheetName('A', na)});
    return table;
}

std::string Unfinished(const SolvedFile& file) {
    return Fill(Id::Unfinished, {file.run.code});
}

std::string Objective(const SolvedFile& file) {
    // The large solver leaves its F in file.large; for the other sizes it is in file.summary.
    if (file.size == SizeClass::Summary) return "F = " + MNumberString(file.large.f);
    return "F = " + std::to_string(file.summary.F);
}

}  // namespace

namespace {

// The number of a file named by one (05.txt is 5), or none.
std::optional<unsigned long> VariantNumber(const std::string& name) {
    const size_t slash = name.find_last_of('/');
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    // Cuts at the first dot, so 05.a.txt also gives 05, while a name that starts with a dot leaves
    // nothing and has no number.
    const size_t dot = base.find('.');
    if (dot != std::string::npos) base.resize(dot);
    // Nine digits make at most 999999999, which fits even a 32-bit unsigned long, so stoul below
    // cannot throw.
    if (base.empty() || base.size() > 9 || base.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoul(base);
}

}  // namespace

// The folder is lost in a numbered label: a/05.txt and b/05.txt get the same one. The result is
// plain text, which HTML callers must escape.
std::string VariantLabel(const std::string& name) {
    const auto number = VariantNumber(name);
    return number ? Fill(Id::VariantLabel, {*number}) : ShownName(name);
}

std::string AnswerText(const SolvedFile& file) {
    std::string text = FileHeadingText(file.name);
    // This test must come before the size is looked at: a refused file also has
    // SizeClass::Summary, but with nothing solved in file.large.
    if (file.run.code != ExitNormal) return text + Unfinished(file) + "\n";
    // An unnumbered file gets no label here, since it would only repeat the name in the heading.
    text += (VariantNumber(file.name) ? VariantLabel(file.name) + ": " : "") + Objective(file) + "\n";
    if (file.size == SizeClass::Summary) return text + LargeAnswerText(file.large);
    return text + TableText(PlanTable(file)) + TransitFlowsText(file.summary, file.problem);
}

std::string HtmlAnswer(const SolvedFile& file) {
    std::string out = "<div class=\"card\">\n<h2>" + HtmlEscape(VariantLabel(file.name)) + "</h2>\n";
    // The name is added only where the heading shows a number in its place. Every return below
    // closes the div opened above.
    if (VariantNumber(file.name)) out += "<p class=\"file\">" + HtmlEscape(ShownName(file.name)) + "</p>\n";
    if (file.run.code != ExitNormal) return out + "<p>" + HtmlEscape(Unfinished(file)) + "</p>\n</div>\n";
    if (file.size == SizeClass::Summary)
        return out + "<p class=\"objective\">" + HtmlEscape(Objective(file)) + "</p>\n" + LargeAnswerHtml(file.large) + "</div>\n";
    std::string flows;
    const std::string flowLines = TransitFlowsText(file.summary, file.problem);
    if (!flowLines.empty()) flows = "<pre class=\"flows\">" + HtmlEscape(flowLines) + "</pre>\n";
    return out + "<p class=\"objective\">" + HtmlEscape(Objective(file)) + "</p>\n" +
           TableHtml(PlanTable(file), "plan") + flows + "</div>\n";
}

std::string HtmlSheetStart(SolveSheet sheet) {
    // Any sheet other than Answers gets the variants' title and the wider cards.
    const bool answers = sheet == SolveSheet::Answers;
    const std::string title(texts::Text(answers ? Id::AnswersTitle : Id::VariantsTitle));
    const std::string task(texts::Text(answers ? Id::AnswersTask : Id::VariantsTask));
    // The two layouts differ only inside the print rule, which the last brace closes. Answers take
    // 31.5% + 1% each, so three fill 97.5% of a line; the others take 48% + 1%, so two fill 98%.
    // The rest is room for the blanks between inline blocks, and border-box keeps padding and
    // border within the width.
    const std::string css =
        "body{font-family:sans-serif;margin:1.5em;color:#000;background:#fff}"
        "h1{font-size:1.3em;margin:0 0 .3em}p.task{margin:0 0 .8em}"
        "div.card{display:inline-block;vertical-align:top;box-sizing:border-box;break-inside:avoid;"
        "margin:0 .5em .8em 0;padding:.3em .6em .5em;border:1px dashed #999}"
        "div.card h2{font-size:1.05em;margin:0 0 .2em}p.file{font-size:.8em;color:#555;margin:0}"
        "p.objective{font-family:monospace;font-weight:bold;margin:.2em 0}p.note{font-size:.8em;margin:.2em 0 0}"
        "table{border-collapse:collapse;font-family:'DejaVu Sans Mono','Liberation Mono',monospace}"
        "th,td{border:1px solid #777;padding:.1em .4em;text-align:right;min-width:2.2em}"
        "th{font-weight:normal;background:#f0f0f0}.margin{font-style:italic}"
        "tr.margin td,td.margin{background:#f7f7f7}td.fictitious{color:#666;background:#eee}"
        "@page{size:A4;margin:10mm}"
        "@media print{body{margin:0;font-size:9pt}" +
        std::string(answers ? "div.card{width:31.5%;margin-right:1%}div.card table{width:100%;font-size:8.5pt}"
                            "th,td{min-width:0;padding:.05em .25em}"
                          : "div.card{width:48%;margin-right:1%;font-size:11pt}") +
        "th,td{-webkit-print-color-adjust:exact;print-color-adjust:exact}}";
    return "<!DOCTYPE html>\n<html lang=\"" + HtmlEscape(texts::LanguageCode()) + "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
           "</title>\n<style>" + css + "</style>\n</head>\n<body>\n<h1>" + title + "</h1>\n<p class=\"task\">" +
           HtmlEscape(task) + "</p>\n";
}

std::string HtmlSheetEnd() { return "</body>\n</html>\n"; }

}  // namespace transport
