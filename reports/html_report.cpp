#include "reports/html_report.h"

#include <array>

#include "console/charset/cp866.h"
#include "files/shown_name.h"
#include "reports/plain_tables.h"
#include "table/screen_texts.h"
#include "texts/catalogue.h"

namespace transport {

namespace {

// The console's 16 colours.
const char* const Palette[16] = {"#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa",
                                 "#aa5500", "#aaaaaa", "#555555", "#5555ff", "#55ff55", "#55ffff",
                                 "#ff5555", "#ff55ff", "#ffff55", "#ffffff"};

// On paper the console's colours become inks that stay apart on white: the plan's values
// black and bold, the grey zero of a completed basis grey, the ruling dark blue.
const char* const PrintInk[16] = {"#000000", "#1a3a8a", "#006000", "#006060", "#a00000", "#800080",
                                  "#7a4a00", "#8c8c8c", "#a0a0a0", "#0040c0", "#006a00", "#005a6a",
                                  "#c00000", "#a000a0", "#000000", "#000000"};
// Eight entries against sixteen inks, because a background has three bits of the attribute and so
// runs from 0 to 7. Background 0 is transparent, which lets the white of the printed block show
// through instead of the console's black.
const char* const PrintPaper[8] = {"transparent", "#dde4ff", "#ddffdd", "#ddf6f6",
                                   "#ffdddd", "#f6ddf6", "#f6ecd8", "#eeeeee"};

std::string Style() {
    std::string css =
        "body{font-family:sans-serif;margin:1.5em;color:#000;background:#fff}"
        "h1{font-size:1.5em}h2{font-size:1.3em;margin-top:2em}h3{font-size:1.05em;margin:1.2em 0 .4em}"
        "pre.console{display:inline-block;margin:0;padding:.4em .6em;background:#000;color:#aaaaaa;"
        "font-family:'DejaVu Sans Mono','Liberation Mono','Courier New',monospace;font-size:15px;"
        "line-height:1.17}"
        "table.summary{" + std::string(SummaryTableStyle) + "}table.summary th,table.summary td{" + SummaryCellStyle +
        "}table.summary td.n{" + NumberCellStyle + "}p.objective{" + ObjectiveStyle + "}section.screen p.step{" +
        StepStyle + "}"
        // Paper: each table once, at its last pause (the estimates and the cycle, or the
        // optimum), only the rows a screen uses, five screens of a 3x4 problem to an A4 page,
        // each under a heading that names its file, the pause texts left out, white paper and
        // dark inks, no type under 7 pt.
        "@page{size:A4;margin:10mm}"
        "@media print{body{margin:0;font-size:8.5pt}h1{font-size:11pt;margin:0 0 1mm}"
        "h2{font-size:10pt;margin:2mm 0 .5mm;break-after:avoid}"
        "h3{font-size:8pt;margin:1mm 0 .4mm;break-after:avoid}h3[data-file]::before{content:attr(data-file)}"
        "section.screen,section.summary{break-inside:avoid}section.unprinted{display:none}"
        "pre.console{font-size:7pt;line-height:1.1;padding:.6mm 1mm;background:#fff;color:#000;"
        "border:.3mm solid #999}pre.console .unused{display:none}"
        "pre.console .pause{visibility:hidden}section.screen p.step{font-size:7.5pt;margin:.4mm 0 0}"
        "table.summary{margin:.2mm 0}section.summary p{margin:.6mm 0}";
    for (int c = 0; c < 16; ++c) {
        css += "pre.console .f" + std::to_string(c) + "{color:" + PrintInk[c] + (c == 14 ? ";font-weight:bold" : "") + "}";
        if (c < 8) css += "pre.console .b" + std::to_string(c) + "{background:" + PrintPaper[c] + "}";
    }
    css += "}@media screen{";
    for (int c = 0; c < 16; ++c) {
        css += ".f" + std::to_string(c) + "{color:" + Palette[c] + "}";
        if (c < 8) css += ".b" + std::to_string(c) + "{background:" + Palette[c] + "}";
    }
    return css + "}";
}

// The texts of a pause, which ask for a key and mean nothing on paper, longest first.
template <texts::Language language>
const std::string& PauseTextIn(int k) {
    // Built once per language, on the first call for it, and kept in the encoding of the screen's
    // cells so that the bytes can be compared directly. The order matters to PauseCells: the
    // bracketed text contains the plain one and has to claim its cells first, brackets included.
    static const std::string pauses[] = {
        Cp866(texts::Fill(texts::Id::InBrackets, language, {texts::Text(texts::Id::PressAnyKey, language)})),
        ScreenTextIn<texts::Id::PressAnyKey, language>(), ScreenTextIn<texts::Id::AnyKey, language>()};
    return pauses[k];
}

const std::string& PauseText(int k) {
    static const auto pauses = ForEachLanguage<const std::string*>([](auto language) { return &PauseTextIn<language()>(0); });
    return pauses[static_cast<size_t>(texts::ProgramLanguage())][k];
}
constexpr int PauseTexts = 3;

// Which cells of a row hold a pause text.
std::array<bool, ScreenColumns + 1> PauseCells(const ScreenCells& cells, int row) {
    std::string text;
    // Puts the row's characters into a string in which offset 0 is column 1. That is why the marks
    // below are set at c + 1: a text found at offset 30 with 10 characters marks columns 31 to 40.
    for (int column = 1; column <= ScreenColumns; ++column)
        text.push_back(static_cast<char>(cells[static_cast<size_t>(Console::Index(column, row))].ch));
    std::array<bool, ScreenColumns + 1> pause{};
    for (int k = 0; k < PauseTexts; ++k) {
        const std::string& wanted = PauseText(k);
        for (size_t at = text.find(wanted); at != std::string::npos; at = text.find(wanted, at + wanted.size())) {
            // A match counts only if none of its cells is taken yet, so a shorter text found
            // inside a longer one, or partly over it, changes nothing.
            bool free = true;
            for (size_t c = at; c < at + wanted.size(); ++c) free = free && !pause[c + 1];
            if (free)
                for (size_t c = at; c < at + wanted.size(); ++c) pause[c + 1] = true;
        }
    }
    return pause;
}

void AppendRun(std::string& out, uint8_t attribute, bool pause, const std::string& text, HtmlStyle style) {
    if (style == HtmlStyle::Inline) {
        const int background = (attribute >> 4) & 0x07;
        out += std::string("<span style=\"color:") + Palette[attribute & 0x0F] +
               (background != 0 ? std::string(";background:") + Palette[background] : std::string()) + "\">" +
               HtmlEscape(text) + "</span>";
        return;
    }
    out += "<span class=\"f" + std::to_string(attribute & 0x0F) + " b" + std::to_string((attribute >> 4) & 0x07) +
           (pause ? " pause" : "") + "\">" + HtmlEscape(text) + "</span>";
}

// Escapes its text, so callers pass it raw. The class n only aligns numbers to the right.
std::string HtmlTableCell(const std::string& text, bool number = false) {
    return std::string(number ? "<td class=\"n\">" : "<td>") + HtmlEscape(text) + "</td>";
}

}  // namespace

// Goes byte by byte, which leaves UTF-8 intact since the four characters are ASCII and never occur
// inside a longer sequence. The double quote is covered so that the result can also stand in an
// attribute value, provided that value is in double quotes, as data-file is.
std::string HtmlEscape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out.push_back(c);
        }
    }
    return out;
}

