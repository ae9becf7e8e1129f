// The two short forms of --solve for a teacher: the answer sheet (--answers: per file its
// optimal F and plan as a small table, a fictitious row or column marked) and the handout
// (--handout: per file the problem only, costs, stocks and needs as a small table), each as
// plain text to paste into a document or as one HTML page that prints many to an A4 page.
#pragma once

#include <string>

#include "model/typed_problem.h"
#include "reports/solve_report.h"

namespace transport {

// What --solve writes for each file.
enum class SolveSheet { Solutions, Answers, Handout };

// The catalogue's VariantLabel ("variant 5") for a file named 05.txt (any folder, any extension), otherwise the name itself
// as it is shown safely (ShownName).
std::string VariantLabel(const std::string& name);

// The answer of one file: its label and name, F and the plan; for a run that did not reach the
// optimum, a line that says so.
std::string AnswerText(const SolvedFile& file);
std::string HtmlAnswer(const SolvedFile& file);

// The problem of one file under its label.
std::string HandoutText(const std::string& name, const TypedProblem& problem);
std::string HtmlHandout(const std::string& name, const TypedProblem& problem);

// The page around the answers or the problems.
std::string HtmlSheetStart(SolveSheet sheet);
std::string HtmlSheetEnd();

}  // namespace transport
