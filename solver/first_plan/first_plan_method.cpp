/*
 * Maps each first-plan method to its option name and its catalogue title, and finds a method from
 * its option name by searching those same names.
 */
#include "solver/first_plan/first_plan_method.h"

#include "texts/catalogue.h"

namespace transport {

std::string_view FirstPlanMethodName(FirstPlanMethod method) {
    switch (method) {
    case FirstPlanMethod::Rows: return "rows";
    case FirstPlanMethod::Northwest: return "northwest";
    case FirstPlanMethod::LeastCost: return "least-cost";
    case FirstPlanMethod::Vogel: return "vogel";
    case FirstPlanMethod::Russell: return "russell";
    }
    // Reached only by a value outside the enumerators, which then reads as Rows.
    return "rows";
}

std::string_view FirstPlanMethodTitle(FirstPlanMethod method) {
    switch (method) {
    case FirstPlanMethod::Rows: return texts::Text(texts::Id::MethodRows);
    case FirstPlanMethod::Northwest: return texts::Text(texts::Id::MethodNorthwest);
    case FirstPlanMethod::LeastCost: return texts::Text(texts::Id::MethodLeastCost);
    case FirstPlanMethod::Vogel: return texts::Text(texts::Id::MethodVogel);
    case FirstPlanMethod::Russell: return texts::Text(texts::Id::MethodRussell);
    }
    return texts::Text(texts::Id::MethodRows);
}

std::optional<FirstPlanMethod> ParseFirstPlanMethod(std::string_view name) {
    // A new method parses only once it is in AllFirstPlanMethods and has its own case above. The
    // match is exact: "Vogel" or an empty name gives nullopt.
    for (FirstPlanMethod method : AllFirstPlanMethods)
        if (name == FirstPlanMethodName(method)) return method;
    return std::nullopt;
}

// Written out by hand, so a new or renamed method must be changed here too.
std::string_view FirstPlanMethodNames() { return "rows, northwest, least-cost, vogel, russell"; }

}  // namespace transport