std::string HtmlScreen(const ScreenCells& cells, HtmlStyle style) {
    // The rows below the last one that shows something (a character or a background) are
    // marked, so that paper leaves them out; the page shows all 25.
    int used = 1;
    for (int row = 1; row <= ScreenRows; ++row)
        for (int column = 1; column <= ScreenColumns; ++column) {
            const Cell& cell = cells[static_cast<size_t>(Console::Index(column, row))];
            if (cell.ch != ' ' || (cell.attr & 0x70) != 0) used = row;
        }
    // Inline styles (a fragment without a style sheet) have no class to hide them with.
    const bool marksUnused = style != HtmlStyle::Inline && used < ScreenRows;
    std::string out = style == HtmlStyle::Inline
                          ? "<pre style=\"display:inline-block;margin:0;padding:.4em .6em;background:#000000;"
                            "color:#aaaaaa;font-family:'DejaVu Sans Mono','Liberation Mono','Courier New',monospace;"
                            "font-size:13px;line-height:1.17;white-space:pre\">"
                          : "<pre class=\"console\">";
    for (int row = 1; row <= ScreenRows; ++row) {
        const auto pause = PauseCells(cells, row);
        std::string run;
        uint8_t attribute = cells[static_cast<size_t>(Console::Index(1, row))].attr;
        bool paused = pause[1];
        for (int column = 1; column <= ScreenColumns; ++column) {
            const Cell& cell = cells[static_cast<size_t>(Console::Index(column, row))];
            // A blank shows only its background, so it joins the run before it when that has one.
            const bool same = pause[static_cast<size_t>(column)] == paused &&
                              (cell.attr == attribute || (cell.ch == ' ' && ((cell.attr ^ attribute) & 0x70) == 0));
            if (!same) {
                AppendRun(out, attribute, paused, run, style);
                run.clear();
                attribute = cell.attr;
                paused = pause[static_cast<size_t>(column)];
            }
            AppendUtf8(run, Cp866ToUnicode(cell.ch));
        }
        AppendRun(out, attribute, paused, run, style);
        if (marksUnused && row == used) out += "<span class=\"unused\">";
        if (row < ScreenRows) out += "\n";
    }
    return out + (marksUnused ? "</span></pre>" : "</pre>");
}

