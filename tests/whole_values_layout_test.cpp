// The list of whole values laid out for every table the console shows, with the longest lists a
// run can have and longer: every entry stands in one part, whole or in pieces read one under
// the other, inside the screen (column 80 never), clear of the table, of the table's own
// objective line and of every other line of the list; the earlier objective lines only where
// they yield; every part but the last has the mark of the next.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "table/geometry.h"
#include "table/whole_values.h"

namespace transport {
namespace {

std::string N(int v) { return std::to_string(v); }

// The entries of a table of na x nb cells at table tableNo: long, every kind, as many as its
// places could ever name (an estimate and a cost on every cell, more than a run lists).
std::vector<WholeValue> Entries(int na, int nb, int tableNo, bool longest) {
    std::vector<WholeValue> entries;
    const int first = tableNo > 23 ? tableNo - 22 : 1;
    const std::string m = longest ? "-11M+109989" : "-1140";
    for (int t = first; t <= tableNo; ++t) {
        std::string text(1, 'F');
        text += N(t);
        text += longest ? "=-5999994M-59999940006" : "=1999996M+19998";
        entries.push_back({WholeValueKind::Objective, t, 0, text, 10});
    }
    for (int i = 1; i <= na; ++i) entries.push_back({WholeValueKind::Alfa, i, 0, "alfa" + N(i) + "=" + m, 11});
    for (int j = 1; j <= nb; ++j) entries.push_back({WholeValueKind::Betta, j, 0, "betta" + N(j) + "=" + m, 11});
    for (int i = 1; i <= na; ++i)
        for (int j = 1; j <= nb; ++j) entries.push_back({WholeValueKind::Estimate, i, j, CellValueName(i, j, 'd') + "=" + m, 6});
    for (int i = 1; i <= na; ++i)
        for (int j = 1; j <= nb; ++j) entries.push_back({WholeValueKind::Cost, i, j, CellValueName(i, j, 'c') + "=9999", 11});
    return entries;
}

// What a layout breaks, or "".
std::string Broken(const std::vector<WholeValue>& entries, const WholeValueLayout& layout, int na, int nb, int tableNo,
                   int markLength) {
    if (layout.parts.empty() || layout.marks.size() != layout.parts.size()) return "no parts";
    const int lastObjective = std::min(ObjectiveRow(tableNo), ScreenRows);
    std::vector<std::string> read(entries.size());
    std::vector<int> partOf(entries.size(), -1);
    for (size_t p = 0; p < layout.parts.size(); ++p) {
        std::set<std::pair<int, int>> taken;  // (row, column), each with the gap after it
        auto take = [&](int column, int row, int length) -> std::string {
            if (row < TopRuleRow || row > ScreenRows || column < 1 || column + length - 1 > ScreenColumns - 1)
                return "off the screen at " + N(column) + ", " + N(row);
            if (row <= BottomRuleRow(na) && column <= TableWidth(nb)) return "on the table at " + N(column) + ", " + N(row);
            const bool objectiveRow = row >= FirstObjectiveRow && row <= lastObjective;
            if (objectiveRow && column + length - 1 >= ObjectiveColumn && (row == lastObjective || !layout.yields))
                return "on an objective line at " + N(column) + ", " + N(row);
            for (int c = column - 2; c < column + length + 2; ++c)
                if (c >= column && c < column + length ? !taken.insert({row, c}).second : taken.contains({row, c}) && c >= column)
                    return "over another line at " + N(column) + ", " + N(row);
            for (int c = column - 2; c < column; ++c)
                if (taken.contains({row, c})) return "less than two blanks apart at " + N(column) + ", " + N(row);
            return "";
        };
        int previousRow = 0, previousColumn = 0;
        size_t previous = static_cast<size_t>(-1);
        if (layout.parts[p].empty()) return "an empty part";
        for (const WholeValueLine& line : layout.parts[p]) {
            if (line.entry >= entries.size()) return "a line of no entry";
            if (partOf[line.entry] >= 0 && partOf[line.entry] != static_cast<int>(p)) return "an entry in two parts";
            partOf[line.entry] = static_cast<int>(p);
            if (line.entry == previous && (line.column != previousColumn || line.row != previousRow + 1))
                return "a piece not under the one before: " + entries[line.entry].text;
            if (const std::string fault = take(line.column, line.row, static_cast<int>(line.length)); !fault.empty())
                return fault + " (" + entries[line.entry].text + ")";
            if (line.from != read[line.entry].size()) return "pieces out of order";
            read[line.entry] += entries[line.entry].text.substr(line.from, line.length);
            previous = line.entry;
            previousRow = line.row;
            previousColumn = line.column;
        }
        const bool last = p + 1 == layout.parts.size();
        if (last != (layout.marks[p].column == 0)) return "a mark missing or after the last part";
        if (!last)
            if (const std::string fault = take(layout.marks[p].column, layout.marks[p].row, markLength); !fault.empty())
                return "the mark " + fault;
    }
    for (size_t k = 0; k < entries.size(); ++k)
        if (read[k] != entries[k].text) return "not read whole: " + entries[k].text + " reads " + read[k];
    return "";
}

TEST(WholeValuesLayout, EveryEntryOfTheLongestListsStandsWholeInSomePart) {
    int yielding = 0, split = 0, inParts = 0;
    for (int na = 2; na <= 6; ++na)
        for (int nb = 2; nb <= 6; ++nb)
            for (const int tableNo : {1, 2, 5, 12, 20, 21, 22, 23, 24, 25, 60, 255})
                for (const bool longest : {false, true})
                    for (const int markLength : {13, 15, 16})
                        for (const size_t count : {size_t{1}, size_t{4}, size_t{12}, size_t{1000}}) {
                            std::vector<WholeValue> entries = Entries(na, nb, tableNo, longest);
                            if (entries.size() > count) entries.resize(count);
                            const WholeValueLayout layout = LayWholeValues(entries, na, nb, tableNo, markLength);
                            EXPECT_EQ(Broken(entries, layout, na, nb, tableNo, markLength), "")
                                << na << "x" << nb << " table " << tableNo << (longest ? " longest" : "") << " mark "
                                << markLength << " entries " << entries.size();
                            yielding += layout.yields ? 1 : 0;
                            inParts += layout.parts.size() > 1 ? 1 : 0;
                            for (const auto& part : layout.parts)
                                for (const WholeValueLine& line : part) split += line.from > 0 ? 1 : 0;
                        }
    EXPECT_GT(yielding, 0);
    EXPECT_GT(split, 0);
    EXPECT_GT(inParts, 0);
}

// A list that fits under or beside the table stands as it always did: under the table from
// column 1, two blanks apart, then right of it under the objective lines; the objective lines
// keep their rows and there is one part.
TEST(WholeValuesLayout, AListThatFitsStandsUnderAndBesideTheTableAsBefore) {
    const std::vector<WholeValue> entries = {
        {WholeValueKind::Objective, 1, 0, "F1=1999996M+19998", 10},
        {WholeValueKind::Betta, 2, 0, "betta2=-M+10000", 11},
    };
    const WholeValueLayout under = LayWholeValues(entries, 2, 3, 2, 15);
    ASSERT_EQ(under.parts.size(), 1u);
    EXPECT_FALSE(under.yields);
    ASSERT_EQ(under.parts[0].size(), 2u);
    EXPECT_EQ(std::make_pair(under.parts[0][0].column, under.parts[0][0].row), std::make_pair(1, 14));
    EXPECT_EQ(std::make_pair(under.parts[0][1].column, under.parts[0][1].row), std::make_pair(20, 14));
    // A table of six rows has no rows under it: right of it, from two rows under table 2's line.
    const WholeValueLayout beside = LayWholeValues(entries, 6, 3, 2, 15);
    ASSERT_EQ(beside.parts.size(), 1u);
    EXPECT_FALSE(beside.yields);
    EXPECT_EQ(std::make_pair(beside.parts[0][0].column, beside.parts[0][0].row), std::make_pair(40, 6));
    EXPECT_EQ(std::make_pair(beside.parts[0][1].column, beside.parts[0][1].row), std::make_pair(59, 6));
}

}  // namespace
}  // namespace transport
