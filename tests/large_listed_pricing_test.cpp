// The large solver's block search with each row's cells that are not prohibited listed, against
// the plain search over every cell: the same cell enters table for table, so the same number of
// tables, the same basis with the same amounts and the same potentials, on problems where most
// cells are prohibited: the first plan by the north-west corner, which ships on prohibited
// cells too (potentials of M, where the prohibited cells must be priced), keys of 16 and of 32
// bits, negative ones (profits on the maximum), and rows with no listed cell at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "solver/cell_key.h"
#include "solver/large/spanning_tree.h"

namespace transport::large {
namespace {

struct Case {
    TreeProblem<int64_t> problem;
    std::vector<TreeCell> plan;
    std::string name;
};

// A balanced problem, a share of its cells prohibited (M with a whole part), and its north-west
// corner plan.
Case Generate(std::mt19937& random, int round) {
    auto uniform = [&random](int64_t low, int64_t high) { return std::uniform_int_distribution<int64_t>(low, high)(random); };
    Case c;
    TreeProblem<int64_t>& p = c.problem;
    p.rows = static_cast<int>(uniform(2, 60));
    p.columns = static_cast<int>(uniform(2, 60));
    const int64_t share = uniform(50, 97);  // percent prohibited
    const int64_t range = round % 3 == 0 ? 5 : round % 3 == 1 ? 1000 : 900'000;  // ties, 16 bits, 32 bits
    const bool negative = round % 4 == 3;                                          // profits on the maximum
    p.cost.resize(static_cast<size_t>(p.rows) * static_cast<size_t>(p.columns));
    for (int64_t& key : p.cost)
        key = uniform(1, 100) <= share ? KeyOfM + uniform(-MaxLargeCost, MaxLargeCost) * (round % 2)
                                       : (negative ? -uniform(0, range) : uniform(0, range));
    if (round % 5 == 0) {  // a row with no listed cell
        const size_t row = static_cast<size_t>(uniform(0, p.rows - 1));
        for (int j = 0; j < p.columns; ++j) p.cost[row * static_cast<size_t>(p.columns) + static_cast<size_t>(j)] = KeyOfM;
    }
    // Amounts in steps of 5 now and then, so that partial sums meet (degenerate plans); the
    // smaller side's last one takes up the difference.
    std::vector<int64_t> stock(static_cast<size_t>(p.rows)), need(static_cast<size_t>(p.columns));
    int64_t difference = 0;
    for (int64_t& a : stock) difference += a = round % 3 == 0 ? 5 * uniform(1, 4) : uniform(1, 500);
    for (int64_t& b : need) difference -= b = round % 3 == 0 ? 5 * uniform(1, 4) : uniform(1, 500);
    (difference > 0 ? need.back() : stock.back()) += difference > 0 ? difference : -difference;
    // The north-west corner: a plan without a cycle, rows + columns - 1 cells.
    size_t i = 0, j = 0;
    while (i < stock.size() && j < need.size()) {
        const int64_t amount = std::min(stock[i], need[j]);
        c.plan.push_back({static_cast<int>(i), static_cast<int>(j), amount});
        stock[i] -= amount;
        need[j] -= amount;
        if (stock[i] == 0 && i + 1 < stock.size())
            ++i;
        else if (need[j] == 0)
            ++j;
        else
            ++i;
    }
    c.name = std::to_string(p.rows) + "x" + std::to_string(p.columns) + " round " + std::to_string(round);
    return c;
}

TEST(LargeListedPricing, TheSameCellsEnterAsWithThePlainSearch) {
    std::mt19937 random(20270105);
    int prohibitedShipped = 0, optimal = 0, manyTables = 0;
    for (int round = 0; round < 600; ++round) {
        const Case c = Generate(random, round);
        const TreeResult listed = SolveOnTree(c.problem, c.plan, BlockSearchPricing::Lists::WhereMostProhibited);
        const TreeResult plain = SolveOnTree(c.problem, c.plan, BlockSearchPricing::Lists::Never);
        ASSERT_EQ(listed.iterations, plain.iterations) << c.name;
        ASSERT_EQ(listed.shipsProhibited, plain.shipsProhibited) << c.name;
        ASSERT_EQ(listed.potential, plain.potential) << c.name;
        ASSERT_EQ(listed.basis.size(), plain.basis.size()) << c.name;
        for (size_t k = 0; k < listed.basis.size(); ++k) {
            ASSERT_EQ(listed.basis[k].row, plain.basis[k].row) << c.name;
            ASSERT_EQ(listed.basis[k].column, plain.basis[k].column) << c.name;
            ASSERT_EQ(listed.basis[k].amount, plain.basis[k].amount) << c.name;
        }
        (listed.shipsProhibited ? prohibitedShipped : optimal) += 1;
        manyTables += listed.iterations >= 20;
    }
    // Both ends are reached: plans that keep shipping on prohibited cells (potentials of M to the
    // end) and plans freed of them, many after long runs.
    EXPECT_GE(prohibitedShipped, 50);
    EXPECT_GE(optimal, 100);
    EXPECT_GE(manyTables, 200);
}

}  // namespace
}  // namespace transport::large
