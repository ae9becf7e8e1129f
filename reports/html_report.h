// The solutions of problem files as one self-contained HTML page: every screen drawn as the
// console shows it (its 16 colours on black, the box drawing, a monospace font) under a
// heading, the summary as tables; printed in dark inks on white, several screens to a page.
// A problem larger than the console has its plain tables instead (plain_tables.h).
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "reports/solve_report.h"

namespace transport {

std::string HtmlPageStart();
std::string HtmlSolvedFile(const SolvedFile& file);
std::string HtmlPageEnd();

// How a screen's colours are given: by the classes of the page's style sheet, or in a style
// attribute on every run, for a fragment that has no style sheet (a question bank's feedback).
enum class ScreenStyle { Classes, Inline };

// One screen as a <pre> of 25 lines of 80 characters, each run of one attribute a <span>.
std::string HtmlScreen(const ScreenCells& cells, ScreenStyle style = ScreenStyle::Classes);

// Text with &, <, > and " escaped.
std::string HtmlEscape(std::string_view text);

}  // namespace transport
