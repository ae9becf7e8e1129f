#include "generator/exercise_generator.h"

#include "model/problem_sizes.h"
#include "reports/plain_run.h"
#include "reports/solve_run.h"
#include "solver/balance.h"
#include "solver/first_plan/initial_plan.h"
#include "solver/large/large_problem.h"
#include "solver/large/typed_large.h"

namespace transport {

namespace {

constexpr int Draws = 100000;  // draws of one exercise before giving up
constexpr int32_t Unit = 10;   // stocks and needs are multiples of ten

int64_t Sum(const Vector<int32_t>& v, int count) {
    int64_t sum = 0;
    for (int k = 1; k <= count; ++k) sum += v[k];
    return sum;
}

// Moves the sum of v (count entries, each kept from low to high) by delta, a unit at a time at
// random entries. False when it cannot.
bool Adjust(SmallRandom& random, Vector<int32_t>& v, int count, int64_t delta, int32_t unit, int32_t low, int32_t high) {
    for (int guard = 0; delta != 0 && guard < 10000; ++guard) {
        int32_t& x = v[random.Between(1, count)];
        const int32_t step = delta > 0 ? unit : -unit;
        if (x + step < low || x + step > high) continue;
        x += step;
        delta -= step;
    }
    return delta == 0;
}

std::optional<TypedProblem> Draw(SmallRandom& random, int na, int nb, ExerciseKind kind) {
    TypedProblem p;
    p.Reserve(na, nb);
    p.Na = na;
    p.Nb = nb;
    // Degenerate plans come from partial sums that meet: coarser steps make them likely.
    const int32_t step = kind == ExerciseKind::Degenerate ? 5 : 1;
    const int32_t low = 2, high = 30;  // in units of ten: 20..300
    for (int i = 1; i <= na; ++i) p.A[i] = Unit * step * random.Between((low + step - 1) / step, high / step);
    for (int j = 1; j <= nb; ++j) p.B[j] = Unit * step * random.Between((low + step - 1) / step, high / step);
    for (int i = 1; i <= na; ++i)
        for (int j = 1; j <= nb; ++j) p.Cost[i][j] = random.Between(1, 9);
    const int64_t total = Sum(p.A, na);
    // The difference of an open problem: a tenth to a third of the stock, in units.
    const int64_t gap = kind == ExerciseKind::Surplus || kind == ExerciseKind::Shortage
                            ? Unit * random.Between(static_cast<int32_t>(std::max<int64_t>(1, total / Unit / 10)),
                                                    static_cast<int32_t>(std::max<int64_t>(1, total / Unit / 3)))
                            : 0;
    const int64_t target = kind == ExerciseKind::Surplus ? total - gap : kind == ExerciseKind::Shortage ? total + gap : total;
    if (!Adjust(random, p.B, nb, target - Sum(p.B, nb), Unit * step, Unit * low, Unit * 60)) return std::nullopt;
    if (kind == ExerciseKind::Prohibited) {
        // One or two prohibited routes, at random cells.
        const int routes = random.Between(1, 2);
        for (int k = 0; k < routes; ++k) {
            const int i = random.Between(1, na);
            const int j = random.Between(1, nb);
            p.prohibited[i][j] = 1;
            p.Cost[i][j] = 0;
        }
        if (!EveryoneHasARoute(p)) return std::nullopt;
    }
    if (kind == ExerciseKind::Limits) {
        // Two to four routes with a capacity of 10 to 100, at random cells.
        p.ReserveLimits(na, nb);
        const int routes = random.Between(2, 4);
        for (int k = 0; k < routes; ++k) p.limit[random.Between(1, na)][random.Between(1, nb)] = Unit * random.Between(1, 10);
    }
    return p;
}

}  // namespace

std::optional<ExerciseKind> ExerciseKindOfName(const std::string& name) {
    if (name == "closed") return ExerciseKind::Closed;
    if (name == "surplus") return ExerciseKind::Surplus;
    if (name == "shortage") return ExerciseKind::Shortage;
    if (name == "degenerate") return ExerciseKind::Degenerate;
    if (name == "prohibited") return ExerciseKind::Prohibited;
    if (name == "limits") return ExerciseKind::Limits;
    return std::nullopt;
}

const char* ExerciseKindName(ExerciseKind kind) {
    switch (kind) {
    case ExerciseKind::Closed: return "closed";
    case ExerciseKind::Surplus: return "surplus";
    case ExerciseKind::Shortage: return "shortage";
    case ExerciseKind::Degenerate: return "degenerate";
    case ExerciseKind::Prohibited: return "prohibited";
    case ExerciseKind::Limits: return "limits";
    }
    return "closed";
}

uint64_t SmallRandom::Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int32_t SmallRandom::Between(int32_t low, int32_t high) {
    const uint64_t span = static_cast<uint64_t>(int64_t{high} - low) + 1;
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;  // draws at or above it are unfair
    uint64_t x = Next();
    while (x >= limit) x = Next();
    return static_cast<int32_t>(low + static_cast<int64_t>(x % span));
}

int FirstPlanBasicCells(const TypedProblem& problem) {
    ProblemState state = StateOf(problem);
    // An open problem's first plan is built with its fictitious row or column.
    ApplyBalance(state, BalanceOf(state));
    BuildInitialPlan(state);
    int basic = 0;
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j) basic += state.Plan[i][j] != FreeCell;
    return basic;
}

