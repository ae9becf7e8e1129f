#include "model/m_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace transport {
namespace {

constexpr MNumber N(int64_t m, int64_t n) { return MNumber{m, n}; }

TEST(MNumberTest, WrittenAsTheTextbooksWriteIt) {
    const struct {
        MNumber value;
        const char* text;
    } cases[] = {
        {N(0, 0), "0"},        {N(0, 7), "7"},         {N(0, -7), "-7"},      {N(1, 0), "M"},
        {N(-1, 0), "-M"},      {N(1, -3), "M-3"},      {N(2, 5), "2M+5"},     {N(-1, 4), "-M+4"},
        {N(-2, -9), "-2M-9"},  {N(12, 0), "12M"},      {N(1, 9999), "M+9999"},
        {N(6000000, -60000000000), "6000000M-60000000000"},
        {N(INT64_MIN, INT64_MIN), "-9223372036854775808M-9223372036854775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(MNumberString(c.value), c.text) << c.text;
}

// A number read as it is written: every written form reads back; what is not a whole number
// yet, or breaks the form, reads as nothing, and only a whole form's prefix may still grow.
TEST(MNumberTest, ReadAsItIsWritten) {
    const struct {
        const char* text;
        std::optional<MNumber> value;
        bool starts;  // may still grow into a number
    } cases[] = {
        {"7", N(0, 7), true},        {"-7", N(0, -7), true},     {"0", N(0, 0), true},
        {"M", N(1, 0), true},        {"-M", N(-1, 0), true},     {"2M+5", N(2, 5), true},
        {"-M+4", N(-1, 4), true},    {"M-3", N(1, -3), true},    {"-12M-90", N(-12, -90), true},
        {"", std::nullopt, true},    {"-", std::nullopt, true},  {"2M+", std::nullopt, true},
        {"M-", std::nullopt, true},  {"+5", std::nullopt, false}, {"M5", std::nullopt, false},
        {"MM", std::nullopt, false}, {"5-", std::nullopt, false}, {"M+-3", std::nullopt, false},
        {"2M+5M", std::nullopt, false}, {"--1", std::nullopt, false}, {"m", std::nullopt, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadMNumber(c.text), c.value) << '"' << c.text << '"';
        EXPECT_EQ(StartsMNumber(c.text), c.starts) << '"' << c.text << '"';
    }
    for (const MNumber value : {N(3, -9999), N(-6, 0), N(0, -230000), N(23, 229977)})
        EXPECT_EQ(ReadMNumber(MNumberString(value)), value) << MNumberString(value);
}

TEST(MNumberTest, MultiplesOfMDecideBeforeTheWholeParts) {
    // Each pair: a < b.
    const struct {
        MNumber a, b;
    } cases[] = {
        {N(0, -5), N(0, 3)},           // ordinary numbers as usual
        {N(0, 230000), N(1, -230000)}, // M exceeds any whole number that can arise
        {N(1, -3), N(1, 0)},           // M-3 < M
        {N(1, 9999), N(2, -9999)},     // M+9999 < 2M-9999
        {N(-1, 100000), N(0, -100000)},// -M+100000 < -100000
        {N(-2, 0), N(-1, -5)},
    };
    for (const auto& c : cases) {
        EXPECT_LT(c.a, c.b) << MNumberString(c.a) << " < " << MNumberString(c.b);
        EXPECT_GT(c.b, c.a);
        EXPECT_NE(c.a, c.b);
        EXPECT_GT(-c.a, -c.b);
    }
    EXPECT_EQ(N(3, -4), N(3, -4));
    EXPECT_FALSE(N(0, 5).HasM());
    EXPECT_TRUE(N(-1, 0).HasM());
}

TEST(MNumberTest, SumsAndDifferencesPartByPart) {
    // alfa + betta = c along a basis: the estimate of a cell is c - alfa - betta.
    const MNumber c = N(1, 0), alfa = N(0, 4), betta = N(-1, 7);
    EXPECT_EQ(c - alfa - betta, N(2, -11));
    EXPECT_EQ(MNumberString(c - alfa - betta), "2M-11");
    EXPECT_EQ(N(1, 5) + N(-1, -5), MNumber{});
    EXPECT_EQ(30 * N(1, -3), N(30, -90));
    EXPECT_EQ(MNumber::Whole(-8), N(0, -8));
}

TEST(MNumberTest, TheLargestValuesOfARunStayExact) {
    // F of the largest problem with every unit on a prohibited route of cost M+9999 (more than
    // can happen: a prohibited cost has the whole part 0), and the sum of two such.
    const int64_t amount = 6 * 999999;
    MNumber f;
    for (int k = 0; k < 36; ++k) f = f + amount * N(1, 9999);
    EXPECT_EQ(f, N(36 * amount, 36 * amount * 9999));
    EXPECT_EQ((f + f) - f, f);
    EXPECT_LT(f.n, int64_t{1} << 62);
}

}  // namespace
}  // namespace transport
