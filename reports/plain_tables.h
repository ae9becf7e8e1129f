// The report of a problem larger than the console (SizeClass::Tables): every table of its run
// as a plain table instead of the console's screens, in a fixed-width text and in HTML.
//
// The text: the balance and the costs with the stocks and needs, the first plan's allocations,
// then for every table, after a line of 80 dashes, its title, the plan with its stocks and alfa
// on the right and its needs and betta below (a basic cell's amount, 0 included, a free cell
// empty, the cycle's signs (+) and (-) after the amounts of its cells), F with its terms, the
// estimates of the free cells (the entering cell in brackets), and the step in words; then a
// line of dashes and the summary. Every table of a report has the same column widths, each
// column as wide as its widest value; the columns are two blanks apart, so that a table of a
// few columns with small amounts fits in 80 characters, and a 12 x 12 one with six-digit
// amounts takes up to about 160.
#pragma once

#include <string>

#include "reports/html_report.h"
#include "reports/solve_report.h"

namespace transport {

// The file's part of --solve's text: its heading line, its tables and its summary.
std::string PlainTablesText(const SolvedFile& file);

// The same as the sections of the file's <article> in the HTML page (each table a <table>),
// the summary not included; with HtmlStyle::Inline, for a fragment without a style sheet, the
// same look in style attributes and no class.
std::string HtmlPlainTables(const SolvedFile& file, HtmlStyle style = HtmlStyle::Classes);

}  // namespace transport
