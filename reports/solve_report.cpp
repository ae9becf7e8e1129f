#include "reports/solve_report.h"

#include "console/console.h"
#include "files/shown_name.h"
#include "reports/plain_tables.h"

namespace transport {

SolvedFile SolveFile(const std::string& name, const TypedProblem& problem, const RunOptions& options,
                     bool keepScreens) {
    // --max asks for the maximum as the file's word max does: the run and its report alike.
    TypedProblem asked = problem;
    asked.maximum = problem.maximum || options.variants.maximum;
    SolvedFile file{name, asked, {}, {}, SizeClassOf(asked.Na, asked.Nb), {}};
    switch (file.size) {
    case SizeClass::Console:
    // The summary of a problem past the plain tables is still to be built: until then it goes
    // the console's way, as it always has.
    case SizeClass::Summary: file.run = SolveProblem(asked, options, keepScreens); break;
    case SizeClass::Tables: {
        // The variants as a console run takes them from its problem: its word max and its M.
        Variants variants = options.variants;
        variants.maximum = asked.maximum;
        variants.prohibited = variants.prohibited || asked.HasProhibited();
        file.plain = SolvePlain(asked, variants, file.run.state);
        file.run.code = file.plain.code;
        if (!keepScreens) file.plain.tables.clear();
        break;
    }
    }
    if (file.run.code == ExitNormal || file.run.code == ExitNoAdmissiblePlan) file.summary = SummaryOf(asked, file.run.state);
    file.summary.variants.start = options.variants.start;
    return file;
}

std::string FileHeadingText(const std::string& name) { return "=== " + ShownName(name) + " ===\n"; }

std::string SolvedText(const SolvedFile& file) {
    if (file.size == SizeClass::Tables) return PlainTablesText(file);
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
