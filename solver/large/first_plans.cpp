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

// The balanced problem as the rules read it, with its limits and artificial row and column.
class BalancedTable {
public:
    explicit BalancedTable(const Balanced& b) : b_(b) {}
    int Rows() const { return b_.artificialRow < 0 ? b_.rows : b_.rows - 1; }
    int Columns() const { return b_.artificialColumn < 0 ? b_.columns : b_.columns - 1; }
    int AllRows() const { return b_.rows; }
    int AllColumns() const { return b_.columns; }
    bool Artificial() const { return b_.artificialRow >= 0; }
    int64_t Key(int i, int j) const { return b_.Key(i, j); }
    int64_t Stock(int i) const { return b_.stock[static_cast<size_t>(i)]; }
    int64_t Need(int j) const { return b_.need[static_cast<size_t>(j)]; }
    bool Limited() const { return b_.limited; }
    int64_t Limit(int i, int j) const { return b_.Limit(i, j); }

private:
    const Balanced& b_;
};

}  // namespace

std::vector<Allocation> FirstPlanOf(const Balanced& balanced, FirstPlanMethod method) {
    const BalancedTable table(balanced);
    return std::move(rules::Allocate(table, method).steps);
}

int64_t UnplacedWithinLimits(const Balanced& balanced, FirstPlanMethod method) {
    const BalancedTable table(balanced);
    const rules::Allocator<BalancedTable> a = rules::Allocate(table, method);
    int64_t left = 0;
    for (int i = 0; i < table.Rows(); ++i) left += a.stock[static_cast<size_t>(i)];
    return left;
}

}  // namespace transport::large
