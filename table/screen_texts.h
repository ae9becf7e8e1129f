// The catalogue's texts as the console shows them: in code page 866, each converted once for
// each language, on its first use in it, and kept (the run's path writes them without
// allocating). The text is the one of the program's language.
#pragma once

#include <string>

#include "console/cp866.h"
#include "texts/catalogue.h"

namespace transport {

template <texts::Id id, texts::Language language>
const std::string& ScreenTextIn() {
    static const std::string text = Cp866(texts::Text(id, language));
    return text;
}

template <texts::Id id>
const std::string& ScreenText() {
    if (texts::ProgramLanguage() == texts::Language::English) return ScreenTextIn<id, texts::Language::English>();
    return ScreenTextIn<id, texts::Language::Russian>();
}

// The text with its one value filled in once: "Таблица N1" of TableTitle and 1.
template <texts::Id id, int value, texts::Language language>
const std::string& ScreenTextWithIn() {
    static const std::string text = Cp866(texts::Fill(id, language, {value}));
    return text;
}

template <texts::Id id, int value>
const std::string& ScreenTextWith() {
    if (texts::ProgramLanguage() == texts::Language::English)
        return ScreenTextWithIn<id, value, texts::Language::English>();
    return ScreenTextWithIn<id, value, texts::Language::Russian>();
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
const ScreenParts& ScreenTextParts() {
    if (texts::ProgramLanguage() == texts::Language::English) return ScreenTextPartsIn<id, texts::Language::English>();
    return ScreenTextPartsIn<id, texts::Language::Russian>();
}

}  // namespace transport
