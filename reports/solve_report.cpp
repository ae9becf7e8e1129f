#include "reports/solve_report.h"

#include <utility>

#include "console/console.h"
#include "files/shown_name.h"
#include "model/program_exit.h"
#include "record/record_run.h"
#include "solver/preparation.h"
#include "solver/large/typed_large.h"
#include "reports/plain_tables.h"
#include "texts/catalogue.h"

namespace transport {

namespace {

// Past 12 x 12: the summary alone, from the solver for any size.
SolvedFile SummaryFile(const std::string& name, const large::LargeProblem& problem, const TransitTable& transit,
                       const RunOptions& options) {
    SolvedFile file;
    file.name = name;
    file.size = SizeClass::Summary;
    file.problem.Na = problem.rows;
    file.problem.Nb = problem.columns;
    file.problem.maximum = problem.maximum;
    file.large = SummaryOfLarge(problem, options.variants.start);
    file.large.transit = transit;
    file.run.code = !file.large.solved ? ExitSoftware : file.large.noAdmissiblePlan ? ExitNoAdmissiblePlan : ExitNormal;
    file.summary.variants.maximum = problem.maximum;
    file.summary.variants.start = options.variants.start;
    return file;
}

// The solver's problem of the problem as asked: --max as the file's word max, its prohibited
// routes at -M too (the problem copied only when --max changes it).
large::LargeProblem LargeProblemAsked(const TypedProblem& problem, const RunOptions& options) {
    if (options.variants.maximum && !problem.maximum)
        return large::LargeProblemOf(AsAsked(problem, options.variants));
    return large::LargeProblemOf(problem);
}

}  // namespace

SolvedFile SolveFile(const std::string& name, TypedProblem&& problem, const RunOptions& options, bool keepScreens) {
    if (SizeClassOf(problem.Na, problem.Nb) != SizeClass::Summary || !Admit(FrontEnd::Solve, name, problem, options.variants).taken)
        return SolveFile(name, std::as_const(problem), options, keepScreens);
    problem = AsAsked(std::move(problem), options.variants);
    const large::LargeProblem asked = LargeProblemAsked(problem, options);
    problem.Cost = Matrix<int32_t>();
    problem.prohibited = decltype(problem.prohibited)();
    problem.limit = decltype(problem.limit)();
    return SummaryFile(name, asked, problem.transit, options);
}

SolvedFile SolveFile(const std::string& name, const TypedProblem& problem, const RunOptions& options,
                     bool keepScreens) {
    if (const Admission admission = Admit(FrontEnd::Solve, name, problem, options.variants); !admission.taken) {
        SolvedFile refused{name, {}, {}, {}, SizeClass::Summary, {}, {}, {}};
        refused.problem.Na = problem.Na;
        refused.problem.Nb = problem.Nb;
        refused.run.code = admission.code;
        return refused;
    }
    if (SizeClassOf(problem.Na, problem.Nb) == SizeClass::Summary)
        return SummaryFile(name, LargeProblemAsked(problem, options), problem.transit, options);
    // --max asks for the maximum as the file's word max does: the run and its report alike.
    const TypedProblem asked = AsAsked(problem, options.variants);
    SolvedFile file{name, asked, {}, {}, SizeClassOf(asked.Na, asked.Nb), {}, {}, {}};
    // A problem of the console's counts that the console's run does not take (with limits, its
    // table with the artificial row and column past the console's) is shown by plain tables, as a
    // larger problem is.
    if (file.size == SizeClass::Console && !Admit(FrontEnd::Console, name, asked, options.variants).taken)
        file.size = SizeClass::Tables;
    switch (file.size) {
    case SizeClass::Console:
    case SizeClass::Summary:  // not reached: solved above by the solver for any size
        file.run = SolveProblem(asked, options, keepScreens);
        if (keepScreens) file.firstPlan = ConstructionOf(record::RecordSolution(asked, options.variants));
        break;
    case SizeClass::Tables: {
        file.plain = SolvePlain(asked, options.variants, file.run.state);
        file.run.code = file.plain.code;
        if (!keepScreens) file.plain.tables.clear();
        break;
    }
    }
    if (file.run.code == ExitNormal || file.run.code == ExitNoAdmissiblePlan) file.summary = SummaryOf(asked, file.run.state);
    file.summary.variants.start = options.variants.start;
    return file;
}

size_t FirstPlanScreen(const SolvedRun& run) {
    const std::string_view balancing = texts::Text(texts::Id::OpenProblem);
    size_t k = 0;
    while (k < run.screens.size() && run.screens[k].heading == balancing) ++k;
    return k;
}

std::string FileHeadingText(const std::string& name) { return "=== " + ShownName(name) + " ===\n"; }

std::string SolvedText(const SolvedFile& file) {
    if (file.size == SizeClass::Tables) return PlainTablesText(file);
    const std::string dashes = std::string(ScreenColumns, '-') + "\n";
    std::string text = FileHeadingText(file.name);
    if (file.size == SizeClass::Summary) return file.large.solved ? text + LargeSummaryText(file.large) : text;
    const size_t firstPlanAt = file.firstPlan ? FirstPlanScreen(file.run) : file.run.screens.size() + 1;
    for (size_t k = 0; k < file.run.screens.size(); ++k) {
        if (k > 0) text += dashes;
        if (k == firstPlanAt) text += FirstPlanWords(*file.firstPlan) + "\n" + dashes;
        text += file.run.screens[k].text;
        if (!file.run.screens[k].step.empty()) text += dashes + file.run.screens[k].step + "\n";
    }
    if (file.run.code == ExitNormal || file.run.code == ExitNoAdmissiblePlan)
        text += dashes + SummaryText(file.summary, file.problem);
    return text;
}

}  // namespace transport
