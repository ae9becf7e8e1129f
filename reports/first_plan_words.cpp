/*
 * Turns a record's first plan into one sentence, or the same sentence as an HTML paragraph; the
 * text is built once, so the two cannot differ.
 */
#include "reports/first_plan_words.h"

#include "explain/step_explanation.h"
#include "reports/html_report.h"
#include "texts/catalogue.h"

namespace transport {

// Copies the allocations, so the result does not depend on the record's lifetime.
FirstPlanConstruction ConstructionOf(const record::SolutionRecord& record) { return {record.start, record.allocations}; }

std::string FirstPlanWords(const FirstPlanConstruction& construction) {
    std::string list;
    for (const record::FirstPlanAllocation& step : construction.allocations)
        list += (list.empty() ? "" : ", ") + CellName({step.row, step.column}) + " = " + (step.saturated ? SaturatedMark : "") +
                std::to_string(step.amount);
    if (list.empty()) list = texts::Text(texts::Id::NothingShipped);
    return texts::Fill(texts::Id::PlainFirstPlan, {FirstPlanMethodTitle(construction.method), list});
}

std::string FirstPlanWordsHtml(const FirstPlanConstruction& construction) {
    // Only the words are escaped, before the paragraph's own markup is added.
    return "<p>" + HtmlEscape(FirstPlanWords(construction)) + "</p>\n";
}

}  // namespace transport
