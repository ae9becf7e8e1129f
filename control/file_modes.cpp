/*
 * Reads the problem-file options from the command line, checks that they go together, and carries
 * out what they ask. TakeFileOption fills a FileOptions one option per call, and CheckFileOptions
 * judges the combination once the arguments are taken. SolveFiles and GenerateExercises then work
 * without a terminal and return an exit code. InteractiveFiles serves the terminal run instead:
 * Prepare must come before Keys and Entered, which look at the problem and saver it set up, and
 * Finish comes last because it reads the error the save callback left.
 */
#include "control/file_modes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "control/html_report.h"
#include "control/solve_report.h"
#include "model/program_exit.h"

namespace transport {

namespace {

constexpr int MaxExercises = 999;

// Returns false every time, so a check can print its message and fail in one return statement.
bool Fail(const std::string& message) {
    std::fprintf(stderr, "transport: %s (см. transport --help)\n", message.c_str());
    return false;
}

// A lone "-" does not count as an option, so it is taken as a file name.
bool StartsOption(const char* text) { return text[0] == '-' && text[1] != '\0'; }

// A whole number from low to high written in decimal digits only.
std::optional<uint64_t> WholeNumber(const std::string& text, uint64_t low, uint64_t high) {
    // UINT64_MAX has 20 digits, so longer text is refused, even when its extra digits are leading
    // zeros.
    if (text.empty() || text.size() > 20) return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tests for overflow before multiplying. After 1844674407370955161 a digit 5 still fits
        // and gives UINT64_MAX, while for a 6 the limit drops to 1844674407370955160 and the
        // number is refused.
        if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    if (value < low || value > high) return std::nullopt;
    return value;
}

// "3x4" (also with X, × or the Cyrillic х) as the two counts.
bool ParseSize(const std::string& text, int& na, int& nb) {
    // The first sign in this list that occurs in the text decides the split: "3x4" gives "3" and
    // "4", while "3x4x5" leaves "4x5" as the second count and is refused.
    for (const char* cross : {"x", "X", "×", "х", "Х"}) {
        const size_t at = text.find(cross);
        if (at == std::string::npos) continue;
        const auto a = WholeNumber(text.substr(0, at), 2, MaxCount);
        // Some of the signs take more than one byte in UTF-8, so the second count starts after the
        // sign's full length.
        const auto b = WholeNumber(text.substr(at + std::strlen(cross)), 2, MaxCount);
        if (!a || !b) return false;
        // Both counts are known to be good here, so a refused size leaves na and nb untouched.
        na = static_cast<int>(*a);
        nb = static_cast<int>(*b);
        return true;
    }
    return false;
}

// A write may take only part of the text, so the loop goes on from the first unwritten byte. A
// call interrupted by a signal is repeated, and any other result without progress is a failure.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<size_t>(put);
    }
    return true;
}

// Writes text to path whole, and only when no file of that name exists: a temporary file
// is written, then linked to the name (which fails when the name is taken) and removed.
bool WriteNewFile(const std::string& path, const std::string& text, std::string& error) {
    // The temporary name lies in the same directory as path, because a hard link cannot cross file
    // systems. mkostemp replaces the six X in place.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = "не удаётся создать файл " + path + ": " + std::strerror(errno);
        return false;
    }
    // mkostemp creates the file for its owner alone. The mask can be read only by setting it, so
    // it is set and put back at once, and the file gets the permissions of an ordinary new one:
    // 0644 under a mask of 022.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    bool good = WriteAll(fd, text) && ::fsync(fd) == 0;
    // errno is kept now, because close and unlink below may overwrite it before the message is
    // made.
    int fault = good ? 0 : errno;
    // The descriptor is closed in either case, but an error of close counts only when nothing
    // failed before it.
    if (::close(fd) != 0 && good) {
        good = false;
        fault = errno;
    }
    // link refuses a taken name in one step with EEXIST, where rename would silently replace the
    // file.
    if (good && ::link(temporary.c_str(), path.c_str()) != 0) {
        good = false;
        fault = errno;
    }
    ::unlink(temporary.c_str());
    if (!good) {
        error = fault == EEXIST ? "файл " + path + " уже есть, он не перезаписывается"
                                : "не удаётся записать файл " + path + ": " + std::strerror(fault);
        return false;
    }
    return true;
}

