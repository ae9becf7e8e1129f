/*
 * Builds one JSON array with an entry for each file added, and gives it out as text. Small helpers
 * turn numbers, cells and matrices into JSON; the functions above them in the call order put these
 * together into the problem, the prepared problem, the tables and the summary, and Add joins those
 * into an entry. Entries stand in the order they were added. A key left out and a key set to null
 * mean different things: left out, the value was not recorded; null, there is none, as for a route
 * without a limit.
 */
#include "record/record_json.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace transport::record {

// Keys in the order written, so that a file's entry reads from its name to its exit code.
using json = nlohmann::ordered_json;

struct RecordDocument::Entries {
    json files = json::array();
};

namespace {

// A number without M is written plainly, 5 as 5. One with M becomes an object with both parts,
// 2M+5 as {"M":2,"n":5} and -M as {"M":-1,"n":0}, so a reader must expect either form.
json Value(MNumber x) {
    if (!x.HasM()) return x.n;
    return json{{"M", x.m}, {"n", x.n}};
}

json Values(const std::vector<MNumber>& xs) {
    json out = json::array();
    for (const MNumber& x : xs) out.push_back(Value(x));
    return out;
}

// rows x columns values, write(k) of cell k row by row, as an array of rows.
template <typename Write>
json Matrix(int rows, int columns, Write write) {
    json out = json::array();
    // k runs on across the rows and is not reset. With 2 rows of 3 columns the last cell is k = 1
    // * 3 + 2 = 5, so the list read by write must hold rows * columns values.
    size_t k = 0;
    for (int i = 0; i < rows; ++i) {
        json row = json::array();
        for (int j = 0; j < columns; ++j, ++k) row.push_back(write(k));
        out.push_back(std::move(row));
    }
    return out;
}

// A route's limit, null for none (-1).
json Limits(const std::vector<int64_t>& limits, int rows, int columns) {
    // A limit of 0 is a real limit and is written as 0; negative values become null.
    return Matrix(rows, columns, [&](size_t k) { return limits[k] < 0 ? json(nullptr) : json(limits[k]); });
}

json CellJson(const Cell& c) { return json{{"row", c.row}, {"column", c.column}}; }
json CellAmountJson(const CellAmount& c) { return json{{"row", c.row}, {"column", c.column}, {"amount", c.amount}}; }
json CellAmounts(const std::vector<CellAmount>& cells) {
    json out = json::array();
    for (const CellAmount& c : cells) out.push_back(CellAmountJson(c));
    return out;
}

const char* BalanceName(BalanceKind kind) {
    switch (kind) {
    case BalanceKind::Closed: return "closed";
    case BalanceKind::FictitiousConsumer: return "fictitious-consumer";
    case BalanceKind::FictitiousSupplier: return "fictitious-supplier";
    }
    // Reached for a value outside the enumeration, so the caller gets a name and never a null
    // pointer.
    return "closed";
}

const char* EndName(End end) {
    switch (end) {
    case End::Optimal: return "optimal";
    case End::NoAdmissiblePlan: return "no-admissible-plan";
    case End::NoCycle: return "no-cycle";
    case End::Cut: return "cut";
    case End::Unsolved: return "unsolved";
    }
    return "unsolved";
}

// The problem as typed: its matrices are suppliers by consumers. Costs, limits and transit are
// left out when there are none; limits need both the flag and a filled list.
json ProblemJson(const TypedValues& t) {
    json p{{"suppliers", t.suppliers}, {"consumers", t.consumers}, {"maximum", t.maximum},
           {"stocks", t.stocks},       {"needs", t.needs}};
    if (!t.costs.empty())
        p["costs"] = Matrix(t.suppliers, t.consumers, [&](size_t k) { return Value(t.costs[k]); });
    if (t.limited && !t.limits.empty()) p["limits"] = Limits(t.limits, t.suppliers, t.consumers);
    if (t.points > 0) p["transit"] = json{{"points", t.points}, {"rowPoints", t.rowPoint}, {"columnPoints", t.columnPoint}};
    return p;
}

// The matrices here are sized by the prepared rows and columns, which can differ from the typed
// ones once a fictitious supplier or consumer is added.
json PreparedJson(const PreparedValues& p) {
    json out{{"rows", p.rows},
             {"columns", p.columns},
             {"balance", json{{"kind", BalanceName(p.balance)}, {"index", p.balanceIndex}, {"amount", p.balanceAmount}}},
             {"artificial", p.artificial},
             {"stocks", p.stocks},
             {"needs", p.needs}};
    if (!p.costs.empty()) out["costs"] = Matrix(p.rows, p.columns, [&](size_t k) { return Value(p.costs[k]); });
    if (!p.limits.empty()) out["limits"] = Limits(p.limits, p.rows, p.columns);
    return out;
}

// The prepared problem is passed in for its size: the estimates are a flat list of p.rows *
// p.columns values. A cell whose estimate is not known is written as null, which keeps the matrix
// whole.
json TableJson(const RecordedTable& t, const PreparedValues& p) {
    json out{{"number", t.number}, {"completed", t.completed}, {"basis", CellAmounts(t.basis)}};
    if (!t.saturated.empty()) out["saturated"] = CellAmounts(t.saturated);
    if (t.zerosKnown) {
        json zeros = json::array();
        for (const Cell& c : t.zeros) zeros.push_back(CellJson(c));
        out["zeros"] = std::move(zeros);
    }
    if (t.potentialsKnown) out["potentials"] = json{{"u", Values(t.u)}, {"v", Values(t.v)}};
    out["F"] = Value(t.f);
    if (!t.estimates.empty())
        out["estimates"] = Matrix(p.rows, p.columns,
                                  [&](size_t k) { return t.estimateKnown[k] != 0 ? Value(t.estimates[k]) : json(nullptr); });
    // Three outcomes: a cell when one enters, null when the potentials are known and yet none
    // enters, and no key at all when the potentials are not known either.
    if (t.entering) {
        json entering = CellJson(*t.entering);
        if (t.least) entering["estimate"] = Value(*t.least);
        out["entering"] = std::move(entering);
    } else if (t.potentialsKnown) {
        out["entering"] = nullptr;
    }
    // The shift's own values depend on a cycle and are written together with it or not at all.
    if (!t.cycle.empty()) {
        json cycle = json::array();
        for (size_t k = 0; k < t.cycle.size(); ++k) {
            json cell = CellJson(t.cycle[k]);
            // The sign is made a string of one character, since the library would write a plain
            // char as a number.
            cell["sign"] = std::string(1, t.Sign(k));
            cycle.push_back(std::move(cell));
        }
        out["cycle"] = std::move(cycle);
        out["enteringFromSaturated"] = t.enteringFromSaturated;
        out["flip"] = t.flip;
        out["theta"] = t.theta;
        out["leaving"] = t.leaving ? CellJson(*t.leaving) : json(nullptr);
    }
    if (t.shiftedF) out["shiftedF"] = Value(*t.shiftedF);
    return out;
}

json SummaryJson(const RecordedSummary& s) {
    json routes = json::array();
    // Routes and costs are parallel lists, so costs must hold a value for each route.
    for (size_t k = 0; k < s.routes.size(); ++k) {
        json route = CellAmountJson(s.routes[k]);
        route["cost"] = Value(s.costs[k]);
        routes.push_back(std::move(route));
    }
    return json{{"F", Value(s.f)}, {"routes", std::move(routes)}};
}

}  // namespace

