#include "practice/practice_check.h"

namespace transport {

namespace {

bool Marked(const MarkedCycle& marked, TableCell cell) {
    for (int k = 0; k < marked.count; ++k)
        if (marked.cell[k] == cell) return true;
    return false;
}

int PlaceInCycle(const Cycle& cycle, TableCell cell) {
    for (int k = 1; k <= cycle.length; ++k)
        if (cycle.cell[k] == cell) return k;
    return 0;
}

// The step of the method that allocates to (i, j), 0 when none does.
int StepAt(const FirstPlanSteps& steps, int i, int j) {
    for (int s = 1; s <= steps.count; ++s)
        if (steps.step[s].row == i && steps.step[s].column == j) return s;
    return 0;
}

}  // namespace

std::string CellName(int i, int j) { return std::string("A") + std::to_string(i) + "-B" + std::to_string(j); }

std::string Term(int64_t value) { return value < 0 ? std::string("(") + std::to_string(value) + ")" : std::to_string(value); }

std::string FirstPlanRule(FirstPlanMethod method) {
    switch (method) {
    case FirstPlanMethod::Rows: return "по строкам: каждая строка по очереди, от дешёвых клеток";
    case FirstPlanMethod::Northwest: return "северо-западный угол: от A1-B1 вправо и вниз";
    case FirstPlanMethod::LeastCost: return "минимальный элемент: сначала самые дешёвые клетки";
    case FirstPlanMethod::Vogel: return "аппроксимация Фогеля: наибольший штраф первым";
    case FirstPlanMethod::Russell: return "аппроксимация Рассела: клетка с наименьшим c - u - v первой";
    }
    return {};
}

std::string FirstPlanReason(const ProblemState& state, const FirstPlanSteps& steps, FirstPlanMethod method, int i,
                            int j) {
    (void)state;
    const int s = StepAt(steps, i, j);
    if (s == 0) return std::string("в ") + CellName(i, j) + " метод ничего не ставит (" + std::string(FirstPlanMethodTitle(method)) + ")";
    return CellName(i, j) + " — перевозка " + std::to_string(s) + " метода: меньший из остатков A" + std::to_string(i) +
           " и B" + std::to_string(j);
}

std::string FirstPlanHint(const ProblemState& state, const FirstPlanSteps& steps, int i, int j) {
    const int s = StepAt(steps, i, j);
    if (s == 0) return "метод не ставит сюда ничего: Enter";
    // The remainders just before step s.
    int64_t stock = state.A[i];
    int64_t need = state.B[j];
    for (int k = 1; k < s; ++k) {
        if (steps.step[k].row == i) stock -= steps.step[k].amount;
        if (steps.step[k].column == j) need -= steps.step[k].amount;
    }
    return std::string("перед перевозкой ") + std::to_string(s) + " остаток A" + std::to_string(i) + " = " + std::to_string(stock) +
           ", B" + std::to_string(j) + " = " + std::to_string(need);
}

namespace {

int FirstBasicInRow(const ProblemState& state, int i) {
    for (int j = 1; j <= state.Nb; ++j)
        if (IsBasic(state, i, j)) return j;
    return 1;
}
int FirstBasicInColumn(const ProblemState& state, int j) {
    for (int i = 1; i <= state.Na; ++i)
        if (IsBasic(state, i, j)) return i;
    return 1;
}

}  // namespace

std::string AlfaReason(const ProblemState& state, int i) {
    const int j = FirstBasicInRow(state, i);
    return std::string("alfa") + std::to_string(i) + " + betta" + std::to_string(j) + " = " + std::to_string(state.Cost[i][j]) +
           ", стоимость базисной " + CellName(i, j);
}
std::string AlfaHint(const ProblemState& state, int i) {
    const int j = FirstBasicInRow(state, i);
    return std::string("alfa") + std::to_string(i) + " = " + std::to_string(state.Cost[i][j]) + " - betta" + std::to_string(j) +
           " = " + std::to_string(state.Cost[i][j]) + " - " + Term(state.betta[j]);
}
std::string BettaReason(const ProblemState& state, int j) {
    const int i = FirstBasicInColumn(state, j);
    return std::string("alfa") + std::to_string(i) + " + betta" + std::to_string(j) + " = " + std::to_string(state.Cost[i][j]) +
           ", стоимость базисной " + CellName(i, j);
}
std::string BettaHint(const ProblemState& state, int j) {
    const int i = FirstBasicInColumn(state, j);
    return std::string("betta") + std::to_string(j) + " = " + std::to_string(state.Cost[i][j]) + " - alfa" + std::to_string(i) +
           " = " + std::to_string(state.Cost[i][j]) + " - " + Term(state.alfa[i]);
}

std::string ObjectiveTerms(const ProblemState& state) {
    std::string text;
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j)
            if (state.Plan[i][j] > 0) {
                if (!text.empty()) text += " + ";
                text += std::to_string(state.Plan[i][j]) + "*" + std::to_string(state.Cost[i][j]);
            }
    return text.empty() ? "0" : text;
}

