/*
 * Flattens a problem held in memory into one list of key events, which PresetKeys hands out front
 * to back, so the order of the pushes is the order in which the entry receives its answers.
 */
#include "session/preset_keys.h"

#include <string>

#include "console/scan_codes.h"

namespace transport {

std::vector<KeyEvent> EntryKeys(const TypedProblem& problem) {
    std::vector<KeyEvent> keys;
    auto type = [&keys](int64_t value) {
        // The value 120 becomes '1', '2', '0' and then Enter; a negative value starts with '-'.
        for (char c : std::to_string(value)) keys.push_back(KeyEvent::Char(static_cast<uint8_t>(c)));
        keys.push_back(KeyEvent::Char(key::Enter));
    };
    type(problem.Na);
    type(problem.Nb);
    for (int i = 1; i <= problem.Na; ++i) type(problem.A[i]);
    for (int j = 1; j <= problem.Nb; ++j) type(problem.B[j]);
    for (int i = 1; i <= problem.Na; ++i)
        for (int j = 1; j <= problem.Nb; ++j) {
            // The flag alone decides: Cost is not read for a prohibited route.
            if (problem.prohibited[i][j] != 0) {  // M, as typed in a run with prohibited routes
                keys.push_back(KeyEvent::Char('M'));
                keys.push_back(KeyEvent::Char(key::Enter));
                continue;
            }
            type(problem.Cost[i][j]);
        }
    // Routes with a capacity: every route's limit but a prohibited one's, Enter alone for none.
    if (problem.limited)
        for (int i = 1; i <= problem.Na; ++i)
            for (int j = 1; j <= problem.Nb; ++j) {
                // Not even an Enter goes in here, since no limit is asked for this route and a
                // spare key would answer the next question.
                if (problem.prohibited[i][j] != 0) continue;
                if (problem.limit[i][j] == NoLimit)
                    keys.push_back(KeyEvent::Char(key::Enter));
                else
                    type(problem.limit[i][j]);
            }
    return keys;
}

}  // namespace transport
