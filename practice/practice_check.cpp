/*
 * Turns the solver's results into what a student reads: why an answer is wrong, a hint, or a list
 * of cells. The functions keep nothing between calls, so the state, steps, estimates and cycle
 * passed in must belong to the step being asked about. They find which case holds, then hand names
 * and numbers to practice_texts or join a formula themselves. The potentials have a search of
 * their own, which traces a value through the basic cells to one asked earlier. The fault
 * functions return an empty string when nothing is wrong.
 */
#include "practice/practice_check.h"

#include "practice/practice_texts.h"
#include "solver/bounded.h"
#include "texts/cell_names.h"

namespace transport {

namespace {

// The marks are counted from 0, in the order they were made, unlike the cells of a Cycle, which
// are counted from 1.
bool Marked(const MarkedCycle& marked, TableCell cell) {
    for (int k = 0; k < marked.count; ++k)
        if (marked.cell[k] == cell) return true;
    return false;
}

// Places run from 1 to the cycle's length, which leaves 0 free to mean that the cell is not in the
// cycle.
int PlaceInCycle(const Cycle& cycle, TableCell cell) {
    for (int k = 1; k <= cycle.length; ++k)
        if (cycle.cell[k] == cell) return k;
    return 0;
}

// The step of the method that allocates to (i, j), 0 when none does.
int StepAt(const FirstPlanSteps& steps, int i, int j) {
    // Steps are numbered from 1, so 0 can stand for no step. If a cell stood in two steps, the
    // earlier would be returned.
    for (int s = 1; s <= steps.count; ++s)
        if (steps.step[s].row == i && steps.step[s].column == j) return s;
    return 0;
}

// The cost of (i, j) as written: with its M on a prohibited route.
std::string CostText(const ProblemState& state, int i, int j) { return MNumberString(CostValue(state, i, j)); }

}  // namespace

std::string CellName(int i, int j) { return texts::CellName(texts::CellForm::Screen, i, j).String(); }

std::string CellList(const TableCell* cells, int count) {
    std::string text;
    for (int k = 0; k < count; ++k) text += (k > 0 ? ", " : "") + CellName(cells[k].row, cells[k].column);
    return text;
}

std::string Term(int64_t value) { return value < 0 ? std::string("(") + std::to_string(value) + ")" : std::to_string(value); }

std::string Term(MNumber value) {
    if (!value.HasM()) return Term(value.n);
    // Only a positive multiple of M with nothing added goes bare. A sum such as 2M+5 needs
    // parentheses because a minus written before it must reach both parts, and a negative value
    // needs them to keep two signs apart.
    return value < MNumber{} || value.n != 0 ? practice_texts::InParentheses(MNumberString(value)) : MNumberString(value);
}

std::string FirstPlanRule(FirstPlanMethod method, bool maximum) { return practice_texts::FirstPlanRuleOf(method, maximum); }

std::string FirstPlanReason(const ProblemState& state, const FirstPlanSteps& steps, FirstPlanMethod method, int i,
                            int j) {
    const int s = StepAt(steps, i, j);
    if (s == 0) return practice_texts::NothingShippedThere(CellName(i, j), std::string(FirstPlanMethodTitle(method)));
    // Tested before HasLimit, so that a saturated step gets its own explanation and not the
    // general one for a cell with a limit.
    if (steps.step[s].saturated)
        return practice_texts::SaturatedShipment(CellName(i, j), s, steps.count, state.Limit[i][j],
                                                 texts::SupplierName(i).String(), texts::ConsumerName(j).String());
    if (HasLimit(state, i, j))
        return practice_texts::ShipmentWithinLimit(CellName(i, j), s, steps.count, texts::SupplierName(i).String(),
                                                   texts::ConsumerName(j).String(), state.Limit[i][j]);
    return practice_texts::ShipmentOfTheMethod(CellName(i, j), s, steps.count, texts::SupplierName(i).String(),
                                               texts::ConsumerName(j).String());
}

std::string FirstPlanHint(const ProblemState& state, const FirstPlanSteps& steps, int i, int j) {
    const int s = StepAt(steps, i, j);
    if (s == 0) return practice_texts::NothingShippedHint();
    // The remainders just before step s.
    int64_t stock = state.A[i];
    int64_t need = state.B[j];
    // Replays the steps before s and takes off what they used of this row and this column. Step s
    // itself stays out: if the row starts with 30 and two earlier steps took 10 and 5 from it, the
    // hint shows 15, whatever step s then ships.
    for (int k = 1; k < s; ++k) {
        if (steps.step[k].row == i) stock -= steps.step[k].amount;
        if (steps.step[k].column == j) need -= steps.step[k].amount;
    }
    if (HasLimit(state, i, j))
        return practice_texts::LimitRemaindersBefore(s, steps.count, texts::SupplierName(i).String(), stock,
                                                     texts::ConsumerName(j).String(), need, state.Limit[i][j]);
    return practice_texts::RemaindersBefore(s, steps.count, texts::SupplierName(i).String(), stock,
                                            texts::ConsumerName(j).String(), need);
}

namespace {

// The potentials as nodes of the basis: alfa of row i is node i - 1, betta of column j node
// Na + j - 1; a basic cell joins its row's and its column's.
struct PotentialPath {
    // Stays -1 when the search reaches no known potential; the callers must test for that before
    // they build a formula, which reads the anchor's name or value.
    int anchor = -1;                 // the known potential the path starts from
    // A path visits a node at most once, so it has fewer cells than there are nodes and fits here.
    TableCell cell[2 * MaxDim];      // the basic cells from the anchor to the potential
    int count = 0;
};

// The shortest way through the basic cells from a known potential (known[node]) to target.
PotentialPath PathFromKnown(const ProblemState& state, int target, const bool known[2 * MaxDim]) {
    const int nodes = state.Na + state.Nb;
    int from[2 * MaxDim];
    // In from, -2 marks a node not reached yet, -1 the target, and 0 or more the node it was
    // reached from. The two negative values must differ: one lets a node into the queue, the other
    // ends the walk back.
    for (int n = 0; n < nodes; ++n) from[n] = -2;
    int queue[2 * MaxDim];
    int head = 0, tail = 0;
    // The search starts at the target, not at the known potentials. Following from out of the node
    // found then leads back to the target, so the cells come out in order from the anchor without
    // being reversed.
    queue[tail++] = target;
    from[target] = -1;
    PotentialPath path;
    while (head < tail) {
        const int n = queue[head++];
        // Nodes leave the queue in order of distance, so the first known one is the nearest. The
        // target is excluded because it can be marked known itself: alfa1 is, and with no other
        // potential known before it, its search ends without a path.
        if (known[n] && n != target) {
            path.anchor = n;
            for (int at = n; from[at] >= 0; at = from[at]) {
                // Each link joins a row node and a column node, in either order, so the two are
                // sorted before the cell is made. With 3 rows, nodes 1 and 3 give cell (2, 1),
                // whichever was reached first.
                const int a = at < state.Na ? at : from[at];
                const int b = at < state.Na ? from[at] : at;
                path.cell[path.count++] = {static_cast<uint8_t>(a + 1), static_cast<uint8_t>(b - state.Na + 1)};
            }
            return path;
        }
        const bool row = n < state.Na;
        // A row node looks only at column nodes and a column node only at row nodes, since a basic
        // cell links one of each.
        for (int other = row ? state.Na : 0; other < (row ? nodes : state.Na); ++other) {
            const int i = row ? n + 1 : other + 1;
            const int j = row ? other - state.Na + 1 : n - state.Na + 1;
            // A node enters the queue only while it is unreached. This keeps the queue within its
            // array and keeps the first, shortest way to each node.
            if (from[other] == -2 && IsBasic(state, i, j)) {
                from[other] = n;
                queue[tail++] = other;
            }
        }
    }
    return path;
}

std::string NodeName(const ProblemState& state, int node) {
    return node < state.Na ? practice_texts::AlfaLabel(node + 1) : practice_texts::BettaLabel(node - state.Na + 1);
}
MNumber NodeValue(const ProblemState& state, int node) {
    return node < state.Na ? AlfaValue(state, node + 1) : BettaValue(state, node - state.Na + 1);
}

// The potential of node from the path: the last cell's cost first, the signs alternating, the
// anchor last: "c22 - c12 + alfa1", in letters or in numbers.
std::string PathFormula(const ProblemState& state, const PotentialPath& path, bool numbers) {
    std::string text;
    bool plus = true;
    // On a basic cell alfa + betta = c, so each step along the path subtracts the potential before
    // it, and the signs alternate. For alfa2 through (2, 2) and (1, 2): alfa2 = c22 - betta2 and
    // betta2 = c12 - alfa1. With costs 7 and 4 and alfa1 = 0, the numbers read 7 - 4 + 0.
    for (int k = path.count - 1; k >= 0; --k, plus = !plus) {
        const TableCell c = path.cell[k];
        if (k < path.count - 1) text += plus ? " + " : " - ";
        text += numbers ? Term(CostValue(state, c.row, c.column))
                        : std::string("c").append(std::to_string(c.row)).append(std::to_string(c.column));
    }
    // After the loop plus holds the anchor's sign: minus after an odd number of cells, as in c11 -
    // alfa1 for betta1, and plus after an even number.
    text += plus ? " + " : " - ";
    text += numbers ? Term(NodeValue(state, path.anchor)) : NodeName(state, path.anchor);
    return text;
}

// The path to the node of a potential from those asked before it.
PotentialPath PathOf(const ProblemState& state, int node) {
    bool known[2 * MaxDim] = {};
    known[0] = true;
    // Follows the order in which the potentials are asked, so the node numbering must keep to it.
    // The path may still pass through a potential asked later, but cannot end on one, so no
    // formula names a value the student has not met.
    for (int n = 1; n < node; ++n) known[n] = true;
    return PathFromKnown(state, node, known);
}

std::string PotentialReason(const ProblemState& state, int node) {
    const PotentialPath path = PathOf(state, node);
    if (path.anchor < 0) return {};
    return practice_texts::PotentialByCells(NodeName(state, node), PathFormula(state, path, false),
                                            CellList(path.cell, path.count));
}

std::string PotentialHint(const ProblemState& state, int node) {
    const PotentialPath path = PathOf(state, node);
    if (path.anchor < 0) return {};
    // The formula is written in letters and again in numbers, but its result is left out.
    return NodeName(state, node) + " = " + PathFormula(state, path, false) + " = " + PathFormula(state, path, true);
}

}  // namespace

std::string AlfaReason(const ProblemState& state, int i) { return PotentialReason(state, i - 1); }
std::string AlfaHint(const ProblemState& state, int i) { return PotentialHint(state, i - 1); }
std::string BettaReason(const ProblemState& state, int j) { return PotentialReason(state, state.Na + j - 1); }
std::string BettaHint(const ProblemState& state, int j) { return PotentialHint(state, state.Na + j - 1); }

std::string ObjectiveTerms(const ProblemState& state) {
    std::string text;
    // Shipping 10 at cost 4 and 5 at cost 3 gives "10*4 + 5*3". Basic cells that ship zero add no
    // term, and a plan that ships nothing gives "0".
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j)
            if (const int32_t shipped = ShippedOn(state, i, j); shipped > 0) {  // a saturated cell ships its limit
                if (!text.empty()) text += " + ";
                text += std::to_string(shipped) + "*" + CostText(state, i, j);
            }
    return text.empty() ? "0" : text;
}

