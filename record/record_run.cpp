/*
 * Solves one typed problem into a SolutionRecord by one of two paths chosen by size, both of which
 * fill the same prepared values, allocations, tables and summary. Begin runs first on either path:
 * it copies the typed values, sets everyTable and merges the asked variants with the problem's
 * own. The small path copies the prepared state and then lets a RecordingHand fill the record
 * while the method runs; the large one translates a finished solution. The end starts as Unsolved,
 * so a path that gives up early needs to set nothing, and the exit code is derived from it last.
 */
#include "record/record_run.h"

#include <algorithm>
#include <utility>

#include "model/program_exit.h"
#include "record/recording_hand.h"
#include "solver/first_plan/first_plan_methods.h"
#include "solver/large/large_problem.h"
#include "solver/large/typed_large.h"
#include "solver/method_order.h"
#include "solver/preparation.h"

namespace transport::record {

namespace {

// The switch has no default, so that a compiler can point at an End added without a code; the
// return after it serves a value outside the enumerators.
int ExitCodeOfEnd(End end) {
    switch (end) {
    case End::Optimal: return ExitNormal;
    case End::NoAdmissiblePlan: return ExitNoAdmissiblePlan;
    case End::NoCycle: return ExitNoCycle;
    case End::Cut: return ExitInputEnded;
    case End::Unsolved: return ExitSoftware;
    }
    return ExitSoftware;
}

// The state counts from 1 and the vectors from 0: cell (i, j) lands at (i - 1) * columns + j - 1,
// so with 3 columns cell (2, 1) is element 3. Costs and limits share this index.
void PrepareRecord(SolutionRecord& record, const ProblemState& state, const Balance& balance) {
    PreparedValues& p = record.prepared;
    p.rows = state.Na;
    p.columns = state.Nb;
    p.balance = balance.kind;
    p.balanceIndex = balance.index;
    p.balanceAmount = balance.amount;
    p.artificial = state.Artificial;
    for (int i = 1; i <= state.Na; ++i) p.stocks.push_back(state.A[i]);
    for (int j = 1; j <= state.Nb; ++j) p.needs.push_back(state.B[j]);
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j) {
            p.costs.push_back(CostOf(state, i, j));
            if (state.Limited) p.limits.push_back(state.Limit[i][j]);
        }
}

// Up to 12 x 12: the one order, every table kept; the problem prepared as every front end
// prepares it (balanced, with limits in M and with the artificial row and column when it needs
// them).
void RecordByTheOrder(SolutionRecord& record, const TypedProblem& problem, const Variants& variants) {
    PreparedProblem prepared = PrepareProblem(problem, variants);
    ProblemState& state = prepared.state;
    ClearVector(state.alfa);
    ClearVector(state.betta);
    state.TableNo = 1;
    // Copied before the first plan and the method get the state, so that nothing they do to it
    // reaches the recorded problem.
    PrepareRecord(record, state, prepared.prepared.balance);
    const FirstPlanSteps steps = FirstPlanAllocations(state, variants.start);
    for (int k = 1; k <= steps.count; ++k)
        record.allocations.push_back({steps.step[k].row, steps.step[k].column, steps.step[k].amount, steps.step[k].saturated});
    RecordingHand hand(record);
    // The hand sets the end for a run that finishes, but a stop is not told to it; without this
    // line a stopped run would stay Unsolved and give the wrong exit code.
    if (RunMethod(state, prepared.prepared.variants, hand) == MethodEnd::Stopped) record.end = End::Cut;
}

// Past 12 x 12: the solver for any size; the first table's plan and F, the last table. With
// limits the saturated cells of both stand apart from their bases, the artificial row and column
// last among the prepared problem's.
void RecordByTheLargeSolver(SolutionRecord& record, const large::LargeProblem& large, const Variants& variants) {
    const large::LargeSolution solution = large::SolveLarge(large, variants.start);
    // Only the typed values and the start are in the record at this point; prepared, tables and
    // summary stay empty.
    if (solution.fault != large::LargeFault::None) return;  // Unsolved
    PreparedValues& p = record.prepared;
    p.rows = solution.rows;
    p.columns = solution.columns;
    p.balance = solution.balance.kind;
    p.balanceIndex = solution.balance.index;
    p.balanceAmount = solution.balance.amount;
    p.artificial = solution.artificial > 0;
    p.stocks = large.stock;
    p.needs = large.need;
    // The fictitious party goes in before the artificial one, which must be the last row and
    // column: needs 20, 20 with a fictitious consumer of 10 and an artificial amount of 50 become
    // 20, 20, 10, 50.
    if (solution.balance.kind == BalanceKind::FictitiousSupplier) p.stocks.push_back(solution.balance.amount);
    if (solution.balance.kind == BalanceKind::FictitiousConsumer) p.needs.push_back(solution.balance.amount);
    if (p.artificial) {
        p.stocks.push_back(solution.artificial);
        p.needs.push_back(solution.artificial);
    }
    // The flags run parallel to firstPlan but may be absent altogether, so emptiness is tested
    // before indexing.
    const auto saturatedFirst = [&solution](size_t k) {
        return !solution.firstSaturated.empty() && solution.firstSaturated[k] != 0;
    };
    for (size_t k = 0; k < solution.firstPlan.size(); ++k) {
        const large::LargeRoute& r = solution.firstPlan[k];
        record.allocations.push_back({r.row, r.column, r.amount, saturatedFirst(k)});
    }
    record.firstF = solution.firstF;
    // Each iteration leads to one more table: 5 iterations give 6 tables, recorded as numbers 1
    // and 6.
    record.tableCount = solution.iterations + 1;
    const auto inRowOrder = [](const CellAmount& a, const CellAmount& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    };
    // Without iterations the first table is also the last, and only the entry below is made, the
    // one that has the potentials.
    if (solution.iterations > 0) {
        RecordedTable& first = record.tables.emplace_back();
        first.number = 1;
        for (size_t k = 0; k < solution.firstPlan.size(); ++k) {
            const large::LargeRoute& r = solution.firstPlan[k];
            (saturatedFirst(k) ? first.saturated : first.basis).push_back({r.row, r.column, r.amount});
        }
        // The first plan comes in the order of allocation, while a table's cells are kept row by
        // row; record.allocations keeps the original order.
        std::sort(first.basis.begin(), first.basis.end(), inRowOrder);
        std::sort(first.saturated.begin(), first.saturated.end(), inRowOrder);
        first.completed = false;
        first.zerosKnown = false;
        first.potentialsKnown = false;
        first.f = solution.firstF;
    }
    // emplace_back may move the tables already in the vector, so the reference to the first one
    // must not be used past its block.
    RecordedTable& last = record.tables.emplace_back();
    last.number = record.tableCount;
    for (const large::LargeRoute& r : solution.basis) last.basis.push_back({r.row, r.column, r.amount});
    for (const large::LargeRoute& r : solution.saturated) last.saturated.push_back({r.row, r.column, r.amount});
    last.zerosKnown = false;
    last.u = solution.u;
    last.v = solution.v;
    last.f = solution.f;
    // Both ends have a plan, so the summary below is filled for either.
    record.end = solution.noAdmissiblePlan ? End::NoAdmissiblePlan : End::Optimal;
    // The artificial routes cost M on the minimum and -M on the maximum, so that the method avoids
    // them in both.
    const MNumber artificialCost{large.maximum ? -1 : 1, 0};
    for (const large::LargeRoute& r : solution.plan) {
        record.summary.routes.push_back({r.row, r.column, r.amount});
        // Exactly one artificial side costs M or -M, and that is tested before the fictitious
        // case. For 15 x 20 with a fictitious consumer and the artificial pair (16 x 22), cells
        // (3, 22) and (16, 21) cost M, while (3, 21) and the corner (16, 22) cost 0. Only cells of
        // the original problem reach large.Cost.
        const bool artificialRow = p.artificial && r.row == p.rows, artificialColumn = p.artificial && r.column == p.columns;
        const bool fictitious = r.row > large.rows || r.column > large.columns;
        record.summary.costs.push_back(artificialRow != artificialColumn ? artificialCost
                                       : fictitious                     ? MNumber{}
                                                                        : large.Cost(r.row, r.column));
    }
    record.summary.f = solution.f;
}

}  // namespace