// The width follows the size of the whole set, so that the names sort in number order: 3 becomes
// "03" in a set of 12 and "003" in a set of 100.
std::string TwoDigits(int number, int count) {
    std::string text = std::to_string(number);
    const size_t width = count >= 100 ? 3 : 2;
    return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
}

}  // namespace

// Compares argv[k] with each option in turn. The count returned includes the option itself, so an
// option with one value gives 2. When an option is repeated the later value replaces the earlier
// one, but --solve adds to its list and a second problem file is refused.
int TakeFileOption(int argc, char** argv, int k, FileOptions& options) {
    const std::string option = argv[k];
    // Gives the argument after the option, whatever it begins with, or null after a message when
    // the command line ends there.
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
        // Takes file names up to the next argument that begins with two dashes; a name with a
        // single dash still counts as a file. For "--solve a.txt b.txt --format html" the result
        // is 3. An empty list is accepted here and refused by CheckFileOptions.
        while (k + taken < argc && !(StartsOption(argv[k + taken]) && argv[k + taken][1] == '-'))
            options.solveFiles.emplace_back(argv[k + taken++]);
        return taken;
    }
    if (option == "--format") {
        const char* format = value("text или html");
        if (format == nullptr) return -1;
        // The comma drops the false that Fail returns and gives -1. Returned by itself, false
        // would become 0, which means that the argument is not one of these options.
        if (std::strcmp(format, "text") != 0 && std::strcmp(format, "html") != 0)
            return Fail("неизвестный формат " + std::string(format) + ": нужно text или html"), -1;
        options.format = format;
        return 2;
    }
    if (option == "--generate") {
        const char* count = value("число задач");
        if (count == nullptr) return -1;
        const auto n = WholeNumber(count, 1, MaxExercises);
        if (!n) return Fail("число задач " + std::string(count) + ": нужно от 1 до " + std::to_string(MaxExercises)), -1;
        options.generate = true;
        options.request.count = static_cast<int>(*n);
        return 2;
    }
    if (option == "--size") {
        const char* size = value("размер NAxNB");
        if (size == nullptr) return -1;
        if (!ParseSize(size, options.request.na, options.request.nb))
            return Fail("размер " + std::string(size) + ": нужно NAxNB, NA и NB от 2 до " + std::to_string(MaxCount) +
                        ", например 3x4"),
                   -1;
        options.sizeGiven = true;
        return 2;
    }
    if (option == "--kind") {
        const char* kind = value("closed, surplus, shortage или degenerate");
        if (kind == nullptr) return -1;
        const auto parsed = ExerciseKindOfName(kind);
        if (!parsed)
            return Fail("вид задач " + std::string(kind) + ": нужно closed, surplus, shortage или degenerate"), -1;
        options.request.kind = *parsed;
        return 2;
    }
    if (option == "--seed") {
        const char* seed = value("число");
        if (seed == nullptr) return -1;
        // The range covers the whole type, so just malformed or overflowing text is refused.
        const auto parsed = WholeNumber(seed, 0, UINT64_MAX);
        if (!parsed) return Fail("--seed " + std::string(seed) + ": нужно целое число от 0 до 18446744073709551615"), -1;
        options.request.seed = *parsed;
        return 2;
    }
    if (option == "--out") {
        const char* out = value("каталог");
        if (out == nullptr) return -1;
        options.request.out = out;
        return 2;
    }
    // Reached when no named option matched: whatever does not look like an option is the problem
    // file.
    if (!StartsOption(argv[k])) {
        if (!options.problemFile.empty()) return Fail("файл задачи задан дважды: " + options.problemFile + " и " + option), -1;
        options.problemFile = option;
        return 1;
    }
    // An option unknown here is left to the caller, without a message.
    return 0;
}

