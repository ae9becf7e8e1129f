/*
 * Builds a message by copying a text piece by piece and putting values where its {1} to {9} stand.
 */
#include "texts/catalogue.h"

namespace transport::texts {

// A single pass from left to right: inserted values are never searched again, so a value that
// itself holds "{1}" comes out unchanged.
std::string Fill(std::string_view text, std::initializer_list<Value> values) {
    std::string out;
    out.reserve(text.size() + 16 * values.size());
    size_t k = 0;
    while (k < text.size()) {
        const size_t open = text.find('{', k);
        // A placeholder takes three characters, so a brace with fewer than two after it cannot
        // start one; the final append copies the rest.
        if (open == std::string_view::npos || open + 2 >= text.size()) break;
        const char digit = text[open + 1];
        const size_t place = static_cast<size_t>(digit - '1');
        // Only the brace is copied when no value fits, and the search resumes right after it:
        // "{{1}" gives "{" and then the first value.
        if (text[open + 2] != '}' || digit < '1' || digit > '9' || place >= values.size()) {
            out.append(text, k, open + 1 - k);
            k = open + 1;
            continue;
        }
        out.append(text, k, open - k);
        out.append((values.begin() + place)->View());
        k = open + 3;
    }
    out.append(text, k);
    return out;
}

}  // namespace transport::texts
