// The exercise sets against LEMON: every kind, from 2x2 to 12x12, on the minimum and the maximum.
// Each problem as --solve solves it ends at LEMON's optimum; that optimum is the only one: every
// route held one unit above or below the program's amount costs LEMON more (a second optimal
// plan, of whole amounts as the problem's are, differs from it on some route by a unit at least);
// and with limits some route ships its limit.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "files/problem_writer.h"
#include "generator/exercise_generator.h"
#include "model/program_exit.h"
#include "reports/solve_report.h"
#include "tests/oracle/variant_problems.h"

namespace transport::oracle {
namespace {

struct SetCase {
    ExerciseKind kind;
    int na, nb;
    uint64_t seed;
    int count;
    bool maximum;
};

std::vector<SetCase> Cases() {
    const ExerciseKind kinds[] = {ExerciseKind::Closed,     ExerciseKind::Surplus,    ExerciseKind::Shortage,
                                  ExerciseKind::Degenerate, ExerciseKind::Prohibited, ExerciseKind::Limits};
    const int counts[] = {2, 3, 5, 6, 8, 12};
    std::vector<SetCase> cases;
    for (ExerciseKind kind : kinds)
        for (int na : counts)
            for (int nb : counts) {
                cases.push_back({kind, na, nb, 33, 2, false});
                cases.push_back({kind, na, nb, 91, 1, true});
            }
    // transport --generate 20 --size 6x6 --kind limits --seed 33
    cases.push_back({ExerciseKind::Limits, 6, 6, 33, 20, false});
    return cases;
}

// What the program ships on each route (1-based), and its F, from the summary of --solve.
struct ProgramPlan {
    std::vector<std::vector<int64_t>> x;
    int64_t value = 0;
};

ProgramPlan PlanOf(const TypedProblem& p, const SolvedFile& file, const std::string& where) {
    ProgramPlan plan;
    plan.x.assign(static_cast<size_t>(p.Na) + 1, std::vector<int64_t>(static_cast<size_t>(p.Nb) + 1, 0));
    for (const Route& route : file.summary.routes) {
        EXPECT_FALSE(route.artificial) << where;
        if (route.fictitious) continue;
        EXPECT_EQ(p.prohibited[route.supplier][route.consumer], 0) << where;
        plan.x[static_cast<size_t>(route.supplier)][static_cast<size_t>(route.consumer)] = route.amount;
        plan.value += int64_t{route.amount} * p.Cost[route.supplier][route.consumer];
    }
    return plan;
}

TEST(ExerciseSetsAgainstLemon, EveryKindAndSizeHasAUniqueOptimumAndWithLimitsARouteAtItsLimit) {
    int checked = 0, withLimits = 0;
    for (const SetCase& set : Cases())
        for (int n = 1; n <= set.count; ++n) {
            const std::string where = std::string(ExerciseKindName(set.kind)) + " " + std::to_string(set.na) + "x" +
                                      std::to_string(set.nb) + " seed " + std::to_string(set.seed) + " #" +
                                      std::to_string(n) + (set.maximum ? " max" : "");
            const auto p = MakeExercise(set.na, set.nb, set.kind, set.seed, n, set.maximum);
            ASSERT_TRUE(p) << where;
            const std::string file = where + "\n" + ProblemFileText(*p);
            const SolvedFile solved = SolveFile("p.txt", *p, {}, false);
            ASSERT_EQ(solved.run.code, ExitNormal) << file;
            const ProgramPlan plan = PlanOf(*p, solved, file);
            const LemonAnswer lemon = LemonOfVariant(*p);
            ASSERT_TRUE(lemon.feasible) << file;
            ASSERT_EQ(plan.value, lemon.value) << file;
            bool atLimit = false;
            for (int i = 1; i <= p->Na; ++i)
                for (int j = 1; j <= p->Nb; ++j) {
                    if (p->prohibited[i][j] != 0) continue;
                    const int64_t x = plan.x[static_cast<size_t>(i)][static_cast<size_t>(j)];
                    const bool limited = p->limited && p->limit[i][j] != NoLimit;
                    atLimit = atLimit || (limited && x == p->limit[i][j]);
                    const int64_t most = limited ? p->limit[i][j] : INT32_MAX;
                    for (const HeldRoute held : {HeldRoute{i, j, x + 1, most}, HeldRoute{i, j, 0, x - 1}}) {
                        if (held.high < held.low) continue;
                        const LemonAnswer other = LemonOfVariant(*p, &held);
                        if (other.feasible) {
                            EXPECT_TRUE(p->maximum ? other.value < lemon.value : other.value > lemon.value)
                                << file << "another optimal plan ships " << held.low << ".." << held.high << " on A" << i
                                << "B" << j << " (the program's " << x << ")";
                        }
                    }
                }
            if (set.kind == ExerciseKind::Limits) {
                EXPECT_TRUE(atLimit) << file << "no route ships its limit at the optimum";
                ++withLimits;
            }
            ++checked;
        }
    EXPECT_EQ(checked, 6 * 36 * 3 + 20);
    EXPECT_EQ(withLimits, 36 * 3 + 20);
}

}  // namespace
}  // namespace transport::oracle