RecordDocument::RecordDocument() : entries_(std::make_unique<Entries>()) {}
// Defined here, where Entries is complete, as the unique_ptr needs the full type to delete it.
RecordDocument::~RecordDocument() = default;

// The problem part goes to AddProblem. The whole record adds the prepared problem, the first plan
// and the tables between the problem and the outcome; without them the entry still has the table
// count, the end and the exit code. The summary is written for a solved problem alone.
void RecordDocument::Add(const std::string& name, const SolutionRecord& r, RecordPart part) {
    if (part == RecordPart::Problem) return AddProblem(name, r.problem);
    json entry{{"file", name}, {"problem", ProblemJson(r.problem)}};
    if (part == RecordPart::Whole) {
        entry["prepared"] = PreparedJson(r.prepared);
        json allocations = json::array();
        for (const FirstPlanAllocation& a : r.allocations) {
            json step{{"row", a.row}, {"column", a.column}, {"amount", a.amount}};
            // Written when true and otherwise left out, so a missing key means the cell was not
            // saturated.
            if (a.saturated) step["saturated"] = true;
            allocations.push_back(std::move(step));
        }
        entry["firstPlan"] = json{{"method", FirstPlanMethodName(r.start)}, {"allocations", std::move(allocations)},
                                  {"F", Value(r.firstF)}};
        json tables = json::array();
        for (const RecordedTable& t : r.tables) tables.push_back(TableJson(t, r.prepared));
        entry["everyTable"] = r.everyTable;
        entry["tables"] = std::move(tables);
    }
    entry["tableCount"] = r.tableCount;
    entry["end"] = EndName(r.end);
    if (r.Solved()) entry["summary"] = SummaryJson(r.summary);
    entry["exitCode"] = r.code;
    entries_->files.push_back(std::move(entry));
}

// Nothing has been solved for such an entry, so it has no end and its exit code is 0.
void RecordDocument::AddProblem(const std::string& name, const TypedValues& problem) {
    entries_->files.push_back(json{{"file", name}, {"problem", ProblemJson(problem)}, {"exitCode", 0}});
}

// An entry with an error has no problem; a fault that is neither of the two named is written as
// out-of-memory.
void RecordDocument::AddFault(const std::string& name, FileFault fault, int code) {
    entries_->files.push_back(json{{"file", name},
                                   {"error", fault == FileFault::Unreadable ? "unreadable"
                                             : fault == FileFault::NotTaken ? "not-taken"
                                                                            : "out-of-memory"},
                                   {"exitCode", code}});
}

std::string RecordDocument::Text() const {
    // The -1 puts the whole array on one line, and non-ASCII text stays as UTF-8. With the replace
    // handler a file name with invalid UTF-8 gets replacement characters; the default handler
    // would throw and lose the whole document. With no entries the text is "[]" and a line end.
    return entries_->files.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace transport::record
