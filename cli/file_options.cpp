#include "cli/file_options.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

#include "console/shown_counts.h"
#include "files/shown_name.h"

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
    for (const char* cross : {"x", "X", "×", "х", "Х"}) {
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
    auto Fail = [&refusal](const std::string& message) {
        refusal = message + " (см. transport --help)";
        return false;
    };
    const std::string option = argv[k];
    auto value = [&](const char* what) -> const char* {
        if (k + 1 >= argc) {
            Fail("после " + option + " нужно " + what);
            return nullptr;
        }
        return argv[k + 1];
    };
    if (option == "--save") {
        const char* path = value("имя файла");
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
        const char* format = value("text или html");
        if (format == nullptr) return -1;
        if (std::strcmp(format, "text") != 0 && std::strcmp(format, "html") != 0)
            return Fail("неизвестный формат " + ShownName(format) + ": нужно text или html"), -1;
        options.format = format;
        return 2;
    }
    if (option == "--generate") {
        const char* count = value("число задач");
        if (count == nullptr) return -1;
        const auto n = WholeNumber(count, 1, MaxExercises);
        if (!n) return Fail("число задач " + ShownName(count) + ": нужно от 1 до " + std::to_string(MaxExercises)), -1;
        options.generate = true;
        options.request.count = static_cast<int>(*n);
        return 2;
    }
    if (option == "--size") {
        const char* size = value("размер NAxNB");
        if (size == nullptr) return -1;
        if (!ParseSize(size, options.request.na, options.request.nb))
            return Fail("размер " + ShownName(size) + ": нужно NAxNB, NA и NB от 2 до " + std::to_string(MaxCount) +
                        ", например 3x4"),
                   -1;
        options.sizeGiven = true;
        return 2;
    }
    if (option == "--kind") {
        const char* kind = value("closed, surplus, shortage, degenerate или prohibited");
        if (kind == nullptr) return -1;
        const auto parsed = ExerciseKindOfName(kind);
        if (!parsed)
            return Fail("вид задач " + ShownName(kind) + ": нужно closed, surplus, shortage, degenerate или prohibited"), -1;
        options.request.kind = *parsed;
        return 2;
    }
    if (option == "--seed") {
        const char* seed = value("число");
        if (seed == nullptr) return -1;
        const auto parsed = WholeNumber(seed, 0, UINT64_MAX);
        if (!parsed) return Fail("--seed " + ShownName(seed) + ": нужно целое число от 0 до 18446744073709551615"), -1;
        options.request.seed = *parsed;
        return 2;
    }
    if (option == "--out") {
        const char* out = value("каталог");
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
        if (!options.problemFile.empty()) return Fail("файл задачи задан дважды: " + ShownName(options.problemFile) + " и " + ShownName(option)), -1;
        options.problemFile = option;
        return 1;
    }
    return 0;
}

bool CheckFileOptions(const FileOptions& o, bool transcript, std::string& refusal) {
    auto Fail = [&refusal](const std::string& message) {
        refusal = message + " (см. transport --help)";
        return false;
    };
    const bool generateOnly = o.sizeGiven || o.request.seed || o.request.out.size() > 0 ||
                              o.request.kind != ExerciseKind::Closed;
    if (o.solve && o.generate) return Fail("--solve и --generate не сочетаются");
    if (o.solve || o.generate) {
        if (!o.savePath.empty()) return Fail("--save сохраняет набранную задачу и не сочетается с --solve и --generate");
        if (transcript) return Fail("--transcript записывает работу в терминале и не сочетается с --solve и --generate");
        if (!o.problemFile.empty()) return Fail("лишний параметр " + ShownName(o.problemFile));
    }
    if (o.solve && o.solveFiles.empty()) return Fail("после --solve нужны файлы задач");
    if (!o.format.empty() && !o.solve) return Fail("--format действует только с --solve");
    if (o.generate && !o.sizeGiven) return Fail("для --generate нужен --size NAxNB");
    if (o.generate && o.request.out.empty()) return Fail("для --generate нужен --out КАТАЛОГ");
    if (!o.generate && generateOnly) return Fail("--size, --kind, --seed и --out действуют только с --generate");
    // ---- --answers and --handout ----
    if ((o.answers || o.handout) && !o.solve) return Fail("--answers и --handout действуют только с --solve");
    if (o.answers && o.handout) return Fail("--answers и --handout не сочетаются: ответы и условия пишутся отдельно");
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
        const char* what;
        const std::string& path;
    };
    const Named files[] = {{"файл задачи", o.problemFile}, {"--transcript", transcriptPath}, {"--save", o.savePath}};
    for (size_t out = 1; out < 3; ++out) {
        if (files[out].path.empty()) continue;
        for (size_t other = 0; other < out; ++other) {
            if (files[other].path.empty() || PlaceOf(files[out].path) != PlaceOf(files[other].path)) continue;
            refusal = std::string(files[out].what) + " и " + files[other].what + " называют один и тот же файл " +
                      ShownName(files[out].path) + ": ничего не записано (см. transport --help)";
            return false;
        }
    }
    return true;
}

}  // namespace transport
