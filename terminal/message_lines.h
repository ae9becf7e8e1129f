// A message shown on its own in a window that may be narrower than it: its words laid in lines
// of at most the window's width, a line broken only between words.
#pragma once

#include <string>
#include <string_view>

namespace transport {

// The words of utf8 (a character a column) in lines of at most width columns joined by CR LF,
// as raw mode needs; a word longer than a whole line is cut at the line's end.
std::string LinesOfWords(std::string_view utf8, int width);

}  // namespace transport
