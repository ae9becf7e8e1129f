// What the page does with a problem it has read (a file opened, a problem pasted or linked):
// the page's run takes it, or it is refused with the terminal's message; a problem the page
// refuses and --solve takes has its solution shown instead, as the page of --solve --format html.
#pragma once

#include <string>

#include "model/typed_problem.h"

namespace transport {

struct PageOpening {
    enum class Result { Refused = 0, Taken = 1, Solved = 2 };  // the page's script reads the numbers
    Result result = Result::Taken;
    std::string refusal;   // "transport: " and the message, when refused
    std::string solution;  // the solution's HTML page, when Solved
};

// shownName: the name the messages give it; named: the problem's file name ("" for a pasted or
// linked problem, whose solution is titled by its size, stocks and needs).
PageOpening OpenOnPage(const TypedProblem& problem, const std::string& shownName, const std::string& named);

// PageTypedProblem (the size, the stocks and the needs): a problem without a file's name.
std::string ProblemTitle(const TypedProblem& problem);

}  // namespace transport