std::string EstimateReason(const ProblemState& state, int i, int j) {
    return std::string("d = c - alfa - betta = ") + std::to_string(state.Cost[i][j]) + " - " + Term(state.alfa[i]) + " - " +
           Term(state.betta[j]);
}
std::string EstimateHint(int i, int j) {
    return std::string("d") + std::to_string(i) + std::to_string(j) + " = c" + std::to_string(i) + std::to_string(j) + " - alfa" +
           std::to_string(i) + " - betta" + std::to_string(j);
}

std::string EnteringReason(const ProblemState& state, const Estimates& estimates, int i, int j) {
    if (!estimates.free[i][j]) return CellName(i, j) + " базисная: входит свободная клетка";
    const int32_t d = estimates.value[i][j];
    if (d == estimates.least) return "оценки равны: входит первая по строкам слева направо";
    (void)state;
    return std::string("оценка ") + Term(d) + " не наименьшая: входит клетка с наименьшей оценкой";
}
std::string EnteringHint(const Estimates& estimates) {
    return std::string("наименьшая оценка ") + Term(estimates.least) + "; при равных — первая по строкам";
}

std::string CycleFault(const Cycle& cycle, const MarkedCycle& marked) {
    for (int k = 0; k < marked.count; ++k)
        if (PlaceInCycle(cycle, marked.cell[k]) == 0)
            return std::string("лишняя клетка ") + CellName(marked.cell[k].row, marked.cell[k].column) + ": её нет в цикле";
    int missing = 0;
    for (int k = 1; k <= cycle.length; ++k)
        if (!Marked(marked, cycle.cell[k])) ++missing;
    if (missing > 0)
        return std::string("не хватает клеток: ") + std::to_string(missing) + " (в цикле " + std::to_string(cycle.length) +
               ", углы по базисным клеткам)";
    for (int k = 0; k < marked.count; ++k) {
        const bool plus = k % 2 == 0;
        if (Cycle::Plus(PlaceInCycle(cycle, marked.cell[k])) != plus)
            return std::string("знаки не чередуются: у ") + CellName(marked.cell[k].row, marked.cell[k].column) + " знак " +
                   (plus ? "(-)" : "(+)") + ", отмечайте по обходу";
    }
    return {};
}

std::string CycleHint(const Cycle& cycle, const MarkedCycle& marked) {
    // The direction: backwards round the ring when the first cell marked after the entering
    // cell is the ring's last.
    const bool backwards = marked.count > 1 && PlaceInCycle(cycle, marked.cell[1]) == cycle.length && cycle.length > 2 &&
                           !(cycle.cell[2] == marked.cell[1]);
    for (int step = 1; step < cycle.length; ++step) {
        const int place = backwards ? cycle.length - step + 1 : step + 1;
        if (!Marked(marked, cycle.cell[place]))
            return std::string("в цикле ") + std::to_string(cycle.length) + " клеток; следующая: " +
                   CellName(cycle.cell[place].row, cycle.cell[place].column);
    }
    return "все клетки цикла отмечены: Пробел";
}

std::string ThetaHint(const Cycle& cycle, const Matrix<int32_t>& planBefore) {
    std::string text = "клетки (-):";
    for (int k = 2; k <= cycle.length; k += 2) {
        const TableCell c = cycle.cell[k];
        text += std::string(" ") + CellName(c.row, c.column) + " " + std::to_string(planBefore[c.row][c.column]);
    }
    return text;
}

}  // namespace transport
