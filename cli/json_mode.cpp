#include "cli/json_mode.h"

#include <cerrno>
#include <new>
#include <utility>

#include "cli/admitted_file.h"
#include "cli/messages.h"
#include "files/problem_file.h"
#include "files/quiet_writes.h"
#include "files/shown_name.h"
#include "model/problem_sizes.h"
#include "model/program_exit.h"
#include "record/record_json.h"
#include "record/record_run.h"
#include "reports/solve_report.h"
#include "solver/preparation.h"
#include "texts/catalogue.h"

namespace transport {

namespace {

// Whether the plan of a record that ends with no admissible plan ships on the artificial row or
// column (the limits cannot carry it all) rather than on a prohibited route.
bool ShipsArtificially(const record::SolutionRecord& r) {
    if (!r.prepared.artificial) return false;
    for (const record::CellAmount& route : r.summary.routes)
        if (route.row == r.prepared.rows || route.column == r.prepared.columns) return true;
    return false;
}

}  // namespace

int SolveFilesJson(const std::vector<std::string>& paths, const RunOptions& options, std::FILE* out, std::FILE* err,
                   SolveSheet sheet) {
    int code = ExitNormal;
    auto Failed = [&code](int failure) {
        if (code == ExitNormal) code = failure;
    };
    record::RecordDocument document;
    const FrontEnd front = sheet == SolveSheet::Handout   ? FrontEnd::Handout
                           : sheet == SolveSheet::Answers ? FrontEnd::Answers
                                                          : FrontEnd::Solve;
    for (const std::string& path : paths) {
        // A file too large for the memory there is has an entry as a wrong file has, the others
        // still solved.
        try {
            // A file is taken as --solve takes it; one it does not take has an entry of its own.
            FileFailure failure;
            auto problem = AdmittedFile(path, front, options.variants, err, code, &failure);
            if (!problem) {
                document.AddFault(path, failure.kind == FileFailure::Unreadable ? record::FileFault::Unreadable
                                                                                : record::FileFault::NotTaken,
                                  failure.code);
                continue;
            }
            if (sheet == SolveSheet::Handout) {
                // The problem of any size, as its file gives it; --max as the file's word max.
                document.AddProblem(path, record::TypedValuesOf(AsAsked(std::move(*problem), options.variants), true));
                continue;
            }
            const record::SolutionRecord solved = record::RecordSolution(std::move(*problem), options.variants);
            problem.reset();
            document.Add(path, solved, sheet == SolveSheet::Answers ? record::RecordPart::Answers : record::RecordPart::Whole);
            if (solved.code == ExitNoAdmissiblePlan) {
                Complain(err, texts::Fill(ShipsArtificially(solved) ? texts::Id::FileNoAdmissiblePlanLimits
                                                                    : texts::Id::FileNoAdmissiblePlan,
                                          {ShownName(path)}));
                Failed(solved.code);
            } else if (solved.code != ExitNormal) {
                Complain(err, texts::Fill(texts::Id::FileUnfinished, {ShownName(path), solved.code}));
                Failed(solved.code);
            }
        } catch (const std::bad_alloc&) {
            Complain(err, texts::Fill(texts::Id::FileOutOfMemory, {ShownName(path)}));
            document.AddFault(path, record::FileFault::OutOfMemory, ExitNoMemory);
            Failed(ExitNoMemory);
        }
    }
    // The document written whole at the end; a file over the size limit (ulimit -f) is a write
    // error to report.
    QuietWrites quiet;
    const std::string text = document.Text();
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fflush(out) != 0 || std::ferror(out)) {
        const int fault = errno != 0 ? errno : EIO;
        quiet.Failed(fault);
        Complain(err, texts::Fill(texts::Id::CannotWriteResult, {SystemReason(fault)}));
        code = ExitWriteError;
    }
    return code;
}

}  // namespace transport
