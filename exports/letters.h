// Which characters are letters: those of Unicode's general category L (Lu, Ll, Lt, Lm, Lo) of
// any script, as letters_table.inc lists them, but the Hangul fillers, letters that show
// nothing. A digit, a sign, a mark (a combining accent among them), a format character (a
// zero-width space or joiner, a direction mark), a blank, a symbol (an emoji) are no letters.
#pragma once

namespace transport {

bool IsLetter(char32_t code);

}  // namespace transport