// The optimum is unique when every free cell's estimate at the optimum is positive: moving any
// amount onto a free cell would then cost more.
namespace {

// Past the console's sizes: the large solver's optimum, unique when every cell outside its
// basis has an estimate (the cost less the potentials) above 0 (below 0 on the maximum).
bool HasUniqueLargeOptimum(const TypedProblem& problem) {
    const large::LargeProblem p = large::LargeProblemOf(problem);
    const large::LargeSolution s = large::SolveLarge(p);
    if (s.fault != large::LargeFault::None || s.noAdmissiblePlan) return false;
    std::vector<char> basic(static_cast<size_t>(s.rows) * static_cast<size_t>(s.columns), 0);
    for (const large::LargeRoute& cell : s.basis)
        basic[static_cast<size_t>(cell.row - 1) * static_cast<size_t>(s.columns) + static_cast<size_t>(cell.column - 1)] = 1;
    const int64_t sign = problem.maximum ? -1 : 1;
    for (int i = 1; i <= s.rows; ++i)
        for (int j = 1; j <= s.columns; ++j) {
            if (basic[static_cast<size_t>(i - 1) * static_cast<size_t>(s.columns) + static_cast<size_t>(j - 1)] != 0) continue;
            const MNumber cost = i <= p.rows && j <= p.columns ? p.Cost(i, j) : MNumber{};  // 0 in a fictitious row or column
            const MNumber estimate = cost - s.u[static_cast<size_t>(i - 1)] - s.v[static_cast<size_t>(j - 1)];
            if (sign * estimate <= MNumber{}) return false;
        }
    return true;
}

// Past the console's sizes with limits: the run of the bounded method that --solve shows as
// plain tables; its last table is the optimum's, with the estimates of its free cells.
PlainRun PlainRunOf(const TypedProblem& problem, ProblemState& state) {
    Variants variants;
    variants.maximum = problem.maximum;
    variants.prohibited = problem.HasProhibited();
    variants.limits = problem.limited;
    return SolvePlain(problem, variants, state);
}

// The bounded rule at the optimum, strictly: every empty cell's estimate above 0 and every
// saturated cell's below 0 (the other way round on the maximum).
bool HasUniquePlainOptimum(const TypedProblem& problem) {
    ProblemState state;
    const PlainRun run = PlainRunOf(problem, state);
    if (run.code != 0 || run.tables.empty()) return false;
    const PlainTable& optimum = run.tables.back();
    const int64_t sign = run.maximum ? -1 : 1;
    for (int i = 1; i <= optimum.rows; ++i)
        for (int j = 1; j <= optimum.columns; ++j) {
            if (!optimum.Free(i, j)) continue;
            const int64_t turned = optimum.Saturated(i, j) ? -sign : sign;
            if (turned * optimum.EstimateAt(i, j) <= MNumber{}) return false;
        }
    return true;
}

}  // namespace

