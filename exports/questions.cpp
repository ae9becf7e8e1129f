/*
 * Writes solved problems as quiz questions, either as Moodle XML with cloze gaps and a worked
 * solution for feedback, or as GIFT that asks for the objective alone. A Moodle file is
 * MoodleStart, then MoodleQuestion for each problem, then MoodleEnd, while a GiftQuestion is
 * complete by itself. Both build HTML first, escaping plain text as it goes in, and only then
 * escape or wrap the whole for the format around it. The task comes from the problem as typed, the
 * answers from its summary, and nothing is kept between calls.
 */
#include "exports/questions.h"

#include "exports/markup.h"
#include "files/shown_name.h"
#include "reports/html_report.h"
#include "reports/plain_tables.h"
#include "texts/catalogue.h"

namespace transport {

namespace {

using texts::Fill;
using texts::Id;
using texts::Text;

// The styles go into each tag's own attribute, so the tables keep their look without a stylesheet
// beside the question.
const char* const TableStyle = "border-collapse:collapse;margin:.4em 0";
const char* const HeadStyle = "border:1px solid #888888;padding:.2em .6em;background:#eeeeee";
const char* const CellStyle = "border:1px solid #888888;padding:.2em .6em;text-align:right";
const char* const TextCellStyle = "border:1px solid #888888;padding:.2em .6em";
const char* const LimitStyle = "color:#555555;font-size:.85em;white-space:nowrap";

std::string Th(std::string_view text) { return std::string("<th style=\"") + HeadStyle + "\">" + HtmlEscape(text) + "</th>"; }
// A number's cell, right-aligned; cell: HTML already.
std::string Td(const std::string& cell) { return std::string("<td style=\"") + CellStyle + "\">" + cell + "</td>"; }
// A text's cell (a route's name, a note), left-aligned.
std::string TextTd(std::string_view text) {
    return std::string("<td style=\"") + TextCellStyle + "\">" + HtmlEscape(text) + "</td>";
}
std::string P(std::string_view text) { return "<p>" + HtmlEscape(text) + "</p>\n"; }

// The star marks the fictitious supplier or consumer: 'B', 4 and true give "B4*".
std::string Name(char letter, int n, bool fictitious) {
    return std::string(1, letter) + std::to_string(n) + (fictitious ? "*" : "");
}

bool OnMaximum(const SolvedFile& file) { return file.problem.maximum || file.summary.variants.maximum; }

// The gap of a number: full marks for it exactly, the feedback escaped as the cloze syntax asks.
std::string Gap(int64_t answer, std::string_view feedback) {
    // With the feedback "Right", 580 gives {1:NUMERICAL:=580:0#Right}: a weight of 1 and a
    // tolerance of 0. Only the feedback is escaped, since a number holds none of the characters
    // that cloze reserves.
    return "{1:NUMERICAL:=" + std::to_string(answer) + ":0#" + ClozeEscape(feedback) + "}";
}

// A route's cost, with limits its limit beside it ("7 ≤ 5"), in a smaller grey.
std::string CostCell(const TypedProblem& p, int i, int j) {
    // M takes the place of the number in Cost, which is not shown for a prohibited route. The
    // result goes to Td, which doesn't escape, so the limit's text is escaped here and its span
    // stays a tag.
    std::string cell = p.prohibited[i][j] != 0 ? "M" : std::to_string(p.Cost[i][j]);
    if (p.limited && p.limit[i][j] != NoLimit)
        cell += std::string(" <span style=\"") + LimitStyle + "\">" + HtmlEscape("≤ " + std::to_string(p.limit[i][j])) + "</span>";
    return cell;
}

}  // namespace

// Both formats show this table. It goes by Na and Nb as typed, so a fictitious row or column
// doesn't appear in it; the cloze text announces that one separately.
std::string ProblemTableHtml(const TypedProblem& p) {
    std::string out = std::string("<table style=\"") + TableStyle + "\">\n<caption>" +
                      HtmlEscape(Text(Id::ExportProblemCaption)) + "</caption>\n<tr>" + Th("");
    for (int j = 1; j <= p.Nb; ++j) out += Th(Name('B', j, false));
    out += Th(Text(Id::SheetStock)) + "</tr>\n";
    for (int i = 1; i <= p.Na; ++i) {
        out += "<tr>" + Th(Name('A', i, false));
        for (int j = 1; j <= p.Nb; ++j) out += Td(CostCell(p, i, j));
        out += Td(std::to_string(p.A[i])) + "</tr>\n";
    }
    out += "<tr>" + Th(Text(Id::SheetNeed));
    for (int j = 1; j <= p.Nb; ++j) out += Td(std::to_string(p.B[j]));
    // The corner where the stocks' column meets the needs' row stays blank.
    return out + Td("") + "</tr>\n</table>\n";
}

// With unique set, every cell of the plan has a gap and F has one more: a closed problem of 3 x 4
// has 12 + 1 = 13. Otherwise F alone is asked, because another optimal plan ships other amounts
// for the same F and the exact gaps would mark it wrong.
std::string ClozeQuestionText(const SolvedFile& file, bool unique) {
    const TypedProblem& p = file.problem;
    const Summary& s = file.summary;
    std::string out = P(Text(Id::ExportTask)) + P(OnMaximum(file) ? Text(Id::ExportTaskOnMaximum) : Text(Id::ExportTaskOnMinimum));
    if (p.HasProhibited()) out += P(Text(Id::ExportProhibitedRoutes));
    if (p.limited) out += P(Text(Id::ExportLimitsNote));
    out += ProblemTableHtml(p);
    const bool consumer = s.balance.kind == BalanceKind::FictitiousConsumer;
    const bool supplier = s.balance.kind == BalanceKind::FictitiousSupplier;
    // The fictitious one takes the number just past the typed ones: with Nb = 3 the consumer is
    // B4* and nb is 4. The balance has one kind, so at most one of the two counts grows.
    const int na = p.Na + (supplier ? 1 : 0);
    const int nb = p.Nb + (consumer ? 1 : 0);
    if (consumer) out += P(Fill(Id::ExportFictitiousConsumer, {Name('B', nb, true), s.balance.amount}));
    if (supplier) out += P(Fill(Id::ExportFictitiousSupplier, {Name('A', na, true), s.balance.amount}));
    if (!unique) return out + P(Text(Id::ExportNotUnique)) + "<p>" + HtmlEscape(Text(Id::ExportObjectivePrompt)) + " " +
                        Gap(s.F, Text(Id::ExportRightAnswer)) + "</p>\n";
    // The plan's gaps, row by row, then F's: the last gaps of the text.
    Matrix<int64_t> amount(na, nb);
    // The routes list only the cells that ship something, but each cell gets a gap. A cell without
    // a route expects 0, which rests on a new Matrix holding zeros.
    for (const Route& route : s.routes) amount[route.supplier][route.consumer] = route.amount;
    out += P(Text(Id::ExportPlanPrompt)) + "<table style=\"" + TableStyle + "\">\n<tr>" + Th("");
    for (int j = 1; j <= nb; ++j) out += Th(Name('B', j, j > p.Nb));
    out += "</tr>\n";
    for (int i = 1; i <= na; ++i) {
        out += "<tr>" + Th(Name('A', i, i > p.Na));
        for (int j = 1; j <= nb; ++j)
            out += Td(Gap(amount[i][j], Fill(Id::ExportRightCell, {Name('A', i, i > p.Na) + "-" + Name('B', j, j > p.Nb)})));
        out += "</tr>\n";
    }
    return out + "</table>\n<p>" + HtmlEscape(Text(Id::ExportObjectivePrompt)) + " " + Gap(s.F, Text(Id::ExportRightAnswer)) +
           "</p>\n";
}

// The order follows the work: the tables or screens of the run, then the balance, the first plan,
// the optimal plan and F. Everything sits in one div, with styles inline as in the question.
std::string SolutionFeedback(const SolvedFile& file) {
    const std::string heading = std::string("<p style=\"") + InlineHeadingStyle + "\">";
    std::string out = "<div>\n<p style=\"font-weight:bold\">" + HtmlEscape(Text(Id::ExportSolutionHeading)) + "</p>\n";
    // A problem larger than the console has its plain tables instead of screens.
    if (file.size == SizeClass::Tables) out += HtmlPlainTables(file, HtmlStyle::Inline);
    for (const ShownScreen& screen : file.run.screens) {
        out += heading + HtmlEscape(screen.heading) + "</p>\n" + HtmlScreen(screen.cells, HtmlStyle::Inline) + "\n";
        if (!screen.step.empty()) out += "<p style=\"" + std::string(StepStyle) + "\">" + HtmlEscape(screen.step) + "</p>\n";
    }
    const Summary& s = file.summary;
    out += heading + HtmlEscape(Text(Id::SummaryHeading)) + "</p>\n";
    // A problem through intermediate points: which point each row and column is.
    for (const std::string& line : TransitTableLines(file.problem)) out += P(line);
    out += P(BalanceText(s, file.problem)) + P(FirstPlanText(s));
    if (s.variants.maximum) out += P(MaximumText(s));
    // LimitsText is empty for a problem without limits, and testing the text itself avoids an
    // empty paragraph.
    if (const std::string limits = LimitsText(file.problem); !limits.empty()) out += P(limits);
    out += std::string("<table style=\"") + TableStyle + "\">\n<caption>" + HtmlEscape(Text(Id::OptimalPlanCaption)) +
           "</caption>\n<tr>" + Th(Text(Id::ColumnRoute)) + Th(Text(Id::ColumnAmount)) + Th(Text(Id::ColumnCost)) +
           Th("") + "</tr>\n";
    // The fourth column, which has no heading, says what a fictitious route means and stays blank
    // for a real one.
    for (const Route& route : s.routes)
        out += "<tr>" + TextTd(RouteName(route)) + Td(std::to_string(route.amount)) + Td(HtmlEscape(RouteCostText(route))) +
               TextTd(FictitiousNote(route)) + "</tr>\n";
    out += "</table>\n";
    // TransitFlows gives nothing for an ordinary problem, so without this test a caption and a
    // heading row would stand over an empty table.
    if (file.problem.transit.points > 0) {
        out += std::string("<table style=\"") + TableStyle + "\">\n<caption>" +
               HtmlEscape(Text(Id::TransitFlowsCaption)) + "</caption>\n<tr>" + Th(Text(Id::ColumnRoute)) +
               Th(Text(Id::ColumnAmount)) + Th(Text(Id::ColumnCost)) + "</tr>\n";
        for (const TransitFlow& flow : TransitFlows(s, file.problem))
            out += "<tr>" + TextTd(TransitFlowName(flow)) + Td(std::to_string(flow.amount)) + Td(std::to_string(flow.cost)) +
                   "</tr>\n";
        out += "</table>\n";
    }
    out += "<p style=\"" + std::string(ObjectiveStyle) + "\">" + HtmlEscape(ObjectiveText(s)) + "</p>\n";
    return out + "</div>\n";
}

// The category entry has to come before the questions, as Moodle puts those that follow it into
// that category. $course$ is Moodle's own word for the course, and a slash in category starts a
// subcategory. The quiz element opened here stays open until MoodleEnd.
std::string MoodleStart(const std::string& category) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n<question type=\"category\">\n<category><text>" +
           XmlText("$course$/" + category) + "</text></category>\n</question>\n";
}

