// The small tables of the teacher's sheets: a table of numbers with its row and column names, a
// last column of stocks and (where it has one) a last row of needs, as plain text in columns of
// eight characters or as an HTML <table>.
#pragma once

#include <string>
#include <vector>

namespace transport {

struct SmallTable {
    std::vector<std::string> columns;             // B1, ..., then the stocks' heading
    std::vector<std::string> rows;                // A1, ..., then the needs' heading
    std::vector<std::vector<std::string>> cells;  // rows x columns, the margins included ("" for an empty cell)
    std::vector<bool> fictitiousColumn, fictitiousRow;
    std::string note;     // what the mark * means, or ""
    bool needsRow = true;  // false: the last row is a row like the others (a transit problem's points)
};

std::string TableText(const SmallTable& table);
std::string TableHtml(const SmallTable& table, const char* kind);

// "A3", "B4*": a row's or a column's name ('A' or 'B'), marked when it is fictitious.
std::string SheetName(char letter, int n, bool mark = false);

// The width of UTF-8 text in characters, and the text padded to a width.
int Characters(const std::string& text);
std::string RightAligned(const std::string& text, int width);
std::string LeftAligned(const std::string& text, int width);

}  // namespace transport
