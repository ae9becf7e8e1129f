// The places of the status line (row 1) that follow a text, computed from the texts of the
// program's language so that no text of it covers another: in Russian they are the columns
// 13, 20, 29, 32 and 60 the screens have always had. Worked out once for each language, on its
// start, and kept: the run's path reads them as it reads a constant.
#pragma once

#include "texts/language.h"

namespace transport {

struct StatusPlaces {
    int maximumMark;  // OnTheMaximum: right after TableTitle of 255
    int problemKind;  // ClosedProblem / OpenProblem: a blank after the mark
    int routePrompt;  // "A1 - B1" while a cost is typed: a blank after the prompt
    int limitPrompt;  // "A1 - B1" while a route's limit is typed (--limits): a blank after the prompt
    int entryPrompt;  // "A1=" while a stock or a need is typed: two blanks after the prompt
    int endKey;       // "(any key)": a blank after the longest end message
};

// The places in each language, indexed by texts::Language.
extern const StatusPlaces StatusPlacesOfLanguage[texts::LanguageCount];

inline const StatusPlaces& StatusPlacesOf(texts::Language language) {
    return StatusPlacesOfLanguage[static_cast<int>(language)];
}
inline const StatusPlaces& CurrentStatusPlaces() { return StatusPlacesOf(texts::ProgramLanguage()); }

// A place of row 1 as the compiler is told it: a column of the screen (the texts' tests hold every
// place to it), so that a move of the cursor there needs no test.
inline int OnRow1(int column) {
    if (column < 1 || column > 80) __builtin_unreachable();
    return column;
}

inline int MaximumMarkColumn() { return OnRow1(CurrentStatusPlaces().maximumMark); }
inline int ProblemKindColumn() { return OnRow1(CurrentStatusPlaces().problemKind); }
inline int RoutePromptColumn() { return OnRow1(CurrentStatusPlaces().routePrompt); }
inline int LimitPromptColumn() { return OnRow1(CurrentStatusPlaces().limitPrompt); }
inline int EntryPromptColumn() { return OnRow1(CurrentStatusPlaces().entryPrompt); }
inline int EndKeyColumn() { return OnRow1(CurrentStatusPlaces().endKey); }

}  // namespace transport
