// Exercise sets for a teacher: problems that look like textbook exercises (round stocks and
// needs, small costs), each with a unique optimal plan, reproducible from a seed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/typed_problem.h"

namespace transport {

enum class ExerciseKind {
    Closed,      // the stocks equal the needs, the first plan has Na + Nb - 1 basic cells
    Surplus,     // more stock than need (a fictitious consumer), the first plan complete
    Shortage,    // more need than stock (a fictitious supplier), the first plan complete
    Degenerate,  // closed, the first plan has fewer than Na + Nb - 1 basic cells
    Prohibited,  // closed, one or two prohibited routes (M) that the optimal plan avoids
    Limits,      // closed, two to four routes with a capacity, at least one saturated at the optimum
};

std::optional<ExerciseKind> ExerciseKindOfName(const std::string& name);
const char* ExerciseKindName(ExerciseKind kind);

// A small generator of its own (splitmix64), so that a seed gives the same numbers with every
// compiler and library.
class SmallRandom {
public:
    explicit SmallRandom(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    // A whole number from low to high, each equally likely.
    int32_t Between(int32_t low, int32_t high);

private:
    uint64_t state_;
};

// The number of basic cells of the first plan (the cells that ship something).
int FirstPlanBasicCells(const TypedProblem& problem);

// Whether the program's own run ends at the optimum with every estimate of a free cell
// strictly positive: then the optimal plan is the only one. Past the console's sizes the run
// is the large solver's (solver/large/), its estimates those of the cells outside its basis;
// with limits it is the bounded method's run that --solve shows as plain tables, its estimates
// those of its last table. On the maximum: every estimate strictly negative. With prohibited
// routes the run must end at an admissible optimum. With limits a saturated cell's estimate is to
// be strictly negative (positive on the maximum).

bool HasUniqueOptimum(const TypedProblem& problem);

// Whether every supplier and every consumer has a route that is not prohibited.
bool EveryoneHasARoute(const TypedProblem& problem);

// With limits: whether the program's own run ends at an admissible optimum with a saturated cell
// (past the console's sizes the run of the plain tables).
bool LimitsBind(const TypedProblem& problem);

bool KindHolds(const TypedProblem& problem, ExerciseKind kind);

// Exercise number (1, 2, ...) of a set: drawn from its seed and its number alone, so that a
// smaller set is the beginning of a larger one; drawn again until the kind holds and the
// optimum is unique. nullopt only when no such problem is found in many draws.
// maximum: the costs are profits (the word max in the file).
std::optional<TypedProblem> MakeExercise(int na, int nb, ExerciseKind kind, uint64_t seed, int number,
                                         bool maximum = false);

}  // namespace transport
