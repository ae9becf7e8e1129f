/*
 * Solves a problem without a user by running the interactive program against scripted keys.
 * PresetKeys holds the typed problem and is given PauseKeys for the waits, which answers with a
 * space and can record each screen. SolveProblem returns the final state, the exit code and the
 * recorded screens together.
 */
#include "control/solve_run.h"

#include <map>
#include <memory>

#include "console/cp866.h"
#include "console/screen_text.h"
#include "control/preset_keys.h"
#include "control/run_program.h"
#include "table/geometry.h"

namespace transport {

namespace {

// The text is CP866, where Cyrillic letters lie above 127; the cast keeps such a char from being
// compared as a negative number.
bool ShowsAt(const Console& console, int column, int row, const std::string& text) {
    for (size_t k = 0; k < text.size(); ++k)
        if (console.At(column + static_cast<int>(k), row).ch != static_cast<uint8_t>(text[k])) return false;
    return true;
}

// A space at every pause; each pause's screen is kept with its heading.
class PauseKeys : public KeySource {
public:
    PauseKeys(const ProblemState& state, std::vector<ShownScreen>* screens) : state_(state), screens_(screens) {}

    KeyEvent NextKey(const Console& console) override {
        // Past MaxPauses the keys report the end of input, so a run that keeps on pausing is still
        // brought to an end.
        if (++pauses_ > MaxPauses) return KeyEvent::End();
        if (screens_ != nullptr) screens_->push_back({Heading(console), console.Cells(), ScreenText(console)});
        return KeyEvent::Char(' ');
    }

private:
    // Names a pause by what stands in the status row. Messages are tested first, so they are not
    // counted as waits; of the rest, the first wait at a table number is the plan and later ones
    // the estimates with the cycle.
    std::string Heading(const Console& console) {
        static const std::string optimal = Cp866("Решение оптимально");
        static const std::string open = Cp866("Открытая задача (Нажмите");
        static const std::string noCycle = Cp866("Цикл не найден");
        const std::string table = "Таблица N" + std::to_string(state_.TableNo);
        if (ShowsAt(console, MessageColumn, StatusRow, optimal)) return table + ": решение оптимально";
        if (ShowsAt(console, MessageColumn, StatusRow, noCycle)) return table + ": цикл не найден";
        if (ShowsAt(console, ProblemKindColumn, StatusRow, open)) return "Открытая задача";
        if (++waitsOfTable_[state_.TableNo] == 1) return table + ": план, F и потенциалы";
        return table + ": оценки и цикл пересчёта";
    }

    const ProblemState& state_;
    std::vector<ShownScreen>* screens_;
    size_t pauses_ = 0;
    std::map<int, int> waitsOfTable_;
};

}  // namespace

SolvedRun SolveProblem(const TypedProblem& problem, const RunOptions& options, bool keepScreens) {
    SolvedRun run;
    // The source refers to run.state, which the program changes as it goes, so run must outlive it
    // and TableNo is current at each pause.
    PauseKeys pauses(run.state, keepScreens ? &run.screens : nullptr);
    PresetKeys keys(problem, pauses);
    auto console = std::make_unique<Console>(keys);
    run.code = RunToExit(run.state, *console, nullptr, options);
    if (keepScreens) {
        std::string last = ScreenText(*console);
        // The closing screen is added only when its text differs from the last recorded pause;
        // often nothing was drawn after that key.
        if (run.screens.empty() || run.screens.back().text != last)
            run.screens.push_back({"Конец", console->Cells(), std::move(last)});
    }
    return run;
}

}  // namespace transport
