// The catalogue of texts: values put in place, a text split around its value, the forms of a
// cell's name; both languages' tables alike in their values, English free of Cyrillic and its
// console texts within code page 866 and their places; the choice of the language.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "console/charset/cp866.h"
#include "table/geometry.h"
#include "table/screen_texts.h"
#include "table/status_places.h"
#include "texts/catalogue.h"
#include "texts/cell_names.h"
#include "texts/language_choice.h"
#include "console/console.h"
#include "console/scripted_keys.h"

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
    constexpr TextParts title = Parts(Id::TableTitle, Language::Russian);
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

// The values {1}, {2}, ... a text holds.
std::set<std::string> Places(std::string_view text) {
    std::set<std::string> places;
    const std::string copy(text);
    const std::regex place("\\{[1-9]\\}");
    for (auto it = std::sregex_iterator(copy.begin(), copy.end(), place); it != std::sregex_iterator(); ++it)
        places.insert(it->str());
    return places;
}

bool HasCyrillic(std::string_view text) {
    // U+0400..U+04FF in UTF-8: the lead bytes 0xD0..0xD3.
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0xD0 && byte <= 0xD3;
    });
}

TEST(Languages, EveryTextInBothWithTheSameValues) {
    for (size_t k = 0; k < static_cast<size_t>(Id::Count); ++k) {
        const Id id = static_cast<Id>(k);
        const std::string_view russian = Text(id, Language::Russian);
        const std::string_view english = Text(id, Language::English);
        EXPECT_FALSE(english.empty()) << k;
        EXPECT_EQ(Places(russian), Places(english)) << k << ": " << english;
        EXPECT_FALSE(HasCyrillic(english)) << k << ": " << english;
        EXPECT_EQ(russian.empty(), english.empty()) << k;
    }
    EXPECT_TRUE(HasCyrillic(Text(Id::Optimal, Language::Russian)));  // the check sees a Cyrillic letter
}

// Every text the console shows, with its widest value, and the column it starts at on row 1.
struct ConsoleText {
    Id id;
    std::string widest;  // the text with its values at their widest
    int column;
};

std::vector<ConsoleText> ConsoleTexts() {
    return {
        {Id::AskSuppliers, Fill(Id::AskSuppliers, {5}), TitleColumn},
        {Id::AskConsumers, Fill(Id::AskConsumers, {5}), TitleColumn},
        {Id::EnterAmounts, std::string(Text(Id::EnterAmounts)), TitleColumn},
        {Id::EnterCosts, std::string(Text(Id::EnterCosts)), TitleColumn},
        {Id::EnterLimits, std::string(Text(Id::EnterLimits)), TitleColumn},
        {Id::NotMoreThan, Fill(Id::NotMoreThan, {999999}), StatusWarningColumn()},
        {Id::TableTitle, Fill(Id::TableTitle, {255}), TitleColumn},
        {Id::ClosedProblem, std::string(Text(Id::ClosedProblem)), ProblemKindColumn()},
        {Id::OpenProblem, std::string(Text(Id::OpenProblem)), ProblemKindColumn()},
        {Id::OpenProblemAndKey, std::string(Text(Id::OpenProblemAndKey)), ProblemKindColumn()},
        {Id::OnTheMaximum, std::string(Text(Id::OnTheMaximum)), MaximumMarkColumn()},
        {Id::PressAnyKey, std::string(Text(Id::PressAnyKey)), StatusMessageColumn()},
        {Id::AnyKey, std::string(Text(Id::AnyKey)), EndKeyColumn()},
        {Id::Optimal, std::string(Text(Id::Optimal)), StatusMessageColumn()},
        {Id::NoCycle, std::string(Text(Id::NoCycle)), StatusMessageColumn()},
        {Id::NoAdmissiblePlan, std::string(Text(Id::NoAdmissiblePlan)), StatusMessageColumn() - 2},
        {Id::TooManyBasicCells, std::string(Text(Id::TooManyBasicCells)), StatusMessageColumn()},
    };
}

class ConsoleTextsIn : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override { SetProgramLanguage(GetParam()); }
    void TearDown() override { SetProgramLanguage(Language::Russian); }
};

