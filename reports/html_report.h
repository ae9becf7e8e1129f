// The solutions of problem files as one self-contained HTML page: every screen drawn as the
// console shows it (its 16 colours on black, the box drawing, a monospace font) under a
// heading, the summary as tables; printed in dark inks on white, several screens to a page.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "reports/solve_report.h"

namespace transport {

std::string HtmlPageStart();
std::string HtmlSolvedFile(const SolvedFile& file);
std::string HtmlPageEnd();

// One screen as a <pre> of 25 lines of 80 characters, each run of one attribute a <span>.
std::string HtmlScreen(const ScreenCells& cells);

// Text with &, <, > and " escaped.
std::string HtmlEscape(std::string_view text);

}  // namespace transport
