// The languages the program speaks, listed once (TRANSPORT_LANGUAGES): each line names the
// language as the code knows it (its enumerator and its table of every text, texts/russian.h,
// texts/english.h), its code (--lang's value, the HTML lang attribute, the page's ?lang=), its
// name as the page's button shows it in every language, the locale names that pick it (':'
// between them; none: only --lang picks it) and whether its texts must fit their places on
// the console (a build failure when one does not) or only try them. Adding a language is its
// table and one line here; the catalogue (texts/catalogue.h) reads the tables from the list.
// The program speaks one language, chosen once when it starts (SetProgramLanguage, before it
// shows or writes a text) and kept to its end. The choice is read inline: every text the
// console writes asks for it.
#pragma once

#include <cstddef>
#include <cstdint>

// A test build's trial language (texts/pseudo.h): the Russian texts each a third longer.
#ifdef TRANSPORT_PSEUDO_LANGUAGE
#define TRANSPORT_PSEUDO_LINE(L) L(Pseudo, "ru-x-pseudo", "Pseudo", "", false)
#else
#define TRANSPORT_PSEUDO_LINE(L)
#endif

// L(enumerator and table, code, name, locale names, must fit)
#define TRANSPORT_LANGUAGES(L)                   \
    L(Russian, "ru", "Russian", "ru", true)      \
    L(English, "en", "English", "en", true)      \
    TRANSPORT_PSEUDO_LINE(L)

namespace transport::texts {

// The first is the program's own language, and the answer to every language it does not speak.
enum class Language : uint8_t {
#define TRANSPORT_LANGUAGE_ENUMERATOR(name, ...) name,
    TRANSPORT_LANGUAGES(TRANSPORT_LANGUAGE_ENUMERATOR)
#undef TRANSPORT_LANGUAGE_ENUMERATOR
};

#define TRANSPORT_LANGUAGE_ONE(...) +1
inline constexpr size_t LanguageCount = 0 TRANSPORT_LANGUAGES(TRANSPORT_LANGUAGE_ONE);
#undef TRANSPORT_LANGUAGE_ONE

inline constexpr Language OwnLanguage = Language{0};

namespace chosen {
inline Language language = OwnLanguage;
}  // namespace chosen

inline Language ProgramLanguage() { return chosen::language; }
inline void SetProgramLanguage(Language language) { chosen::language = language; }

}  // namespace transport::texts