std::string EstimateReason(const ProblemState& state, int i, int j) {
    // The cost comes first, with no sign before it, and is written as it is; the potentials follow
    // a minus and go through Term. Cost 5, alfa 2 and betta -3 end in "5 - 2 - (-3)".
    return std::string("d = c - alfa - betta = ") + CostText(state, i, j) + " - " + Term(AlfaValue(state, i)) + " - " +
           Term(BettaValue(state, j));
}
std::string EstimateHint(int i, int j) {
    return std::string("d") + std::to_string(i) + std::to_string(j) + " = c" + std::to_string(i) + std::to_string(j) + " - alfa" +
           std::to_string(i) + " - betta" + std::to_string(j);
}

std::string EnteringReason(const ProblemState& state, const Estimates& estimates, int i, int j) {
    // A basic cell is turned away before its estimate is looked at.
    if (!estimates.free[i][j]) return practice_texts::BasicCellChosen(CellName(i, j));
    const MNumber d = estimates.Value(i, j);
    if (state.Limited) {
        // The bounded rule: the cell that breaks it most, by BreaksBy; least holds that amount
        // negated (as it is on the maximum).
        const MNumber by = BreaksBy(state, i, j, d);
        // On the minimum a Least() of -4 gives 4 here, while on the maximum 4 is taken as it
        // stands. Both by and most are then positive amounts that compare directly: a cell that
        // breaks the rule by 3 breaks it less, one by 4 ties.
        const MNumber most = estimates.maximum ? estimates.Least() : -estimates.Least();
        if (by <= MNumber{}) {
            const bool saturated = IsSaturated(state, i, j);
            // Gives the relation to zero that the cell satisfies. On the minimum an empty cell
            // keeps the rule with d >= 0 and a saturated one with d <= 0; the maximum swaps the
            // two.
            return practice_texts::CellKeepsTheRule(saturated, CellName(i, j), Term(d),
                                                    saturated != estimates.maximum ? "<=" : ">=");
        }
        // A tie is told apart from a poorer choice: the cell is as good as the program's, which
        // took another of the same value.
        if (by == most) return practice_texts::EqualEstimates();
        const TableCell e = estimates.entering;
        return practice_texts::BreaksLess(CellName(i, j), MNumberString(by), CellName(e.row, e.column), MNumberString(most));
    }
    if (d == estimates.Least()) return practice_texts::EqualEstimates();
    return practice_texts::NotTheBestEstimate(estimates.maximum, Term(d));
}
// Passes on the best value but not its cell, so finding the cell is left to the student.
std::string EnteringHint(const ProblemState& state, const Estimates& estimates) {
    if (state.Limited)
        return practice_texts::BoundedEnteringHint(
            estimates.maximum, MNumberString(estimates.maximum ? estimates.Least() : -estimates.Least()));
    return practice_texts::BestEstimateHint(estimates.maximum, Term(estimates.Least()));
}