// The checks run in order and the first that fails gives the one message printed.
bool CheckFileOptions(const FileOptions& o, bool transcript) {
    // Notes whether an option that needs --generate was given. The seed is an optional, so --seed
    // 0 counts as given, while the kind shows only when it differs from the default.
    const bool generateOnly = o.sizeGiven || o.request.seed || o.request.out.size() > 0 ||
                              o.request.kind != ExerciseKind::Closed;
    if (o.solve && o.generate) return Fail("--solve и --generate не сочетаются");
    if (o.solve || o.generate) {
        if (!o.savePath.empty()) return Fail("--save сохраняет набранную задачу и не сочетается с --solve и --generate");
        if (transcript) return Fail("--transcript записывает работу в терминале и не сочетается с --solve и --generate");
        if (!o.problemFile.empty()) return Fail("лишний параметр " + o.problemFile);
    }
    if (o.solve && o.solveFiles.empty()) return Fail("после --solve нужны файлы задач");
    if (!o.format.empty() && !o.solve) return Fail("--format действует только с --solve");
    if (o.generate && !o.sizeGiven) return Fail("для --generate нужен --size NAxNB");
    if (o.generate && o.request.out.empty()) return Fail("для --generate нужен --out КАТАЛОГ");
    if (!o.generate && generateOnly) return Fail("--size, --kind, --seed и --out действуют только с --generate");
    return true;
}

// Takes the files one by one, and a failure never stops the loop: it is reported, and the first
// one sets the exit code. A wrong file followed by an unfinished solution thus returns
// ExitDataError.
int SolveFiles(const std::vector<std::string>& paths, bool html, std::FILE* out, std::FILE* err) {
    int code = ExitNormal;
    bool first = true;
    // The page's start and end are written even when no file could be read, so the HTML stays well
    // formed.
    if (html) std::fputs(HtmlPageStart().c_str(), out);
    for (const std::string& path : paths) {
        std::string error;
        const auto problem = ReadProblemFile(path, error);
        if (!problem) {
            std::fprintf(err, "transport: %s\n", error.c_str());
            if (code == ExitNormal) code = ExitDataError;
            continue;
        }
        const SolvedFile file = SolveFile(path, *problem);
        if (html) {
            std::fputs(HtmlSolvedFile(file).c_str(), out);
        } else {
            // The blank line stands between solutions. A file that could not be read does not
            // clear first, so it leaves no blank line at the top.
            if (!first) std::fputs("\n", out);
            std::fputs(SolvedText(file).c_str(), out);
        }
        first = false;
        // The screens of an unfinished run have already been written above; the message and the
        // code come in addition.
        if (file.run.code != ExitNormal) {
            std::fprintf(err, "transport: %s: решение не доведено до конца (код %d)\n", path.c_str(), file.run.code);
            if (code == ExitNormal) code = file.run.code;
        }
        // Hands over each file's output before the next file is begun.
        std::fflush(out);
    }
    if (html) std::fputs(HtmlPageEnd().c_str(), out);
    // The stream's error flag stays set, so ferror also catches a write that failed earlier in the
    // loop, even when this last flush succeeds.
    if (std::fflush(out) != 0 || std::ferror(out)) {
        std::fprintf(err, "transport: не удаётся записать результат: %s\n", std::strerror(errno));
        if (code == ExitNormal) code = ExitUsage;
    }
    return code;
}

