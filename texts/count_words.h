// The word that agrees with a count. A text of the catalogue writes the forms of such a word
// in place, after the number of the value it counts: "{1:пункт|пункта|пунктов}" in Russian
// (the forms for 1, 2 and 5: 1 пункт, 2 пункта, 5 пунктов, 11 пунктов, 21 пункт, 22 пункта),
// "{1:point|points}" in English (1 point, 2 points). Fill puts the form in.
#pragma once

#include <cstdint>
#include <string_view>

namespace transport::texts {

// The form of forms ("one|few|many", or "one|other") that count takes; the last one when the
// forms are neither three nor two.
std::string_view CountWord(std::string_view forms, int64_t count);

}  // namespace transport::texts
