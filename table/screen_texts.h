// The catalogue's texts as the console shows them: in code page 866, each converted once, on
// its first use, and kept (the run's path writes them without allocating).
#pragma once

#include <string>

#include "console/cp866.h"
#include "texts/catalogue.h"

namespace transport {

template <texts::Id id>
const std::string& ScreenText() {
    static const std::string text = Cp866(texts::Text(id));
    return text;
}

// The text with its one value filled in once: "Таблица N1" of TableTitle and 1.
template <texts::Id id, int value>
const std::string& ScreenTextWith() {
    static const std::string text = Cp866(texts::Fill(id, {value}));
    return text;
}

// A text with a value inside that changes, in the two parts the console writes around it.
struct ScreenParts {
    std::string before;
    std::string after;
};

template <texts::Id id>
const ScreenParts& ScreenTextParts() {
    static const ScreenParts parts{Cp866(texts::Parts(id).before), Cp866(texts::Parts(id).after)};
    return parts;
}

}  // namespace transport
