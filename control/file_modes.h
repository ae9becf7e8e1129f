// The options of problem files and what they do: a run from a file (transport FILE), the typed
// problem saved (--save FILE), whole solutions without a terminal (--solve FILE... [--format
// html]) and exercise sets (--generate COUNT --size NAxNB [--kind K] [--seed N] --out DIR).
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/key_source.h"
#include "control/exercise_generator.h"
#include "control/preset_keys.h"
#include "control/problem_file.h"
#include "control/run_program.h"

namespace transport {

struct GenerateRequest {
    int count = 0;
    int na = 0;
    int nb = 0;
    ExerciseKind kind = ExerciseKind::Closed;
    std::optional<uint64_t> seed;
    std::string out;
};

struct FileOptions {
    std::string problemFile;  // transport FILE
    std::string savePath;     // --save FILE
    bool solve = false;
    std::vector<std::string> solveFiles;
    std::string format;  // --format: "text" or "html"
    bool generate = false;
    GenerateRequest request;
    bool sizeGiven = false;
};

// When argv[k] is one of these options (or a problem file's name), takes it with its values
// and returns how many arguments it took; 0 when it is none of them; -1 after a message on
// standard error for a wrong value.
int TakeFileOption(int argc, char** argv, int k, FileOptions& options);

// Checks how the options go together (transcript: --transcript was given); false after a
// message on standard error.
bool CheckFileOptions(const FileOptions& options, bool transcript);

// transport --solve: every file run to its end, its screens and summary on out; a wrong file
// reported on err, the others still solved. 0 when all were solved, otherwise the code of the
// first failure (ExitDataError for a wrong file).
int SolveFiles(const std::vector<std::string>& paths, bool html, std::FILE* out, std::FILE* err);

// transport --generate: the files DIR/01.txt ..., none written when one of them exists.
int GenerateExercises(const GenerateRequest& request, std::FILE* out, std::FILE* err);

// The interactive run's part: the problem read from its file and the save file prepared,
// both before the terminal is touched.
class InteractiveFiles {
public:
    // 0, or the exit code after a message on err (ExitDataError, ExitUsage).
    int Prepare(const FileOptions& options, std::FILE* err);
    // The keys of the run: base, behind the typed problem when it comes from a file.
    KeySource& Keys(KeySource& base);
    // What the run does once the last cost is entered: the problem saved.
    EntryDone Entered();
    // After the terminal is given back: a save that failed is reported; the exit code.
    int Finish(int code, std::FILE* err);

private:
    std::optional<TypedProblem> problem_;
    std::unique_ptr<PresetKeys> preset_;
    std::unique_ptr<ProblemSaver> saver_;
    std::string savePath_;
    std::string saveError_;
};

}  // namespace transport
