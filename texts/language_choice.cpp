/*
 * Turns what the user asked for, an option's value or the locale's variables, into one of the
 * program's languages. LanguageOfOption matches its value exactly and can answer nothing, while
 * LanguageOfLocale ends in a language whatever it is given. LanguageOfLocale first settles the
 * messages locale, then lets a C locale end the search, then walks the LANGUAGE list, and only
 * then reads the messages locale's own name. The list's entries and the locale's name go through
 * the same SpokenLanguage, so both are understood alike. Nothing here reads the environment or
 * keeps state: the answer depends on the arguments alone.
 */
#include "texts/language_choice.h"

namespace transport::texts {

namespace {

// A locale's name as its language: "en", "en_GB.UTF-8", "en@quot" are English, "ru_RU" Russian.
std::optional<Language> SpokenLanguage(std::string_view name) {
    // The code must be the whole language part of the name: "en" ends there and "en_GB" goes on
    // with a separator, but "eng" has 'g' in third place and matches nothing. The order of the
    // tests guards name[2]: a name shorter than two characters already fails the comparison with
    // the code, and one of exactly two is accepted by its size, so the index is read only when a
    // third character exists. The comparison is case-sensitive, so "EN" is not English.
    auto Is = [name](std::string_view code) {
        return name.substr(0, 2) == code && (name.size() == 2 || name[2] == '_' || name[2] == '.' || name[2] == '@');
    };
    if (Is("en")) return Language::English;
    if (Is("ru")) return Language::Russian;
    // A language the program does not speak, and an empty name too, gives nullopt rather than
    // Russian, so that the caller can go on to the next entry of a list.
    return std::nullopt;
}

// The two-character prefixes take in a C locale with a charset or modifier, such as "C.UTF-8",
// without taking in other names that merely begin with C.
bool IsCLocale(std::string_view name) {
    return name == "C" || name == "POSIX" || name.substr(0, 2) == "C." || name.substr(0, 2) == "C@";
}

}  // namespace

// Stricter than SpokenLanguage: "en_GB" or "EN" gives nullopt here, as does an empty value, so the
// caller can tell a wrong value from a choice of Russian.
std::optional<Language> LanguageOfOption(std::string_view value) {
    if (value == "ru") return Language::Russian;
    if (value == "en") return Language::English;
    return std::nullopt;
}

// The order of the steps is the rule. With LANGUAGE=de:en and LANG=ru_RU.UTF-8 the messages locale
// is ru_RU.UTF-8, which is not C, so the list is read: "de" is passed over and "en" gives English
// before LANG's own Russian is considered. With LANG=C the same list is not read and the answer is
// Russian.
Language LanguageOfLocale(const LocaleVariables& variables) {
    // Stands when none of the three variables is set to a non-empty value; the C test below then
    // gives Russian, even if LANGUAGE is set.
    std::string_view messages = "C";
    // Listed by precedence, and the first non-empty one ends the loop. An empty variable counts as
    // not set: with LC_ALL empty, LC_MESSAGES not set and LANG=en_US.UTF-8, messages becomes
    // en_US.UTF-8.
    for (const auto& variable : {variables.lcAll, variables.lcMessages, variables.lang})
        if (variable && !variable->empty()) {
            // Copies the view and not the characters, which belong to the caller; it stays usable
            // after the loop's own list of optionals is gone.
            messages = *variable;
            break;
        }
    // Has to come before the LANGUAGE list is read, or LANGUAGE=en would turn a C locale's program
    // English.
    if (IsCLocale(messages)) return Language::Russian;
    // An unset or empty LANGUAGE runs no pass of the loop and leaves the decision to the messages
    // locale.
    if (variables.language)
        for (std::string_view list = *variables.language; !list.empty();) {
            // Without a colon find gives npos, and substr then takes all that is left as the last
            // entry.
            const size_t colon = list.find(':');
            const std::string_view entry = list.substr(0, colon);
            // The last entry needs its own case: npos + 1 wraps round to 0, so substr would return
            // the same list again and the loop would never end. A colon at the very end is fine,
            // since substr at the list's size gives an empty view, which ends the loop.
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
            // The first entry the program speaks wins and later ones are not looked at. Empty
            // entries, as between the colons of "de::en", give nullopt and are skipped.
            if (const auto spoken = SpokenLanguage(entry)) return *spoken;
        }
    // Reached when the list named no language the program speaks. LANG=en_GB.UTF-8 gives English
    // here, while de_DE.UTF-8 has no language of its own in the program and falls back to Russian.
    return SpokenLanguage(messages).value_or(Language::Russian);
}

}  // namespace transport::texts
