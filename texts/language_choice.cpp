/*
 * Turns a --lang value or the locale variables into a Language, by two functions that do not call
 * each other. Both search the Languages table, one by its codes and the other by its
 * colon-separated locale names. LanguageOfOption reports an unknown value as nullopt, while
 * LanguageOfLocale gives an answer for every input by falling back on OwnLanguage. For that it
 * settles the messages locale first, then tries the LANGUAGE entries, then the locale itself.
 * Nothing is stored between calls, and the strings are only viewed.
 */
#include "texts/language_choice.h"

#include "texts/catalogue.h"

namespace transport::texts {

namespace {

// A locale's name as its language, by the locale names of the list: "en", "en_GB.UTF-8",
// "en@quot" are English, "ru_RU" Russian.
std::optional<Language> SpokenLanguage(std::string_view name) {
    // A code matches only as a whole part of the name, either all of it or up to '_', '.' or '@':
    // with "en", the name "en_GB" matches and "eng" does not. An empty code, as a doubled colon in
    // the list would give, matches nothing.
    auto Is = [name](std::string_view code) {
        // The order of the tests keeps the index in range: an equal prefix means the name is at
        // least as long as the code, and equal sizes are accepted before name[code.size()] is
        // read.
        return !code.empty() && name.substr(0, code.size()) == code &&
               (name.size() == code.size() || name[code.size()] == '_' || name[code.size()] == '.' ||
                name[code.size()] == '@');
    };
    // The first language in the order of Languages wins, should two of them list the same locale
    // name.
    for (const LanguageInfo& info : Languages)
        for (std::string_view names = info.locales; !names.empty();) {
            const size_t colon = names.find(':');
            // With no colon left, colon is npos and substr gives the whole rest, so the last name
            // of the list is tried like the others.
            if (Is(names.substr(0, colon))) return info.language;
            // The last name needs its own case: npos + 1 wraps round to 0, so substr would give
            // the same list back and the loop would not end.
            names = colon == std::string_view::npos ? std::string_view() : names.substr(colon + 1);
        }
    // No language is not yet an answer: LanguageOfLocale goes on to the next LANGUAGE entry, or
    // takes OwnLanguage at the end.
    return std::nullopt;
}

// Takes "C" with any encoding or modifier, such as "C.UTF-8", but POSIX only as the bare word.
// Names shorter than two characters are fine here, since substr cuts its length to what is there.
bool IsCLocale(std::string_view name) {
    return name == "C" || name == "POSIX" || name.substr(0, 2) == "C." || name.substr(0, 2) == "C@";
}

}  // namespace

// The comparison is exact, unlike that of locale names: "en" is found, while "en_GB", "EN" and an
// empty value are not taken for English.
std::optional<Language> LanguageOfOption(std::string_view value) {
    for (const LanguageInfo& info : Languages)
        if (value == info.code) return info.language;
    return std::nullopt;
}

// For example, LANG=en_US.UTF-8 with LANGUAGE=de:ru gives Russian: the locale is not C, "de" is
// passed over and "ru" is found. The same LANGUAGE with LC_ALL=C is never read, and OwnLanguage is
// returned.
Language LanguageOfLocale(const LocaleVariables& variables) {
    // Stands when all three variables are unset or empty, so LANGUAGE=en alone, with no locale
    // set, still gives OwnLanguage.
    std::string_view messages = "C";
    // The order of this list is the precedence. An empty variable counts as unset: with LC_ALL
    // empty and LANG=en_US, LANG decides.
    for (const auto& variable : {variables.lcAll, variables.lcMessages, variables.lang})
        if (variable && !variable->empty()) {
            messages = *variable;
            break;
        }
    // Has to come before LANGUAGE is looked at, or a list left in the environment would override a
    // C locale.
    if (IsCLocale(messages)) return OwnLanguage;
    if (variables.language)
        for (std::string_view list = *variables.language; !list.empty();) {
            const size_t colon = list.find(':');
            const std::string_view entry = list.substr(0, colon);
            // The list moves on before the entry is tried; entry stays valid, as it views the
            // caller's characters and not the variable list. As in SpokenLanguage, npos is handled
            // apart so that the loop ends.
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
            // An empty entry, as in "de::en", matches no language and is skipped like an unknown
            // one.
            if (const auto spoken = SpokenLanguage(entry)) return *spoken;
        }
    // Reached when LANGUAGE is unset, empty or names no known language. A locale such as "de_DE"
    // that matches nothing either ends in OwnLanguage.
    return SpokenLanguage(messages).value_or(OwnLanguage);
}

}  // namespace transport::texts
