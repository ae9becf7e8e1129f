/*
 * Puts together short row, column and cell names in a fixed inline buffer, cells being built from
 * the supplier's and consumer's names, and words the message about a row or column with no route
 * left.
 */
#include "texts/cell_names.h"

#include <charconv>

#include "texts/catalogue.h"

namespace transport::texts {

// Characters past the 32 of the buffer are dropped silently. The longest cell name fits: two
// letters, two numbers of up to 11 characters and " -> " make 28.
void Name::Append(std::string_view part) {
    for (char c : part)
        if (length_ < text_.size()) text_[length_++] = c;
}

void Name::AppendNumber(int n) {
    // The longest int, -2147483648, takes 11 characters, so the conversion cannot run out of room.
    std::array<char, 12> digits{};
    const auto [end, fault] = std::to_chars(digits.data(), digits.data() + digits.size(), n);
    (void)fault;
    Append(std::string_view(digits.data(), static_cast<size_t>(end - digits.data())));
}

Name SupplierName(int i) {
    Name name;
    name.Append("A");
    name.AppendNumber(i);
    return name;
}

Name ConsumerName(int j) {
    Name name;
    name.Append("B");
    name.AppendNumber(j);
    return name;
}

Name CellName(CellForm form, int i, int j) {
    // Indexed by the value of CellForm, so the order here must follow the enum's: Prompt, Screen,
    // Steps, Route.
    static constexpr std::string_view Between[] = {" - ", "-", "", " -> "};
    Name name = SupplierName(i);
    name.Append(Between[static_cast<size_t>(form)]);
    name.Append(ConsumerName(j).View());
    return name;
}

// Any letter other than 'A' is taken as a consumer.
std::string StrandedText(char letter, int index) {
    return letter == 'A' ? Fill(Id::SupplierAllProhibited, {SupplierName(index).View()})
                         : Fill(Id::ConsumerAllProhibited, {ConsumerName(index).View()});
}

}  // namespace transport::texts
