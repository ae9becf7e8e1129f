// The five first-plan rules (solver/first_plan/allocation_rules.h) on the large solver's
// balanced problem: the same rules, ties and allocations as the console's.
#include <cstdint>
#include <utility>
#include <vector>

#include "model/problem_state.h"
#include "solver/first_plan/allocation_rules.h"
#include "solver/large/balanced.h"

namespace transport::large {

namespace {

// The balanced problem as the rules read it: no limits, no artificial row or column.
class BalancedTable {
public:
    explicit BalancedTable(const Balanced& b) : b_(b) {}
    int Rows() const { return b_.rows; }
    int Columns() const { return b_.columns; }
    int AllRows() const { return b_.rows; }
    int AllColumns() const { return b_.columns; }
    bool Artificial() const { return false; }
    int64_t Key(int i, int j) const { return b_.Key(i, j); }
    int64_t Stock(int i) const { return b_.stock[static_cast<size_t>(i)]; }
    int64_t Need(int j) const { return b_.need[static_cast<size_t>(j)]; }
    bool Limited() const { return false; }
    int64_t Limit(int, int) const { return NoLimit; }

private:
    const Balanced& b_;
};

}  // namespace

std::vector<Allocation> FirstPlanOf(const Balanced& balanced, FirstPlanMethod method) {
    const BalancedTable table(balanced);
    return std::move(rules::Allocate(table, method).steps);
}

}  // namespace transport::large
