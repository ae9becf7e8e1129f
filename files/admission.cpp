#include "files/admission.h"

#include <cstdint>

#include "console/shown_counts.h"
#include "files/shown_name.h"
#include "model/problem_sizes.h"
#include "model/program_exit.h"
#include "solver/preparation.h"
#include "texts/catalogue.h"

namespace transport {

namespace {

using texts::Id;

// A set of front ends, one bit each.
using Fronts = uint32_t;
constexpr Fronts Bit(FrontEnd front) { return Fronts{1} << static_cast<unsigned>(front); }
template <typename... Front>
constexpr Fronts Of(Front... fronts) {
    return (Bit(fronts) | ...);
}

// The problem being asked about, with the options it would run with.
struct Asked {
    const TypedProblem& problem;
    const Variants& options;
};

// How a refusal's text takes its values: {1} the name, then...
enum class Values {
    Counts,  // {2}x{3} the problem's counts, {4} and {5} the rule's bounds
    Table,   // {2}x{3} the counts of the table it is solved on, {4} and {5} the rule's bounds
    Bound,   // {2} the rule's first bound
};

struct Rule {
    Fronts fronts;                       // the front ends it binds
    bool (*refuses)(const Asked& asked);  // whether it refuses the problem
    int code;                            // the refusal's exit code
    Id message;                          // and its text
    Values values;
    int bound = 0;
    int bound2 = 0;
};

bool PastConsole(const Asked& a) { return SizeClassOf(a.problem.Na, a.problem.Nb) != SizeClass::Console; }
bool PastTables(const Asked& a) { return SizeClassOf(a.problem.Na, a.problem.Nb) == SizeClass::Summary; }
// The table of a problem with limits, balanced and with its artificial row and column, past the
// console's. (Reached by the console's front ends only after PastConsole: a small problem.)
bool ArtificialPastConsole(const Asked& a) {
    if (!a.problem.limited) return false;
    const TableCounts table = SolvedTableCounts(a.problem, a.options);
    return table.rows > MaxDim || table.columns > MaxDim;
}
// --generate makes problems the console's run and the plain tables show.
bool NotGenerated(const Asked& a) {
    const auto outside = [](int count) { return count < ConsoleMinCount || count > TableMaxCount; };
    return outside(a.problem.Na) || outside(a.problem.Nb);
}

// In order: the first rule that binds a front end and refuses the problem is its verdict.
constexpr FrontEnd Console = FrontEnd::Console, Practice = FrontEnd::Practice, Page = FrontEnd::Page,
                   Moodle = FrontEnd::Moodle, Gift = FrontEnd::Gift, Scorm = FrontEnd::Scorm,
                   Generate = FrontEnd::Generate;
const Rule Rules[] = {
    {Of(Console, Practice), PastConsole, ExitUsage, Id::NotForConsole, Values::Counts, ConsoleMinCount, ConsoleMaxCount},
    {Of(Page), PastConsole, ExitUsage, Id::PageNotForConsole, Values::Counts, ConsoleMinCount, ConsoleMaxCount},
    {Of(Scorm), PastConsole, ExitUsage, Id::ScormNotForConsole, Values::Counts, ConsoleMinCount, ConsoleMaxCount},
    {Of(Console, Practice), ArtificialPastConsole, ExitUsage, Id::ArtificialNotForConsole, Values::Table, MaxDim},
    {Of(Moodle, Gift), PastTables, ExitUsage, Id::ExportTooLarge, Values::Counts, TableMaxCount},
    {Of(Generate), NotGenerated, ExitUsage, Id::BadSize, Values::Bound, TableMaxCount},
};

std::string RefusalText(const Rule& rule, std::string_view name, const Asked& asked) {
    const std::string shown = ShownName(name);
    switch (rule.values) {
    case Values::Counts: return texts::Fill(rule.message, {shown, asked.problem.Na, asked.problem.Nb, rule.bound, rule.bound2});
    case Values::Table: {
        const TableCounts table = SolvedTableCounts(asked.problem, asked.options);
        return texts::Fill(rule.message, {shown, table.rows, table.columns, rule.bound, rule.bound2});
    }
    case Values::Bound: return texts::Fill(rule.message, {shown, rule.bound});
    }
    return {};
}

}  // namespace

Admission Admit(FrontEnd front, std::string_view name, const TypedProblem& problem, const Variants& options) {
    const Asked asked{problem, options};
    for (const Rule& rule : Rules) {
        if ((rule.fronts & Bit(front)) == 0 || !rule.refuses(asked)) continue;
        return {false, rule.code, rule.message, RefusalText(rule, name, asked)};
    }
    return {};
}

Admission AdmitCounts(FrontEnd front, std::string_view name, int na, int nb) {
    TypedProblem problem;
    problem.Na = na;
    problem.Nb = nb;
    return Admit(front, name, problem);
}

}  // namespace transport