bool HasUniqueOptimum(const TypedProblem& problem) {
    if (SizeClassOf(problem.Na, problem.Nb) != SizeClass::Console)
        return problem.limited ? HasUniquePlainOptimum(problem) : HasUniqueLargeOptimum(problem);
    bool unique = false;
    RunOptions options;
    options.step = [&unique](const StepReport& report) {
        if (report.step != RunStep::Optimal) return;
        const int64_t sign = report.state.Maximum ? -1 : 1;  // on the maximum every estimate is to be negative
        const Estimates& e = *report.estimates;
        unique = true;
        for (int i = 1; i <= report.state.Na; ++i)
            for (int j = 1; j <= report.state.Nb; ++j) {
                // A saturated cell's the other way round: less would cost more.
                const int64_t turned = IsSaturated(report.state, i, j) ? -sign : sign;
                if (e.free[i][j] && turned * e.Value(i, j) <= MNumber{}) unique = false;
            }
    };
    const SolvedRun run = SolveProblem(problem, options, false);
    return run.code == 0 && unique;
}

bool EveryoneHasARoute(const TypedProblem& problem) {
    for (int i = 1; i <= problem.Na; ++i) {
        bool route = false;
        for (int j = 1; j <= problem.Nb; ++j) route = route || problem.prohibited[i][j] == 0;
        if (!route) return false;
    }
    for (int j = 1; j <= problem.Nb; ++j) {
        bool route = false;
        for (int i = 1; i <= problem.Na; ++i) route = route || problem.prohibited[i][j] == 0;
        if (!route) return false;
    }
    return true;
}

bool LimitsBind(const TypedProblem& problem) {
    SolvedRun run;
    if (SizeClassOf(problem.Na, problem.Nb) == SizeClass::Console)
        run = SolveProblem(problem, {}, false);
    else
        run.code = PlainRunOf(problem, run.state).code;
    if (run.code != 0) return false;
    for (int i = 1; i <= run.state.Na; ++i)
        for (int j = 1; j <= run.state.Nb; ++j)
            if (IsSaturated(run.state, i, j)) return true;
    return false;
}

bool KindHolds(const TypedProblem& problem, ExerciseKind kind) {
    const int64_t a = Sum(problem.A, problem.Na);
    const int64_t b = Sum(problem.B, problem.Nb);
    const int full = problem.Na + problem.Nb - 1 + (a != b ? 1 : 0);  // with the fictitious row or column
    const int basic = kind == ExerciseKind::Limits ? 0 : FirstPlanBasicCells(problem);
    switch (kind) {
    case ExerciseKind::Closed: return a == b && basic == full;
    case ExerciseKind::Surplus: return a > b && basic == full;
    case ExerciseKind::Shortage: return a < b && basic == full;
    case ExerciseKind::Degenerate: return a == b && basic < full;
    case ExerciseKind::Prohibited: return a == b && basic == full && problem.HasProhibited();
    case ExerciseKind::Limits: return a == b && problem.limited && LimitsBind(problem);
    }
    return false;
}

std::optional<TypedProblem> MakeExercise(int na, int nb, ExerciseKind kind, uint64_t seed, int number,
                                         bool maximum) {
    SmallRandom random(seed ^ (0xD1B54A32D192ED03ull * static_cast<uint64_t>(number)));
    for (int draw = 0; draw < Draws; ++draw) {
        auto p = Draw(random, na, nb, kind);
        if (p) p->maximum = maximum;
        if (p && KindHolds(*p, kind) && HasUniqueOptimum(*p)) return p;
    }
    return std::nullopt;
}

}  // namespace transport
