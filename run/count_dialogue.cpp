/*
 * Prepares a fresh run and reads the supplier and consumer counts from the console. StartRun comes
 * first, since it clears the screen and sets the text colour in which AskCounts then writes its
 * questions. The accepted counts go into the state, where the table's entry takes its size from
 * them.
 */
#include "run/count_dialogue.h"

#include "table/geometry.h"
#include "table/screen_texts.h"

namespace transport {

namespace {

// The places shown in the run-time error report: unit 1 is the count dialogue, its
// statements 1 and 2 the reads of the supplier and the consumer count.
constexpr Place SupplierCountRead{1, 1};
constexpr Place ConsumerCountRead{1, 2};

}  // namespace

void StartRun(ProblemState& state, Console& console) {
    ClearVector(state.alfa);
    ClearVector(state.betta);
    state.TableNo = 1;
    console.ClearScreen();
    console.SetTextColour(CountDialogueColour);
}

void AskCounts(ProblemState& state, Console& console) {
    const ScreenParts& suppliers = ScreenTextParts<texts::Id::AskSuppliers>();
    const ScreenParts& consumers = ScreenTextParts<texts::Id::AskConsumers>();
    // Both questions are put again when either count is out of range: after 3 and then 1, the 3
    // has to be typed again too.
    for (;;) {
        console.WriteText(suppliers.before);
        console.WriteInteger(MaxCount);
        console.WriteText(suppliers.after);
        console.WriteText("   ");
        console.IoCheck();
        const int32_t na = console.ReadIntegerLine();
        console.IoCheck(SupplierCountRead);
        console.WriteText(consumers.before);
        console.WriteInteger(MaxCount);
        console.WriteText(consumers.after);
        console.WriteText("   ");
        console.IoCheck();
        const int32_t nb = console.ReadIntegerLine();
        console.IoCheck(ConsumerCountRead);
        // The range is tested on the 32-bit values, before they are narrowed to uint8_t: 258 would
        // otherwise wrap to 2 and pass.
        if (na >= 2 && na <= MaxCount && nb >= 2 && nb <= MaxCount) {
            state.Na = static_cast<uint8_t>(na);
            state.Nb = static_cast<uint8_t>(nb);
            return;
        }
    }
}

}  // namespace transport
