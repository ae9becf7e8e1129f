// The files of an interactive run: its problem read from a file (transport FILE) and the
// typed problem saved (--save FILE).
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cli/file_options.h"
#include "files/admission.h"
#include "files/problem_writer.h"
#include "model/problem_state.h"
#include "model/typed_problem.h"
#include "solver/variants.h"

namespace transport {

// The interactive run's part: the problem read from its file and the save file prepared,
// both before the terminal is touched.
class InteractiveFiles {
public:
    // 0, or the exit code after a message on err (ExitDataError, ExitUsage, ExitNoMemory): a
    // problem the front end (the console's run or practice) does not take is refused
    // (files/admission.h).
    int Prepare(const FileOptions& options, std::FILE* err, const Variants& variants = {},
                FrontEnd front = FrontEnd::Console);
    // The problem read from its file, to be typed in for the user; null when it is typed.
    const TypedProblem* Problem() const { return problem_ ? &*problem_ : nullptr; }
    // What the run does once the last cost is entered: the problem saved.
    std::function<void(const ProblemState&)> Entered();
    // After the terminal is given back: a save that failed is reported, with the typed
    // problem after the message so that it is not lost; the exit code.
    int Finish(int code, std::FILE* err);

private:
    std::optional<TypedProblem> problem_;
    std::unique_ptr<ProblemSaver> saver_;
    std::string savePath_;
    std::string saveError_;
    std::optional<TypedProblem> saved_;  // the problem the save was given
};

}  // namespace transport
