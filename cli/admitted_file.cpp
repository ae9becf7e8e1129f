#include "cli/admitted_file.h"

#include "cli/messages.h"
#include "files/problem_file.h"
#include "model/program_exit.h"

namespace transport {

std::optional<TypedProblem> AdmittedFile(const std::string& path, FrontEnd front, const Variants& variants,
                                         std::FILE* err, int& code) {
    std::string error;
    auto problem = ReadProblemFile(path, error, variants.maximum);
    if (!problem) {
        Complain(err, error);
        if (code == ExitNormal) code = ExitDataError;
        return std::nullopt;
    }
    if (const Admission admission = Admit(front, path, *problem, variants); !admission.taken) {
        Complain(err, admission.text);
        if (code == ExitNormal) code = admission.code;
        return std::nullopt;
    }
    return problem;
}

}  // namespace transport
