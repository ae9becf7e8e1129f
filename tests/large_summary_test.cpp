// The summary past 12 x 12 from a problem in memory: the typed problem turned into the large
// solver's exactly (3000 stocks of 999999 sum beyond 32 bits; M and -M where routes are
// prohibited), and the summary's sums, balance and F exact.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/typed_problem.h"
#include "reports/large_report.h"
#include "reports/solve_report.h"
#include "solver/large/typed_large.h"

namespace transport {
namespace {

// 3000 suppliers of 999999 each and two consumers: B1 needs 999999 at 9999 a unit from every
// supplier, B2 needs 5 at 1 a unit, but not from A1 (M there).
TypedProblem ThreeThousandFull() {
    TypedProblem p;
    p.Reserve(3000, 2);
    p.Na = 3000;
    p.Nb = 2;
    for (int i = 1; i <= p.Na; ++i) {
        p.A[i] = MaxQuantity;
        p.Cost[i][1] = MaxCost;
        p.Cost[i][2] = 1;
    }
    p.B[1] = MaxQuantity;
    p.B[2] = 5;
    p.Cost[1][2] = 0;
    p.prohibited[1][2] = 1;
    return p;
}

constexpr int64_t SumA = int64_t{3000} * 999999;  // 2,999,997,000
constexpr int64_t SumB = 999999 + 5;

TEST(LargeProblemOf, TakesTheTypedValuesExactly) {
    TypedProblem typed = ThreeThousandFull();
    for (bool maximum : {false, true}) {
        typed.maximum = maximum;
        const large::LargeProblem p = large::LargeProblemOf(typed);
        ASSERT_EQ(p.rows, 3000);
        ASSERT_EQ(p.columns, 2);
        EXPECT_EQ(p.maximum, maximum);
        ASSERT_EQ(p.stock.size(), 3000u);
        int64_t sum = 0;
        for (int64_t a : p.stock) sum += a;
        EXPECT_EQ(sum, SumA);
        EXPECT_EQ(p.need, (std::vector<int64_t>{999999, 5}));
        EXPECT_EQ(p.Cost(1, 2), (MNumber{maximum ? -1 : 1, 0}));
        EXPECT_EQ(p.Cost(1, 1), MNumber::Whole(9999));
        EXPECT_EQ(p.Cost(3000, 2), MNumber::Whole(1));
        EXPECT_EQ(large::CheckLargeProblem(p), large::LargeFault::None);
    }
}

// A typed problem's limits go over route for route; one without limits has none.
TEST(LargeProblemOf, TakesTheLimits) {
    TypedProblem typed;
    typed.Na = 2;
    typed.Nb = 3;
    typed.Reserve(2, 3);
    for (int i = 1; i <= 2; ++i) typed.A[i] = 5;
    for (int j = 1; j <= 3; ++j) typed.B[j] = 3;
    EXPECT_TRUE(large::LargeProblemOf(typed).limit.empty());
    typed.ReserveLimits(2, 3);
    typed.limit[1][2] = 0;
    typed.limit[2][3] = 4;
    const large::LargeProblem p = large::LargeProblemOf(typed);
    EXPECT_EQ(p.limit, (std::vector<int64_t>{NoLimit, 0, NoLimit, NoLimit, NoLimit, 4}));
    EXPECT_EQ(large::CheckLargeProblem(p), large::LargeFault::None);
}

TEST(LargeSummary, ItsSumsBalanceAndFAreExact) {
    const SolvedFile file = SolveFile("big.txt", ThreeThousandFull());
    ASSERT_EQ(file.size, SizeClass::Summary);
    ASSERT_EQ(file.run.code, ExitNormal);
    const LargeSummary& s = file.large;
    EXPECT_EQ(s.sumA, SumA);
    EXPECT_EQ(s.sumB, SumB);
    EXPECT_EQ(s.balance.kind, BalanceKind::FictitiousConsumer);
    EXPECT_EQ(s.balance.index, 3);
    EXPECT_EQ(s.balance.amount, SumA - SumB);
    // B1's 999999 at 9999 and B2's 5 at 1: beyond 32 bits too.
    EXPECT_EQ(s.f, MNumber::Whole(int64_t{999999} * 9999 + 5));
    const std::string text = SolvedText(file);
    EXPECT_NE(text.find("Баланс: запасы 2999997000, потребности 1000004; задача открытая: запасы больше потребностей на "
                        "2998996996, добавлен фиктивный потребитель B3 с потребностью 2998996996"),
              std::string::npos)
        << text.substr(0, 600);
    EXPECT_NE(text.find("\nF = 9998990006\n"), std::string::npos);
    // Every supplier but the ones that ship to B1 and B2 keeps its stock: the fictitious column.
    int64_t kept = 0;
    for (const large::LargeRoute& r : s.routes)
        if (r.column == 3) kept += r.amount;
    EXPECT_EQ(kept, SumA - SumB);
}

// A problem of one row or one column past 12 is a summary too: its one route per column or row.
TEST(LargeSummary, OneRowOrOneColumn) {
    for (const auto& [na, nb] : {std::pair{13, 1}, {1, 13}}) {
        TypedProblem p;
        p.Reserve(na, nb);
        p.Na = na;
        p.Nb = nb;
        for (int i = 1; i <= na; ++i) p.A[i] = na == 1 ? 13 : 1;
        for (int j = 1; j <= nb; ++j) p.B[j] = nb == 1 ? 13 : 1;
        for (int i = 1; i <= na; ++i)
            for (int j = 1; j <= nb; ++j) p.Cost[i][j] = i + j;
        const SolvedFile file = SolveFile("p.txt", p);
        ASSERT_EQ(file.size, SizeClass::Summary);
        EXPECT_EQ(file.large.routes.size(), 13u);
        EXPECT_EQ(file.large.f, MNumber::Whole(13 + 91));  // the sum of 1 + k over k = 1..13
        EXPECT_EQ(SolvedText(file).rfind("=== p.txt ===\nЗадача " + std::to_string(na) + "x" + std::to_string(nb) +
                                             " больше 12x12: таблицы не показываются, только итог.\n",
                                         0),
                  0u);
    }
}

// 13 suppliers of 2 and two consumers of 13: B1 costs 1 a unit, B2 5, but A1 -> B1 costs 0 at
// most 1 (the optimum ships its limit there, outside the basis) and A2 -> B1 takes nothing
// (a limit of 0, no route of the plan). F = 0 + 12 + 13 * 5 = 77.
TEST(LargeSummary, NamesTheLimitsAndTheSaturatedRoutes) {
    TypedProblem typed;
    typed.Reserve(13, 2);
    typed.Na = 13;
    typed.Nb = 2;
    for (int i = 1; i <= 13; ++i) {
        typed.A[i] = 2;
        typed.Cost[i][1] = 1;
        typed.Cost[i][2] = 5;
    }
    typed.B[1] = typed.B[2] = 13;
    typed.Cost[1][1] = 0;
    typed.ReserveLimits(13, 2);
    typed.limit[1][1] = 1;
    typed.limit[2][1] = 0;
    const SolvedFile file = SolveFile("p.txt", typed);
    ASSERT_EQ(file.run.code, 0);
    const LargeSummary& s = file.large;
    ASSERT_TRUE(s.solved && s.limited);
    EXPECT_EQ(s.f, MNumber::Whole(77));
    EXPECT_FALSE(s.ShipsArtificially());
    const std::string text = LargeSummaryText(s);
    EXPECT_NE(text.find("\nПределы маршрутов: A1 -> B1 ≤ 1, A2 -> B1 ≤ 0 (■ - насыщенная клетка: везёт свой предел, не базисная).\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\n  A1 -> B1        1  ■ насыщена (предел 1)\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("\n  A2 -> B1 "), std::string::npos) << text;
    EXPECT_EQ(text.find("Нет допустимого плана"), std::string::npos) << text;
    const std::string answer = LargeAnswerText(s);
    EXPECT_EQ(answer.rfind("  A1 -> B1        1  ■ насыщена (предел 1)\n  A1 -> B2        1\n", 0), 0u) << answer;
    const std::string html = LargeAnswerHtml(s);
    EXPECT_NE(html.find("<tr><th>A1 -&gt; B1</th><td>1</td><td>■ насыщена (предел 1)</td></tr>"), std::string::npos) << html;
    EXPECT_NE(html.find("<tr><th>A1 -&gt; B2</th><td>1</td><td></td></tr>"), std::string::npos) << html;
}

}  // namespace
}  // namespace transport