// Reads the entering cell from the state, so EnterRow and EnterCol must be set before this or
// MarkedPlus is called.
bool EntersWithPlus(const ProblemState& state) { return !IsSaturated(state, state.EnterRow, state.EnterCol); }

// Entering from empty, marks 0, 2, 4 are plus and 1, 3, 5 minus; entering from saturated, the
// reverse.
bool MarkedPlus(const ProblemState& state, int k) { return (k % 2 == 0) == EntersWithPlus(state); }

// Compares the marks with the state cell by cell. Both kinds of fault are gathered in one pass and
// told together, the missing cells first.
std::string SaturatedFault(const ProblemState& state, const Matrix<bool>& marked) {
    TableCell missing[MaxDim * MaxDim];
    TableCell extra[MaxDim * MaxDim];
    int missings = 0, extras = 0;
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j) {
            const TableCell c{static_cast<uint8_t>(i), static_cast<uint8_t>(j)};
            if (IsSaturated(state, i, j) && !marked[i][j]) missing[missings++] = c;
            if (!IsSaturated(state, i, j) && marked[i][j]) extra[extras++] = c;
        }
    std::string text;
    if (missings > 0) text = practice_texts::SaturatedMissing(CellList(missing, missings));
    if (extras > 0) text += (text.empty() ? "" : "; ") + practice_texts::SaturatedExtra(CellList(extra, extras));
    return text;
}

