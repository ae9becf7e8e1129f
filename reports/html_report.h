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

// How the HTML gets its look: by the classes of the page's style sheet, or in a style attribute
// on every element, for a fragment that has no style sheet (a question bank's question and
// feedback, which keep no class).
enum class HtmlStyle { Classes, Inline };

// The look of the tables of the summary and of the plain tables, of F's line and of a step's
// line in words: the page's style sheet gives it to their classes, a fragment without one
// writes it on every element.
inline constexpr const char* SummaryTableStyle = "border-collapse:collapse;margin:.4em 0";
inline constexpr const char* SummaryCellStyle = "border:1px solid #888;padding:.15em .6em";
inline constexpr const char* NumberCellStyle = "text-align:right";  // added to the cell's
inline constexpr const char* ObjectiveStyle = "font-family:monospace;font-size:1.05em";
inline constexpr const char* StepStyle = "margin:.3em 0 0";
// A heading inside a fragment without a style sheet: a screen's, a plain table's.
inline constexpr const char* InlineHeadingStyle = "font-weight:bold;margin:1em 0 .3em";

// One screen as a <pre> of 25 lines of 80 characters, each run of one attribute a <span>.
std::string HtmlScreen(const ScreenCells& cells, HtmlStyle style = HtmlStyle::Classes);

// Text with &, <, > and " escaped.
std::string HtmlEscape(std::string_view text);

}  // namespace transport
