#include "cli/modes.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <new>
#include <utility>

#include "cli/admitted_file.h"
#include "cli/messages.h"
#include "files/admission.h"
#include "files/new_folder.h"
#include "files/problem_file.h"
#include "files/problem_writer.h"
#include "files/quiet_writes.h"
#include "files/shown_name.h"
#include "model/problem_sizes.h"
#include "model/program_exit.h"
#include "reports/html_report.h"
#include "reports/solve_report.h"
#include "solver/preparation.h"
#include "texts/catalogue.h"

namespace transport {

namespace {

// Pads with zeros to two places, or three once the set has 100 files, so that names sort in number
// order: 7 of 12 gives 07, 7 of 120 gives 007. The size test keeps the unsigned subtraction from
// wrapping when the number is already wider than the field.
std::string TwoDigits(int number, int count) {
    std::string text = std::to_string(number);
    const size_t width = count >= 100 ? 3 : 2;
    return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
}

}  // namespace

int SolveFiles(const std::vector<std::string>& paths, bool html, const RunOptions& options, std::FILE* out,
               std::FILE* err, SolveSheet sheet) {
    int code = ExitNormal;
    bool first = true;
    const bool whole = sheet == SolveSheet::Solutions;
    const FrontEnd front = whole ? FrontEnd::Solve : sheet == SolveSheet::Answers ? FrontEnd::Answers : FrontEnd::Handout;
    // A file over the size limit (ulimit -f) is a write error to report, not the end.
    QuietWrites quiet;
    int writeError = 0;
    auto Put = [&](const std::string& text) {
        if (writeError != 0) return;
        errno = 0;
        if (std::fputs(text.c_str(), out) < 0 || std::fflush(out) != 0) writeError = errno != 0 ? errno : EIO;
    };
    if (html) Put(whole ? HtmlPageStart() : HtmlSheetStart(sheet));
    // The file's text, after the blank line that parts it from the one before.
    auto PutFile = [&](const std::string& text) {
        if (!html && !first) Put("\n");
        first = false;
        Put(text);
    };
    for (const std::string& path : paths) {
        if (writeError != 0) break;
        // A file too large for the memory there is is reported as a wrong file is, the others
        // still solved; nothing of it is written.
        try {
            // A problem the sheet does not take is refused, the others solved.
            auto problem = AdmittedFile(path, front, options.variants, err, code);
            if (!problem) continue;
            if (sheet == SolveSheet::Handout) {
                // The problem as its file gives it; --max asks for the maximum as the file's word
                // max does. It is written in pieces, after the blank line.
                PutFile("");
                PutHandout(path, AsAsked(std::move(*problem), options.variants), html, Put);
                continue;
            }
            const SolvedFile file = SolveFile(path, std::move(*problem), options, whole);
            if (whole)
                PutFile(html ? HtmlSolvedFile(file) : SolvedText(file));
            else
                PutFile(html ? HtmlAnswer(file) : AnswerText(file));
            if (file.run.code == ExitNoAdmissiblePlan) {
                // With limits the artificial routes ship what the limits cannot hold.
                const bool artificial = file.size == SizeClass::Summary
                                            ? file.large.ShipsArtificially()
                                            : std::any_of(file.summary.routes.begin(), file.summary.routes.end(),
                                                          [](const Route& route) { return route.artificial; });
                Complain(err, texts::Fill(artificial ? texts::Id::FileNoAdmissiblePlanLimits : texts::Id::FileNoAdmissiblePlan,
                                          {ShownName(path)}));
                if (code == ExitNormal) code = file.run.code;
            } else if (file.run.code != ExitNormal) {
                Complain(err, texts::Fill(texts::Id::FileUnfinished, {ShownName(path), file.run.code}));
                if (code == ExitNormal) code = file.run.code;
            }
        } catch (const std::bad_alloc&) {
            Complain(err, texts::Fill(texts::Id::FileOutOfMemory, {ShownName(path)}));
            if (code == ExitNormal) code = ExitNoMemory;
        }
    }
    if (html) Put(whole ? HtmlPageEnd() : HtmlSheetEnd());
    if (writeError == 0 && (std::fflush(out) != 0 || std::ferror(out))) writeError = errno != 0 ? errno : EIO;
    quiet.Failed(writeError);
    if (writeError != 0) {
        Complain(err, texts::Fill(texts::Id::CannotWriteResult, {SystemReason(writeError)}));
        code = ExitWriteError;
    }
    return code;
}

int GenerateExercises(const GenerateRequest& request, std::FILE* out, std::FILE* err) {
    // Without a given seed, the clock is mixed with the process number in the upper 32 bits, so
    // two runs started at the same tick still differ.
    const uint64_t seed = request.seed ? *request.seed
                                       : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
                                             (static_cast<uint64_t>(::getpid()) << 32);
    // Spells out the seed even when it was picked here, so that the line stored in each file and
    // in the report is enough to ask for the same set again. The output folder is not part of it.
    const std::string command = "transport --generate " + std::to_string(request.count) + " --size " +
                                std::to_string(request.na) + "x" + std::to_string(request.nb) + " --kind " +
                                ExerciseKindName(request.kind) + (request.maximum ? " --max" : "") + " --seed " +
                                std::to_string(seed);
    // The whole set is made first, so that nothing is written when one problem cannot be.
    std::vector<std::string> fileTexts;
    for (int n = 1; n <= request.count; ++n) {
        // The seed stays the same for the whole set; the number n is what sets one exercise apart
        // from the next.
        const auto problem = MakeExercise(request.na, request.nb, request.kind, seed, n, request.maximum);
        if (!problem) {
            Complain(err, texts::Fill(texts::Id::ExerciseNotMade, {n}));
            return ExitSoftware;
        }
        fileTexts.push_back(ProblemFileText(*problem, texts::Fill(texts::Id::ExerciseComment, {n, request.count, command})));
    }
    std::vector<std::pair<std::string, std::string>> files;
    for (int n = 1; n <= request.count; ++n)
        files.emplace_back(TwoDigits(n, request.count) + ".txt", std::move(fileTexts[static_cast<size_t>(n - 1)]));
    const NewFolderResult result = PutNewFolder(request.out, files);
    // A refusal by the folder step counts as a usage error, any other failure as a write error.
    if (result.kind != NewFolderResult::Kind::Written) {
        Complain(err, result.message);
        return result.kind == NewFolderResult::Kind::Refused ? ExitUsage : ExitWriteError;
    }
    std::string report;
    for (const auto& [name, text] : files) report += ShownName(request.out + "/" + name) + "\n";
    report += texts::Fill(texts::Id::ExercisesWritten, {request.count, command}) + "\n";
    QuietWrites quiet;
    errno = 0;
    // The files are already in place here, so a failure loses only the report, though the exit
    // code still says a write failed.
    if (std::fputs(report.c_str(), out) < 0 || std::fflush(out) != 0) {
        const int fault = errno != 0 ? errno : EIO;
        quiet.Failed(fault);
        Complain(err, texts::Fill(texts::Id::ReportNotWritten, {SystemReason(fault)}));
        return ExitWriteError;
    }
    return ExitNormal;
}

}  // namespace transport
