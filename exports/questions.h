// A solved problem file as a question for a learning-management system: Moodle XML's cloze
// question (the problem as a table, then one NUMERICAL gap for every cell of the optimal plan
// row by row and one for F; F alone where the optimal plan is not unique), its general
// feedback (the whole solution as HTML with inline styles), and GIFT's numerical question on F.
#pragma once

#include <string>

#include "reports/solve_report.h"

namespace transport {

// The start of the file up to the category question ($course$/ and the category's name).
std::string MoodleStart(const std::string& category);
// One <question type="cloze"> for a file solved to its optimum; unique: its optimal plan is
// the only one, so its cells are asked one by one.
std::string MoodleQuestion(const SolvedFile& file, bool unique);
std::string MoodleEnd();

// The question's HTML (before it goes into its CDATA section).
std::string ClozeQuestionText(const SolvedFile& file, bool unique);
// The general feedback's HTML: every screen under its heading with its line in words, then
// the summary; inline styles only.
std::string SolutionFeedback(const SolvedFile& file);
// The problem as an HTML table with inline styles: costs (M for a prohibited route; with limits
// a route's limit beside its cost, "7 ≤ 5"), the stocks in the last column and the needs in the
// last row.
std::string ProblemTableHtml(const TypedProblem& problem);

// One GIFT question (its lines and the blank line after them) asking F of a file solved to
// its optimum.
std::string GiftQuestion(const SolvedFile& file);

}  // namespace transport
