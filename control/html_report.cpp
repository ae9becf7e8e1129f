/*
 * Builds one HTML page of solutions as strings. The caller joins HtmlPageStart, an HtmlSolvedFile
 * for each file and HtmlPageEnd, in that order. Within a file each stored screen becomes a
 * preformatted block of coloured spans, and a run that ended normally is followed by tables of its
 * totals and routes. The spans carry only class names, which get their colours from the style
 * sheet in the page's head, so the two must use the same numbering.
 */
#include "control/html_report.h"

#include "console/cp866.h"

namespace transport {

namespace {

// The console's 16 colours.
const char* const Palette[16] = {"#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa",
                                 "#aa5500", "#aaaaaa", "#555555", "#5555ff", "#55ff55", "#55ffff",
                                 "#ff5555", "#ff55ff", "#ffff55", "#ffffff"};

std::string Style() {
    std::string css =
        "body{font-family:sans-serif;margin:1.5em;color:#000;background:#fff}"
        "h1{font-size:1.5em}h2{font-size:1.3em;margin-top:2em}h3{font-size:1.05em;margin:1.2em 0 .4em}"
        "pre.console{display:inline-block;margin:0;padding:.4em .6em;background:#000;color:#aaaaaa;"
        "font-family:'DejaVu Sans Mono','Liberation Mono','Courier New',monospace;font-size:15px;"
        "line-height:1.17;-webkit-print-color-adjust:exact;print-color-adjust:exact}"
        "table.summary{border-collapse:collapse;margin:.4em 0}"
        "table.summary th,table.summary td{border:1px solid #888;padding:.15em .6em}"
        "table.summary td.n{text-align:right}"
        "p.objective{font-family:monospace;font-size:1.05em}"
        "@page{size:A4;margin:12mm}"
        "@media print{body{margin:0}h2{margin-top:0}section.screen{break-after:page;break-inside:avoid}"
        "pre.console{font-size:9pt}article{break-after:page}}";
    for (int c = 0; c < 16; ++c) {
        css += ".f" + std::to_string(c) + "{color:" + Palette[c] + "}";
        // Sixteen text colours but eight backgrounds: AppendRun keeps three bits of the
        // background, so classes above b7 never occur.
        if (c < 8) css += ".b" + std::to_string(c) + "{background:" + Palette[c] + "}";
    }
    return css;
}

// The low four bits of the attribute are the text colour and the next three the background; the
// top bit is dropped. Attribute 0x1E gives classes f14 and b1, yellow on blue.
void AppendRun(std::string& out, uint8_t attribute, const std::string& text) {
    out += "<span class=\"f" + std::to_string(attribute & 0x0F) + " b" + std::to_string((attribute >> 4) & 0x07) +
           "\">" + HtmlEscape(text) + "</span>";
}

std::string HtmlTableCell(const std::string& text, bool number = false) {
    return std::string(number ? "<td class=\"n\">" : "<td>") + HtmlEscape(text) + "</td>";
}

}  // namespace

// Working byte by byte is right for UTF-8, as the bytes of its longer characters are all above the
// ASCII range and cannot match a case. Single quotes pass unchanged, so an attribute holding this
// text needs double quotes.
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

// Gathers neighbouring cells of one look into a single span instead of writing a span for each
// cell. Rows and columns count from 1, and Console::Index turns them into a place in the array.
std::string HtmlScreen(const ScreenCells& cells) {
    std::string out = "<pre class=\"console\">";
    for (int row = 1; row <= ScreenRows; ++row) {
        std::string run;
        // Starting with the first cell's own attribute means that cell always joins the run, so no
        // empty span is written.
        uint8_t attribute = cells[static_cast<size_t>(Console::Index(1, row))].attr;
        for (int column = 1; column <= ScreenColumns; ++column) {
            const Cell& cell = cells[static_cast<size_t>(Console::Index(column, row))];
            // A blank shows only its background, so it joins the run before it when that has one.
            const bool same = cell.attr == attribute || (cell.ch == ' ' && ((cell.attr ^ attribute) & 0x70) == 0);
            // A blank of 0x17 after text of 0x1E has the same background and stays in the run. The
            // run keeps 0x1E, so a letter of 0x17 after the blank still starts a new span.
            if (!same) {
                AppendRun(out, attribute, run);
                run.clear();
                attribute = cell.attr;
            }
            AppendUtf8(run, Cp866ToUnicode(cell.ch));
        }
        AppendRun(out, attribute, run);
        // Line breaks count inside pre, so the last row gets none.
        if (row < ScreenRows) out += "\n";
    }
    return out + "</pre>";
}

// The style sheet is written into the page itself, so the page needs no second file.
std::string HtmlPageStart() {
    return "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<title>Транспортная задача: решения методом потенциалов</title>\n<style>" +
           Style() + "</style>\n</head>\n<body>\n<h1>Транспортная задача: решения методом потенциалов</h1>\n";
}

std::string HtmlSolvedFile(const SolvedFile& file) {
    std::string out = "<article>\n<h2>" + HtmlEscape(file.name) + "</h2>\n";
    for (const ShownScreen& screen : file.run.screens)
        out += "<section class=\"screen\">\n<h3>" + HtmlEscape(screen.heading) + "</h3>\n" + HtmlScreen(screen.cells) +
               "\n</section>\n";
    // An unfinished run shows its screens without a summary, and the article is still closed so
    // that the next file starts correctly.
    if (file.run.code != ExitNormal) return out + "</article>\n";

    const Summary& s = file.summary;
    out += "<section class=\"summary\">\n<h3>Итог</h3>\n<table class=\"summary balance\">\n"
           "<tr><th></th><th>сумма</th><th>слагаемые</th></tr>\n";
    // Adds one row with a total and its terms, such as 60 and "10 + 20 + 30". The vector is read
    // from index 1 to count. The total is taken from the summary, not added up here.
    auto sumRow = [&](const char* name, const Vector6& v, int count, int64_t sum) {
        std::string terms;
        for (int k = 1; k <= count; ++k) terms += (k > 1 ? " + " : "") + std::to_string(v[k]);
        out += "<tr>" + HtmlTableCell(name) + HtmlTableCell(std::to_string(sum), true) + HtmlTableCell(terms) + "</tr>\n";
    };
    sumRow("запасы", file.problem.A, file.problem.Na, s.sumA);
    sumRow("потребности", file.problem.B, file.problem.Nb, s.sumB);
    out += "</table>\n<p>" + HtmlEscape(BalanceText(s, file.problem)) + "</p>\n<p>" + HtmlEscape(FirstPlanText(s)) +
           "</p>\n";
    out += "<table class=\"summary plan\">\n<caption>Оптимальный план перевозок</caption>\n<tr><th>маршрут</th><th>количество</th><th>стоимость</th><th></th></tr>\n";
    for (const Route& route : s.routes)
        out += "<tr>" + HtmlTableCell(RouteName(route)) + HtmlTableCell(std::to_string(route.amount), true) +
               HtmlTableCell(std::to_string(route.cost), true) + HtmlTableCell(FictitiousNote(route)) + "</tr>\n";
    out += "</table>\n<p class=\"objective\">" + HtmlEscape(ObjectiveText(s)) + "</p>\n</section>\n</article>\n";
    return out;
}

std::string HtmlPageEnd() { return "</body>\n</html>\n"; }

}  // namespace transport
