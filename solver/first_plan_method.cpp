/*
 * Maps a first-plan method to its short name and its Russian title, and a short name back to its
 * method. Parsing compares against the names the first function returns, so the two directions
 * cannot disagree.
 */
#include "solver/first_plan_method.h"

namespace transport {

std::string_view FirstPlanMethodName(FirstPlanMethod method) {
    switch (method) {
    case FirstPlanMethod::Rows: return "rows";
    case FirstPlanMethod::Northwest: return "northwest";
    case FirstPlanMethod::LeastCost: return "least-cost";
    case FirstPlanMethod::Vogel: return "vogel";
    case FirstPlanMethod::Russell: return "russell";
    }
    // Reached only by a value outside the five cases, such as one cast from an integer.
    return "rows";
}

std::string_view FirstPlanMethodTitle(FirstPlanMethod method) {
    switch (method) {
    case FirstPlanMethod::Rows: return "по строкам";
    case FirstPlanMethod::Northwest: return "северо-западный угол";
    case FirstPlanMethod::LeastCost: return "минимальный элемент";
    case FirstPlanMethod::Vogel: return "аппроксимация Фогеля";
    case FirstPlanMethod::Russell: return "аппроксимация Рассела";
    }
    return "по строкам";
}

// The match is exact, letter case included: "vogel" is found, "Vogel" gives nullopt.
std::optional<FirstPlanMethod> ParseFirstPlanMethod(std::string_view name) {
    for (FirstPlanMethod method : AllFirstPlanMethods)
        if (name == FirstPlanMethodName(method)) return method;
    return std::nullopt;
}

// A literal of its own, not built from the switch, so a renamed method must be changed here too.
std::string_view FirstPlanMethodNames() { return "rows, northwest, least-cost, vogel, russell"; }

}  // namespace transport
