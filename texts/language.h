// The languages the program speaks. Each has a table of every text (texts/russian.h,
// texts/english.h); the program speaks one language, chosen once when it starts
// (SetProgramLanguage, before it shows or writes a text) and kept to its end.
#pragma once

#include <cstddef>
#include <cstdint>

namespace transport::texts {

enum class Language : uint8_t {
    Russian,  // the program's own language, and the answer to every language it does not speak
    English,
};

inline constexpr size_t LanguageCount = 2;

Language ProgramLanguage();
void SetProgramLanguage(Language language);

}  // namespace transport::texts
