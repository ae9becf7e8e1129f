/*
 * Writes a SmallTable as aligned text or as an HTML table, row by row in the order of its vectors.
 * Text columns line up because the padding counts characters and not bytes. Both forms index cells
 * by the row's number, so cells must have an entry for each row.
 */
#include "reports/small_table.h"

#include <algorithm>

#include "reports/html_report.h"
#include "texts/cell_names.h"

namespace transport {

namespace {

constexpr int CellWidth = 8;  // a column of the text tables: six digits and room

}  // namespace

// Any letter but A gives a consumer's name.
std::string SheetName(char letter, int n, bool mark) {
    std::string name = (letter == 'A' ? texts::SupplierName(n) : texts::ConsumerName(n)).String();
    if (mark) name += '*';
    return name;
}

int Characters(const std::string& text) {
    int characters = 0;  // UTF-8: count the characters, not the bytes
    // Bytes of the form 10xxxxxx continue a character and are skipped: the dot of an empty plan
    // cell is C2 B7 and counts as 1.
    for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
    return characters;
}

// Text wider than the column is kept whole and pushes the rest of its line right. The comparison
// comes before the subtraction, as a negative count would become a huge size_t.
std::string RightAligned(const std::string& text, int width) {
    const int characters = Characters(text);
    return std::string(characters < width ? static_cast<size_t>(width - characters) : 0, ' ') + text;
}

std::string LeftAligned(const std::string& text, int width) {
    const int characters = Characters(text);
    return text + std::string(characters < width ? static_cast<size_t>(width - characters) : 0, ' ');
}

std::string TableText(const SmallTable& table) {
    int labelWidth = 6;  // the names of the rows, and a blank after the longest
    // A row name of four characters keeps the width at 6; one of eight makes it 9.
    for (const std::string& row : table.rows) labelWidth = std::max(labelWidth, Characters(row) + 1);
    std::string text = LeftAligned("", labelWidth);
    for (const std::string& column : table.columns) text += RightAligned(column, CellWidth);
    text += "\n";
    for (size_t r = 0; r < table.rows.size(); ++r) {
        // An empty last cell, such as the corner under the stocks, would leave eight blanks at the
        // end, so they are trimmed.
        std::string line = LeftAligned(table.rows[r], labelWidth);
        for (const std::string& cell : table.cells[r]) line += RightAligned(cell, CellWidth);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        text += line + "\n";
    }
    if (!table.note.empty()) text += table.note + "\n";
    return text;
}

// The kind goes into the attribute unescaped and must be a plain class name.
std::string TableHtml(const SmallTable& table, const char* kind) {
    std::string out = std::string("<table class=\"") + kind + "\">\n<tr><th></th>";
    for (size_t c = 0; c < table.columns.size(); ++c)
        out += std::string(c + 1 == table.columns.size() ? "<th class=\"margin\">" : "<th>") +
               HtmlEscape(table.columns[c]) + "</th>";
    out += "</tr>\n";
    for (size_t r = 0; r < table.rows.size(); ++r) {
        const bool margin = table.needsRow && r + 1 == table.rows.size();
        out += std::string(margin ? "<tr class=\"margin\">" : "<tr>") + "<th>" + HtmlEscape(table.rows[r]) + "</th>";
        for (size_t c = 0; c < table.cells[r].size(); ++c) {
            // Flag vectors may be shorter than the table; a position past their end counts as not
            // fictitious.
            const bool fictitious = (c < table.fictitiousColumn.size() && table.fictitiousColumn[c]) ||
                                    (r < table.fictitiousRow.size() && table.fictitiousRow[r]);
            // The last cell of a row is styled as a margin even when needsRow is false.
            const bool stock = c + 1 == table.cells[r].size();
            std::string cls = stock ? "margin" : "";
            // A fictitious supplier's stock gets both classes, "margin fictitious".
            if (fictitious) cls += cls.empty() ? "fictitious" : " fictitious";
            out += (cls.empty() ? std::string("<td>") : "<td class=\"" + cls + "\">") + HtmlEscape(table.cells[r][c]) +
                   "</td>";
        }
        out += "</tr>\n";
    }
    out += "</table>\n";
    if (!table.note.empty()) out += "<p class=\"note\">" + HtmlEscape(table.note) + "</p>\n";
    return out;
}

}  // namespace transport
