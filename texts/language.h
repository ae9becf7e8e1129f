// The languages the program speaks. Each has a table of every text (texts/russian.h,
// texts/english.h); the program speaks one language, chosen once when it starts
// (SetProgramLanguage, before it shows or writes a text) and kept to its end. The choice is
// read inline: every text the console writes asks for it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace transport::texts {

enum class Language : uint8_t {
    Russian,  // the program's own language, and the answer to every language it does not speak
    English,
};

inline constexpr size_t LanguageCount = 2;

namespace chosen {
inline Language language = Language::Russian;
}  // namespace chosen

inline Language ProgramLanguage() { return chosen::language; }
inline void SetProgramLanguage(Language language) { chosen::language = language; }

}  // namespace transport::texts
