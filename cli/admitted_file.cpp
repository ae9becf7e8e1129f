/*
 * Reads one problem file with the command line's maximum applied, then asks Admit whether the
 * front end takes it; either refusal becomes a message on err, a code and an empty result.
 */
#include "cli/admitted_file.h"

#include "cli/messages.h"
#include "files/problem_file.h"
#include "model/program_exit.h"

namespace transport {

std::optional<TypedProblem> AdmittedFile(const std::string& path, FrontEnd front, const Variants& variants,
                                         std::FILE* err, int& code, FileFailure* failure) {
    auto Failed = [&](FileFailure::Kind kind, int failureCode) {
        // The first failure of a run keeps its code: after an unreadable file, a later refusal
        // still leaves ExitDataError here.
        if (code == ExitNormal) code = failureCode;
        if (failure != nullptr) *failure = {kind, failureCode};
    };
    if (failure != nullptr) *failure = {};
    std::string error;
    auto problem = ReadProblemFile(path, error, variants.maximum);
    if (!problem) {
        Complain(err, error);
        Failed(FileFailure::Unreadable, ExitDataError);
        return std::nullopt;
    }
    if (const Admission admission = Admit(front, path, *problem, variants); !admission.taken) {
        Complain(err, admission.text);
        Failed(FileFailure::NotTaken, admission.code);
        return std::nullopt;
    }
    return problem;
}

}  // namespace transport
