// The word that agrees with a count. A text of the catalogue writes the forms of such a word
// in place, after the number of the value it counts: "{1:point|points}" in English (the forms
// for 1 and for more); in Russian three forms, for 1, for 2 and for 5 (and so for 21, 22 and
// 11, by the number's last digits). Fill puts the form in.
#pragma once

#include <cstdint>
#include <string_view>

namespace transport::texts {

// The form of forms ("one|few|many", or "one|other") that count takes; the last one when the
// forms are neither three nor two.
std::string_view CountWord(std::string_view forms, int64_t count);

}  // namespace transport::texts
