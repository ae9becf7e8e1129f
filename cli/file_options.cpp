#include "cli/file_options.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

#include "files/shown_name.h"
#include "texts/catalogue.h"

namespace transport {

namespace {

constexpr int MaxExercises = 999;


bool StartsOption(const char* text) { return text[0] == '-' && text[1] != '\0'; }

// A whole number from low to high written in decimal digits only.
std::optional<uint64_t> WholeNumber(const std::string& text, uint64_t low, uint64_t high) {
    if (text.empty() || text.size() > 20) return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    if (value < low || value > high) return std::nullopt;
    return value;
}

// "3x4" (also with X, × or the Cyrillic х) as the two counts.
bool ParseSize(const std::string& text, int& na, int& nb) {
    for (const char* cross : {"x", "X", "\u00D7", "\u0445", "\u0425"}) {  // x, X, ×, х, Х
        const size_t at = text.find(cross);
        if (at == std::string::npos) continue;
        const auto a = WholeNumber(text.substr(0, at), 2, MaxCount);
        const auto b = WholeNumber(text.substr(at + std::strlen(cross)), 2, MaxCount);
        if (!a || !b) return false;
        na = static_cast<int>(*a);
        nb = static_cast<int>(*b);
        return true;
    }
    return false;
}

}  // namespace

int TakeFileOption(int argc, const char* const* argv, int k, FileOptions& options, std::string& refusal) {
    using texts::Fill;
    using texts::Id;
    auto Fail = [&refusal](const std::string& message) {
        refusal = Fill(Id::SeeHelp, {message});
        return false;
    };
    const std::string option = argv[k];
    auto value = [&](Id whatId) -> const char* {
        const std::string_view what = texts::Text(whatId);
        if (k + 1 >= argc) {
            Fail(Fill(Id::OptionNeeds, {option, what}));
            return nullptr;
        }
        return argv[k + 1];
    };
    if (option == "--save") {
        const char* path = value(Id::WhatFileName);
        if (path == nullptr) return -1;
        options.savePath = path;
        return 2;
    }
    if (option == "--solve") {
        options.solve = true;
        int taken = 1;
        while (k + taken < argc && !(StartsOption(argv[k + taken]) && argv[k + taken][1] == '-'))
            options.solveFiles.emplace_back(argv[k + taken++]);
        return taken;
    }
    if (option == "--format") {
        const char* format = value(Id::WhatFormat);
        if (format == nullptr) return -1;
        if (std::strcmp(format, "text") != 0 && std::strcmp(format, "html") != 0)
            return Fail(Fill(Id::UnknownFormat, {ShownName(format)})), -1;
        options.format = format;
        return 2;
    }
    if (option == "--generate") {
        const char* count = value(Id::WhatCount);
        if (count == nullptr) return -1;
        const auto n = WholeNumber(count, 1, MaxExercises);
        if (!n) return Fail(Fill(Id::BadCount, {ShownName(count), MaxExercises})), -1;
        options.generate = true;
        options.request.count = static_cast<int>(*n);
        return 2;
    }
    if (option == "--size") {
        const char* size = value(Id::WhatSize);
        if (size == nullptr) return -1;
        if (!ParseSize(size, options.request.na, options.request.nb))
            return Fail(Fill(Id::BadSize, {ShownName(size), MaxCount})), -1;
        options.sizeGiven = true;
        return 2;
    }
    if (option == "--kind") {
        const char* kind = value(Id::WhatKind);
        if (kind == nullptr) return -1;
        const auto parsed = ExerciseKindOfName(kind);
        if (!parsed)
            return Fail(Fill(Id::BadKind, {ShownName(kind)})), -1;
        options.request.kind = *parsed;
        return 2;
    }
    if (option == "--seed") {
        const char* seed = value(Id::WhatNumber);
        if (seed == nullptr) return -1;
        const auto parsed = WholeNumber(seed, 0, UINT64_MAX);
        if (!parsed) return Fail(Fill(Id::BadSeed, {ShownName(seed)})), -1;
        options.request.seed = *parsed;
        return 2;
    }
    if (option == "--out") {
        const char* out = value(Id::WhatFolder);
        if (out == nullptr) return -1;
        options.request.out = out;
        return 2;
    }
    // ---- --answers and --handout ----
    if (option == "--answers" || option == "--handout") {
        (option == "--answers" ? options.answers : options.handout) = true;
        return 1;
    }
    // ---- (end of --answers and --handout) ----
    if (!StartsOption(argv[k])) {
        if (!options.problemFile.empty())
            return Fail(Fill(Id::ProblemFileTwice, {ShownName(options.problemFile), ShownName(option)})), -1;
        options.problemFile = option;
        return 1;
    }
    return 0;
}

bool CheckFileOptions(const FileOptions& o, bool transcript, std::string& refusal) {
    using texts::Fill;
    using texts::Id;
    auto Fail = [&refusal](const std::string& message) {
        refusal = Fill(Id::SeeHelp, {message});
        return false;
    };
    auto Refuse = [&Fail](Id id) { return Fail(std::string(texts::Text(id))); };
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
    return true;
}

namespace {

// The place a path names, for telling whether two paths are one file: the device and inode of
// a file that exists, otherwise the path with its folder made absolute.
std::string PlaceOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        std::string place = "#";  // appended in turn: GCC 12 warns of "#" + to_string falsely
        place += std::to_string(info.st_dev);
        place += ':';
        place += std::to_string(info.st_ino);
        return place;
    }
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    char* real = ::realpath(folder.c_str(), nullptr);
    if (real == nullptr) return path;
    std::string place = std::string(real) + "/" + (slash == std::string::npos ? path : path.substr(slash + 1));
    ::free(real);
    return place;
}

}  // namespace

bool CheckOutputsAreNotInputs(const FileOptions& o, const std::string& transcriptPath, std::string& refusal) {
    struct Named {
        std::string_view what;
        const std::string& path;
    };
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
