/*
 * Asks admission for the page's run first and, only on refusal, for the solve front end, whose
 * solution is then built as one HTML string, titled by ProblemTitle when no file name came.
 */
#include "web/page_problem.h"

#include "files/admission.h"
#include "reports/html_report.h"
#include "reports/solve_report.h"
#include "texts/catalogue.h"

namespace transport {

std::string ProblemTitle(const TypedProblem& problem) {
    std::string stocks, needs;
    // Both arrays are read from index 1; stocks 10 and 20 give "10, 20".
    for (int i = 1; i <= problem.Na; ++i) stocks += (i > 1 ? ", " : "") + std::to_string(problem.A[i]);
    for (int j = 1; j <= problem.Nb; ++j) needs += (j > 1 ? ", " : "") + std::to_string(problem.B[j]);
    return texts::Fill(texts::Id::PageTypedProblem, {problem.Na, problem.Nb, stocks, needs});
}

PageOpening OpenOnPage(const TypedProblem& problem, const std::string& shownName, const std::string& named) {
    PageOpening opening;
    const Admission admission = Admit(FrontEnd::Page, shownName, problem);
    // The defaults already mean Taken, with both strings empty.
    if (admission.taken) return opening;
    opening.refusal = "transport: " + admission.text;
    opening.result = PageOpening::Result::Refused;
    // Refused stands unless this check passes too; a Solved opening still carries the page's
    // refusal text.
    if (Admit(FrontEnd::Solve, shownName, problem).taken) {
        const SolvedFile file = SolveFile(named.empty() ? ProblemTitle(problem) : named, problem);
        opening.solution = HtmlPageStart() + HtmlSolvedFile(file) + HtmlPageEnd();
        opening.result = PageOpening::Result::Solved;
    }
    return opening;
}

}  // namespace transport