// The name is escaped as XML text, while the two HTML bodies go into CDATA, where their tags need
// no escaping. The idnumber depends on the problem's numbers and not on the file's name, so a
// renamed file keeps it.
std::string MoodleQuestion(const SolvedFile& file, bool unique) {
    return "<question type=\"cloze\">\n<name><text>" + XmlText(ShownName(file.name)) +
           "</text></name>\n<questiontext format=\"html\"><text>" + Cdata(ClozeQuestionText(file, unique)) +
           "</text></questiontext>\n<generalfeedback format=\"html\"><text>" + Cdata(SolutionFeedback(file)) +
           "</text></generalfeedback>\n<penalty>0.3333333</penalty>\n<hidden>0</hidden>\n<idnumber>" +
           ProblemId(file.problem) + "</idnumber>\n</question>\n";
}

std::string MoodleEnd() { return "</quiz>\n"; }

// No flag for a unique plan is needed here: only F is asked, and all optimal plans share it.
std::string GiftQuestion(const SolvedFile& file) {
    const TypedProblem& p = file.problem;
    std::string text = "<p>" + HtmlEscape(Text(Id::ExportTask)) + "</p><p>" +
                       HtmlEscape(OnMaximum(file) ? Text(Id::ExportTaskOnMaximum) : Text(Id::ExportTaskOnMinimum)) + "</p>";
    if (p.HasProhibited()) text += "<p>" + HtmlEscape(Text(Id::ExportProhibitedRoutes)) + "</p>";
    if (p.limited) text += "<p>" + HtmlEscape(Text(Id::ExportLimitsNote)) + "</p>";
    text += ProblemTableHtml(p) + "<p>" + HtmlEscape(Text(Id::ExportGiftQuestion)) + "</p>";
    // GiftEscape covers the name and the whole HTML, whose styles are full of colons and equals
    // signs. The marks around them, :: and [html] and the braces, are added unescaped because GIFT
    // has to read them as syntax. An F of 580 ends the question with {#580:0}, tolerance 0, and
    // the blank line after it separates it from the next question.
    return "// " + ProblemId(p) + "\n::" + GiftEscape(ShownName(file.name)) + "::[html]" + GiftEscape(text) + " {#" +
           std::to_string(file.summary.F) + ":0}\n\n";
}

}  // namespace transport
