/*
 * Picks which form of a word goes with a number, for the {k:forms} places that Fill meets in a
 * catalogue text. CountWord cuts the forms at '|', counts them, and lets that number choose the
 * rule: three go through RussianForm, two through a plain test for 1, any other number takes the
 * last form. Nothing is allocated or kept between calls: the result is a view into the caller's
 * forms, valid only as long as those characters are.
 */
#include "texts/count_words.h"

#include <array>

namespace transport::texts {

namespace {

// Which of three forms: one for 1, 21, 101 (not 11); few for 2..4, 22..24 (not 12..14); many else.
size_t RussianForm(int64_t count) {
    // The sign is dropped in unsigned arithmetic because negating the lowest int64_t as a signed
    // number would overflow; -21 becomes 21 and takes the same form as 21.
    const uint64_t n = count < 0 ? 0 - static_cast<uint64_t>(count) : static_cast<uint64_t>(count);
    // Two remainders are needed because the last digit alone cannot tell 11 from 21 or 12 from 22.
    // Nothing above the last two digits matters, so the shortened count that CountOf passes (1234
    // becomes 134) gives the same form as the full number.
    const uint64_t last = n % 10, lastTwo = n % 100;
    // 21 and 101 stop here; 11 and 111 have lastTwo 11, fail the next test too, and end at form 2.
    if (last == 1 && lastTwo != 11) return 0;
    // 3, 22 and 104 take this form; 12, 13, 14 and 112 are held back by lastTwo and go on to the
    // last one.
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return 1;
    // What is left: 0, last digits 5 to 9, numbers such as 10 and 20, and 11 to 14 with any
    // hundreds before them.
    return 2;
}

}  // namespace

// The number of forms, not the language, selects the rule, so a text in any table may use either
// kind. An empty forms is one empty form and gives an empty word.
std::string_view CountWord(std::string_view forms, int64_t count) {
    std::array<std::string_view, 3> form;
    size_t found = 0;
    // found counts the bars passed so far, which is also the index of the form being read; the
    // loop ends only at the break, on the form with no bar after it.
    for (size_t start = 0;; ++found) {
        const size_t bar = forms.find('|', start);
        // Forms past the third are counted but not stored, which keeps the index inside the array
        // while still letting the total show that there are too many. With no bar left, npos as
        // the length takes everything to the end.
        if (found < form.size()) form[found] = forms.substr(start, bar == std::string_view::npos ? bar : bar - start);
        if (bar == std::string_view::npos) break;
        // A bar at the very end leaves start equal to the size, which find and substr both accept:
        // "a|" is two forms, the second empty.
        start = bar + 1;
    }
    // The break skips the loop's own increment, so the last form is added here: "point|points"
    // leaves the loop with found 1 and becomes 2.
    ++found;
    if (found == 3) return form[RussianForm(count)];
    // Only exactly 1 takes the first form: 0, 21 and 101 all give "points". A direct call with -1
    // does as well, while Fill's CountOf removes the minus first, so "-1" in a text gets "point".
    if (found == 2) return form[count == 1 ? 0 : 1];
    // Reached with one form or with more than three. The array may not hold the last form then, so
    // it is found again from the end: "a|b|c|d" gives "d", and a text without a bar is returned
    // whole.
    const size_t last = forms.rfind('|');
    return last == std::string_view::npos ? forms : forms.substr(last + 1);
}

}  // namespace transport::texts
