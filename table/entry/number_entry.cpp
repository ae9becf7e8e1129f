#include "table/entry/number_entry.h"

#include <limits>
#include <string>

#include "console/scan_codes.h"
#include "model/typed_problem.h"
#include "solver/balance.h"
#include "table/cells.h"
#include "table/geometry.h"
#include "table/limits_drawing.h"
#include "table/screen_texts.h"
#include "table/status_places.h"
#include "texts/cell_names.h"

namespace transport {

namespace {

constexpr size_t TextCapacity = 255;  // digits kept; further ones are echoed and counted only
// A field's limit is one past the digits it takes: at most six for a stock or a need, four for
// a cost.
constexpr uint8_t QuantityLimit = QuantityDigits + 1;
constexpr uint8_t CostLimit = CostDigits + 1;
// A field takes every number of its digits, and its warning shows as many nines: each limit is
// the largest number of its digits.
static_assert(LargestOfDigits(QuantityDigits) == MaxQuantity, "a stock's field takes exactly the stocks");
static_assert(LargestOfDigits(CostDigits) == MaxCost, "a cost's field takes exactly the costs");

bool IsDigit(uint8_t key) { return key >= '0' && key <= '9'; }

// The kept digits as a number; the field accepts Enter only with few enough digits for 32 bits.
int32_t DecimalValue(const std::string& text) {
    int64_t value = 0;
    for (char c : text) value = value * 10 + (c - '0');
    return static_cast<int32_t>(value);
}

// Columns 60..80 of row 1 are cleared after every key; while the count is too long for Enter
// they show the warning with limit - 1 nines. The cursor goes back where the echo left it.
void RefreshWarning(Console& console, int16_t count, uint8_t limit) {
    const std::string& Warning = ScreenTextParts<texts::Id::NotMoreThan>().before;
    const uint8_t column = console.CursorColumn();
    console.MoveCursor(StatusWarningColumn(), StatusRow);
    console.ClearLineEnd();
    if (count >= limit) {
        console.SetTextColour(WarningColour);
        console.WriteText(Warning);
        console.IoCheck();
        for (int k = 1; k <= limit - 1; ++k) {
            console.WriteChar('9');
            console.IoCheck();
        }
        console.SetTextColour(EchoColour);
    }
    console.MoveCursor(column, StatusRow);
}

}  // namespace

namespace {

// prohibited is null for a field of digits only; refusal, when given, may refuse Enter on M;
// blank, when given, is told whether Enter came on an empty field.
void ReadField(Console& console, int32_t& value, uint8_t limit, bool* prohibited, const MRefusal* refusal = nullptr,
               bool* blank = nullptr) {
    const TypingScope typing(console);
    std::string text;
    int16_t count = 0;
    bool refused = false;  // the refusal stands on row 1 in place of the prompt
    console.SetTextColour(EchoColour);
    for (;;) {
        const uint8_t key = console.ReadKeyCode();
        if (refused) {
            // The next key brings the prompt back with the M, then counts as usual.
            refused = false;
            refusal->prompt();
            console.SetTextColour(EchoColour);
            console.WriteChar('M');
            console.IoCheck();
        }
        if (prohibited != nullptr && *prohibited && IsDigit(key)) {
            RefreshWarning(console, count, limit);  // no digit after M
            continue;
        }
        if (prohibited != nullptr && count == 0 && IsLetterM(key)) {
            *prohibited = true;
            console.WriteChar('M');
            console.IoCheck();
            count = 1;
        } else if (prohibited != nullptr && *prohibited && key == key::Backspace) {
            *prohibited = false;
            count = 0;
            console.WriteText("\b \b");
            console.IoCheck();
        } else if (IsDigit(key)) {
            // The count is 16-bit: at its largest value a further digit is ignored, so that the
            // count never wraps round to a small value and lets an overlong number through.
            if (count == std::numeric_limits<int16_t>::max()) {
                RefreshWarning(console, count, limit);
                continue;
            }
            if (text.size() < TextCapacity) text.push_back(static_cast<char>(key));
            console.WriteChar(key);
            console.IoCheck();
            count = static_cast<int16_t>(count + 1);
        } else if (key == key::Backspace && count > 0) {
            // The digit at the position of the count goes; beyond the kept text there is none.
            if (static_cast<size_t>(count) <= text.size()) text.erase(static_cast<size_t>(count) - 1, 1);
            count = static_cast<int16_t>(count - 1);
            console.WriteText("\b \b");
            console.IoCheck();
        }
        RefreshWarning(console, count, limit);
        if (key == key::Enter && count <= limit - 1) {
            const std::string why = refusal != nullptr && *prohibited ? refusal->message() : std::string();
            if (why.empty()) break;
            // Refused: the message on row 1 until the next key, the M still in the field.
            console.MoveCursor(TitleColumn, StatusRow);
            console.ClearLineEnd();
            console.SetTextColour(WarningColour);
            console.WriteText(why);
            console.IoCheck();
            refused = true;
        }
    }
    value = prohibited != nullptr && *prohibited ? 0 : DecimalValue(text);
    if (blank != nullptr) *blank = count == 0;
}

}  // namespace

void ReadNumberField(Console& console, int32_t& value, uint8_t limit) { ReadField(console, value, limit, nullptr); }

void ReadCostField(Console& console, int32_t& value, bool& prohibited, const MRefusal* refusal) {
    prohibited = false;
    ReadField(console, value, CostLimit, &prohibited, refusal);
}

void ReadLimitField(Console& console, int32_t& value) {
    bool blank = false;
    ReadField(console, value, QuantityLimit, nullptr, nullptr, &blank);
    if (blank) value = NoLimit;
}

void EnterVector(Console& console, Vector<int32_t>& v, uint8_t count, char letter) {
    for (int k = 1; k <= count; ++k) {
        console.SetTextColour(PromptColour);
        console.MoveCursor(EntryPromptColumn(), StatusRow);
        console.ClearLineEnd();
        console.WriteChar(static_cast<uint8_t>(letter));
        console.WriteInteger(k);
        console.WriteText("=  ");
        console.IoCheck();

        ReadNumberField(console, v[k], QuantityLimit);

        // Right-aligned: a stock on its supplier's plan line, a need on the need row.
        console.SetTextColour(ValueColour);
        if (letter == 'A')
            console.MoveCursor(RightAligned(StockEndColumn, v[k]), PlanRow(k));
        else
            console.MoveCursor(RightAligned(ValueEndColumn(k), v[k]), NeedRow);
        console.WriteInteger(v[k]);
        console.IoCheck();
    }
}

namespace {

// "Ai - Bj" behind the prompt (the costs' at column, the limits' at theirs), the cursor after it.
void ShowRoutePrompt(Console& console, int i, int j, int column = RoutePromptColumn()) {
    console.SetTextColour(PromptColour);
    console.MoveCursor(column, StatusRow);
    console.ClearLineEnd();
    console.WriteText(texts::CellName(texts::CellForm::Prompt, i, j).View());
    console.WriteText("  ");
    console.IoCheck();
}

}  // namespace

void EnterCosts(ProblemState& state, Console& console) {
    for (int i = 1; i <= state.Na; ++i) {
        for (int j = 1; j <= state.Nb; ++j) {
            ShowRoutePrompt(console, i, j);
            if (state.Prohibited) {
                // An M that leaves a supplier or a consumer without a route is refused, as the
                // file reader refuses it (StrandedAt).
                const MRefusal refusal{
                    [&state, i, j] {
                        Matrix<int32_t> prohibited = state.CostM;
                        prohibited[i][j] = 1;
                        const Stranded s = StrandedAt(state.Na, state.Nb, state.A, state.B, prohibited, i, j);
                        return s.letter == 0 ? std::string() : Cp866(texts::StrandedText(s.letter, s.index));
                    },
                    [&console, i, j] {
                        console.SetTextColour(PromptColour);
                        console.MoveCursor(TitleColumn, StatusRow);
                        console.ClearLineEnd();
                        console.WriteText(ScreenText<texts::Id::EnterCosts>());
                        console.IoCheck();
                        ShowRoutePrompt(console, i, j);
                    }};
                bool prohibited = false;
                ReadCostField(console, state.Cost[i][j], prohibited, &refusal);
                state.CostM[i][j] = prohibited ? (state.Maximum ? -1 : 1) : 0;
                ShowCellCost(console, state, i, j);
                continue;
            }
            ReadNumberField(console, state.Cost[i][j], CostLimit);
            ShowCost(console, i, j, state.Cost[i][j]);
        }
    }
}

void EnterLimits(ProblemState& state, Console& console) {
    state.Limited = true;
    // Room for the rows and columns that balancing and the artificial supplier and consumer add,
    // none of them with a limit.
    state.Limit.Reserve(state.Na + 2, state.Nb + 2);
    for (int i = 1; i <= state.Na + 2; ++i)
        for (int j = 1; j <= state.Nb + 2; ++j) state.Limit[i][j] = NoLimit;
    console.SetTextColour(PromptColour);
    console.MoveCursor(TitleColumn, StatusRow);
    console.ClearLineEnd();
    console.WriteText(ScreenText<texts::Id::EnterLimits>());
    console.IoCheck();
    for (int i = 1; i <= state.Na; ++i)
        for (int j = 1; j <= state.Nb; ++j) {
            if (IsProhibited(state, i, j)) continue;  // M: no route to bound
            ShowRoutePrompt(console, i, j, LimitPromptColumn());
            ReadLimitField(console, state.Limit[i][j]);
            ShowLimit(state, console, i, j);
        }
}

}  // namespace transport
