/*
 * Turns the solver's results into questions: each value gets its label, its place on the screen,
 * the right number, the reason and the hint, all worked out before the first one is asked. The
 * lists come back in the order they are to be asked in, since AskValues goes through them from
 * front to back. Nothing is drawn or read here; the places are computed from the table's geometry
 * and describe the field in which ValueQuestion reads and marks the answer. Where prohibited
 * routes are possible, the fields of potentials, F and estimates also take M.
 */
#include "practice/step_values.h"

#include "practice/practice_check.h"
#include "practice/practice_texts.h"
#include "solver/bounded.h"
#include "solver/first_plan/first_plan_methods.h"
#include "table/cells.h"
#include "table/geometry.h"

namespace transport {

namespace say = practice_texts;

std::vector<ValueAsked> PlanValues(const ProblemState& state, const Variants& variants) {
    // Worked out once for the whole plan; the reason and the hint of each cell are then drawn from
    // the same steps, so they agree with the method chosen in variants.start.
    const FirstPlanSteps steps = FirstPlanAllocations(state, variants.start);
    std::vector<ValueAsked> values;
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j)
            values.push_back({
                .step = PracticeStep::FirstPlan,
                .label = say::PlanLabel(CellName(i, j)),
                .place = {.column = ValueEndColumn(j), .row = PlanRow(i), .rightAligned = true, .maxDigits = 6,
                          .negative = false, .width = 6},
                .right = MNumber::Whole(ShippedOn(state, i, j)),  // a saturated cell ships its limit
                .emptyIsZero = true,
                .reason = FirstPlanReason(state, steps, variants.start, i, j),
                .hint = FirstPlanHint(state, steps, i, j),
            });
    return values;
}

std::vector<ValueAsked> PotentialValues(const ProblemState& state, bool prohibited) {
    std::vector<ValueAsked> values;
    // Starts at 2 because alfa1 is given as 0. A table of 3 rows and 4 columns so asks for 2 alfas
    // and 4 bettas, 6 values in all.
    for (int i = 2; i <= state.Na; ++i)
        values.push_back({
            .step = PracticeStep::Potentials,
            .label = say::AlfaLabel(i),
            .place = {.column = AlfaValueColumn(PotentialColumn(state)), .row = CostRow(i), .maxDigits = 6,
                      .negative = true, .width = AlfaWidth, .withM = prohibited,
                      .fieldFirst = AlfaFieldFirst(PotentialColumn(state)),
                      .fieldLast = AlfaFieldLast(PotentialColumn(state))},
            .right = AlfaValue(state, i),
            .reason = AlfaReason(state, i),
            .hint = AlfaHint(state, i),
        });
    // The bettas share one row below each other's columns of costs, so here the column changes
    // with j, while the alfas above keep the column and change the row.
    for (int j = 1; j <= state.Nb; ++j)
        values.push_back({
            .step = PracticeStep::Potentials,
            .label = say::BettaLabel(j),
            .place = {.column = CostColumn(j), .row = PotentialRow(state), .maxDigits = 6, .negative = true,
                      .width = BettaWidth, .withM = prohibited, .fieldFirst = CellLeft(j), .fieldLast = CellRight(j)},
            .right = BettaValue(state, j),
            .reason = BettaReason(state, j),
            .hint = BettaHint(state, j),
        });
    return values;
}

ValueAsked ObjectiveValue(const ProblemState& state, const TableObjective& f, bool prohibited, int column, int row) {
    // The field runs from the given column to the one before the screen's last. A minus is
    // accepted under the same condition as M, so without prohibited routes F is typed unsigned.
    return {
        .step = PracticeStep::Objective,
        .label = say::ObjectiveLabel(state.TableNo),
        // F is negative only in M, on the maximum (a prohibited route's profit is -M).
        .place = {.column = column, .row = row, .maxDigits = 12, .negative = prohibited, .width = 1, .withM = prohibited,
                  .fieldFirst = column, .fieldLast = ScreenColumns - 1},
        .right = f.Value(),
        .reason = say::ObjectiveReason(),
        .hint = ObjectiveTerms(state),
    };
}

std::vector<ValueAsked> EstimateValues(const ProblemState& state, const Estimates& estimates, bool prohibited) {
    std::vector<ValueAsked> values;
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j)
            if (estimates.free[i][j])
                values.push_back({
                    .step = PracticeStep::Estimates,
                    .label = say::EstimateLabel(CellName(i, j)),
                    .place = {.column = EstimateColumn(j), .row = PlanRow(i), .maxDigits = 7, .negative = true,
                              .before = "(", .after = ")", .width = CellWidth, .withM = prohibited,
                              .fieldFirst = CellLeft(j), .fieldLast = CellRight(j)},
                    .right = estimates.Value(i, j),
                    .reason = EstimateReason(state, i, j),
                    .hint = EstimateHint(i, j),
                });
    return values;
}

// Two states come in: state tells which reason applies, while the hint is built from found and
// planBefore, as theta is explained by the plan it was taken from and not by the shifted one.
ValueAsked ThetaValue(const ProblemState& state, const Cycle& cycle, const ProblemState& found,
                      const Matrix<int32_t>& planBefore) {
    // The number is typed on row 1 a blank after its question, in the program's language; the
    // message stands a blank after the field.
    const std::string label = say::ThetaLabel();
    int questionWidth = 0;  // UTF-8: the characters, not the bytes
    // Bytes of the form 10xxxxxx continue a character and are not counted. A Cyrillic letter
    // stored as D0 B0 counts once: D0 & C0 is C0, B0 & C0 is 80. Counting bytes would put the
    // field too far right.
    for (const unsigned char c : say::Question(label)) questionWidth += (c & 0xC0) != 0x80;
    constexpr int FieldWidth = 6;
    // With a question 10 characters wide the field starts at TitleColumn + 11, leaving one blank.
    // The pad of 8 is that blank, the 6 places of the field and one blank more, so the message
    // beside the question stays clear of the number being typed.
    return {
        .step = PracticeStep::Theta,
        .label = label,
        .place = {.column = TitleColumn + questionWidth + 1, .row = StatusRow, .maxDigits = FieldWidth, .negative = false,
                  .width = FieldWidth},
        .right = MNumber::Whole(cycle.theta),
        .reason = state.Limited ? say::BoundedThetaReason() : say::ThetaReason(),
        .hint = ThetaHint(found, cycle, planBefore),
        .pad = FieldWidth + 2,
    };
}

}  // namespace transport
