// The two short forms of --solve for a teacher: the answer sheet (--answers: per file its
// optimal F and plan as a small table, a fictitious row or column marked) and the handout
// (--handout: per file the problem only, as its file gives it: costs, stocks and needs as a
// small table, past 12 x 12 as lists), each as plain text to paste into a document or as one
// HTML page that prints many to an A4 page.
#pragma once

#include <functional>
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

// The problem of one file under its label, as the file gives it (M where a route is prohibited;
// on the maximum the line that says so; with limits the routes' limits under it): up to 12 x 12
// a small table, past that the stocks, the needs and every route's cost as lists, one a line.
// A problem through intermediate points is shown as its points, their net stocks and the
// routes between them (M where there is none), as a table up to 12 points, past that as lists.
std::string HandoutText(const std::string& name, const TypedProblem& problem);
std::string HtmlHandout(const std::string& name, const TypedProblem& problem);
// The same put piece by piece (in text, or HTML when html), so that a large problem's lists
// are never held whole.
using HandoutPut = std::function<void(const std::string&)>;
void PutHandout(const std::string& name, const TypedProblem& problem, bool html, const HandoutPut& put);

// The page around the answers or the problems.
std::string HtmlSheetStart(SolveSheet sheet);
std::string HtmlSheetEnd();

}  // namespace transport
