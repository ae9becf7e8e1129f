// The result of a solved problem as a student copies it into a report: the balance, the
// optimal plan as routes with their amounts, and F written out term by term.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/problem_state.h"
#include "model/typed_problem.h"
#include "solver/balance.h"
#include "solver/first_plan/first_plan_method.h"
#include "solver/variants.h"

namespace transport {

struct Route {
    int supplier = 0;  // i of A[i]
    int consumer = 0;  // j of B[j]
    int32_t amount = 0;
    int32_t cost = 0;
    bool fictitious = false;  // from the fictitious supplier or to the fictitious consumer
    bool fromFictitious = false;  // from the fictitious supplier: a need left short
    int32_t costM = 0;            // a prohibited route: 1 (its cost M), -1 on the maximum (-M)
    // With limits: the cell is saturated (it ships its limit, not basic), of that limit; or the
    // route is an artificial one (to the artificial consumer or from the artificial supplier, at M).
    bool saturated = false;
    int32_t limit = NoLimit;
    bool artificial = false;
};

struct Summary {
    int64_t sumA = 0;
    int64_t sumB = 0;
    Balance balance;              // closed, or the fictitious supplier or consumer and its amount
    std::vector<Route> routes;    // the cells that ship something, row by row
    int64_t F = 0;                // the sum of cost x amount over the routes
    Variants variants;  // the maximum, whether some cost is M, how the first plan was built
    int64_t FM = 0;     // the multiple of M in F: the amounts on prohibited routes
};

// "M", "-M" or the number: the cost of a route as the table shows it.
std::string RouteCostText(const Route& route);
// The catalogue's no-admissible-plan line naming the prohibited routes the plan uses; empty when it uses none.
std::string ProhibitedRoutesText(const Summary& summary);
// With limits: the catalogue's LimitsOfRoutes listing every route's limit; empty without.
std::string LimitsText(const TypedProblem& problem);
// The routes' limits as a list ("A1 -> B2 ≤ 5, A2 -> B3 ≤ 20"), "-" when no route has one.
std::string LimitsList(const TypedProblem& problem);
// The catalogue's MaximumNote on the maximum; empty otherwise.
std::string MaximumText(const Summary& summary);

// The summary of a run that ended at the optimum: problem as typed, state at the end.
Summary SummaryOf(const TypedProblem& problem, const ProblemState& state);

// The parts of the summary as text lines (UTF-8).
std::string BalanceText(const Summary& summary, const TypedProblem& problem);
std::string RouteName(const Route& route);
// What a fictitious route means; empty for a real one.
std::string FictitiousNote(const Route& route);
// "F = 4×70 + 6×50 = 580": the terms of the real routes and of the artificial ones (M×3), which
// add up to the sum shown; a fictitious route costs nothing.
std::string ObjectiveText(const Summary& summary);

// The catalogue's FirstPlan with the method in words (FirstPlanMethodTitle).
std::string FirstPlanText(const Summary& summary);

// A problem through intermediate points: a flow between two of them in the optimal plan.
struct TransitFlow {
    int from = 0;
    int to = 0;
    int32_t amount = 0;
    int32_t cost = 0;
};

// The flows of the plan between the points of a problem through intermediate points (a point's
// flow to itself and the fictitious routes left out), row by row; none for an ordinary problem.
std::vector<TransitFlow> TransitFlows(const Summary& summary, const TypedProblem& problem);
// "P1 -> P3".
std::string TransitFlowName(const TransitFlow& flow);
// Which point each row and column of the table is, and which points pass goods on, a line each;
// none for an ordinary problem.
std::vector<std::string> TransitTableLines(const TypedProblem& problem);
// The same for a table of rows x columns whose points transit names (the fictitious row or
// column, past them, named by neither).
std::vector<std::string> TransitTableLines(const TransitTable& transit, int rows, int columns);
// TransitFlowsHeading and a line for each flow between points ("  P1 -> P3      20").
std::string TransitFlowsText(const Summary& summary, const TypedProblem& problem);

// The whole summary as plain text.
std::string SummaryText(const Summary& summary, const TypedProblem& problem);

// The summary of a run that ended at the optimum, its first plan built by start, as text.
std::string SummaryTextOf(const TypedProblem& problem, const ProblemState& state, FirstPlanMethod start);

}  // namespace transport
