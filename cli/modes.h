// The modes that need no terminal: whole solutions of problem files (--solve) and exercise
// sets (--generate).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "cli/file_options.h"
#include "reports/sheets.h"
#include "run/run_options.h"

namespace transport {

// transport --solve: every file run to its end, its screens and summary on out; a wrong file
// reported on err, the others still solved. 0 when all were solved, otherwise the code of the
// first failure (ExitDataError for a wrong file). sheet: the whole solutions, the answers
// only, or the problems only (nothing is solved).
int SolveFiles(const std::vector<std::string>& paths, bool html, const RunOptions& options, std::FILE* out,
               std::FILE* err, SolveSheet sheet = SolveSheet::Solutions);

// transport --generate: the files DIR/01.txt ..., none written when one of them exists.
int GenerateExercises(const GenerateRequest& request, std::FILE* out, std::FILE* err);

}  // namespace transport
