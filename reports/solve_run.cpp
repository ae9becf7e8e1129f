#include "reports/solve_run.h"

#include <utility>

#include "console/scan_codes.h"
#include "console/screen_text.h"
#include "explain/step_explanation.h"
#include "session/run_assembly.h"
#include "table/whole_values.h"
#include "texts/catalogue.h"

namespace transport {

namespace {

// A space at every pause (PgDn while the list of long values shows a further part); each pause's screen is kept with its heading, which names the step the
// run last told of, and with the line in words of that step when it has one.
class PauseKeys : public KeySource {
public:
    explicit PauseKeys(std::vector<ShownScreen>* screens) : screens_(screens) {}

    void Heard(const StepReport& report) {
        using texts::Fill;
        using texts::Id;
        const std::string table = Fill(Id::TableTitle, {report.state.TableNo});
        switch (report.step) {
        case RunStep::Balanced: heading_ = texts::Text(Id::OpenProblem); break;
        case RunStep::TableShown: heading_ = Fill(Id::HeadingTable, {table}); break;
        case RunStep::CycleShown: heading_ = Fill(Id::HeadingCycle, {table}); break;
        case RunStep::Optimal: heading_ = Fill(Id::HeadingOptimal, {table}); break;
        case RunStep::NoCycle: heading_ = Fill(Id::HeadingNoCycle, {table}); break;
        case RunStep::NoAdmissiblePlan: heading_ = Fill(Id::HeadingNoAdmissiblePlan, {table}); break;
        case RunStep::EntryDone:
        case RunStep::EstimatesShown: break;
        }
        table_ = report.state.TableNo;
        if (std::string line = explainer_.Heard(report); !line.empty()) step_ = std::move(line);
    }

    // The line said since the last pause: the final screen's when no pause came after it.
    std::string TakeStep() { return std::exchange(step_, {}); }
    int Table() const { return table_; }

    KeyEvent NextKey(const Console& console) override {
        if (++pauses_ > MaxPauses) return KeyEvent::End();
        if (screens_ != nullptr)
            screens_->push_back({heading_, console.Cells(), UsedRowsText(console), TakeStep(), table_});
        // A list of long values in parts: every part kept, PgDn to the next, a space after the last.
        if (ShowsFurtherPart(console)) return KeyEvent::Scan(scan::PageDown);
        return KeyEvent::Char(' ');
    }

private:
    std::vector<ShownScreen>* screens_;
    std::string heading_;
    StepExplainer explainer_;
    std::string step_;
    int table_ = 0;
    size_t pauses_ = 0;
};

}  // namespace

SolvedRun SolveProblem(const TypedProblem& problem, const RunOptions& options, bool keepScreens) {
    SolvedRun run;
    PauseKeys pauses(keepScreens ? &run.screens : nullptr);
    RunOptions told = options;
    told.step = [&pauses, &options](const StepReport& report) {
        pauses.Heard(report);
        if (options.step) options.step(report);
    };
    AssembledRun assembled({pauses, nullptr, &problem, told});
    run.code = assembled.Run();
    run.state = assembled.state();
    if (keepScreens) {
        std::string last = UsedRowsText(assembled.console());
        if (run.screens.empty() || run.screens.back().text != last)
            run.screens.push_back({std::string(texts::Text(texts::Id::HeadingEnd)), assembled.console().Cells(), std::move(last), pauses.TakeStep(), pauses.Table()});
        // A table is shown at several pauses, each adding to the last; paper takes its last one.
        for (size_t k = 0; k + 1 < run.screens.size(); ++k)
            run.screens[k].onPaper = run.screens[k].table != run.screens[k + 1].table || !run.screens[k].step.empty();
    }
    return run;
}

}  // namespace transport
