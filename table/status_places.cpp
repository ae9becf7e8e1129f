#include "table/status_places.h"

#include <algorithm>

#include "table/geometry.h"
#include "table/screen_texts.h"

namespace transport {

namespace {

int Width(const std::string& text) { return static_cast<int>(text.size()); }  // code page 866: a byte a column

}  // namespace

int MaximumMarkColumn() { return TitleColumn + Width(ScreenTextWith<texts::Id::TableTitle, 255>()); }

int ProblemKindColumn() { return MaximumMarkColumn() + Width(ScreenText<texts::Id::OnTheMaximum>()) + 1; }

int RoutePromptColumn() { return TitleColumn + Width(ScreenText<texts::Id::EnterCosts>()) + 1; }

int EntryPromptColumn() { return TitleColumn + Width(ScreenText<texts::Id::EnterAmounts>()) + 2; }

int EndKeyColumn() {
    return std::max({MessageColumn + Width(ScreenText<texts::Id::Optimal>()) + 1,
                     MessageColumn + Width(ScreenText<texts::Id::NoCycle>()) + 1,
                     MessageColumn - 2 + Width(ScreenText<texts::Id::NoAdmissiblePlan>()) + 1});
}

}  // namespace transport
