#include "texts/catalogue.h"

#include "texts/count_words.h"

namespace transport::texts {

namespace {

// The count a value holds, as far as a word's forms look at it: its last two digits, and
// whether there are more (a value that is no whole number counts as many).
int64_t CountOf(std::string_view value) {
    if (!value.empty() && value.front() == '-') value.remove_prefix(1);
    if (value.empty()) return 100;
    int64_t count = 0;
    for (const char c : value) {
        if (c < '0' || c > '9') return 100;
        count = count % 100 * 10 + (c - '0');
    }
    return value.size() > 2 ? 100 + count % 100 : count;
}

}  // namespace

std::string Fill(std::string_view text, std::initializer_list<Value> values) {
    std::string out;
    out.reserve(text.size() + 16 * values.size());
    size_t k = 0;
    while (k < text.size()) {
        const size_t open = text.find('{', k);
        if (open == std::string_view::npos || open + 2 >= text.size()) break;
        const char digit = text[open + 1];
        const size_t place = static_cast<size_t>(digit - '1');
        const bool value = text[open + 2] == '}';
        const size_t close = text[open + 2] == ':' ? text.find('}', open + 3) : std::string_view::npos;
        if ((!value && close == std::string_view::npos) || digit < '1' || digit > '9' || place >= values.size()) {
            out.append(text, k, open + 1 - k);
            k = open + 1;
            continue;
        }
        out.append(text, k, open - k);
        const std::string_view shown = (values.begin() + place)->View();
        if (value) {
            out.append(shown);
            k = open + 3;
        } else {  // {k:forms}: the word that agrees with the k-th value
            out.append(CountWord(text.substr(open + 3, close - open - 3), CountOf(shown)));
            k = close + 1;
        }
    }
    out.append(text, k);
    return out;
}

}  // namespace transport::texts
