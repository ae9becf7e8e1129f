// The catalogue of texts: values put in place, a text split around its value, the forms of a
// cell's name.
#include <gtest/gtest.h>

#include "texts/catalogue.h"
#include "texts/cell_names.h"

namespace transport::texts {
namespace {

TEST(Fill, PutsEachValueInItsPlace) {
    struct Case {
        std::string_view text;
        std::initializer_list<Value> values;
        std::string_view filled;
    };
    const Case cases[] = {
        {"{1} и {2}", {"a", "b"}, "a и b"},
        {"{2}, {1}, {2}", {"a", "b"}, "b, a, b"},         // in any order, more than once
        {"x{1}y", {-42}, "x-42y"},                           // a whole number
        {"{1}", {uint64_t{18446744073709551615u}}, "18446744073709551615"},
        {"{1} {3}", {"a"}, "a {3}"},                         // a place with no value stays
        {"{a} {} {0} {1", {"v"}, "{a} {} {0} {1"},          // no place at all
        {"{1}{1}", {"ab"}, "abab"},
        {"", {"a"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Fill(c.text, c.values), c.filled) << c.text;
}

TEST(Fill, TakesAStringForTheCall) {
    const std::string name = "ab";
    EXPECT_EQ(Fill("{1}:{2}:{1}", {name, std::string("c")}), "ab:c:ab");
}

TEST(Fill, TakesTheCataloguesText) {
    EXPECT_EQ(Fill(Id::TableTitle, {12}), "Таблица N12");
    EXPECT_EQ(Fill(Id::ExtraNumber, {2, 3, 13}), "лишнее число: в задаче 2x3 чисел должно быть 13 (2 + 2 + 3 + 2·3)");
}

TEST(Parts, SplitsATextAtItsValue) {
    constexpr TextParts title = Parts(Id::TableTitle);
    static_assert(title.after.empty());
    EXPECT_EQ(title.before, "Таблица N");
    EXPECT_EQ(Parts(Id::AskSuppliers).before, "Введите количество поставщиков (2<=Na<=");
    EXPECT_EQ(Parts(Id::AskSuppliers).after, ")");
    EXPECT_EQ(Parts(Id::Optimal).before, Text(Id::Optimal));  // no value: the whole text
    EXPECT_TRUE(Parts(Id::Optimal).after.empty());
}

TEST(CellNames, EachFormAsItsPlaceShowsIt) {
    EXPECT_EQ(SupplierName(3).View(), "A3");
    EXPECT_EQ(ConsumerName(12).View(), "B12");
    EXPECT_EQ(CellName(CellForm::Prompt, 2, 3).View(), "A2 - B3");
    EXPECT_EQ(CellName(CellForm::Screen, 2, 3).View(), "A2-B3");
    EXPECT_EQ(CellName(CellForm::Steps, 2, 3).View(), "A2B3");
    EXPECT_EQ(CellName(CellForm::Route, 10, 255).View(), "A10 -> B255");
}

}  // namespace
}  // namespace transport::texts
