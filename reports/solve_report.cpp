#include "reports/solve_report.h"

#include "console/console.h"
#include "files/shown_name.h"

namespace transport {

SolvedFile SolveFile(const std::string& name, const TypedProblem& problem, const RunOptions& options,
                     bool keepScreens) {
    // --max asks for the maximum as the file's word max does: the run and its report alike.
    TypedProblem asked = problem;
    asked.maximum = problem.maximum || options.variants.maximum;
    SolvedFile file{name, asked, SolveProblem(asked, options, keepScreens), {}};
    if (file.run.code == ExitNormal || file.run.code == ExitNoAdmissiblePlan) file.summary = SummaryOf(asked, file.run.state);
    file.summary.variants.start = options.variants.start;
    return file;
}

std::string FileHeadingText(const std::string& name) { return "=== " + ShownName(name) + " ===\n"; }

std::string SolvedText(const SolvedFile& file) {
    const std::string dashes = std::string(ScreenColumns, '-') + "\n";
    std::string text = FileHeadingText(file.name);
    for (size_t k = 0; k < file.run.screens.size(); ++k) {
        if (k > 0) text += dashes;
        text += file.run.screens[k].text;
        if (!file.run.screens[k].step.empty()) text += dashes + file.run.screens[k].step + "\n";
    }
    if (file.run.code == ExitNormal || file.run.code == ExitNoAdmissiblePlan)
        text += dashes + SummaryText(file.summary, file.problem);
    return text;
}

}  // namespace transport
