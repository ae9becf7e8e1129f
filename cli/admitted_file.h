// A problem file as the modes without a terminal take it, one file of many: read, then
// admitted for the mode's front end. A file that cannot be read or is not taken is reported on
// err, and the run's exit code becomes that failure's unless an earlier file set one.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "files/admission.h"
#include "model/typed_problem.h"
#include "solver/variants.h"

namespace transport {

// Why a file has no problem to go on with, and the exit code of that.
struct FileFailure {
    enum Kind {
        None,
        Unreadable,  // it cannot be read or breaks a rule of the files (ExitDataError)
        NotTaken,    // the front end does not take it (the admission's code)
    } kind = None;
    int code = 0;
};

// The problem of path when front takes it; otherwise nothing, after the message on err, and
// the reason in failure when it is given. variants: the command line's (--max is read as the
// file's word max).
std::optional<TypedProblem> AdmittedFile(const std::string& path, FrontEnd front, const Variants& variants,
                                         std::FILE* err, int& code, FileFailure* failure = nullptr);

}  // namespace transport