std::string SaturatedList(const ProblemState& state) {
    TableCell cells[MaxDim * MaxDim];
    int count = 0;
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j)
            if (IsSaturated(state, i, j)) cells[count++] = {static_cast<uint8_t>(i), static_cast<uint8_t>(j)};
    return count == 0 ? practice_texts::SaturatedNone() : CellList(cells, count);
}

std::string CycleFault(const ProblemState& state, const Cycle& cycle, const MarkedCycle& marked) {
    TableCell free[MaxDim * MaxDim];
    TableCell basic[MaxDim * MaxDim];
    int frees = 0, basics = 0;
    for (int k = 0; k < marked.count; ++k) {
        const TableCell c = marked.cell[k];
        // Only marks outside the cycle go on to be sorted into free and basic cells, since each
        // kind has its own explanation.
        if (PlaceInCycle(cycle, c) != 0) continue;
        if (IsBasic(state, c.row, c.column)) basic[basics++] = c;
        else free[frees++] = c;
    }
    // Stray cells are told first and alone. Returning here also means that the sign check below
    // finds a real place in the cycle for every mark.
    if (frees > 0 || basics > 0) {
        std::string text;
        if (frees > 0) text = practice_texts::FreeCellsMarked(CellList(free, frees), frees);
        if (basics > 0) text += (text.empty() ? "" : "; ") + practice_texts::BasicCellsNotInCycle(CellList(basic, basics), basics);
        return text;
    }
    int missing = 0;
    for (int k = 1; k <= cycle.length; ++k)
        if (!Marked(marked, cycle.cell[k])) ++missing;
    // Gives only the number of cells missing, not their names: with 4 of a cycle of 6 marked, it
    // says 2 and 6.
    if (missing > 0)
        return practice_texts::CellsMissing(missing, cycle.length);
    for (int k = 0; k < marked.count; ++k) {
        const bool plus = MarkedPlus(state, k);
        // By now the right cells are marked, but their order can still be wrong. Only the signs
        // are compared, so going round either way passes. The text gets !plus, the sign the cycle
        // gives this cell, not the one its place in the marking gave it.
        if (GainsOnCycle(state, PlaceInCycle(cycle, marked.cell[k])) != plus)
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
        // In a cycle of 4 the places tried are 2, 3, 4 going forwards and 4, 3, 2 going backwards.
        // Place 1, the entering cell, is not offered.
        const int place = backwards ? cycle.length - step + 1 : step + 1;
        if (!Marked(marked, cycle.cell[place]))
            return practice_texts::NextCycleCell(cycle.length, CellName(cycle.cell[place].row, cycle.cell[place].column));
    }
    return practice_texts::CycleAllMarked();
}

