// The words that agree with a count: the forms a text writes in place ({1:пункт|пункта|пунктов},
// {1:point|points}) chosen by the count, in the texts that count something; and the texts
// that name one thing or several (one transit point, one cell outside the cycle, one zero cell,
// one supplier's stock).
#include <gtest/gtest.h>

#include <string>

#include "explain/summary.h"
#include "files/problem_file.h"
#include "practice/practice_texts.h"
#include "reports/solve_report.h"
#include "texts/catalogue.h"
#include "texts/count_words.h"

namespace transport {
namespace {

using texts::CountWord;
using texts::Fill;
using texts::Id;
using texts::Language;

TEST(CountWord, RussianTakesTheFormOfTheLastDigitsAndEnglishOfOne) {
    struct Case {
        int64_t count;
        const char* russian;
        const char* english;
    };
    const Case cases[] = {
        {0, "пунктов", "points"},   {1, "пункт", "point"},     {2, "пункта", "points"},  {4, "пункта", "points"},
        {5, "пунктов", "points"},   {11, "пунктов", "points"}, {12, "пунктов", "points"}, {14, "пунктов", "points"},
        {21, "пункт", "points"},    {22, "пункта", "points"},  {25, "пунктов", "points"}, {101, "пункт", "points"},
        {111, "пунктов", "points"}, {112, "пунктов", "points"}, {3001, "пункт", "points"}, {-1, "пункт", "points"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountWord("пункт|пункта|пунктов", c.count), c.russian) << c.count;
        EXPECT_EQ(CountWord("point|points", c.count), c.english) << c.count;
    }
    EXPECT_EQ(CountWord("раз", 5), "раз");  // a word of one form
}

TEST(Fill, PutsTheFormThatAgreesWithAValue) {
    EXPECT_EQ(Fill("{1} {1:клетка|клетки|клеток}, {2} {2:cell|cells}", {21, 1}), "21 клетка, 1 cell");
    EXPECT_EQ(Fill("{1:a|b}", {"x"}), "b");            // a value that is no number counts as many
    EXPECT_EQ(Fill("{2:a|b} {1:a|b", {1}), "{2:a|b} {1:a|b");  // no value, or no end: stays
}

// Every text of the catalogue that counts with a number, at the counts whose Russian forms
// differ (1, 2, 5, 11, 21, 22) and at 1 and 2 in English.
TEST(CountingTexts, AgreeWithTheirNumber) {
    struct Case {
        Id id;
        int64_t count;
        const char* russian;  // the text's piece with the count, in Russian ("" at the English-only counts)
        const char* english;  // and in English ("" where only the Russian form is checked)
    };
    const Case cases[] = {
        {Id::TransitTooFewRows, 1, "только из 1 пункта:", "only 1 point:"},
        {Id::TransitTooFewRows, 2, "только из 2 пунктов:", "only 2 points:"},
        {Id::TransitTooFewRows, 5, "только из 5 пунктов:", ""},
        {Id::TransitTooManyRows, 11, "из 11 пунктов:", ""},
        {Id::TransitTooManyRows, 21, "из 21 пункта:", "leave 21 points:"},
        {Id::TransitTooManyRows, 22, "из 22 пунктов:", ""},
        {Id::TransitTooFewColumns, 1, "только в 1 пункт:", "only 1 point:"},
        {Id::TransitTooFewColumns, 2, "только в 2 пункта:", "only 2 points:"},
        {Id::TransitTooManyColumns, 5, "в 5 пунктов:", ""},
        {Id::TransitTooManyColumns, 11, "в 11 пунктов:", ""},
        {Id::TransitTooManyColumns, 21, "в 21 пункт:", ""},
        {Id::TransitTooManyColumns, 22, "в 22 пункта:", ""},
        {Id::PlainTooManyTables, 1, "после 1 таблицы.", "after 1 table."},
        {Id::PlainTooManyTables, 2, "после 2 таблиц.", "after 2 tables."},
        {Id::PlainTooManyTables, 21, "после 21 таблицы.", ""},
        {Id::PlainTooManyTables, 22, "после 22 таблиц.", ""},
        {Id::FileTooLongForCounts, 1, "длиннее 1 байта:", "than 1 byte,"},
        {Id::FileTooLongForCounts, 2, "длиннее 2 байт:", "than 2 bytes,"},
        {Id::FileTooLongForCounts, 21, "длиннее 21 байта:", ""},
        {Id::FileTooLongForCounts, 1048725, "длиннее 1048725 байт:", ""},
        {Id::PracticeCycleRight, 4, "цикл из 4 клеток", "a loop of 4 cells"},
    };
    for (const Case& c : cases) {
        const std::string russian = Fill(c.id, Language::Russian, {c.count, 3000});
        const std::string english = Fill(c.id, Language::English, {c.count, 3000});
        EXPECT_NE(russian.find(c.russian), std::string::npos) << russian;
        EXPECT_NE(english.find(c.english), std::string::npos) << english;
    }
    // The length of a file of so many points: both counts of the text agree.
    EXPECT_EQ(Fill(Id::TransitFileTooLong, Language::Russian, {1048721, 21}),
              "файл длиннее 1048721 байта: столько не занимает и задача из 21 пункта со всеми комментариями");
    EXPECT_EQ(Fill(Id::TransitFileTooLong, Language::English, {1048722, 2}),
              "the file is longer than 1048722 bytes, more than a problem of 2 points takes with all its comments");
    EXPECT_EQ(Fill(Id::PracticeZeroCells, Language::Russian, {"A1-B2, A2-B3", 21}),
              "План вырожден: нули в A1-B2, A2-B3 дополняют базис до 21 клетки");
}

std::string ReadingError(const char* text) {
    std::string error;
    EXPECT_FALSE(ParseProblemText("t.txt", text, error)) << text;
    return error;
}

// The reader's messages of a transit file whose routes leave or enter a single point.
TEST(CountingTexts, TheReaderOfOnePointAlone) {
    texts::SetProgramLanguage(Language::Russian);
    EXPECT_NE(ReadingError("transit 3  10 -5 -5  - 1 1  M - M  M M -")
                  .find("маршруты выходят только из 1 пункта: в таблице нужно не меньше 2 поставщиков"),
              std::string::npos);
    EXPECT_NE(ReadingError("transit 3  5 5 -10  - M 1  M - 1  M M -")
                  .find("маршруты входят только в 1 пункт: в таблице нужно не меньше 2 потребителей"),
              std::string::npos);
    texts::SetProgramLanguage(Language::English);
    EXPECT_NE(ReadingError("transit 3  10 -5 -5  - 1 1  M - M  M M -").find("routes leave only 1 point: "), std::string::npos);
    texts::SetProgramLanguage(Language::Russian);
}

// One thing named, or several: the verb and the pronoun follow.
TEST(ListTexts, OneOrSeveral) {
    namespace pt = practice_texts;
    struct Case {
        std::string text;
        const char* expected;
    };
    const auto in = [](Language language, auto make) {
        texts::SetProgramLanguage(language);
        std::string text = make();
        texts::SetProgramLanguage(Language::Russian);
        return text;
    };
    const Case cases[] = {
        {in(Language::Russian, [] { return pt::BasicCellsNotInCycle("A1-B2", 1); }),
         "A1-B2 не в цикле: через неё цикл не замыкается"},
        {in(Language::Russian, [] { return pt::BasicCellsNotInCycle("A1-B2, A2-B1", 2); }),
         "A1-B2, A2-B1 не в цикле: через них цикл не замыкается"},
        {in(Language::English, [] { return pt::BasicCellsNotInCycle("A1-B2", 1); }),
         "A1-B2 is not in the loop: the loop does not close through it"},
        {in(Language::English, [] { return pt::BasicCellsNotInCycle("A1-B2, A2-B1", 2); }),
         "A1-B2, A2-B1 are not in the loop: the loop does not close through them"},
        {in(Language::English, [] { return pt::FreeCellsMarked("A1-B2", 1); }),
         "A1-B2 is not in the loop: a loop turns only in basic cells"},
        {in(Language::English, [] { return pt::FreeCellsMarked("A1-B2, A2-B1", 2); }),
         "A1-B2, A2-B1 are not in the loop: a loop turns only in basic cells"},
        {in(Language::Russian, [] { return pt::ZeroCells("A1-B2", 1, 5); }),
         "План вырожден: 0 в A1-B2 дополняет базис до 5 клеток"},
        {in(Language::Russian, [] { return pt::ZeroCells("A1-B2, A2-B3", 2, 21); }),
         "План вырожден: нули в A1-B2, A2-B3 дополняют базис до 21 клетки"},
        {in(Language::English, [] { return pt::ZeroCells("A1-B2", 1, 5); }),
         "Degenerate plan: 0 in A1-B2 completes the basis to 5 cells"},
        {in(Language::English, [] { return pt::ZeroCells("A1-B2, A2-B3", 2, 6); }),
         "Degenerate plan: zeros in A1-B2, A2-B3 complete the basis to 6 cells"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TypedProblem Read(const char* text) {
    std::string error;
    const auto problem = ParseProblemText("t.txt", text, error);
    EXPECT_TRUE(problem.has_value()) << error;
    return problem.value_or(TypedProblem{});
}

// The transit points of the summary: one, then two.
TEST(ListTexts, OneTransitPointOrTwo) {
    // P1 ships through P2 to P3: P2 alone passes goods on.
    const std::vector<std::string> one = TransitTableLines(Read("transit 3  10 0 -10  - 1 5  M - 1  M M -"));
    ASSERT_EQ(one.size(), 4u);
    EXPECT_EQ(one[3], "Транзитный пункт P2: к его запасу и потребности добавлено B, перевозка в себя стоит 0.");
    // P1 ships through P2 and P3 to P4.
    const std::vector<std::string> two = TransitTableLines(Read("transit 4  10 0 0 -10  - 1 1 9  M - 1 1  M 1 - 1  M M M -"));
    ASSERT_EQ(two.size(), 4u);
    EXPECT_EQ(two[3], "Транзитные пункты P2, P3: к запасу и потребности каждого добавлено B, перевозка в себя стоит 0.");
}

// A sum of one term is the term: one supplier's stock stands alone.
TEST(ListTexts, TheBalanceOfOneSupplier) {
    const SolvedFile file = SolveFile("t.txt", Read("1 2  50  20 30  4 6"));
    EXPECT_EQ(BalanceText(file.summary, file.problem), "Баланс: запасы 50, потребности 20 + 30 = 50; задача закрытая.");
}

}  // namespace
}  // namespace transport
