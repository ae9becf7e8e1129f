// The languages the program speaks. Each has a table of every text (texts/russian.h is the
// first); the program speaks ProgramLanguage, the one place a language is chosen.
#pragma once

#include <cstdint>

namespace transport::texts {

enum class Language : uint8_t {
    Russian,
};

inline constexpr Language ProgramLanguage = Language::Russian;

}  // namespace transport::texts