std::string HtmlPageStart() {
    const std::string title = HtmlEscape(texts::Text(texts::Id::SolutionsTitle));
    return "<!DOCTYPE html>\n<html lang=\"" + HtmlEscape(texts::LanguageCode()) +
           "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title + "</title>\n<style>" + Style() +
           "</style>\n</head>\n<body>\n<h1>" + title + "</h1>\n";
}

std::string HtmlSolvedFile(const SolvedFile& file) {
    std::string out = "<article>\n<h2>" + HtmlEscape(ShownName(file.name)) + "</h2>\n";
    if (file.size == SizeClass::Summary)
        return out + (file.large.solved ? LargeSummaryHtml(file.large, ShownName(file.name)) : std::string()) + "</article>\n";
    // A problem larger than the console has its plain tables instead of screens.
    if (file.size == SizeClass::Tables) out += HtmlPlainTables(file);
    // Each screen is a section of its own, kept whole on paper: a line in words about the
    // screen's step goes inside it as <p class="step">, after the screen.
    // The first plan's construction in words stands before table 1's screens, on the page; paper,
    // which takes each table once and five 3x4 screens to a sheet, leaves it out as it leaves
    // out the earlier pauses.
    const size_t firstPlanAt = file.firstPlan ? FirstPlanScreen(file.run) : file.run.screens.size() + 1;
    for (size_t k = 0; k < file.run.screens.size(); ++k) {
        const ShownScreen& screen = file.run.screens[k];
        if (k == firstPlanAt) out += "<section class=\"unprinted\">\n" + FirstPlanWordsHtml(*file.firstPlan) + "</section>\n";
        out += std::string(screen.onPaper ? "<section class=\"screen\">" : "<section class=\"screen unprinted\">") +
               "\n<h3 data-file=\"" + HtmlEscape(ShownName(file.name) + " — ") + "\">" +
               HtmlEscape(screen.heading) + "</h3>\n" + HtmlScreen(screen.cells) + "\n";
        if (!screen.step.empty()) out += "<p class=\"step\">" + HtmlEscape(screen.step) + "</p>\n";
        out += "</section>\n";
    }
    if (file.run.code != ExitNormal && file.run.code != ExitNoAdmissiblePlan) return out + "</article>\n";

    const Summary& s = file.summary;
    out += "<section class=\"summary\">\n<h3 data-file=\"" + HtmlEscape(ShownName(file.name) + " — ") + "\">" +
           HtmlEscape(texts::Text(texts::Id::SummaryHeading)) + "</h3>\n<table class=\"summary balance\">\n<tr><th></th><th>" +
           HtmlEscape(texts::Text(texts::Id::ColumnSum)) + "</th><th>" + HtmlEscape(texts::Text(texts::Id::ColumnTerms)) +
           "</th></tr>\n";
    auto sumRow = [&](std::string_view name, const Vector<int32_t>& v, int count, int64_t sum) {
        std::string terms;
        for (int k = 1; k <= count; ++k) terms += (k > 1 ? " + " : "") + std::to_string(v[k]);
        out += "<tr>" + HtmlTableCell(std::string(name)) + HtmlTableCell(std::to_string(sum), true) + HtmlTableCell(terms) + "</tr>\n";
    };
    sumRow(texts::Text(texts::Id::RowStocks), file.problem.A, file.problem.Na, s.sumA);
    sumRow(texts::Text(texts::Id::RowNeeds), file.problem.B, file.problem.Nb, s.sumB);
    out += "</table>\n";
    // A problem through intermediate points: which point each row and column is.
    for (const std::string& line : TransitTableLines(file.problem)) out += "<p class=\"transit\">" + HtmlEscape(line) + "</p>\n";
    out += "<p>" + HtmlEscape(BalanceText(s, file.problem)) + "</p>\n<p>" + HtmlEscape(FirstPlanText(s)) +
           "</p>\n";
    if (s.variants.maximum) out += "<p>" + HtmlEscape(MaximumText(s)) + "</p>\n";
    if (const std::string limits = LimitsText(file.problem); !limits.empty()) out += "<p>" + HtmlEscape(limits) + "</p>\n";
    out += "<table class=\"summary plan\">\n<caption>" + HtmlEscape(texts::Text(texts::Id::OptimalPlanCaption)) +
           "</caption>\n<tr><th>" + HtmlEscape(texts::Text(texts::Id::ColumnRoute)) + "</th><th>" +
           HtmlEscape(texts::Text(texts::Id::ColumnAmount)) + "</th><th>" + HtmlEscape(texts::Text(texts::Id::ColumnCost)) +
           "</th><th></th></tr>\n";
    for (const Route& route : s.routes)
        out += "<tr>" + HtmlTableCell(RouteName(route)) + HtmlTableCell(std::to_string(route.amount), true) +
               HtmlTableCell(RouteCostText(route), true) + HtmlTableCell(FictitiousNote(route)) + "</tr>\n";
    out += "</table>\n";
    if (file.problem.transit.points > 0) {
        out += "<table class=\"summary flows\">\n<caption>" + HtmlEscape(texts::Text(texts::Id::TransitFlowsCaption)) +
               "</caption>\n<tr><th>" + HtmlEscape(texts::Text(texts::Id::ColumnRoute)) + "</th><th>" +
               HtmlEscape(texts::Text(texts::Id::ColumnAmount)) + "</th><th>" + HtmlEscape(texts::Text(texts::Id::ColumnCost)) +
               "</th></tr>\n";
        for (const TransitFlow& flow : TransitFlows(s, file.problem))
            out += "<tr>" + HtmlTableCell(TransitFlowName(flow)) +
                   HtmlTableCell(std::to_string(flow.amount), true) + HtmlTableCell(std::to_string(flow.cost), true) + "</tr>\n";
        out += "</table>\n";
    }
    out += "<p class=\"objective\">" + HtmlEscape(ObjectiveText(s)) + "</p>\n";
    if (const std::string prohibited = ProhibitedRoutesText(s); !prohibited.empty())
        out += "<p class=\"prohibited\">" + HtmlEscape(prohibited) + "</p>\n";
    out += "</section>\n</article>\n";
    return out;
}

std::string HtmlPageEnd() { return "</body>\n</html>\n"; }

}  // namespace transport
