#include "solver/bounded.h"

#include <optional>
#include <vector>

#include "solver/first_plan/first_plan_methods.h"

namespace transport {

MNumber BreaksBy(const ProblemState& state, int i, int j, MNumber d) {
    const bool turned = IsSaturated(state, i, j) != state.Maximum;
    return turned ? d : -d;
}

void BoundedPricing::Price(const ProblemState& state, Estimates& estimates) {
    EstimatesOf(state, estimates);
    bool seen = false;
    MNumber most;
    TableCell entering{};
    for (int i = 1; i <= estimates.rows; ++i)
        for (int j = 1; j <= estimates.columns; ++j) {
            if (!estimates.free[i][j]) continue;
            const MNumber breaks = BreaksBy(state, i, j, estimates.Value(i, j));
            if (!seen || breaks > most) {
                seen = true;
                most = breaks;
                entering = TableCell{i, j};
            }
        }
    const MNumber least = state.Maximum ? most : -most;
    estimates.least = static_cast<int32_t>(least.n);
    estimates.leastM = static_cast<int32_t>(least.m);
    estimates.entering = entering;
}

void BoundedBasis::FirstPlan(ProblemState& state, FirstPlanMethod method) { BuildLimitedFirstPlan(state, method); }

namespace {

// The parts the basic cells join the rows and columns into: rows 1..Na, columns Na+1..Na+Nb.
class Parts {
public:
    explicit Parts(int count) : parent_(static_cast<size_t>(count) + 1) {
        for (size_t k = 0; k < parent_.size(); ++k) parent_[k] = static_cast<int>(k);
    }
    int Of(int k) {
        while (parent_[static_cast<size_t>(k)] != k) k = parent_[static_cast<size_t>(k)] = parent_[static_cast<size_t>(parent_[static_cast<size_t>(k)])];
        return k;
    }
    bool Join(int a, int b) {
        a = Of(a);
        b = Of(b);
        if (a == b) return false;
        parent_[static_cast<size_t>(a)] = b;
        return true;
    }

private:
    std::vector<int> parent_;
};

}  // namespace

void BoundedBasis::Complete(ProblemState& state, BasisCompletion& completion) {
    const int na = state.Na;
    const int nb = state.Nb;
    Parts parts(na + nb);
    int joined = 0;  // the joins the basic cells make; a whole basis makes na + nb - 1
    for (int i = 1; i <= na; ++i)
        for (int j = 1; j <= nb; ++j)
            if (IsBasic(state, i, j) && parts.Join(i, na + j)) ++joined;
    // The cells that complete the basis: empty cells first, then saturated ones.
    std::vector<TableCell> added;
    for (int pass = 0; pass < 2 && joined < na + nb - 1; ++pass)
        for (int i = 1; i <= na; ++i)
            for (int j = 1; j <= nb; ++j) {
                if (IsBasic(state, i, j) || IsSaturated(state, i, j) != (pass == 1)) continue;
                if (!parts.Join(i, na + j)) continue;
                ++joined;
                added.push_back(TableCell{i, j});
                state.Plan[i][j] = pass == 0 ? 0 : state.Limit[i][j];
                state.Saturated[i][j] = false;
            }
    CompleteBasis(state, completion);
    // The cells added here are the completion's, before any it made (none, the basis being whole).
    for (const TableCell cell : added) {
        ++completion.count;
        if (completion.count > completion.cell.Capacity()) completion.cell.Reserve(na + nb);
        completion.cell[completion.count] = cell;
        completion.planned.WordAt(cell.row, cell.column / RowBitSets::WordBits) &=
            ~(RowBitSets::Word{1} << (cell.column % RowBitSets::WordBits));
    }
}

void BoundedBasis::CycleOf(ProblemState& state, Cycle& cycle) {
    state.EnterSaturated = IsSaturated(state, state.EnterRow, state.EnterCol);
    state.Flip = false;
    FindCycle(state, cycle);
    if (!cycle.found) return;
    // The bound of each place: a "-" cell's amount, a "+" cell's room to its limit (none without one).
    std::optional<int32_t> least;
    int leaving = 0;
    for (int place = 2; place <= cycle.length; ++place) {
        const TableCell cell = cycle.cell[place];
        const int32_t amount = state.Plan[cell.row][cell.column];
        std::optional<int32_t> bound;
        if (!GainsOnCycle(state, place))
            bound = amount;
        else if (HasLimit(state, cell.row, cell.column))
            bound = state.Limit[cell.row][cell.column] - amount;
        if (bound && (!least || *bound < *least)) {
            least = bound;
            leaving = place;
        }
    }
    // The entering cell's own room wins a tie: it only flips.
    if (HasLimit(state, state.EnterRow, state.EnterCol)) {
        const int32_t own = state.Limit[state.EnterRow][state.EnterCol];
        if (!least || own <= *least) {
            least = own;
            leaving = 1;
            state.Flip = true;
        }
    }
    cycle.leaving = leaving;
    cycle.theta = least ? *least : 0;
}

void BoundedBasis::Shift(ProblemState& state, const Cycle& cycle) {
    for (int place = 2; place <= cycle.length; ++place) {
        const TableCell cell = cycle.cell[place];
        state.Plan[cell.row][cell.column] += GainsOnCycle(state, place) ? cycle.theta : -cycle.theta;
    }
    const int er = state.EnterRow;
    const int ec = state.EnterCol;
    if (state.Flip) {
        state.Saturated[er][ec] = !state.EnterSaturated;
        return;
    }
    // The entering cell becomes basic with its new amount; the leaving cell leaves at 0 (a "-"
    // cell: empty) or at its limit (a "+" cell: saturated).
    state.Plan[er][ec] = state.EnterSaturated ? state.Limit[er][ec] - cycle.theta : cycle.theta;
    state.Saturated[er][ec] = false;
    const TableCell leaving = cycle.cell[cycle.leaving];
    state.Saturated[leaving.row][leaving.column] = GainsOnCycle(state, cycle.leaving);
    state.Plan[leaving.row][leaving.column] = FreeCell;
}

}  // namespace transport
