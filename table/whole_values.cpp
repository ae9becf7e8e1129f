#include "table/whole_values.h"

#include <algorithm>
#include <span>

#include "console/charset/cp866.h"
#include "table/geometry.h"
#include "texts/catalogue.h"

namespace transport {

namespace {

inline constexpr int EntryGap = 2;          // blanks between two entries of a row
inline constexpr int BelowLastColumn = 63;  // a blank column before the objective lines
inline constexpr int RightLastColumn = ScreenColumns - 1;  // column 80 is never written
inline constexpr int ListMarkColour = 6;       // brown, as the pause's own prompt

struct Area {
    int left;
    int top;
    int right;
    int bottom;
    int Width() const { return right - left + 1; }
    bool Empty() const { return bottom < top || right < left; }
};

// Where the next entry goes: an area, a row of it and a column.
struct Cursor {
    size_t area = 0;
    int row = 0;
    int column = 0;
};

// The pieces [from, from + length) of a text at most width long: broken after its '=' or before
// the sign behind its M where a piece can end there, else at the width.
std::vector<std::pair<size_t, size_t>> Pieces(std::string_view text, int width) {
    std::vector<size_t> breaks;
    for (size_t k = 1; k < text.size(); ++k)
        if (text[k - 1] == '=' || ((text[k] == '+' || text[k] == '-') && text[k - 1] == 'M')) breaks.push_back(k);
    std::vector<std::pair<size_t, size_t>> pieces;
    const size_t room = static_cast<size_t>(width);
    size_t from = 0;
    while (text.size() - from > room) {
        size_t to = from + room;
        for (auto b = breaks.rbegin(); b != breaks.rend(); ++b)
            if (*b > from && *b <= from + room) {
                to = *b;
                break;
            }
        pieces.emplace_back(from, to - from);
        from = to;
    }
    pieces.emplace_back(from, text.size() - from);
    return pieces;
}

// The text placed from the cursor on in areas: whole on a row, where it fits the area's width,
// else (where split) in pieces, each on a row of its own from the area's left column; the
// cursor moved behind it. False when the areas left have no room for it.
bool PlaceText(std::span<const Area> areas, Cursor& at, std::string_view text, size_t entry, bool split,
           std::vector<WholeValueLine>& lines) {
    const int length = static_cast<int>(text.size());
    while (at.area < areas.size()) {
        const Area& a = areas[at.area];
        auto next = [&] {
            if (++at.area < areas.size()) {
                at.row = areas[at.area].top;
                at.column = areas[at.area].left;
            }
        };
        if (a.Empty() || (length > a.Width() && !split)) {
            next();
            continue;
        }
        if (length <= a.Width()) {
            if (at.column != a.left && at.column + length - 1 > a.right) {
                ++at.row;
                at.column = a.left;
            }
            if (at.row > a.bottom) {
                next();
                continue;
            }
            lines.push_back({entry, 0, text.size(), at.column, at.row});
            at.column += length + EntryGap;
            return true;
        }
        const auto pieces = Pieces(text, a.Width());
        const int first = at.column != a.left ? at.row + 1 : at.row;
        if (first + static_cast<int>(pieces.size()) - 1 > a.bottom) {
            next();
            continue;
        }
        for (size_t k = 0; k < pieces.size(); ++k)
            lines.push_back({entry, pieces[k].first, pieces[k].second, a.left, first + static_cast<int>(k)});
        at.row = first + static_cast<int>(pieces.size()) - 1;
        at.column = a.left + static_cast<int>(pieces.back().second) + EntryGap;
        return true;
    }
    return false;
}

inline constexpr size_t MarkEntry = static_cast<size_t>(-1);

}  // namespace

WholeValueLayout LayWholeValues(const std::vector<WholeValue>& entries, int na, int nb, int tableNo, int markLength) {
    const int lastObjective = std::min(ObjectiveRow(tableNo), ScreenRows);
    const Area below{TitleColumn, BottomRuleRow(na) + 1, BelowLastColumn, ScreenRows};
    WholeValueLayout layout;
    {
        // Under the table, then right of it under the objective lines, each entry whole.
        const Area areas[] = {below, {TableWidth(nb) + 2, std::max(lastObjective + 2, TopRuleRow), RightLastColumn, BottomRuleRow(na)}};
        Cursor at{0, areas[0].top, areas[0].left};
        std::vector<WholeValueLine> lines;
        bool all = true;
        for (size_t k = 0; k < entries.size() && all; ++k) all = PlaceText(areas, at, entries[k].text, k, false, lines);
        if (all) {
            layout.parts.push_back(std::move(lines));
            layout.marks.push_back({});
            return layout;
        }
    }
    // The objective lines above the table's own yield their rows: the whole width right of the
    // table from row 2 to the bottom rule, but the row of the table's objective line.
    layout.yields = true;
    const Area areas[] = {
        below,
        {TableWidth(nb) + 2, TopRuleRow, RightLastColumn, std::min(lastObjective - 1, BottomRuleRow(na))},
        {TableWidth(nb) + 2, lastObjective + 1, RightLastColumn, BottomRuleRow(na)},
    };
    const std::string mark(static_cast<size_t>(markLength), ' ');
    size_t k = 0;
    while (k < entries.size()) {
        Cursor at{0, areas[0].top, areas[0].left};
        std::vector<WholeValueLine> lines;
        const size_t firstOfPart = k;
        while (k < entries.size()) {
            Cursor after = at;
            std::vector<WholeValueLine> entryLines;
            if (!PlaceText(areas, after, entries[k].text, k, true, entryLines)) break;
            Cursor markAt = after;
            std::vector<WholeValueLine> markLines;
            // The last entry needs no mark behind it; any other must leave room for one.
            if (k + 1 < entries.size() && !PlaceText(areas, markAt, mark, MarkEntry, false, markLines)) break;
            lines.insert(lines.end(), entryLines.begin(), entryLines.end());
            at = after;
            ++k;
        }
        if (k == firstOfPart) {
            // No room for an entry and the mark (none on the console's tables): the entry alone.
            Cursor alone{0, areas[0].top, areas[0].left};
            PlaceText(areas, alone, entries[k].text, k, true, lines);
            at = alone;
            ++k;
        }
        WholeValuePlace markPlace;
        if (k < entries.size()) {
            std::vector<WholeValueLine> markLines;
            if (PlaceText(areas, at, mark, MarkEntry, false, markLines)) markPlace = {markLines[0].column, markLines[0].row};
        }
        layout.parts.push_back(std::move(lines));
        layout.marks.push_back(markPlace);
    }
    if (layout.parts.empty()) {
        layout.parts.emplace_back();
        layout.marks.emplace_back();
    }
    return layout;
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
    layout_ = {};
    laidOut_.clear();
    part_ = 0;
}

void WholeValues::Write(Console& console, int column, int row, Cell cell) {
    written_.push_back({column, row, cell, console.At(column, row)});
    console.RestoreCell(column, row, cell);
}

void WholeValues::Lift(Console& console) {
    // What the last drawing wrote goes, unless something else has been written there since.
    for (auto w = written_.rbegin(); w != written_.rend(); ++w)
        if (console.At(w->column, w->row) == w->cell) console.RestoreCell(w->column, w->row, w->before);
    written_.clear();
    drawn_.clear();
}

void WholeValues::Draw(Console& console, int na, int nb, int tableNo) {
    if (entries_.empty()) {
        Lift(console);
        layout_ = {};
        laidOut_.clear();
        part_ = 0;
        return;
    }
    const uint8_t column = console.CursorColumn();
    const uint8_t row = console.CursorRow();
    const uint8_t attribute = console.TextAttribute();
    Lift(console);
    std::vector<std::string> texts;
    for (const WholeValue& entry : entries_) texts.push_back(entry.text);
    const std::string mark = Cp866(texts::Text(texts::Id::PracticeMore));
    if (texts != laidOut_ || na != na_ || nb != nb_ || tableNo != tableNo_ || layout_.parts.empty()) {
        layout_ = LayWholeValues(entries_, na, nb, tableNo, static_cast<int>(mark.size()));
        laidOut_ = std::move(texts);
        na_ = na;
        nb_ = nb;
        tableNo_ = tableNo;
        part_ = 0;
    }
    const uint8_t back = static_cast<uint8_t>(attribute & 0x70);
    if (layout_.yields) {
        // The objective lines above the table's own are blanked while the list takes their rows.
        const int lastObjective = std::min(ObjectiveRow(tableNo), ScreenRows);
        for (int r = FirstObjectiveRow; r < lastObjective; ++r)
            for (int c = ObjectiveColumn; c <= ScreenColumns; ++c)
                if (console.At(c, r).ch != ' ') Write(console, c, r, Cell{' ', static_cast<uint8_t>(back | 7)});
    }
    const size_t part = part_ % layout_.parts.size();
    for (const WholeValueLine& line : layout_.parts[part]) {
        const WholeValue& entry = entries_[line.entry];
        const uint8_t attr = static_cast<uint8_t>(back | (entry.colour & 0x0F));
        drawn_.push_back({line.column, line.row, static_cast<int>(line.length)});
        for (size_t n = 0; n < line.length; ++n)
            Write(console, line.column + static_cast<int>(n), line.row,
                  Cell{static_cast<uint8_t>(entry.text[line.from + n]), attr});
    }
    if (const WholeValuePlace& at = layout_.marks[part]; at.column != 0) {
        drawn_.push_back({at.column, at.row, static_cast<int>(mark.size())});
        for (size_t n = 0; n < mark.size(); ++n)
            Write(console, at.column + static_cast<int>(n), at.row,
                  Cell{static_cast<uint8_t>(mark[n]), static_cast<uint8_t>(back | ListMarkColour)});
    }
    console.SetTextColour((attribute & 0x0F) | ((attribute & 0x80) != 0 ? 16 : 0));
    console.MoveCursor(column, row);
}

void WholeValues::Turn(Console& console) {
    if (layout_.parts.size() < 2) return;
    ++part_;
    Draw(console, na_, nb_, tableNo_);
}

bool ShowsFurtherPart(const Console& console) {
    const std::string mark = Cp866(texts::Text(texts::Id::PracticeMore));
    for (int row = TopRuleRow; row <= ScreenRows; ++row)
        for (int column = 1; column + static_cast<int>(mark.size()) - 1 < ScreenColumns; ++column) {
            size_t n = 0;
            while (n < mark.size() && console.At(column + static_cast<int>(n), row).ch == static_cast<uint8_t>(mark[n]) &&
                   (console.At(column + static_cast<int>(n), row).attr & 0x0F) == ListMarkColour)
                ++n;
            if (n == mark.size()) return true;
        }
    return false;
}

std::string WholeValueText(std::string_view name, std::string_view value) {
    std::string text(name);
    text += '=';
    text += value;
    return text;
}

std::string CellValueName(int i, int j, char letter) {
    std::string name(1, 'A');
    name += std::to_string(i);
    name += 'B';
    name += std::to_string(j);
    name += ' ';
    name += letter;
    return name;
}

}  // namespace transport
