/*
 * Carries out the two modes that need no terminal: solving a list of problem files, and writing a
 * set of exercises. SolveFiles reads, solves and prints file by file, so one bad file does not
 * hold up the others. GenerateExercises works in stages over the whole set instead: it makes the
 * texts, checks the directory and the names, and then writes, so that a failure leaves no partial
 * set of files. Both report problems on err and return the exit code.
 */
#include "control/modes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "control/html_report.h"
#include "control/problem_file.h"
#include "control/problem_writer.h"
#include "control/solve_report.h"
#include "control/messages.h"
#include "model/program_exit.h"

namespace transport {

namespace {

// Repeats the write until the whole text is out, as one call may take only part of it or be
// interrupted by a signal.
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
    // The temporary file shares the directory of path, since a hard link cannot cross file
    // systems.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = "не удаётся создать файл " + path + ": " + std::strerror(errno);
        return false;
    }
    // The mask can be read only by setting it, so it is put back at once. The file, private as
    // mkostemp made it, then gets the usual permissions of a new file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    bool good = WriteAll(fd, text) && ::fsync(fd) == 0;
    // Kept before close and unlink can overwrite errno.
    int fault = good ? 0 : errno;
    if (::close(fd) != 0 && good) {
        good = false;
        fault = errno;
    }
    // Unlike rename, link never replaces an existing file, so a name taken at the last moment is
    // still refused.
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

// Pads to the width of the set: 7 becomes "07" among 20 files and "007" among 150.
std::string TwoDigits(int number, int count) {
    std::string text = std::to_string(number);
    const size_t width = count >= 100 ? 3 : 2;
    return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
}

}  // namespace

int SolveFiles(const std::vector<std::string>& paths, bool html, const RunOptions& options, std::FILE* out,
               std::FILE* err, SolveSheet sheet) {
    int code = ExitNormal;
    bool first = true;
    // True for full solutions. It chooses the page's start and end as well as the body, so the
    // three always match.
    const bool whole = sheet == SolveSheet::Solutions;
    if (html) std::fputs((whole ? HtmlPageStart() : HtmlSheetStart(sheet)).c_str(), out);
    for (const std::string& path : paths) {
        std::string error;
        const auto problem = ReadProblemFile(path, error);
        if (!problem) {
            Complain(err, error);
            // The first failure sets the exit code; later ones are reported but do not change it.
            if (code == ExitNormal) code = ExitDataError;
            continue;
        }
        // In plain text a blank line separates the files that were read; one that could not be
        // read adds none.
        if (!html && !first) std::fputs("\n", out);
        first = false;
        // A handout is made from the problem alone, so nothing is solved and no run code is
        // checked.
        if (sheet == SolveSheet::Handout) {
            std::fputs((html ? HtmlHandout(path, *problem) : HandoutText(path, *problem)).c_str(), out);
            continue;
        }
        const SolvedFile file = SolveFile(path, *problem, options, whole);
        if (whole)
            std::fputs((html ? HtmlSolvedFile(file) : SolvedText(file)).c_str(), out);
        else
            std::fputs((html ? HtmlAnswer(file) : AnswerText(file)).c_str(), out);
        // This code gets a message of its own, because the run came to an answer: no plan avoids
        // the forbidden routes. What the file gave has already been printed above.
        if (file.run.code == ExitNoAdmissiblePlan) {
            Complain(err, path + ": нет допустимого плана: оптимальный план использует запрещённые маршруты (код 4)");
            if (code == ExitNormal) code = file.run.code;
        } else if (file.run.code != ExitNormal) {
            Complain(err, path + ": решение не доведено до конца (код " + std::to_string(file.run.code) + ")");
            if (code == ExitNormal) code = file.run.code;
        }
        std::fflush(out);
    }
    if (html) std::fputs((whole ? HtmlPageEnd() : HtmlSheetEnd()).c_str(), out);
    // ferror also finds a write that failed earlier, as the stream's error flag stays set after a
    // later flush succeeds.
    if (std::fflush(out) != 0 || std::ferror(out)) {
        Complain(err, std::string("не удаётся записать результат: ") + std::strerror(errno));
        if (code == ExitNormal) code = ExitWriteError;
    }
    return code;
}

int GenerateExercises(const GenerateRequest& request, std::FILE* out, std::FILE* err) {
    // Without a given seed the clock is combined with the process number, so runs started together
    // differ. The seed used appears in the command text, so the set can be made again.
    const uint64_t seed = request.seed ? *request.seed
                                       : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
                                             (static_cast<uint64_t>(::getpid()) << 32);
    const std::string command = "transport --generate " + std::to_string(request.count) + " --size " +
                                std::to_string(request.na) + "x" + std::to_string(request.nb) + " --kind " +
                                ExerciseKindName(request.kind) + (request.maximum ? " --max" : "") + " --seed " +
                                std::to_string(seed);
    // The whole set is made first, so that nothing is written when one problem cannot be.
    std::vector<std::string> texts;
    for (int n = 1; n <= request.count; ++n) {
        const auto problem = MakeExercise(request.na, request.nb, request.kind, seed, n, request.maximum);
        if (!problem) {
            Complain(err, "задача " + std::to_string(n) + " не составлена: не найдено задачи с единственным оптимальным планом");
            return ExitSoftware;
        }
        texts.push_back(ProblemFileText(*problem, "Вариант " + std::to_string(n) + " из " +
                                                      std::to_string(request.count) + ": " + command));
    }
    struct stat info {};
    // Only a missing directory is created, and only its last part; other errors of stat are
    // reported as they are.
    if (::stat(request.out.c_str(), &info) != 0) {
        if (errno != ENOENT || ::mkdir(request.out.c_str(), 0777) != 0) {
            Complain(err, "не удаётся создать каталог " + request.out + ": " + std::strerror(errno));
            return ExitUsage;
        }
    } else if (!S_ISDIR(info.st_mode)) {
        Complain(err, request.out + " не каталог");
        return ExitUsage;
    }
    std::vector<std::string> paths;
    for (int n = 1; n <= request.count; ++n) {
        paths.push_back(request.out + "/" + TwoDigits(n, request.count) + ".txt");
        // lstat also sees a link that points nowhere, which would make the later link call fail.
        // The names are all checked before any file is written.
        if (::lstat(paths.back().c_str(), &info) == 0) {
            Complain(err, "файл " + paths.back() + " уже есть: задачи не записаны, ничего не перезаписывается");
            return ExitUsage;
        }
    }
    // texts and paths were filled in the same order, so index k stands for problem k + 1 in both.
    for (size_t k = 0; k < paths.size(); ++k) {
        std::string error;
        if (!WriteNewFile(paths[k], texts[k], error)) {
            Complain(err, error + "; записанные задачи удалены");
            // Removes the files this run has written and no others. When k is 2, files 0 and 1 go;
            // the name at k is left alone, as it may belong to a file that was there before.
            for (size_t written = 0; written < k; ++written) ::unlink(paths[written].c_str());
            return ExitUsage;
        }
    }
    // The names are printed once the whole set exists, so the list never mentions a file that was
    // removed again.
    for (const std::string& path : paths) std::fprintf(out, "%s\n", path.c_str());
    std::fprintf(out, "Задач записано: %d (%s)\n", request.count, command.c_str());
    return ExitNormal;
}

}  // namespace transport
