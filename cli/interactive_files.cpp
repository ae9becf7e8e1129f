/*
 * Carries a problem file and a save file through an interactive run. Prepare comes first, as
 * Entered looks at the saver it makes; the function Entered returns does the saving during the
 * run, and Finish reads the error it left. That function holds this object's address, so the
 * object must outlive the run.
 */
#include "cli/interactive_files.h"

#include <new>

#include "cli/messages.h"
#include "files/problem_file.h"
#include "files/shown_name.h"
#include "model/program_exit.h"
#include "texts/catalogue.h"

namespace transport {

int InteractiveFiles::Prepare(const FileOptions& options, std::FILE* err, const Variants& variants, FrontEnd front) {
    if (!options.problemFile.empty()) {
        std::string error;
        try {
            problem_ = ReadProblemFile(options.problemFile, error, variants.maximum);
        } catch (const std::bad_alloc&) {
            Complain(err, texts::Fill(texts::Id::FileOutOfMemory, {ShownName(options.problemFile)}));
            return ExitNoMemory;
        }
        if (!problem_) {
            Complain(err, error);
            return ExitDataError;
        }
        if (const Admission admission = Admit(front, options.problemFile, *problem_, variants); !admission.taken) {
            // Dropped so that Problem() does not offer a refused problem.
            problem_.reset();
            Complain(err, admission.text);
            return admission.code;
        }
    }
    if (!options.savePath.empty()) {
        saver_ = std::make_unique<ProblemSaver>();
        savePath_ = options.savePath;
        std::string error;
        if (!saver_->Prepare(options.savePath, error)) {
            Complain(err, error);
            return ExitUsage;
        }
    }
    return 0;
}

std::function<void(const ProblemState&)> InteractiveFiles::Entered() {
    if (!saver_) return {};
    return [this](const ProblemState& state) {
        saved_ = TypedProblemOf(state);
        // A failed commit always leaves some text, because Finish knows a failure only by
        // saveError_ not being empty.
        if (!saver_->Commit(*saved_, saveError_) && saveError_.empty())
            saveError_ = texts::Fill(texts::Id::CannotWriteFileAlone, {ShownName(savePath_)});
    };
}

int InteractiveFiles::Finish(int code, std::FILE* err) {
    if (saveError_.empty()) return code;
    // The typed problem is not lost: it follows the message, in the file's form.
    Complain(err, texts::Fill(texts::Id::SaveFailedProblemFollows, {saveError_}));
    if (saved_) PrintMessage(err, ProblemFileText(*saved_));
    // A run that already ended with another code keeps it; only a normal end becomes a write
    // error.
    return code == ExitNormal ? ExitWriteError : code;
}

}  // namespace transport
