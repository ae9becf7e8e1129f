// transport --solve FILE... --format json: one JSON document for the whole run (record/
// record_json.h), with the whole solutions, the answers (--answers) or the problems
// (--handout); the files read, refused and ended as the other formats have them, the messages
// on err and the exit code the same.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "reports/sheets.h"
#include "run/run_options.h"

namespace transport {

int SolveFilesJson(const std::vector<std::string>& paths, const RunOptions& options, std::FILE* out, std::FILE* err,
                   SolveSheet sheet = SolveSheet::Solutions);

}  // namespace transport
