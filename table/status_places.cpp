#include "table/status_places.h"

#include <algorithm>
#include <string>

#include "table/geometry.h"
#include "table/screen_texts.h"

namespace transport {

namespace {

int Width(const std::string& text) { return static_cast<int>(text.size()); }  // code page 866: a byte a column

template <texts::Language language>
StatusPlaces PlacesIn() {
    using texts::Id;
    StatusPlaces places{};
    places.maximumMark = TitleColumn + Width(ScreenTextWithIn<Id::TableTitle, 255, language>());
    places.problemKind = places.maximumMark + Width(ScreenTextIn<Id::OnTheMaximum, language>()) + 1;
    places.routePrompt = TitleColumn + Width(ScreenTextIn<Id::EnterCosts, language>()) + 1;
    places.limitPrompt = TitleColumn + Width(ScreenTextIn<Id::EnterLimits, language>()) + 1;
    places.entryPrompt = TitleColumn + Width(ScreenTextIn<Id::EnterAmounts, language>()) + 2;
    places.endKey = std::max({MessageColumn + Width(ScreenTextIn<Id::Optimal, language>()) + 1,
                              MessageColumn + Width(ScreenTextIn<Id::NoCycle, language>()) + 1,
                              MessageColumn - 2 + Width(ScreenTextIn<Id::NoAdmissiblePlan, language>()) + 1});
    return places;
}

}  // namespace

// Worked out before main: the texts they measure are the catalogue's constants, converted on
// demand, so nothing they need is left to be made later.
const StatusPlaces StatusPlacesOfLanguage[texts::LanguageCount] = {PlacesIn<texts::Language::Russian>(), PlacesIn<texts::Language::English>()};

}  // namespace transport
