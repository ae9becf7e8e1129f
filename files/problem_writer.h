// Problem files written: the file format with a comment at each part, and a save that writes
// a file whole or not at all.
#pragma once

#include <string>
#include <string_view>

#include "files/new_file.h"
#include "model/typed_problem.h"

namespace transport {

// The problem in the file format, with a comment at each part; comment (when not empty) is
// written first as comment lines.
std::string ProblemFileText(const TypedProblem& problem, std::string_view comment = {});

// Writes a problem file whole or not at all. Prepare makes, before anything else happens, the
// new file beside path (NewFile: without a name, so a run that ends before the commit, even by
// a kill, leaves nothing behind); Commit writes the problem into it and puts it at path, so
// that path holds the old file or the whole new one, with the old one's permission bits, and
// a symbolic link at path stays and leads to the new file. A device or a fifo at path is
// written to as it is.
class ProblemSaver {
public:
    bool Prepare(const std::string& path, std::string& error);
    bool Commit(const TypedProblem& problem, std::string& error);
    bool Prepared() const { return prepared_; }

private:
    std::string path_;
    NewFile file_;
    bool special_ = false;
    bool prepared_ = false;
};

}  // namespace transport
