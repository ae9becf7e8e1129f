#include "table/whole_values.h"

#include <algorithm>

#include "table/geometry.h"

namespace transport {

namespace {

inline constexpr int EntryGap = 2;          // blanks between two entries of a row
inline constexpr int BelowLastColumn = 63;  // a blank column before the objective lines
inline constexpr int RightLastColumn = ScreenColumns - 1;  // column 80 is never written

struct Area {
    int left;
    int top;
    int right;
    int bottom;
};

}  // namespace

std::vector<WholeValuePlace> LayWholeValues(const std::vector<WholeValue>& entries, int na, int nb, int tableNo) {
    std::vector<WholeValuePlace> places(entries.size());
    const int lastObjective = std::min(ObjectiveRow(tableNo), ScreenRows);
    const Area areas[] = {
        {TitleColumn, BottomRuleRow(na) + 1, BelowLastColumn, ScreenRows},
        {TableWidth(nb) + 2, std::max(lastObjective + 2, TopRuleRow), RightLastColumn, BottomRuleRow(na)},
    };
    size_t area = 0;
    int row = areas[0].top;
    int column = areas[0].left;
    auto nextArea = [&] {
        if (++area < std::size(areas)) {
            row = areas[area].top;
            column = areas[area].left;
        }
    };
    for (size_t k = 0; k < entries.size(); ++k) {
        const int length = static_cast<int>(entries[k].text.size());
        while (area < std::size(areas)) {
            const Area& a = areas[area];
            if (a.bottom < a.top || length > a.right - a.left + 1) {
                nextArea();
                continue;
            }
            if (column != a.left && column + length - 1 > a.right) {
                ++row;
                column = a.left;
            }
            if (row > a.bottom) {
                nextArea();
                continue;
            }
            places[k] = {column, row};
            column += length + EntryGap;
            break;
        }
    }
    return places;
}

void WholeValues::Set(WholeValueKind kind, int first, int second, std::string text, int colour) {
    for (WholeValue& entry : entries_)
        if (entry.kind == kind && entry.first == first && entry.second == second) {
            entry.text = std::move(text);
            entry.colour = colour;
            return;
        }
    WholeValue entry{kind, first, second, std::move(text), colour};
    // The list's order: the objective lines, alfa, betta, the estimates, the costs; within a
    // kind by table, row or column, and cell.
    auto before = [&](const WholeValue& other) {
        if (other.kind != entry.kind) return entry.kind < other.kind;
        return entry.first != other.first ? entry.first < other.first : entry.second < other.second;
    };
    entries_.insert(std::find_if(entries_.begin(), entries_.end(), before), std::move(entry));
}

void WholeValues::Clear(WholeValueKind kind, int first, int second) {
    std::erase_if(entries_, [&](const WholeValue& e) { return e.kind == kind && e.first == first && e.second == second; });
}

void WholeValues::ClearKind(WholeValueKind kind) {
    std::erase_if(entries_, [&](const WholeValue& e) { return e.kind == kind; });
}

void WholeValues::ClearObjectivesUpTo(int tableNo) {
    std::erase_if(entries_, [&](const WholeValue& e) { return e.kind == WholeValueKind::Objective && e.first <= tableNo; });
}

void WholeValues::Forget() {
    entries_.clear();
    written_.clear();
    drawn_.clear();
}

void WholeValues::Draw(Console& console, int na, int nb, int tableNo) {
    if (entries_.empty() && written_.empty()) return;
    const uint8_t column = console.CursorColumn();
    const uint8_t row = console.CursorRow();
    const uint8_t attribute = console.TextAttribute();
    // What the last drawing wrote goes, unless something else has been written there since.
    for (auto w = written_.rbegin(); w != written_.rend(); ++w)
        if (console.At(w->column, w->row) == w->cell) console.RestoreCell(w->column, w->row, w->before);
    written_.clear();
    drawn_.clear();
    const std::vector<WholeValuePlace> places = LayWholeValues(entries_, na, nb, tableNo);
    for (size_t k = 0; k < entries_.size(); ++k) {
        if (places[k].column == 0) continue;
        const WholeValue& entry = entries_[k];
        const uint8_t attr = static_cast<uint8_t>((attribute & 0x70) | (entry.colour & 0x0F));
        drawn_.push_back({places[k].column, places[k].row, static_cast<int>(entry.text.size())});
        for (size_t n = 0; n < entry.text.size(); ++n) {
            const int c = places[k].column + static_cast<int>(n);
            const Cell cell{static_cast<uint8_t>(entry.text[n]), attr};
            written_.push_back({c, places[k].row, cell, console.At(c, places[k].row)});
            console.RestoreCell(c, places[k].row, cell);
        }
    }
    console.SetTextColour((attribute & 0x0F) | ((attribute & 0x80) != 0 ? 16 : 0));
    console.MoveCursor(column, row);
}

std::string WholeValueText(std::string_view name, std::string_view value) {
    std::string text(name);
    text += '=';
    text += value;
    return text;
}

std::string CellValueName(int i, int j, char letter) {
    std::string name = "A" + std::to_string(i) + "B" + std::to_string(j);
    name += ' ';
    name += letter;
    return name;
}

}  // namespace transport
