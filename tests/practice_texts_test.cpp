// The practice's texts as the console shows them: every one in characters code page 866 has,
// and every one whole in its place (row 1 behind its question, or the box beside the table),
// at the largest tables and with the longest values the practice makes; in both languages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/charset/cp866.h"
#include "console/scripted_keys.h"
#include "practice/practice_check.h"
#include "practice/practice_texts.h"
#include "table/entry/practice_marks.h"
#include "table/geometry.h"
#include "texts/catalogue.h"
#include "texts/language.h"

namespace transport {
namespace {

std::string Row(const Console& console, int row, int from, int to) {
    std::string bytes;
    for (int column = from; column <= to; ++column) bytes.push_back(static_cast<char>(console.At(column, row).ch));
    return bytes;
}

std::string Trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// What the console shows of the message: behind the question on row 1, or the box's lines.
std::string MessageShown(const Console& console, const std::string& question, const PracticeBox& box) {
    if (box.Empty()) return Trimmed(Row(console, 1, static_cast<int>(question.size()) + 2, ScreenColumns));
    std::string text;
    for (int row = box.top; row <= box.bottom; ++row) {
        const std::string line = Trimmed(Row(console, row, box.left, box.right));
        if (line.empty()) continue;
        if (!text.empty()) text += ' ';
        text += line;
    }
    return text;
}

// Each test in each language, the program's Russian again after it.
class PracticeTextsIn : public ::testing::TestWithParam<texts::Language> {
protected:
    void SetUp() override { texts::SetProgramLanguage(GetParam()); }
    void TearDown() override { texts::SetProgramLanguage(texts::Language::Russian); }
};

TEST_P(PracticeTextsIn, EveryTextIsInCodePage866) {
    for (size_t k = static_cast<size_t>(texts::Id::PracticeKeys); k <= static_cast<size_t>(texts::Id::PracticeStepTheta); ++k) {
        const std::string text(texts::Text(static_cast<texts::Id>(k)));
        EXPECT_EQ(Utf8FromCp866(Cp866(text)), text) << "text " << k;
    }
}

// The longest values: a 5x6 and a 6x5 table at table 5 and at late tables, six-digit amounts,
// costs in M: every part of every text whole in its place, the parts joined the whole text.
TEST_P(PracticeTextsIn, EveryTextIsShownWholeInItsPlace) {
    namespace pt = practice_texts;
    ProblemState state;
    state.Na = 5;
    state.Nb = 6;
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 6; ++j) {
            state.Plan[i][j] = (i == j || i + 1 == j) ? 999999 : FreeCell;
            state.Cost[i][j] = -99999;
            state.CostM[i][j] = -2;
        }
    const std::string terms = ObjectiveTerms(state);
    std::string cycle;
    for (int k = 1; k <= 10; ++k) {  // appended piece by piece: GCC 12 warns of " " + string falsely
        if (k > 1) cycle += ' ';
        cycle += CellName(k % 5 + 1, k % 6 + 1);
        cycle += k % 2 ? "(+)" : "(-)";
    }
    std::string theta = pt::MinusCells();
    for (int k = 1; k <= 5; ++k) {
        theta += ' ';
        theta += CellName(k, k);
        theta += " 999999";
    }
    std::vector<std::string> messages = {
        pt::Hint(terms), pt::Hint(theta), pt::CycleShown(cycle), pt::ObjectiveReason(),
        pt::Wrong(pt::FreeCellsMarked("A1-B1, A1-B2, A1-B3, A1-B4, A2-B1, A2-B2, A2-B3", 7)),
        pt::CycleWrongThenShown(pt::CellsMissing(9, 10), cycle),
        pt::EnteringWrongThenShown(pt::NotTheBestEstimate(false, "(-99M-99999)"), "A5-B6"),
        pt::WrongThenShown(pt::ThetaReason(), pt::ThetaLabel(), "999999"),
        pt::Hint(pt::RemaindersBefore(10, 10, "A5", 999999, "B6", 999999)),
        pt::Wrong(pt::ShipmentOfTheMethod("A5-B6", 10, 10, "A5", "B6")),
        pt::Hint(pt::BestEstimateHint(true, "(-99M-99999)")), pt::PotentialsAsk(), pt::EstimatesAsk(),
        pt::EnteringAsk(), pt::CycleAsk(), pt::ThetaAsk(), pt::Right("F таблицы 20", "-99M-999999999"),
    };
    for (const FirstPlanMethod method : AllFirstPlanMethods)
        for (const bool maximum : {false, true}) messages.push_back(pt::FirstPlanAsk(FirstPlanRule(method, maximum)));
    // A degenerate plan of six rows completed by many zero cells: the line the program shows
    // beside the table when it is longer than row 1.
    messages.push_back(pt::WithKey(pt::ZeroCells("A1-B2, A2-B3, A3-B4, A4-B5, A5-B1, A6-B2", 6, 10)));
    const std::string mark = Cp866(texts::Text(texts::Id::PracticeMore));
    // Table 5 has room for every text whole; from table 20 on the box right of a table of six
    // rows has two rows or none, and the longer texts stand in parts.
    for (const int tableNo : {5, 12, 20, 23, 40}) {
        const std::string question = Cp866(pt::Question(pt::ObjectiveLabel(tableNo)));
        for (const auto& [na, nb] : {std::pair{5, 6}, std::pair{6, 5}})
            for (const std::string& message : messages) {
                SCOPED_TRACE("table " + std::to_string(tableNo) + ", " + std::to_string(na) + "x" + std::to_string(nb) + ": " +
                             message);
                const PracticeLayout layout = LayPracticeText(question, Cp866(message), na, nb, tableNo);
                ASSERT_FALSE(layout.parts.empty());
                if (tableNo == 5) {
                    EXPECT_EQ(layout.parts.size(), 1u);
                }
                std::string joined;
                for (size_t part = 0; part <= layout.parts.size(); ++part) {  // and round to the first again
                    ScriptedKeys keys;
                    Console console(keys);
                    const PracticeBox box =
                        ShowPracticeLine(console, question, Cp866(message), PracticeAskColour, na, nb, tableNo, part);
                    EXPECT_EQ(box.left, layout.box.left);
                    EXPECT_EQ(box.top, layout.box.top);
                    std::string shown = MessageShown(console, question, box);
                    for (int row = 1; row <= ScreenRows; ++row) EXPECT_EQ(console.At(ScreenColumns, row).ch, ' ');
                    if (!box.Empty()) {
                        EXPECT_TRUE(box.top > BottomRuleRow(na) || (box.left > TableWidth(nb) && box.top > ObjectiveRow(tableNo)))
                            << "the box over the table or its objective lines";
                        EXPECT_LE(box.right, ScreenColumns - 1);
                        EXPECT_LE(box.bottom, ScreenRows);
                    }
                    if (part == layout.parts.size()) {
                        EXPECT_EQ(Utf8FromCp866(shown), Utf8FromCp866(layout.parts[0])) << "after the last part, the first";
                        continue;
                    }
                    EXPECT_EQ(shown, layout.parts[part]) << "part " << part << " not whole in its place";
                    if (part + 1 < layout.parts.size()) {
                        ASSERT_GT(shown.size(), mark.size());
                        EXPECT_EQ(shown[shown.size() - mark.size() - 1], ' ');
                        EXPECT_EQ(shown.substr(shown.size() - mark.size()), mark) << "part " << part;
                        shown.resize(shown.size() - mark.size() - 1);
                    }
                    if (!joined.empty()) joined += ' ';
                    joined += shown;
                }
                EXPECT_EQ(Utf8FromCp866(joined), message);
            }
    }
}

// A text split into parts: at its blanks, each part as long as its place holds with the mark of
// the next, the mark nowhere but behind a part that another follows; a text that fits one place
// is one part.
TEST_P(PracticeTextsIn, APartTakesAsManyWordsAsItsPlaceHolds) {
    const std::string question = Cp866(practice_texts::Question(practice_texts::ObjectiveLabel(30)));
    std::string words;
    for (int k = 1; k <= 60; ++k) {  // appended piece by piece: GCC 12 warns of " " + string falsely
        if (k > 1) words += ' ';
        words += 'w';
        words += std::to_string(k);
    }
    const PracticeLayout layout = LayPracticeText(question, words, 6, 5, 30);  // no box: row 1 alone
    ASSERT_TRUE(layout.box.Empty());
    ASSERT_GT(layout.parts.size(), 1u);
    std::string mark = " ";
    mark += PracticeMoreMark();
    const size_t room = ScreenColumns - 1 - question.size() - 1;
    for (size_t k = 0; k < layout.parts.size(); ++k) {
        const std::string& part = layout.parts[k];
        EXPECT_LE(part.size(), room);
        const bool last = k + 1 == layout.parts.size();
        EXPECT_EQ(part.size() > mark.size() && part.substr(part.size() - mark.size()) == mark, !last) << part;
        if (!last) {  // the next word would not have fitted
            const std::string next = layout.parts[k + 1].substr(0, layout.parts[k + 1].find(' '));
            EXPECT_GT(part.size() + 1 + next.size(), room) << part;
        }
    }
    EXPECT_EQ(LayPracticeText(question, "w1 w2 w3", 6, 5, 30).parts, std::vector<std::string>{"w1 w2 w3"});
}

INSTANTIATE_TEST_SUITE_P(Both, PracticeTextsIn, ::testing::Values(texts::Language::Russian, texts::Language::English));

}  // namespace
}  // namespace transport