int GenerateExercises(const GenerateRequest& request, std::FILE* out, std::FILE* err) {
    // Without --seed the clock's count is combined with the process number in the upper half, so
    // that two runs started at the same moment differ. The seed used goes into the command text
    // below, from which the set can be asked for again.
    const uint64_t seed = request.seed ? *request.seed
                                       : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
                                             (static_cast<uint64_t>(::getpid()) << 32);
    struct stat info {};
    // mkdir makes the last part of the path only, so a missing parent directory ends in the error
    // message.
    if (::stat(request.out.c_str(), &info) != 0) {
        if (errno != ENOENT || ::mkdir(request.out.c_str(), 0777) != 0) {
            std::fprintf(err, "transport: не удаётся создать каталог %s: %s\n", request.out.c_str(), std::strerror(errno));
            return ExitUsage;
        }
    } else if (!S_ISDIR(info.st_mode)) {
        std::fprintf(err, "transport: %s не каталог\n", request.out.c_str());
        return ExitUsage;
    }
    std::vector<std::string> paths;
    for (int n = 1; n <= request.count; ++n) {
        paths.push_back(request.out + "/" + TwoDigits(n, request.count) + ".txt");
        // All names are checked before the first file is written. lstat does not follow links, so
        // a link that points nowhere also counts as a taken name.
        if (::lstat(paths.back().c_str(), &info) == 0) {
            std::fprintf(err, "transport: файл %s уже есть: задачи не записаны, ничего не перезаписывается\n",
                         paths.back().c_str());
            return ExitUsage;
        }
    }
    // The same command goes into the comment of each problem file and into the closing line.
    const std::string command = "transport --generate " + std::to_string(request.count) + " --size " +
                                std::to_string(request.na) + "x" + std::to_string(request.nb) + " --kind " +
                                ExerciseKindName(request.kind) + " --seed " + std::to_string(seed);
    for (int n = 1; n <= request.count; ++n) {
        const auto problem = MakeExercise(request.na, request.nb, request.kind, seed, n);
        if (!problem) {
            std::fprintf(err, "transport: задача %d не составлена: не найдено задачи с единственным оптимальным планом\n", n);
            return ExitSoftware;
        }
        const std::string comment = "Вариант " + std::to_string(n) + " из " + std::to_string(request.count) + ": " + command;
        std::string error;
        // A name taken since the check above is still refused here. paths counts from 0 and the
        // problems from 1.
        if (!WriteNewFile(paths[static_cast<size_t>(n - 1)], ProblemFileText(*problem, comment), error)) {
            std::fprintf(err, "transport: %s\n", error.c_str());
            return ExitUsage;
        }
        std::fprintf(out, "%s\n", paths[static_cast<size_t>(n - 1)].c_str());
    }
    std::fprintf(out, "Задач записано: %d (%s)\n", request.count, command.c_str());
    return ExitNormal;
}

// Each part is done only when its option was given, and the problem is read first, so a wrong
// problem file ends the run before the save file is touched.
int InteractiveFiles::Prepare(const FileOptions& options, std::FILE* err) {
    if (!options.problemFile.empty()) {
        std::string error;
        problem_ = ReadProblemFile(options.problemFile, error);
        if (!problem_) {
            std::fprintf(err, "transport: %s\n", error.c_str());
            return ExitDataError;
        }
    }
    if (!options.savePath.empty()) {
        saver_ = std::make_unique<ProblemSaver>();
        savePath_ = options.savePath;
        std::string error;
        if (!saver_->Prepare(options.savePath, error)) {
            std::fprintf(err, "transport: %s\n", error.c_str());
            return ExitUsage;
        }
    }
    return 0;
}

// Without a problem file the base source itself is returned. Otherwise the wrapper belongs to this
// object, so the reference lasts no longer than the object does, and a second call would replace
// the wrapper.
KeySource& InteractiveFiles::Keys(KeySource& base) {
    if (!problem_) return base;
    preset_ = std::make_unique<PresetKeys>(*problem_, base);
    return *preset_;
}

// Returns an empty function when nothing is to be saved, so the caller must test it before
// calling. The function holds this, so the object must outlive it.
EntryDone InteractiveFiles::Entered() {
    if (!saver_) return {};
    return [this](const ProblemState& state) {
        // A failure is kept as text rather than printed while the terminal is in use. Finish knows
        // of it by the text alone, so a failure that came without a message is given a general
        // one.
        if (!saver_->Commit(TypedProblemOf(state), saveError_) && saveError_.empty())
            saveError_ = "не удаётся записать файл " + savePath_;
    };
}

// A lost save turns a normal exit into ExitUsage, but a code that already tells of a failure is
// kept.
int InteractiveFiles::Finish(int code, std::FILE* err) {
    if (saveError_.empty()) return code;
    std::fprintf(err, "transport: %s\n", saveError_.c_str());
    return code == ExitNormal ? ExitUsage : code;
}

}  // namespace transport
