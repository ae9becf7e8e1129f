// Code page 866, the console's character set: conversion of the program's texts (written as
// UTF-8 in the sources) into it, and of its bytes back to Unicode.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace transport {

// Unicode code point of a code page 866 byte.
char32_t Cp866ToUnicode(uint8_t byte);

// The code page 866 byte of a code point, or 0 when the code page has no such character.
uint8_t UnicodeToCp866(char32_t code);

// A UTF-8 text as code page 866 bytes; characters outside the code page become '?'.
std::string Cp866(std::string_view utf8);

// Code page 866 bytes as UTF-8.
std::string Utf8FromCp866(std::string_view bytes);

// Appends the UTF-8 form of one code point.
void AppendUtf8(std::string& out, char32_t code);

}  // namespace transport
