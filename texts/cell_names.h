// The names of the table's rows, columns and cells, each form written here alone: a supplier
// "A2", a consumer "B3", and a cell as the places that show it name it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace transport::texts {

enum class CellForm : uint8_t {
    Prompt,  // "A2 - B3": the prompt of a cost, and the problem file's reader
    Screen,  // "A2-B3": practice's questions and notes on the console
    Steps,   // "A2B3": the steps told in words
    Route,   // "A2 -> B3": a route of the summary's plan
};

// A name as its characters, kept inline (no allocation on the console's path).
class Name {
public:
    std::string_view View() const { return {text_.data(), length_}; }
    std::string String() const { return std::string(View()); }

    void Append(std::string_view part);
    void AppendNumber(int n);

private:
    std::array<char, 32> text_{};
    uint8_t length_ = 0;
};

Name SupplierName(int i);
Name ConsumerName(int j);

// An M that leaves supplier ('A') or consumer ('B') number index without a route: the file
// reader's message, and the typed entry's on row 1.
std::string StrandedText(char letter, int index);
Name CellName(CellForm form, int i, int j);

}  // namespace transport::texts