// Without costs the limits are left out too, though limited still tells that the problem has them.
TypedValues TypedValuesOf(const TypedProblem& problem, bool withCosts) {
    TypedValues t;
    t.suppliers = problem.Na;
    t.consumers = problem.Nb;
    for (int i = 1; i <= problem.Na; ++i) t.stocks.push_back(problem.A[i]);
    for (int j = 1; j <= problem.Nb; ++j) t.needs.push_back(problem.B[j]);
    t.maximum = problem.maximum;
    t.limited = problem.limited;
    if (withCosts)
        for (int i = 1; i <= problem.Na; ++i)
            for (int j = 1; j <= problem.Nb; ++j) {
                // A prohibited route is M here on the maximum as well; the sign turns only in the
                // prepared costs.
                t.costs.push_back(problem.prohibited[i][j] != 0 ? MNumber{1, 0} : MNumber::Whole(problem.Cost[i][j]));
                if (problem.limited) t.limits.push_back(problem.limit[i][j]);
            }
    if (problem.transit.points > 0) {
        t.points = problem.transit.points;
        for (int i = 1; i <= problem.Na; ++i) t.rowPoint.push_back(problem.transit.rowPoint[i]);
        for (int j = 1; j <= problem.Nb; ++j) t.columnPoint.push_back(problem.transit.columnPoint[j]);
    }
    return t;
}

