/*
 * Turns a saved screen into a model whose rows are exactly 80 cells wide, and looks up colours in
 * it. Reading is strictly sequential: the cursor line, the text rows decoded from UTF-8, then the
 * colour rows. The first mismatch sets the error and yields no screen.
 */
#include "tests/tools/screen_file.h"

#include <cstdio>
#include <fstream>


namespace transport::tools {

int ModelScreen::Colour(int column, int row) const {
    const char digit = colours[row - 1][column - 1];
    // Relies on the reader admitting lower-case digits only: '7' gives 7, 'c' gives 2 + 10 = 12.
    return digit <= '9' ? digit - '0' : digit - 'a' + 10;
}

std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    for (size_t k = 0; k < text.size();) {
        const auto lead = static_cast<unsigned char>(text[k]);
        size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
        if (length == 0 || k + length > text.size()) {
            out.push_back(U'\uFFFD');
            ++k;
            continue;
        }
        // The shift leaves the lead byte's payload bits: for D0 9C the mask is 0x1F, so 0x10, then
        // 0x10 << 6 | 0x1C = U+041C.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (size_t m = 1; m < length; ++m) {
            const auto next = static_cast<unsigned char>(text[k + m]);
            valid = valid && (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(valid ? code : U'\uFFFD');
        // After a bad sequence only its lead is skipped, so E2 41 42 still yields A and B after
        // the U+FFFD.
        k += valid ? length : 1;
    }
    return out;
}

std::optional<ModelScreen> ReadScreenFile(const std::string& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    std::string line;
    ModelScreen screen;
    if (!file || !std::getline(file, line) ||
        std::sscanf(line.c_str(), "cursor %d %d", &screen.cursorColumn, &screen.cursorRow) != 2) {
        *error = path + ": no cursor line";
        return std::nullopt;
    }
    for (auto& row : screen.text) {
        if (!std::getline(file, line)) {
            *error = path + ": fewer than 25 rows of text";
            return std::nullopt;
        }
        row = DecodeUtf8(line);
        // Counted after decoding: 80 Cyrillic letters pass although they take 160 bytes.
        if (row.size() > ScreenColumns) {
            *error = path + ": a row of text longer than 80";
            return std::nullopt;
        }
        row.resize(ScreenColumns, U' ');
    }
    for (auto& row : screen.colours) {
        // Colour rows are never padded, so 79 digits or a trailing CR is refused.
        if (!std::getline(file, line) || line.size() != ScreenColumns ||
            line.find_first_not_of("0123456789abcdef") != std::string::npos) {
            *error = path + ": the colour rows are not 25 rows of 80 digits";
            return std::nullopt;
        }
        row = line;
    }
    return screen;
}

}  // namespace transport::tools
