// Which problems each front end takes: one table of rules (admission.cpp), asked by every front
// end for every problem it reads or makes, and nowhere else. A rule names the front ends it
// binds, what in the problem it refuses (its counts, its limits, the table it is solved on),
// and the refusal's message and exit code; the first rule that refuses a problem gives the
// verdict, a problem no rule refuses is taken. A front end that takes other problems, or a new
// bound on the method, is a line of that table.
#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "model/typed_problem.h"
#include "solver/variants.h"
#include "texts/text_id.h"

namespace transport {

// The program's ways of taking a problem.
enum class FrontEnd {
    Console,   // the console's run: typed, or from a problem file (transport FILE, --save)
    Practice,  // --practice, typed or from a problem file
    Page,      // the page's problem: opened by its button (Id::PageOpenProblem), pasted or linked
    Solve,     // --solve, as text and as --format html
    Answers,   // --solve --answers
    Handout,   // --solve --handout
    Moodle,    // --solve --format moodle
    Gift,      // --solve --format gift
    Scorm,     // --scorm: the problems its page runs on its console
    Generate,  // --generate --size NAxNB: the problems it makes
    Count      // the number of front ends, not one
};

inline constexpr FrontEnd EveryFrontEnd[] = {FrontEnd::Console, FrontEnd::Practice, FrontEnd::Page,  FrontEnd::Solve,
                                             FrontEnd::Answers, FrontEnd::Handout,  FrontEnd::Moodle, FrontEnd::Gift,
                                             FrontEnd::Scorm,   FrontEnd::Generate};
static_assert(std::size(EveryFrontEnd) == static_cast<size_t>(FrontEnd::Count));

// The verdict on a problem.
struct Admission {
    bool taken = true;
    int code = 0;                  // a refusal's exit code
    texts::Id message = texts::Id::Count;  // a refusal's text (Count when taken)
    std::string text;              // that text with its values: the name made safe to show, the counts
};

// Whether front takes problem, run with the options' variants (the table a problem with limits
// is solved on follows from them). name: the problem's file (for --generate the size as it was
// written), as the refusal names it.
Admission Admit(FrontEnd front, std::string_view name, const TypedProblem& problem, const Variants& options = {});

// Whether front takes a problem of na x nb counts with none of the variants: as Admit for a
// problem of those counts alone.
Admission AdmitCounts(FrontEnd front, std::string_view name, int na, int nb);

}  // namespace transport
