// The report of a problem past the plain tables' sizes (SizeClass::Summary, past 12 x 12): no
// tables, the summary alone, from the solver for problems of any size (solver/large/): the
// balance by its sums, the first plan's method and F, the number of tables the method went
// through, the optimal plan as the list of the routes that ship and F; on the maximum the
// console's note, and a plan that still ships on a prohibited route ends as the console's run
// ends it (no admissible plan, exit code 4). With limits the routes' limits are listed, a route
// of the plan at its limit is marked saturated, and a plan that still ships on the artificial
// row or column ends in the limits' own words (exit code 4). A problem through intermediate
// points is named as at every size: which point each row and column is, and the flows between
// the points.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "explain/summary.h"
#include "model/m_number.h"
#include "model/transit.h"
#include "model/typed_problem.h"
#include "solver/first_plan/first_plan_method.h"
#include "solver/large/large_problem.h"

namespace transport {

struct LargeSummary {
    int na = 0;  // the problem's counts, before balancing
    int nb = 0;
    bool maximum = false;
    FirstPlanMethod start = FirstPlanMethod::Rows;
    int64_t sumA = 0;  // exact: 3000 stocks of 999999 are beyond 32 bits
    int64_t sumB = 0;
    large::LargeBalance balance;  // the fictitious consumer (column nb + 1) or supplier (row na + 1)
    MNumber firstF;
    int64_t tables = 0;  // the first plan's table, then one after each change of the basis
    // The optimal plan's routes that ship, row by row, fictitious ones included, each with its
    // cost (0 on a fictitious route, M or -M on a prohibited one).
    std::vector<large::LargeRoute> routes;
    std::vector<MNumber> costs;
    MNumber f;
    bool noAdmissiblePlan = false;  // the optimal plan ships on a prohibited or an artificial route
    bool solved = false;            // false when the solver refused the problem (beyond its limits)
    TransitTable transit;           // a problem through intermediate points: the point of each row and column
    // With limits: every route that has one, row by row, its limit as the amount; the optimal
    // plan's routes at their limits outside the basis (saturated, a flag for each of routes); the
    // artificial row and column (1-based in the balanced problem, 0 when the first plan needs none).
    bool limited = false;
    std::vector<large::LargeRoute> limits;
    std::vector<uint8_t> saturated;
    int artificialRow = 0;
    int artificialColumn = 0;

    // A route of the fictitious or the artificial row or column.
    bool Fictitious(const large::LargeRoute& route) const { return route.row > na || route.column > nb; }
    bool Artificial(const large::LargeRoute& route) const {
        return artificialRow > 0 && (route.row == artificialRow || route.column == artificialColumn);
    }
    // Whether the optimal plan ships on an artificial route: what the limits cannot carry.
    bool ShipsArtificially() const;
};

// The problem solved by the large solver from the first plan of start (made from the typed
// problem by large::LargeProblemOf, solver/large/typed_large.h).
LargeSummary SummaryOfLarge(const large::LargeProblem& problem, FirstPlanMethod start);

// The summary as --solve writes it: its heading, the note that no tables are shown, then the
// summary's lines.
std::string LargeSummaryText(const LargeSummary& summary);
// The same as the HTML page's section (its headings name the file as shownName).
std::string LargeSummaryHtml(const LargeSummary& summary, const std::string& shownName);

// The answer sheet's part of such a problem: the routes that ship, a fictitious row or column
// marked * as the sheet's tables mark it, and what the mark means.
std::string LargeAnswerText(const LargeSummary& summary);
std::string LargeAnswerHtml(const LargeSummary& summary);

// A problem through intermediate points: the optimal plan's flows between two points, row by row
// (a point's flow to itself and the fictitious routes left out); none for an ordinary problem.
std::vector<TransitFlow> LargeTransitFlows(const LargeSummary& summary);

// "F = 123456", "F = 2M+5", with the console's note on the maximum.
std::string LargeObjectiveText(const LargeSummary& summary);

}  // namespace transport
