// The first plan's construction in words, at every size: the method and its allocations in the
// order the method made them, each the cell and the amount it received ("Первый план
// (аппроксимация Фогеля): A3B2 = 8, A1B1 = 5, ..."), a cell that reached its limit and left the
// play saturated marked ■ before its amount. The plain tables write it under the costs; --solve
// of the console's sizes writes it between the balancing's screens and table 1's.
#pragma once

#include <string>
#include <vector>

#include "record/solution_record.h"
#include "solver/first_plan/first_plan_method.h"

namespace transport {

// The method and its allocations, as the solution's record keeps them.
struct FirstPlanConstruction {
    FirstPlanMethod method = FirstPlanMethod::Rows;
    std::vector<record::FirstPlanAllocation> allocations;
};

// The construction of the problem's record.
FirstPlanConstruction ConstructionOf(const record::SolutionRecord& record);

// The line in words (no line end); the catalogue's text of nothing shipped (Id::NothingShipped)
// in place of the list when the method allocates nothing.
std::string FirstPlanWords(const FirstPlanConstruction& construction);
// The same line as a paragraph of HTML, with its line end.
std::string FirstPlanWordsHtml(const FirstPlanConstruction& construction);

// The mark of a saturated cell, as the console marks it.
inline constexpr const char* SaturatedMark = "■";

}  // namespace transport
