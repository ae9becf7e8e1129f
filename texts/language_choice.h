// Which language the program speaks, chosen as gettext chooses a program's messages: --lang
// first; otherwise a LANGUAGE list (en:ru, de:en), its first entry the program speaks, unless
// the messages locale is C or POSIX (C.UTF-8 counting as C), where LANGUAGE is ignored; then
// the messages locale itself, the first of LC_ALL, LC_MESSAGES and LANG that is set and not
// empty. A name beginning with a language's locale name (texts/language.h: en, ru) gives that
// language; Russian, the program's own, is the answer to everything else.
#pragma once

#include <optional>
#include <string_view>

#include "texts/language.h"

namespace transport::texts {

// The locale's variables as the environment holds them; nullopt where one is not set.
struct LocaleVariables {
    std::optional<std::string_view> language;    // LANGUAGE
    std::optional<std::string_view> lcAll;       // LC_ALL
    std::optional<std::string_view> lcMessages;  // LC_MESSAGES
    std::optional<std::string_view> lang;        // LANG
};

// The language of --lang's value: a language's code exactly (ru, en); nullopt for any other.
std::optional<Language> LanguageOfOption(std::string_view value);

Language LanguageOfLocale(const LocaleVariables& variables);

}  // namespace transport::texts
