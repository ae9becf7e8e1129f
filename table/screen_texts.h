// The catalogue's texts as the console shows them: in code page 866, each converted once for
// each language and kept (the run's path writes them without allocating). ScreenTextIn makes
// one on its first use; ScreenText is the text in the program's language, from a table of both
// made before main, so that the run's path reads it as it reads a constant.
#pragma once

#include <string>

#include "console/charset/cp866.h"
#include "texts/catalogue.h"

namespace transport {

template <texts::Id id, texts::Language language>
const std::string& ScreenTextIn() {
    static const std::string text = Cp866(texts::Text(id, language));
    return text;
}

template <texts::Id id>
inline const std::string ScreenTextOfLanguage[texts::LanguageCount] = {
    ScreenTextIn<id, texts::Language::Russian>(), ScreenTextIn<id, texts::Language::English>()};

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
inline const std::string ScreenTextWithOfLanguage[texts::LanguageCount] = {
    ScreenTextWithIn<id, value, texts::Language::Russian>(), ScreenTextWithIn<id, value, texts::Language::English>()};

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
inline const ScreenParts ScreenTextPartsOfLanguage[texts::LanguageCount] = {
    ScreenTextPartsIn<id, texts::Language::Russian>(), ScreenTextPartsIn<id, texts::Language::English>()};

template <texts::Id id>
const ScreenParts& ScreenTextParts() {
    return ScreenTextPartsOfLanguage<id>[static_cast<size_t>(texts::ProgramLanguage())];
}

}  // namespace transport
