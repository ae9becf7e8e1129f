// The catalogue's texts as the console shows them: in code page 866, each converted once for
// each language and kept (the run's path writes them without allocating). ScreenTextIn makes
// one on its first use; ScreenText is the text in the program's language, from a table of every
// language's made before main, so that the run's path reads it as it reads a constant.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "console/charset/cp866.h"
#include "texts/catalogue.h"

namespace transport {

// Make(language) for each language of the list, in its order.
template <typename Result, typename Make, size_t... k>
std::array<Result, texts::LanguageCount> ForEachLanguage(Make make, std::index_sequence<k...>) {
    return {make(std::integral_constant<texts::Language, static_cast<texts::Language>(k)>())...};
}
template <typename Result, typename Make>
std::array<Result, texts::LanguageCount> ForEachLanguage(Make make) {
    return ForEachLanguage<Result>(make, std::make_index_sequence<texts::LanguageCount>());
}

template <texts::Id id, texts::Language language>
const std::string& ScreenTextIn() {
    static const std::string text = Cp866(texts::Text(id, language));
    return text;
}

template <texts::Id id>
inline const std::array<std::string, texts::LanguageCount> ScreenTextOfLanguage =
    ForEachLanguage<std::string>([](auto language) { return ScreenTextIn<id, language()>(); });

template <texts::Id id>
const std::string& ScreenText() {
    return ScreenTextOfLanguage<id>[static_cast<size_t>(texts::ProgramLanguage())];
}

// The text with its one value filled in once: TableTitle of 1, the first table's title.
template <texts::Id id, int value, texts::Language language>
const std::string& ScreenTextWithIn() {
    static const std::string text = Cp866(texts::Fill(id, language, {value}));
    return text;
}

template <texts::Id id, int value>
inline const std::array<std::string, texts::LanguageCount> ScreenTextWithOfLanguage =
    ForEachLanguage<std::string>([](auto language) { return ScreenTextWithIn<id, value, language()>(); });

template <texts::Id id, int value>
const std::string& ScreenTextWith() {
    return ScreenTextWithOfLanguage<id, value>[static_cast<size_t>(texts::ProgramLanguage())];
}

// A text with a value inside that changes, in the two parts the console writes around it.
struct ScreenParts {
    std::string before;
    std::string after;
};

template <texts::Id id, texts::Language language>
const ScreenParts& ScreenTextPartsIn() {
    static const ScreenParts parts{Cp866(texts::Parts(id, language).before), Cp866(texts::Parts(id, language).after)};
    return parts;
}

template <texts::Id id>
inline const std::array<ScreenParts, texts::LanguageCount> ScreenTextPartsOfLanguage =
    ForEachLanguage<ScreenParts>([](auto language) { return ScreenTextPartsIn<id, language()>(); });

template <texts::Id id>
const ScreenParts& ScreenTextParts() {
    return ScreenTextPartsOfLanguage<id>[static_cast<size_t>(texts::ProgramLanguage())];
}

}  // namespace transport
