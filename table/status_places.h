// The places of the status line (row 1) that follow a text, computed from the texts of each
// language so that no text of it covers another: in Russian they are the columns 13, 20, 29,
// 32, 40, 60 and 60 the screens have always had. Worked out when the program is built, for
// every language of the list; the run's path reads them as it reads a constant.
//
// A language whose texts must fit (texts/language.h) is not built unless every text of the
// status line ends within the row (StatusLineFits). A trial language's may not: its places
// are still columns of row 1, and a text that would run past column 80 is shortened there with
// the mark > in its last cell (WriteOnStatusRow), never wrapped onto the table.
#pragma once

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "console/console.h"
#include "table/geometry.h"
#include "texts/catalogue.h"

namespace transport {

struct StatusPlaces {
    int maximumMark;  // OnTheMaximum: right after TableTitle of 255
    int problemKind;  // ClosedProblem / OpenProblem: a blank after the mark
    int routePrompt;  // "A1 - B1" while a cost is typed: a blank after the prompt
    int limitPrompt;  // "A1 - B1" while a route's limit is typed (--limits): a blank after the prompt
    int entryPrompt;  // "A1=" while a stock or a need is typed: two blanks after the prompt
    int message;      // PressAnyKey and the end messages: from MessageColumn, or a blank and the
                      // two columns NoAdmissiblePlan starts before it after the longer kind
    int warning;      // NotMoreThan: from WarningColumn, or after the longest entry: a prompt and six digits
    int endKey;       // "(any key)": a blank after the longest end message
};

// The columns a text takes on the console (code page 866: a letter a column), each place {k}
// of it taking valueWidth.
constexpr int ShownWidth(std::string_view text, int valueWidth = 0) {
    int width = 0;
    for (size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '{' && k + 1 < text.size() && text[k + 1] >= '1' && text[k + 1] <= '9') {
            size_t end = k;  // by hand: a sanitizer's build cannot read find's pointers as constants
            while (end < text.size() && text[end] != '}') ++end;
            if (end < text.size()) {
                width += valueWidth;
                k = end;
                continue;
            }
        }
        if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) ++width;
    }
    return width;
}

constexpr StatusPlaces PlacesOf(texts::Language language) {
    using texts::Id;
    auto Width = [language](Id id, int valueWidth = 0) { return ShownWidth(texts::Text(id, language), valueWidth); };
    StatusPlaces places{};
    places.maximumMark = TitleColumn + Width(Id::TableTitle, 3);
    places.problemKind = places.maximumMark + Width(Id::OnTheMaximum) + 1;
    places.routePrompt = TitleColumn + Width(Id::EnterCosts) + 1;
    places.limitPrompt = TitleColumn + Width(Id::EnterLimits) + 1;
    places.entryPrompt = TitleColumn + Width(Id::EnterAmounts) + 2;
    places.message = std::max(MessageColumn, places.problemKind + std::max(Width(Id::ClosedProblem), Width(Id::OpenProblem)) + 3);
    places.warning = std::max({WarningColumn, places.entryPrompt + 3 + 6, places.routePrompt + 7 + 2 + 6,
                               places.limitPrompt + 7 + 2 + 6});
    places.endKey = std::max({places.message + Width(Id::Optimal) + 1, places.message + Width(Id::NoCycle) + 1,
                              places.message - 2 + Width(Id::NoAdmissiblePlan) + 1});
    return places;
}

// Whether every text of the status line ends within row 1 at its place, with its widest value.
constexpr bool StatusLineFits(texts::Language language) {
    using texts::Id;
    const StatusPlaces places = PlacesOf(language);
    auto Ends = [language](Id id, int column, int valueWidth = 0) {
        return column + ShownWidth(texts::Text(id, language), valueWidth) - 1 <= ScreenColumns;
    };
    return Ends(Id::AskSuppliers, TitleColumn, 1) && Ends(Id::AskConsumers, TitleColumn, 1) &&
           Ends(Id::TableTitle, TitleColumn, 3) && Ends(Id::OnTheMaximum, places.maximumMark) &&
           Ends(Id::OpenProblemAndKey, places.problemKind) && Ends(Id::ArtificialAdded, places.problemKind) &&
           Ends(Id::AnyKey, TitleColumn + ShownWidth(texts::Text(Id::ArtificialTooLarge, language)) + 1) &&
           Ends(Id::PressAnyKey, places.message) &&
           Ends(Id::TooManyBasicCells, places.message) && Ends(Id::NotMoreThan, places.warning, 6) &&
           Ends(Id::AnyKey, places.endKey);
}

// The places in each language, indexed by texts::Language.
inline constexpr auto StatusPlacesOfLanguage = [] {
    std::array<StatusPlaces, texts::LanguageCount> places{};
    for (size_t k = 0; k < places.size(); ++k) places[k] = PlacesOf(static_cast<texts::Language>(k));
    return places;
}();

// Every language that must fit does.
static_assert(std::all_of(std::begin(texts::Languages), std::end(texts::Languages),
                          [](const texts::LanguageInfo& info) { return !info.mustFit || StatusLineFits(info.language); }),
              "a language's text of the status line runs past column 80");

inline const StatusPlaces& StatusPlacesOf(texts::Language language) {
    return StatusPlacesOfLanguage[static_cast<size_t>(language)];
}
inline const StatusPlaces& CurrentStatusPlaces() { return StatusPlacesOf(texts::ProgramLanguage()); }

// A place of row 1 held to the row: a place past it (a trial language's) is its last column.
constexpr int OnRow1(int column) { return std::clamp(column, 1, ScreenColumns); }

inline int MaximumMarkColumn() { return OnRow1(CurrentStatusPlaces().maximumMark); }
inline int ProblemKindColumn() { return OnRow1(CurrentStatusPlaces().problemKind); }
inline int RoutePromptColumn() { return OnRow1(CurrentStatusPlaces().routePrompt); }
inline int LimitPromptColumn() { return OnRow1(CurrentStatusPlaces().limitPrompt); }
inline int EntryPromptColumn() { return OnRow1(CurrentStatusPlaces().entryPrompt); }
inline int StatusMessageColumn() { return OnRow1(CurrentStatusPlaces().message); }
inline int StatusWarningColumn() { return OnRow1(CurrentStatusPlaces().warning); }
inline int EndKeyColumn() { return OnRow1(CurrentStatusPlaces().endKey); }

// The mark of a text of row 1 shortened at the row's end.
inline constexpr uint8_t ShortenedMark = '>';

// Writes text (code page 866) on row 1 from column, in the console's colour: whole when it
// ends within the row, else its first letters up to column 79 and the mark on column 80.
inline void WriteOnStatusRow(Console& console, int column, std::string_view text) {
    console.MoveCursor(column, StatusRow);
    const size_t room = static_cast<size_t>(ScreenColumns - console.CursorColumn() + 1);
    if (text.size() <= room) {
        console.WriteText(text);
        return;
    }
    console.WriteText(text.substr(0, room - 1));
    console.WriteChar(ShortenedMark);
}

}  // namespace transport