std::string ThetaHint(const ProblemState& state, const Cycle& cycle, const Matrix<int32_t>& planBefore) {
    std::string text = practice_texts::MinusCells();
    for (int k = 2; k <= cycle.length; ++k) {
        const TableCell c = cycle.cell[k];
        // Without limits the place alone decides the sign. With limits the entering cell may come
        // from saturated, which turns the signs round, so GainsOnCycle has to be asked.
        if (state.Limited ? !GainsOnCycle(state, k) : !Cycle::Plus(k))
            text += std::string(" ") + CellName(c.row, c.column) + " " + std::to_string(planBefore[c.row][c.column]);
    }
    if (!state.Limited) return text;
    // The rooms to the limits: of the "+" cells with one, and of the entering cell itself (its
    // limit entering from empty, its amount, the limit, entering from saturated).
    std::string rooms;
    for (int k = 2; k <= cycle.length; ++k) {
        const TableCell c = cycle.cell[k];
        // Plus cells without a limit do not bound theta and are left out. A cell with limit 20
        // that held 12 before the shift shows a room of 8.
        if (GainsOnCycle(state, k) && HasLimit(state, c.row, c.column))
            rooms += std::string(" ") + CellName(c.row, c.column) + " " +
                     std::to_string(state.Limit[c.row][c.column] - planBefore[c.row][c.column]);
    }
    if (!rooms.empty()) text += "; " + practice_texts::RoomOfPlusCells() + rooms;
    const TableCell e = cycle.cell[1];
    // The entering cell was skipped in both loops, which start at place 2, and gets its own
    // wording here.
    if (HasLimit(state, e.row, e.column))
        text += "; " + practice_texts::OwnRoom(CellName(e.row, e.column), state.Limit[e.row][e.column]);
    return text;
}

}  // namespace transport
