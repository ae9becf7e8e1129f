// Problem files written: the file format with a comment at each part, and a save that writes
// a file whole or not at all.
#pragma once

#include <string>
#include <string_view>

#include "control/typed_problem.h"

namespace transport {

// The problem in the file format, with a comment at each part; comment (when not empty) is
// written first as comment lines.
std::string ProblemFileText(const TypedProblem& problem, std::string_view comment = {});

// Writes a problem file whole or not at all. Prepare finds out, before anything else happens,
// whether a file can be created next to path (one is created there and removed at once);
// Commit writes the problem into a temporary file next to path and renames it to path, so
// that path holds the old file or the whole new one, and a run that ends before the commit
// (even by a signal) leaves nothing behind.
class ProblemSaver {
public:
    bool Prepare(const std::string& path, std::string& error);
    bool Commit(const TypedProblem& problem, std::string& error);
    bool Prepared() const { return prepared_; }

private:
    std::string path_;
    std::string pattern_;  // of the temporary file
    bool prepared_ = false;
};

}  // namespace transport
