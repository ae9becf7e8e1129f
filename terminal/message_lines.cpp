#include "terminal/message_lines.h"

#include <cstddef>

namespace transport {

namespace {

bool Continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The columns of a piece of UTF-8: its characters.
int Columns(std::string_view utf8) {
    int columns = 0;
    for (const char byte : utf8) columns += Continues(byte) ? 0 : 1;
    return columns;
}

// The bytes of the first count characters of utf8.
size_t BytesOf(std::string_view utf8, int count) {
    size_t k = 0;
    for (int seen = 0; k < utf8.size(); ++k) {
        if (!Continues(utf8[k]) && seen++ == count) break;
    }
    return k;
}

}  // namespace

std::string LinesOfWords(std::string_view utf8, int width) {
    if (width < 1) width = 1;
    std::string out;
    int used = 0;  // columns of the line so far
    size_t k = 0;
    while (k < utf8.size()) {
        if (utf8[k] == ' ') {
            ++k;
            continue;
        }
        const size_t end = utf8.find(' ', k);
        std::string_view word = utf8.substr(k, end == std::string_view::npos ? std::string_view::npos : end - k);
        k += word.size();
        while (!word.empty()) {
            const int columns = Columns(word);
            if (used > 0 && used + 1 + columns <= width) {
                out += ' ';
                out += word;
                used += 1 + columns;
                break;
            }
            if (used > 0) out += "\r\n";
            used = 0;
            if (columns <= width) {
                out += word;
                used = columns;
                break;
            }
            const size_t cut = BytesOf(word, width);  // a word wider than a line: its first width columns
            out += word.substr(0, cut);
            word.remove_prefix(cut);
            used = width;
        }
    }
    return out;
}

}  // namespace transport
