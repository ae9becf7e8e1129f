// The digit field on row 1 and the entry of the stocks, the needs and the costs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "console/console.h"
#include "model/problem_state.h"
#include "table/geometry.h"  // DigitOffset, for the callers that align numbers

namespace transport {

// The letter M as a key: M and m, and the Cyrillic М and м in code page 866.
constexpr bool IsLetterM(uint8_t key) { return key == 'M' || key == 'm' || key == 0x8C || key == 0xAC; }

// Reads digits behind the prompt at the cursor until Enter is accepted; at most limit - 1
// digits are accepted, and the red warning NotMoreThan with limit - 1 nines stands from
// (60, 1) while Enter would be refused.
void ReadNumberField(Console& console, int32_t& value, uint8_t limit);

// Enter on an M refused: message gives the refusal in code page 866 ("" when the M is taken),
// prompt draws row 1 again as it stood before the field (the cursor where the field starts).
struct MRefusal {
    std::function<std::string()> message;
    std::function<void()> prompt;
};

// The same for a cost of a run with prohibited routes: in the empty field the letter M (Latin or
// Cyrillic, either case) is taken as M, echoed "M"; Backspace takes it back, digits after it do
// not count. prohibited tells whether the cost is M (value is then 0). With refusal, Enter on an M
// it refuses writes its message over row 1 and the field goes on; the next key puts the prompt
// and the M back before it counts.
void ReadCostField(Console& console, int32_t& value, bool& prohibited, const MRefusal* refusal = nullptr);

// A route's limit (--limits): up to six digits as a stock's field; Enter alone gives NoLimit.
void ReadLimitField(Console& console, int32_t& value);

// Enters elements 1..count of v ('A' for the stocks, 'B' for the needs), each shown
// right-aligned in the table right after its entry.
void EnterVector(Console& console, Vector<int32_t>& v, uint8_t count, char letter);

// Enters the cost of every cell, row by row, behind the prompt "Ai - Bj" from (29, 1); each
// cost is shown in its cell right after its entry.
void EnterCosts(ProblemState& state, Console& console);

// Routes with a capacity (--limits): after the costs, the catalogue's EnterLimits on row 1
// and every route's limit row by row behind "Ai - Bj" from LimitPromptColumn, a prohibited route
// (M) skipped; each shown in the rule line above its cell right after its entry, as the run shows it (ShowLimit).
// Sets state.Limited, the limits in state.Limit (NoLimit where Enter came alone, on an M and past
// the typed rows and columns).
void EnterLimits(ProblemState& state, Console& console);

}  // namespace transport
