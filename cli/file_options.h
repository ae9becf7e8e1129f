// The options of problem files: a problem file's name (transport FILE), --save FILE,
// --solve FILE... [--format text|html|json|moodle|gift] [--category NAME] [--answers | --handout],
// --generate COUNT --size NAxNB [--kind K] [--seed N] --out DIR and --scorm OUT.zip [--pass N] FILE....
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "generator/exercise_generator.h"

namespace transport {

struct GenerateRequest {
    int count = 0;
    int na = 0;
    int nb = 0;
    ExerciseKind kind = ExerciseKind::Closed;
    std::optional<uint64_t> seed;
    std::string out;
    bool maximum = false;  // --max: problems on the maximum
};

struct FileOptions {
    std::string problemFile;  // transport FILE
    std::string savePath;     // --save FILE
    bool solve = false;
    std::vector<std::string> solveFiles;
    std::string format;  // --format: "text", "html", "json", "moodle" or "gift"
    bool generate = false;
    GenerateRequest request;
    bool sizeGiven = false;
    // ---- What --solve writes besides the whole solutions ----
    bool answers = false;  // --answers: F and the optimal plan of each file only
    bool handout = false;  // --handout: the problems only
    // ---- (end of --answers and --handout) ----
    // ---- The exports for a learning-management system ----
    std::string category;        // --category NAME (with --format moodle)
    bool categoryGiven = false;
    bool scorm = false;          // --scorm OUT.zip FILE...
    std::string scormPath;
    std::vector<std::string> scormFiles;
    int pass = 60;               // --pass N: the mastery score, per cent
    bool passGiven = false;
    // ---- (end of the exports) ----
};

// Whether an argument is an option (-x, --xyz, or -- that ends them) rather than a file name;
// "-" alone is a name.
bool IsOption(const char* argument);

// When argv[k] is one of these options, takes it with its value (--option VALUE or
// --option=VALUE) and returns how many arguments it took; 0 when it is none of them; -1 for a
// wrong or missing value, with the message (UTF-8) in refusal.
int TakeFileOption(int argc, const char* const* argv, int k, FileOptions& options, std::string& refusal);

// The file names of the command line, in their order: the files of --solve, or else the one
// problem file; false with the message in refusal for a second problem file.
bool TakeFileNames(const std::vector<std::string>& names, FileOptions& options, std::string& refusal);

// Checks how the options go together (transcript: --transcript was given); false with the
// message in refusal.
bool CheckFileOptions(const FileOptions& options, bool transcript, std::string& refusal);

// An output that is also an input or another output (--transcript or --save naming the
// problem file, --save naming the transcript) is refused before anything is written.
bool CheckOutputsAreNotInputs(const FileOptions& options, const std::string& transcriptPath, std::string& refusal);

}  // namespace transport
