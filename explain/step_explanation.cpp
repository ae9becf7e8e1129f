#include "explain/step_explanation.h"

#include "solver/objective.h"

namespace transport {

namespace {

const char* const Minus = "−";  // U+2212

// F of the plan in the state: with its multiple of M in a run with prohibited routes.
MNumber ObjectiveOf(const ProblemState& state, int64_t whole) {
    return state.Prohibited ? PlanValue(state) : MNumber::Whole(whole);
}

}  // namespace

std::string CellName(TableCell cell) {
    std::string name(1, 'A');  // appended to, not "A" + ...: GCC 12 warns falsely of that form
    name += std::to_string(cell.row);
    name += 'B';
    name += std::to_string(cell.column);
    return name;
}

std::string NumberInWords(MNumber value) {
    std::string text;
    for (char c : MNumberString(value)) {
        if (c == '-')
            text += Minus;
        else
            text.push_back(c);
    }
    return text;
}

std::string CycleStepText(const Estimates& estimates, const Cycle& cycle, MNumber before, MNumber after) {
    const TableCell entering = cycle.cell[1];
    std::string text = "Входит клетка " + CellName(entering) + " (оценка " +
                       NumberInWords(estimates.Value(entering.row, entering.column)) + "); цикл";
    for (int place = 1; place <= cycle.length; ++place) {
        text += ' ';
        text += CellName(cycle.cell[place]);
        text += Cycle::Plus(place) ? "+" : Minus;
    }
    text += "; θ = " + NumberInWords(MNumber::Whole(cycle.theta)) + ", выходит " + CellName(cycle.cell[cycle.leaving]);
    return text + "; F: " + NumberInWords(before) + " → " + NumberInWords(after);
}

std::string OptimumText(const Estimates& estimates, bool admissible) {
    std::string list;
    for (int i = 1; i <= estimates.rows; ++i)
        for (int j = 1; j <= estimates.columns; ++j)
            if (estimates.free[i][j]) {
                const TableCell cell{i, j};
                list += (list.empty() ? "" : ", ") + CellName(cell) + " = " + NumberInWords(estimates.Value(i, j));
            }
    std::string text = list.empty() ? std::string("Свободных клеток нет")
                                    : "Оценки свободных клеток: " + list + "; все оценки " +
                                          (estimates.maximum ? "≤ 0" : "≥ 0");
    if (!admissible) return text + ", но план везёт по запрещённому маршруту (M) — допустимого плана нет";
    return text + " — план оптимален";
}

std::string StepExplainer::Heard(const StepReport& report) {
    switch (report.step) {
    case RunStep::TableShown: objective_ = ObjectiveOf(report.state, report.objective); return {};
    case RunStep::CycleShown:
        if (report.estimates == nullptr || report.cycle == nullptr || !report.cycle->found) return {};
        return CycleStepText(*report.estimates, *report.cycle, objective_,
                             ObjectiveOf(report.state, PlanCost(report.state)));
    case RunStep::Optimal:
    case RunStep::NoAdmissiblePlan:
        if (report.estimates == nullptr) return {};
        return OptimumText(*report.estimates, report.step == RunStep::Optimal);
    case RunStep::EntryDone:
    case RunStep::Balanced:
    case RunStep::EstimatesShown:
    case RunStep::NoCycle: return {};
    }
    return {};
}

}  // namespace transport