// Each text in code page 866 whole (no character the console cannot show) and within row 1;
// the texts that stand side by side on row 1 do not overlap.
TEST_P(ConsoleTextsIn, FitTheirPlaces) {
    for (const ConsoleText& text : ConsoleTexts()) {
        const std::string shown = Cp866(text.widest);
        EXPECT_EQ(shown.find('?'), std::string::npos) << text.widest;
        if (GetParam() == Language::English) {
            EXPECT_TRUE(std::all_of(text.widest.begin(), text.widest.end(), [](char c) { return c > 0 && c < 0x7F; }))
                << text.widest;
        }
        EXPECT_LE(text.column + static_cast<int>(shown.size()) - 1, 80) << text.widest;
    }
    auto End = [](Id id, std::initializer_list<Value> values, int column) {
        return column + static_cast<int>(Cp866(Fill(id, values)).size());
    };
    EXPECT_LE(End(Id::TableTitle, {255}, TitleColumn), MaximumMarkColumn());
    EXPECT_LT(End(Id::OnTheMaximum, {}, MaximumMarkColumn()), ProblemKindColumn() + 1);
    EXPECT_LT(End(Id::EnterCosts, {}, TitleColumn), RoutePromptColumn());
    EXPECT_LT(End(Id::EnterLimits, {}, TitleColumn), LimitPromptColumn());
    EXPECT_LT(End(Id::EnterAmounts, {}, TitleColumn), EntryPromptColumn());
    EXPECT_LE(End(Id::ClosedProblem, {}, ProblemKindColumn()), StatusMessageColumn());  // then "Press any key"
    EXPECT_LE(End(Id::OpenProblem, {}, ProblemKindColumn()), StatusMessageColumn());
    EXPECT_LT(End(Id::Optimal, {}, StatusMessageColumn()), EndKeyColumn());
    EXPECT_LT(End(Id::NoCycle, {}, StatusMessageColumn()), EndKeyColumn());
    EXPECT_LT(End(Id::NoAdmissiblePlan, {}, StatusMessageColumn() - 2), EndKeyColumn());
    EXPECT_LE(End(Id::AnyKey, {}, EndKeyColumn()) - 1, 80);
    // An entry's prompt "A5=" and its six digits, or "A5 - B5" and its, end before "Не более".
    EXPECT_LE(EntryPromptColumn() + 3 + 6, StatusWarningColumn());
    EXPECT_LE(RoutePromptColumn() + 7 + 2 + 6, StatusWarningColumn());
    EXPECT_LE(LimitPromptColumn() + 7 + 2 + 6, StatusWarningColumn());  // a limit has up to six digits
}

// Every language of the list whose texts must fit.
std::vector<Language> FittedLanguages() {
    std::vector<Language> fitted;
    for (const LanguageInfo& info : Languages)
        if (info.mustFit) fitted.push_back(info.language);
    return fitted;
}

INSTANTIATE_TEST_SUITE_P(Listed, ConsoleTextsIn, ::testing::ValuesIn(FittedLanguages()),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(InfoOf(info.param).name); });

// The places as the screens have always had them, in both languages.
TEST(StatusPlaces, AsTheScreensHaveAlwaysHadThem) {
    struct Case {
        Language language;
        int maximumMark, problemKind, routePrompt, limitPrompt, entryPrompt, message, warning, endKey;
    };
    for (const Case& c : {Case{Language::Russian, 13, 20, 29, 37, 32, 40, 60, 60},
                          Case{Language::English, 10, 16, 26, 34, 31, 40, 60, 64}}) {
        SetProgramLanguage(c.language);
        EXPECT_EQ(MaximumMarkColumn(), c.maximumMark);
        EXPECT_EQ(ProblemKindColumn(), c.problemKind);
        EXPECT_EQ(RoutePromptColumn(), c.routePrompt);
        EXPECT_EQ(LimitPromptColumn(), c.limitPrompt);
        EXPECT_EQ(EntryPromptColumn(), c.entryPrompt);
        EXPECT_EQ(StatusMessageColumn(), c.message);
        EXPECT_EQ(StatusWarningColumn(), c.warning);
        EXPECT_EQ(EndKeyColumn(), c.endKey);
        EXPECT_TRUE(StatusLineFits(c.language));
    }
    SetProgramLanguage(Language::Russian);
}

// A language whose texts do not fit: its places follow its longer texts, each a column of row 1
// however long the texts are.
TEST(StatusPlaces, FollowLongerTextsAndStayOnTheRow) {
    EXPECT_EQ(ShownWidth("Таблица N{1}", 3), 12);
    EXPECT_EQ(ShownWidth("{1} из {2:a|b|c}", 2), 8);
    EXPECT_EQ(OnRow1(0), 1);
    EXPECT_EQ(OnRow1(81), 80);
    EXPECT_EQ(OnRow1(200), 80);
    EXPECT_EQ(OnRow1(37), 37);
}

// A text of row 1 that would run past column 80 is shortened there with a mark, and the table's
// top rule under it is left as it was; one that fits is written whole.
TEST(StatusPlaces, ATextPastTheRowIsShortenedWithAMark) {
    ScriptedKeys keys;
    Console console(keys);
    console.MoveCursor(1, 2);
    console.WriteText(std::string(80, '='));
    WriteOnStatusRow(console, 70, "0123456789ABCDEF");
    std::string row1, row2;
    for (int column = 1; column <= 80; ++column) {
        row1.push_back(static_cast<char>(console.At(column, 1).ch));
        row2.push_back(static_cast<char>(console.At(column, 2).ch));
    }
    EXPECT_EQ(row1.substr(69), "0123456789>");
    EXPECT_EQ(row2, std::string(80, '='));
    WriteOnStatusRow(console, 1, "abc");
    EXPECT_EQ(console.At(1, 1).ch, 'a');
    EXPECT_EQ(console.At(3, 1).ch, 'c');
    EXPECT_EQ(console.CursorColumn(), 4);
    WriteOnStatusRow(console, 71, "0123456789");  // ends on column 80: whole
    EXPECT_EQ(console.At(80, 1).ch, '9');
}