namespace {

// The record's start and the variants as a run takes them from its problem: its word max, its
// M and its limits.
Variants Begin(SolutionRecord& record, const TypedProblem& problem, const Variants& asked) {
    // Set before the typed values are copied, since it decides whether their costs are kept; the
    // recording hand reads it later.
    record.everyTable = KeepsEveryTable(problem.Na, problem.Nb);
    record.problem = TypedValuesOf(problem, record.everyTable);
    record.start = asked.start;
    Variants variants = asked;
    // Either side can turn the maximum or M on and neither can turn it off; limits come from the
    // problem alone. record.problem.maximum still holds the problem's own word.
    variants.maximum = asked.maximum || problem.maximum;
    variants.prohibited = asked.prohibited || problem.HasProhibited();
    variants.limits = problem.limited;
    return variants;
}

large::LargeProblem LargeProblemAsked(const TypedProblem& problem, const Variants& variants) {
    large::LargeProblem large = large::LargeProblemOf(problem);
    // Replaces the problem's own word by the merged one, so that a maximum asked for outside the
    // problem counts here too.
    large.maximum = variants.maximum;
    return large;
}

}  // namespace

SolutionRecord RecordSolution(const TypedProblem& problem, const Variants& asked) {
    SolutionRecord record;
    const Variants variants = Begin(record, problem, asked);
    if (record.everyTable)
        RecordByTheOrder(record, problem, variants);
    else
        RecordByTheLargeSolver(record, LargeProblemAsked(problem, variants), variants);
    record.code = ExitCodeOfEnd(record.end);
    return record;
}

// The caller's problem keeps its counts, stocks and needs, but past the kept size it comes back
// without costs, prohibitions and limits.
SolutionRecord RecordSolution(TypedProblem&& problem, const Variants& asked) {
    if (KeepsEveryTable(problem.Na, problem.Nb)) return RecordSolution(std::as_const(problem), asked);
    SolutionRecord record;
    const Variants variants = Begin(record, problem, asked);
    const large::LargeProblem large = LargeProblemAsked(problem, variants);
    // Begin and LargeProblemAsked must have read the problem before this. At 4 bytes a cost, a
    // 5000 x 5000 matrix takes 100 MB that would otherwise be held through the whole solve.
    problem.Cost = Matrix<int32_t>();
    problem.prohibited = decltype(problem.prohibited)();
    problem.limit = decltype(problem.limit)();
    RecordByTheLargeSolver(record, large, variants);
    record.code = ExitCodeOfEnd(record.end);
    return record;
}

}  // namespace transport::record
