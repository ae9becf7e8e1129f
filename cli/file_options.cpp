/*
 * Turns command-line arguments into a FileOptions in stages, each stage reporting a wrong input
 * through a refusal text instead of printing. Options are taken one at a time, then the bare file
 * names are placed, then the combination is judged, and last the paths are compared as places on
 * disk. The order matters: where the names go depends on the modes already set, and the
 * combination check reads the lists that the names filled.
 */
#include "cli/file_options.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <utility>

#include "model/problem_sizes.h"
#include "files/admission.h"
#include "files/shown_name.h"
#include "texts/catalogue.h"

namespace transport {

namespace {

constexpr int MaxExercises = 999;

// A whole number from low to high written in decimal digits only.
std::optional<uint64_t> WholeNumber(const std::string& text, uint64_t low, uint64_t high) {
    // UINT64_MAX has 20 digits, so longer text is refused even when it is only padded with zeros.
    if (text.empty() || text.size() > 20) return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tested before the multiplication, since unsigned arithmetic would wrap silently. After
        // 1844674407370955161 a digit 5 still passes and gives UINT64_MAX, while a digit 6 lowers
        // the bound to 1844674407370955160 and is refused.
        if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    if (value < low || value > high) return std::nullopt;
    return value;
}

// "3x4" (also with X, × or the Cyrillic х) as the two counts, of any size a problem file may have.
bool ParseSize(const std::string& text, int& na, int& nb) {
    // The first sign found in this order decides the split, at its first occurrence: "3x4x5"
    // leaves "4x5" on the right, which is no number. The signs differ in byte length, so the right
    // side starts after strlen(cross) bytes. Both counts stay untouched unless both sides are
    // valid.
    for (const char* cross : {"x", "X", "\u00D7", "\u0445", "\u0425"}) {  // x, X, ×, х, Х
        const size_t at = text.find(cross);
        if (at == std::string::npos) continue;
        const auto a = WholeNumber(text.substr(0, at), 0, FileMaxCount);
        const auto b = WholeNumber(text.substr(at + std::strlen(cross)), 0, FileMaxCount);
        if (!a || !b) return false;
        na = static_cast<int>(*a);
        nb = static_cast<int>(*b);
        return true;
    }
    return false;
}

}  // namespace

// An empty argument stops at the first test, so the second character is read only when there is a
// first.
bool IsOption(const char* argument) { return argument[0] == '-' && argument[1] != '\0'; }

int TakeFileOption(int argc, const char* const* argv, int k, FileOptions& options, std::string& refusal) {
    using texts::Fill;
    using texts::Id;
    // The result is always false; the option branches drop it with a comma and return -1, the code
    // for a wrong value.
    auto Fail = [&refusal](const std::string& message) {
        refusal = Fill(Id::SeeHelp, {message});
        return false;
    };
    // --option=VALUE is the option with its value joined; an option without a value takes none.
    const std::string argument = argv[k];
    // Only an argument beginning with "--" is split, and at its first equals sign, so "--save=a=b"
    // gives the value "a=b". With no equals sign the position is npos and the substr below keeps
    // the whole argument as the option.
    const size_t equals = argument.rfind("--", 0) == 0 ? argument.find('=') : std::string::npos;
    const bool joined = equals != std::string::npos;
    const std::string option = argument.substr(0, equals);
    const int taken = joined ? 1 : 2;
    auto value = [&](Id whatId) -> std::optional<std::string> {
        const std::string_view what = texts::Text(whatId);
        // A joined value must not be empty, and a separate one must exist in argv. A separate
        // value is taken as it stands, so it may be empty or begin with a dash.
        if (joined ? equals + 1 == argument.size() : k + 1 >= argc) {
            Fail(Fill(Id::OptionNeeds, {option, what}));
            return std::nullopt;
        }
        return joined ? argument.substr(equals + 1) : std::string(argv[k + 1]);
    };
    if (option == "--save") {
        const auto path = value(Id::WhatFileName);
        if (!path) return -1;
        options.savePath = *path;
        return taken;
    }
    if (option == "--format") {
        const auto format = value(Id::WhatFormat);
        if (!format) return -1;
        if (*format != "text" && *format != "html" && *format != "json" && *format != "moodle" &&
            *format != "gift")
            return Fail(Fill(Id::UnknownFormat, {ShownName(*format)})), -1;
        options.format = *format;
        return taken;
    }
    if (option == "--generate") {
        const auto count = value(Id::WhatCount);
        if (!count) return -1;
        // Limited to 1..999, which also makes the narrowing to int below lossless.
        const auto n = WholeNumber(*count, 1, MaxExercises);
        if (!n) return Fail(Fill(Id::BadCount, {ShownName(*count), MaxExercises})), -1;
        options.generate = true;
        options.request.count = static_cast<int>(*n);
        return taken;
    }
    if (option == "--size") {
        const auto size = value(Id::WhatSize);
        if (!size) return -1;
        // The sizes it makes problems of; a size that is not two counts is refused as the size
        // of no problem (0x0) is.
        if (!ParseSize(*size, options.request.na, options.request.nb)) options.request.na = options.request.nb = 0;
        if (const Admission admission = AdmitCounts(FrontEnd::Generate, *size, options.request.na, options.request.nb);
            !admission.taken)
            return Fail(admission.text), -1;
        // Set only once the counts are admitted; CheckFileOptions relies on this flag, not on the
        // counts, to know that a size was given.
        options.sizeGiven = true;
        return taken;
    }
    if (option == "--kind") {
        const auto kind = value(Id::WhatKind);
        if (!kind) return -1;
        const auto parsed = ExerciseKindOfName(*kind);
        if (!parsed)
            return Fail(Fill(Id::BadKind, {ShownName(*kind)})), -1;
        options.request.kind = *parsed;
        return taken;
    }
    if (option == "--seed") {
        const auto seed = value(Id::WhatNumber);
        if (!seed) return -1;
        // Zero is a seed like any other: request.seed is an optional, so its presence and not its
        // value tells that one was given.
        const auto parsed = WholeNumber(*seed, 0, UINT64_MAX);
        if (!parsed) return Fail(Fill(Id::BadSeed, {ShownName(*seed)})), -1;
        options.request.seed = *parsed;
        return taken;
    }
    if (option == "--out") {
        const auto out = value(Id::WhatFolder);
        if (!out) return -1;
        options.request.out = *out;
        return taken;
    }
    // ---- The exports ----
    if (option == "--category") {
        const auto name = value(Id::WhatCategory);
        if (!name) return -1;
        // An empty name can arrive here only as a separate argument, because "--category=" is
        // already refused by value().
        if (name->empty()) return Fail(std::string(texts::Text(Id::EmptyCategory))), -1;
        options.category = *name;
        options.categoryGiven = true;
        return taken;
    }
    if (option == "--pass") {
        const auto pass = value(Id::WhatPass);
        if (!pass) return -1;
        const auto parsed = WholeNumber(*pass, 0, 100);
        if (!parsed) return Fail(texts::Fill(Id::PassValue, {ShownName(*pass)})), -1;
        options.pass = static_cast<int>(*parsed);
        // The score has a default of 60, so without this flag a given 60 could not be told from
        // none when --pass is checked against --scorm.
        options.passGiven = true;
        return taken;
    }
    if (option == "--scorm") {
        const auto out = value(Id::WhatPackageFile);
        if (!out) return -1;
        options.scorm = true;
        options.scormPath = *out;
        return taken;
    }
    // ---- (end of the exports) ----
    if (joined) return 0;
    // The options from here on take no value, so they return 1 and not taken, which would be 2 and
    // swallow the next argument. A joined form such as "--solve=x" has already returned 0, as no
    // option of this function.
    if (option == "--solve") {
        options.solve = true;
        return 1;
    }
    // ---- --answers and --handout ----
    if (option == "--answers" || option == "--handout") {
        (option == "--answers" ? options.answers : options.handout) = true;
        return 1;
    }
    // ---- (end of --answers and --handout) ----
    return 0;
}

// Call it after the options have been taken, since scorm and solve choose the list. With neither
// set, as with --generate, a single name becomes problemFile, and CheckFileOptions refuses it
// there as an extra parameter.
bool TakeFileNames(const std::vector<std::string>& names, FileOptions& options, std::string& refusal) {
    if (options.scorm) {
        options.scormFiles.insert(options.scormFiles.end(), names.begin(), names.end());
        return true;
    }
    if (options.solve) {
        options.solveFiles.insert(options.solveFiles.end(), names.begin(), names.end());
        return true;
    }
    if (names.size() > 1) {
        refusal = texts::Fill(texts::Id::SeeHelp,
                              {texts::Fill(texts::Id::ProblemFileTwice, {ShownName(names[0]), ShownName(names[1])})});
        return false;
    }
    if (!names.empty()) options.problemFile = names[0];
    return true;
}

// The first rule broken gives the message, so the order of the tests decides what the user reads;
// later tests also lean on earlier ones.
bool CheckFileOptions(const FileOptions& o, bool transcript, std::string& refusal) {
    using texts::Fill;
    using texts::Id;
    auto Fail = [&refusal](const std::string& message) {
        refusal = Fill(Id::SeeHelp, {message});
        return false;
    };
    auto Refuse = [&Fail](Id id) { return Fail(std::string(texts::Text(id))); };
    // Traces of options that mean something only with --generate: the size by its flag, the seed
    // by its presence, the folder by not being empty, the kind by differing from the default.
    const bool generateOnly = o.sizeGiven || o.request.seed || o.request.out.size() > 0 ||
                              o.request.kind != ExerciseKind::Closed;
    if (o.solve && o.generate) return Refuse(Id::SolveAndGenerate);
    if (o.solve || o.generate) {
        if (!o.savePath.empty()) return Refuse(Id::SaveNotWithSolve);
        if (transcript) return Refuse(Id::TranscriptNotWithSolve);
        if (!o.problemFile.empty()) return Fail(Fill(Id::ExtraParameter, {ShownName(o.problemFile)}));
    }
    if (o.solve && o.solveFiles.empty()) return Refuse(Id::SolveNeedsFiles);
    if (!o.format.empty() && !o.solve) return Refuse(Id::FormatOnlyWithSolve);
    if (o.generate && !o.sizeGiven) return Refuse(Id::GenerateNeedsSize);
    if (o.generate && o.request.out.empty()) return Refuse(Id::GenerateNeedsOut);
    if (!o.generate && generateOnly) return Refuse(Id::GenerateOnly);
    // ---- --answers and --handout ----
    if ((o.answers || o.handout) && !o.solve) return Refuse(Id::AnswersOnlyWithSolve);
    if (o.answers && o.handout) return Refuse(Id::AnswersAndHandout);
    // ---- (end of --answers and --handout) ----
    // ---- The exports ----
    const bool lms = o.format == "moodle" || o.format == "gift";
    // A format without --solve has been refused above, so "moodle" here implies --solve as well.
    if (o.categoryGiven && o.format != "moodle") return Refuse(Id::CategoryOnlyWithMoodle);
    if (lms && (o.answers || o.handout)) return Refuse(Id::SheetsNotExported);
    if (o.passGiven && !o.scorm) return Refuse(Id::PassOnlyWithScorm);
    if (o.scorm && (o.solve || o.generate || !o.savePath.empty() || transcript)) return Refuse(Id::ScormAlone);
    if (o.scorm && o.scormFiles.empty()) return Refuse(Id::ScormNoFiles);
    // ---- (end of the exports) ----
    return true;
}

namespace {

// The place a path names, for telling whether two paths are one file: the device and inode of
// a file that exists, otherwise the path with its folder made absolute.
std::string PlaceOf(const std::string& path) {
    // stat follows symbolic links, so a link and its target, or two hard links, give the same
    // place. The "#" keeps this form apart from the absolute paths built below, which begin with a
    // slash.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        std::string place = "#";  // appended in turn: GCC 12 warns of "#" + to_string falsely
        place += std::to_string(info.st_dev);
        place += ':';
        place += std::to_string(info.st_ino);
        return place;
    }
    // The file does not exist yet, so only its folder can be resolved: "a.txt" gives ".", "/a.txt"
    // gives "/" and "d/a.txt" gives "d".
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    char* real = ::realpath(folder.c_str(), nullptr);
    // A folder that cannot be resolved leaves the path as written, and the comparison is then one
    // of plain text.
    if (real == nullptr) return path;
    // For the root folder this yields "//a.txt"; the doubled slash does no harm, as the result is
    // only compared with others built the same way. The buffer from realpath belongs to this
    // function and is freed once copied.
    std::string place = std::string(real) + "/" + (slash == std::string::npos ? path : path.substr(slash + 1));
    ::free(real);
    return place;
}

}  // namespace

bool CheckOutputsAreNotInputs(const FileOptions& o, const std::string& transcriptPath, std::string& refusal) {
    struct Named {
        std::string_view what;
        // A reference, so the table must not outlive the options and the transcript path.
        const std::string& path;
    };
    // The input stands first and the outputs follow. Comparing each output with the entries before
    // it covers the three pairs once: transcript with problem, save with problem, save with
    // transcript.
    const Named files[] = {
        {texts::Text(texts::Id::WhatProblemFile), o.problemFile}, {"--transcript", transcriptPath}, {"--save", o.savePath}};
    for (size_t out = 1; out < 3; ++out) {
        if (files[out].path.empty()) continue;
        for (size_t other = 0; other < out; ++other) {
            if (files[other].path.empty() || PlaceOf(files[out].path) != PlaceOf(files[other].path)) continue;
            refusal = texts::Fill(texts::Id::SameFile, {files[out].what, files[other].what, ShownName(files[out].path)});
            return false;
        }
    }
    return true;
}

}  // namespace transport
