// The modes that write for a learning-management system: a set of problem files as Moodle XML
// or GIFT on standard output (--solve --format moodle|gift), and the practice as a SCORM 1.2
// package (--scorm).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "cli/file_options.h"
#include "run/run_options.h"

namespace transport {

// transport --solve FILE... --format moodle|gift: one question per file solved to its optimum;
// a wrong file, a problem without an admissible plan (code 4) or a run cut short is reported on
// err and asks nothing, the others are still written. 0, or the code of the first failure.
int ExportFiles(const std::vector<std::string>& paths, const std::string& format, const std::string& category,
                const RunOptions& options, std::FILE* out, std::FILE* err);

// The places where the program looks for its page, in order: beside the program, where make
// web builds it (../build-web/ from the program's folder) and where make install puts it
// (../share/transport/).
std::vector<std::string> PagePlaces();

// transport --scorm OUT.zip [--pass N] FILE...: the package, whole or not at all; an existing
// OUT.zip is replaced as --save replaces a file. page: the page's path, or "" to look for it
// in PagePlaces().
int MakeScormPackage(const FileOptions& options, std::FILE* out, std::FILE* err, const std::string& page = "");

}  // namespace transport
