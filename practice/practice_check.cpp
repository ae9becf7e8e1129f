#include "practice/practice_check.h"

#include "practice/practice_texts.h"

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

// The cost of (i, j) as written: with its M on a prohibited route.
std::string CostText(const ProblemState& state, int i, int j) { return MNumberString(CostValue(state, i, j)); }

}  // namespace

std::string CellName(int i, int j) { return std::string("A") + std::to_string(i) + "-B" + std::to_string(j); }

std::string Term(int64_t value) { return value < 0 ? std::string("(") + std::to_string(value) + ")" : std::to_string(value); }

std::string Term(MNumber value) {
    if (!value.HasM()) return Term(value.n);
    return value < MNumber{} || value.n != 0 ? practice_texts::InParentheses(MNumberString(value)) : MNumberString(value);
}

std::string FirstPlanRule(FirstPlanMethod method, bool maximum) {
    return maximum ? practice_texts::FirstPlanRuleOnMaximum(method) : practice_texts::FirstPlanRuleOnMinimum(method);
}

std::string FirstPlanReason(const ProblemState& state, const FirstPlanSteps& steps, FirstPlanMethod method, int i,
                            int j) {
    (void)state;
    const int s = StepAt(steps, i, j);
    if (s == 0) return practice_texts::NothingShippedThere(CellName(i, j), std::string(FirstPlanMethodTitle(method)));
    return practice_texts::ShipmentOfTheMethod(CellName(i, j), s, i, j);
}

std::string FirstPlanHint(const ProblemState& state, const FirstPlanSteps& steps, int i, int j) {
    const int s = StepAt(steps, i, j);
    if (s == 0) return practice_texts::NothingShippedHint();
    // The remainders just before step s.
    int64_t stock = state.A[i];
    int64_t need = state.B[j];
    for (int k = 1; k < s; ++k) {
        if (steps.step[k].row == i) stock -= steps.step[k].amount;
        if (steps.step[k].column == j) need -= steps.step[k].amount;
    }
    return practice_texts::RemaindersBefore(s, i, stock, j, need);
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
    return practice_texts::PotentialsOfBasicCell(i, j, CostText(state, i, j), CellName(i, j));
}
std::string AlfaHint(const ProblemState& state, int i) {
    const int j = FirstBasicInRow(state, i);
    return std::string("alfa") + std::to_string(i) + " = " + CostText(state, i, j) + " - betta" + std::to_string(j) +
           " = " + CostText(state, i, j) + " - " + Term(BettaValue(state, j));
}
std::string BettaReason(const ProblemState& state, int j) {
    const int i = FirstBasicInColumn(state, j);
    return practice_texts::PotentialsOfBasicCell(i, j, CostText(state, i, j), CellName(i, j));
}
std::string BettaHint(const ProblemState& state, int j) {
    const int i = FirstBasicInColumn(state, j);
    return std::string("betta") + std::to_string(j) + " = " + CostText(state, i, j) + " - alfa" + std::to_string(i) +
           " = " + CostText(state, i, j) + " - " + Term(AlfaValue(state, i));
}

std::string ObjectiveTerms(const ProblemState& state) {
    std::string text;
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j)
            if (state.Plan[i][j] > 0) {
                if (!text.empty()) text += " + ";
                text += std::to_string(state.Plan[i][j]) + "*" + CostText(state, i, j);
            }
    return text.empty() ? "0" : text;
}

std::string EstimateReason(const ProblemState& state, int i, int j) {
    return std::string("d = c - alfa - betta = ") + CostText(state, i, j) + " - " + Term(AlfaValue(state, i)) + " - " +
           Term(BettaValue(state, j));
}
std::string EstimateHint(int i, int j) {
    return std::string("d") + std::to_string(i) + std::to_string(j) + " = c" + std::to_string(i) + std::to_string(j) + " - alfa" +
           std::to_string(i) + " - betta" + std::to_string(j);
}

std::string EnteringReason(const ProblemState& state, const Estimates& estimates, int i, int j) {
    if (!estimates.free[i][j]) return practice_texts::BasicCellChosen(CellName(i, j));
    const MNumber d = estimates.Value(i, j);
    if (d == estimates.Least()) return practice_texts::EqualEstimates();
    (void)state;
    if (estimates.maximum) return practice_texts::NotTheLargestEstimate(Term(d));
    return practice_texts::NotTheLeastEstimate(Term(d));
}
std::string EnteringHint(const Estimates& estimates) {
    if (estimates.maximum) return practice_texts::LargestEstimateHint(Term(estimates.Least()));
    return practice_texts::LeastEstimateHint(Term(estimates.Least()));
}

std::string CycleFault(const Cycle& cycle, const MarkedCycle& marked) {
    for (int k = 0; k < marked.count; ++k)
        if (PlaceInCycle(cycle, marked.cell[k]) == 0)
            return practice_texts::CellNotInCycle(CellName(marked.cell[k].row, marked.cell[k].column));
    int missing = 0;
    for (int k = 1; k <= cycle.length; ++k)
        if (!Marked(marked, cycle.cell[k])) ++missing;
    if (missing > 0)
        return practice_texts::CellsMissing(missing, cycle.length);
    for (int k = 0; k < marked.count; ++k) {
        const bool plus = k % 2 == 0;
        if (Cycle::Plus(PlaceInCycle(cycle, marked.cell[k])) != plus)
            return practice_texts::SignsDoNotAlternate(CellName(marked.cell[k].row, marked.cell[k].column), !plus);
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
            return practice_texts::NextCycleCell(cycle.length, CellName(cycle.cell[place].row, cycle.cell[place].column));
    }
    return practice_texts::CycleAllMarked();
}

std::string ThetaHint(const Cycle& cycle, const Matrix<int32_t>& planBefore) {
    std::string text = practice_texts::MinusCells();
    for (int k = 2; k <= cycle.length; k += 2) {
        const TableCell c = cycle.cell[k];
        text += std::string(" ") + CellName(c.row, c.column) + " " + std::to_string(planBefore[c.row][c.column]);
    }
    return text;
}

}  // namespace transport
