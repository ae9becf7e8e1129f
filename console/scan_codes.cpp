/*
 * Finds a letter's scan code by its place in its keyboard row, as codes run on along a row: 's',
 * at index 1 of the second, gives 30 + 1 = 31.
 */
#include "console/scan_codes.h"

#include <cstddef>
#include <string_view>

namespace transport {

uint8_t LetterScanCode(uint8_t letter) {
    static constexpr std::string_view Rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    static constexpr uint8_t RowStart[] = {16, 30, 44};
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<uint8_t>(letter - 'A' + 'a');
    for (size_t r = 0; r < 3; ++r) {
        const size_t at = Rows[r].find(static_cast<char>(letter));
        if (at != std::string_view::npos) return static_cast<uint8_t>(RowStart[r] + at);
    }
    return 0;
}

}  // namespace transport
