// The problems of the benchmarks: fixed-size sets drawn from the tests' problem generator, the
// keys that type a problem in, and a run prepared up to the point where solving begins.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "model/problem_state.h"
#include "run/count_dialogue.h"
#include "run/method_steps.h"
#include "run/run_program.h"
#include "solver/balance.h"
#include "solver/cycle.h"
#include "solver/estimates.h"
#include "solver/first_plan/initial_plan.h"
#include "solver/method_order.h"
#include "solver/objective.h"
#include "solver/potentials.h"
#include "tests/oracle/generated_problems.h"

namespace transport::bench {

using oracle::Problem;

// count problems of na x nb, closed (stocks and needs agree) or open, of every kind in turn.
inline std::vector<Problem> FixedSizeProblems(int na, int nb, bool closed, int count, uint32_t seed) {
    oracle::ProblemGenerator generator(seed);
    std::vector<Problem> problems;
    for (int k = 0; static_cast<int>(problems.size()) < count; ++k) {
        const oracle::Kind kind = oracle::AllKinds[problems.size() % std::size(oracle::AllKinds)];
        Problem p = generator.Next(kind, closed);
        if (p.na != na || p.nb != nb) continue;
        if (!closed && p.SumA() == p.SumB()) continue;
        problems.push_back(std::move(p));
    }
    return problems;
}

// The keys that type the problem in, as the user types them: the counts, the stocks, the
// needs and the costs, each ended with Enter.
inline std::string EntryKeys(const Problem& p) {
    std::string keys = std::to_string(p.na) + "\r" + std::to_string(p.nb) + "\r";
    for (int32_t x : p.a) keys += std::to_string(x) + "\r";
    for (int32_t x : p.b) keys += std::to_string(x) + "\r";
    for (const auto& row : p.cost)
        for (int32_t x : row) keys += std::to_string(x) + "\r";
    return keys;
}

// Plays the typed keys, then a space at every later wait, for ever.
class SpacesAfterTyping : public KeySource {
public:
    explicit SpacesAfterTyping(std::string typed) : typed_(std::move(typed)) {}
    KeyEvent NextKey(const Console&) override {
        ++handedOut_;
        if (next_ < typed_.size()) return KeyEvent::Char(static_cast<uint8_t>(typed_[next_++]));
        return KeyEvent::Char(' ');
    }
    size_t HandedOut() const { return handedOut_; }

private:
    std::string typed_;
    size_t next_ = 0;
    size_t handedOut_ = 0;
};

// A run up to the end of the entry: the problem typed in, the sums formed, the table on the
// screen. Copies of state and console solve it from balancing on; every copy of the console
// reads spaces from keys.
struct PreparedRun {
    explicit PreparedRun(const Problem& p) : keys(EntryKeys(p)), console(keys) {
        StartRun(state, console);
        AskCounts(state, console);
        EnterProblem(state, console);
        FormSums(state);
    }

    SpacesAfterTyping keys;
    ProblemState state;
    Console console;
};

// From balancing to the optimum, every screen write included, as RunProgram goes on after the
// entry. Returns the exit code.
inline int SolveFromBalancing(ProblemState& state, Console& console) {
    return RunUntilExit([&] {
        BalanceProblem(state, console);
        SolveOnScreen(state, console);
    });
}

// The method's order with the silent hand, from the balanced problem to the optimum, as values:
// no console, no drawing. Returns F of the optimal plan, or -1 should a cycle not close.
inline int64_t SolveWithoutConsole(ProblemState& state) {
    ApplyBalance(state, BalanceOf(state));
    SilentHand silent;
    if (RunMethodWith<LeastEstimatePricing, PlanBasis, SilentHand>(state, Variants{}, silent) == MethodEnd::NoCycle)
        return -1;
    return PlanCost(state);
}

// The whole run of the keystroke and byte benchmarks: a five-by-five open problem (stock 104,
// need 89: a fictitious consumer) that takes five tables to the optimum.
inline Problem WholeRunProblem() {
    Problem p;
    p.na = 5;
    p.nb = 5;
    p.a = {6, 18, 30, 23, 27};
    p.b = {12, 16, 24, 27, 10};
    p.cost = {{3, 2, 8, 3, 8}, {3, 2, 2, 8, 2}, {2, 1, 3, 3, 2}, {4, 8, 2, 8, 5}, {8, 9, 1, 3, 1}};
    return p;
}

// Every key of the whole run of p: the typed entry, then a space at each pause up to the last
// key, which ends the program.
inline std::string WholeRunKeys(const Problem& p) {
    ProblemState state;
    SpacesAfterTyping keys(EntryKeys(p));
    Console console(keys);
    RunToExit(state, console);
    return EntryKeys(p) + std::string(keys.HandedOut() - EntryKeys(p).size(), ' ');
}

}  // namespace transport::bench
