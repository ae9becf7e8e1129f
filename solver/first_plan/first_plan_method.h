// The ways of building the first plan: the program's own rule by rows, and the three rules of
// the textbooks. Names as the option --start takes them, and as a run shows them.
#pragma once

#include <optional>
#include <string_view>

namespace transport {

enum class FirstPlanMethod {
    Rows,       // each row in turn from its cheapest cells: the program's own rule
    Northwest,  // the north-west corner rule
    LeastCost,  // the least-cost (minimum element) rule
    Vogel,      // Vogel's approximation
    Russell,    // Russell's approximation
};

inline constexpr FirstPlanMethod AllFirstPlanMethods[] = {FirstPlanMethod::Rows, FirstPlanMethod::Northwest,
                                                          FirstPlanMethod::LeastCost, FirstPlanMethod::Vogel,
                                                          FirstPlanMethod::Russell};

// The name of the option's value: "rows", "northwest", "least-cost", "vogel", "russell".
std::string_view FirstPlanMethodName(FirstPlanMethod method);

// The method as a student knows it, in the program's language (UTF-8): the catalogue's
// MethodRows, MethodNorthwest, MethodLeastCost, MethodVogel and MethodRussell.
std::string_view FirstPlanMethodTitle(FirstPlanMethod method);

// The method of an option value, exactly as FirstPlanMethodName writes it; nothing otherwise.
std::optional<FirstPlanMethod> ParseFirstPlanMethod(std::string_view name);

// "rows, northwest, least-cost, vogel, russell": the values the option takes, for a message.
std::string_view FirstPlanMethodNames();

}  // namespace transport
