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

// Writes a problem file whole or not at all: Prepare creates a temporary file next to path
// (so that a path that cannot be written is known before anything else happens), Commit
// writes the problem into it and renames it to path. A saver that is not committed removes
// its temporary file.
class ProblemSaver {
public:
    ProblemSaver() = default;
    ProblemSaver(const ProblemSaver&) = delete;
    ProblemSaver& operator=(const ProblemSaver&) = delete;
    ~ProblemSaver() { Abandon(); }

    bool Prepare(const std::string& path, std::string& error);
    bool Commit(const TypedProblem& problem, std::string& error);
    void Abandon();
    bool Prepared() const { return fd_ >= 0; }

private:
    std::string path_;
    std::string temporary_;
    int fd_ = -1;
};

}  // namespace transport