// The languages are listed once: each is picked by its code (--lang) and by its locale names,
// and named by its code on the pages; the first is the program's own.
TEST(Languages, ListedOnce) {
    std::set<std::string_view> codes;
    for (size_t k = 0; k < LanguageCount; ++k) {
        const LanguageInfo& info = Languages[k];
        EXPECT_EQ(static_cast<size_t>(info.language), k);
        EXPECT_TRUE(codes.insert(info.code).second) << info.code;
        EXPECT_EQ(LanguageOfOption(info.code), info.language) << info.code;
        if (!info.locales.empty()) {
            const std::string locale = std::string(info.locales.substr(0, info.locales.find(':'))) + "_XX.UTF-8";
            EXPECT_EQ(LanguageOfLocale({std::nullopt, std::nullopt, std::nullopt, locale}), info.language) << locale;
        }
        SetProgramLanguage(info.language);
        EXPECT_EQ(LanguageCode(), info.code);
    }
    SetProgramLanguage(Language::Russian);
    EXPECT_EQ(OwnLanguage, Language::Russian);
    EXPECT_EQ(InfoOf(Language::Russian).code, "ru");
    EXPECT_EQ(InfoOf(Language::English).code, "en");
}

TEST(ScreenTexts, FollowTheLanguage) {
    SetProgramLanguage(Language::Russian);
    EXPECT_EQ(ScreenText<Id::Optimal>(), Cp866("Решение оптимально"));
    SetProgramLanguage(Language::English);
    EXPECT_EQ(ScreenText<Id::Optimal>(), "The solution is optimal");
    EXPECT_EQ((ScreenTextWith<Id::TableTitle, 1>()), "Table 1");
    EXPECT_EQ(ScreenTextParts<Id::AskSuppliers>().before, "Enter the number of sources (2<=Na<=");
    EXPECT_EQ(Text(Id::Optimal), "The solution is optimal");
    SetProgramLanguage(Language::Russian);
    EXPECT_EQ((ScreenTextWith<Id::TableTitle, 1>()), Cp866("Таблица N1"));
    EXPECT_EQ(Text(Id::Optimal), "Решение оптимально");
}

TEST(LanguageChoice, TheOption) {
    EXPECT_EQ(LanguageOfOption("ru"), Language::Russian);
    EXPECT_EQ(LanguageOfOption("en"), Language::English);
    for (const char* wrong : {"", "EN", "en_US", "de", "english", "r"}) EXPECT_EQ(LanguageOfOption(wrong), std::nullopt) << wrong;
}

TEST(LanguageChoice, AsGettextChooses) {
    using V = std::optional<std::string_view>;
    const V none;
    struct Case {
        V language, lcAll, lcMessages, lang;
        Language chosen;
    };
    const Case cases[] = {
        {none, none, none, none, Language::Russian},                          // nothing set: C
        {none, none, none, V("en_US.UTF-8"), Language::English},              // LANG
        {none, none, none, V("ru_RU.UTF-8"), Language::Russian},
        {none, none, none, V("de_DE.UTF-8"), Language::Russian},              // a language not spoken
        {none, none, V("en_GB.UTF-8"), V("ru_RU.UTF-8"), Language::English},  // LC_MESSAGES before LANG
        {none, V("ru_RU.UTF-8"), V("en_GB.UTF-8"), V("en_US"), Language::Russian},  // LC_ALL before all
        {none, V(""), V(""), V("en_US"), Language::English},                  // empty ones skipped
        {none, V("en"), none, none, Language::English},
        {none, V("english"), none, none, Language::Russian},                  // en and more letters: no
        {V("en:ru"), none, none, V("ru_RU.UTF-8"), Language::English},        // LANGUAGE first
        {V("ru:en"), none, none, V("en_US.UTF-8"), Language::Russian},
        {V("de:en"), none, none, V("ru_RU.UTF-8"), Language::English},        // its first supported entry
        {V("de:fr"), none, none, V("en_US.UTF-8"), Language::English},        // none: the locale
        {V(""), none, none, V("en_US.UTF-8"), Language::English},
        {V("en"), V("C"), none, none, Language::Russian},                     // C: LANGUAGE ignored
        {V("en"), none, none, V("C.UTF-8"), Language::Russian},               // C.UTF-8 counts as C
        {V("en"), none, V("POSIX"), V("ru_RU.UTF-8"), Language::Russian},
        {V("en"), none, none, none, Language::Russian},                       // no locale is C too
        {V("en_US:ru"), none, none, V("de_DE.UTF-8"), Language::English},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageOfLocale({c.language, c.lcAll, c.lcMessages, c.lang}), c.chosen)
            << c.language.value_or("-") << " " << c.lcAll.value_or("-") << " " << c.lcMessages.value_or("-") << " "
            << c.lang.value_or("-");
}

}  // namespace
}  // namespace transport::texts
