/*
 * Formats a typed problem as commented text and puts it on disk by way of a temporary file and a
 * rename. Prepare checks the target and keeps the path and the temporary name pattern; Commit
 * relies on both and fails with EINVAL if no Prepare has succeeded. Both build their temporary
 * file with CreateTemporary and report failure as false with a message in error.
 */
#include "control/problem_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace transport {

// The comment is cut at its newlines and each piece gets its own "# ", so "a\nb" becomes two
// comment lines. A newline at the very end adds no empty line.
std::string ProblemFileText(const TypedProblem& problem, std::string_view comment) {
    std::string text;
    size_t start = 0;
    while (start < comment.size()) {
        size_t end = comment.find('\n', start);
        if (end == std::string_view::npos) end = comment.size();
        text += "# ";
        text += comment.substr(start, end - start);
        text += "\n";
        start = end + 1;
    }
    // Writes value(1) to value(count) on one line, right-aligned to width. The min keeps the
    // unsigned subtraction from wrapping when a number is longer than width, which is why width 0
    // simply means no padding.
    auto row = [&text](auto value, int count, int width) {
        for (int k = 1; k <= count; ++k) {
            const std::string number = value(k);
            if (k > 1) text += " ";
            text += std::string(static_cast<size_t>(width) - std::min(number.size(), static_cast<size_t>(width)), ' ');
            text += number;
        }
        text += "\n";
    };
    // --- The variants of the problem ---
    if (problem.maximum) text += "# задача на максимум: стоимости - это прибыль\nmax\n";
    // --- end of the variants ---
    text += "# Na Nb: поставщиков и потребителей\n";
    text += std::to_string(problem.Na) + " " + std::to_string(problem.Nb) + "\n";
    text += "# запасы A1..A" + std::to_string(problem.Na) + "\n";
    row([&](int i) { return std::to_string(problem.A[i]); }, problem.Na, 0);
    text += "# потребности B1..B" + std::to_string(problem.Nb) + "\n";
    row([&](int j) { return std::to_string(problem.B[j]); }, problem.Nb, 0);
    text += "# стоимости перевозки: строка поставщика A1..A" + std::to_string(problem.Na) + ", столбец потребителя B1..B" +
            std::to_string(problem.Nb) + "\n";
    // A prohibited route's cost is written M.
    auto cost = [&problem](int i, int j) { return problem.prohibited[i][j] != 0 ? std::string("M") : std::to_string(problem.Cost[i][j]); };
    // One width serves the whole matrix so that the columns line up: with costs 5, 120 and M it is
    // 3, and 5 and M get two blanks in front.
    int width = 1;
    for (int i = 1; i <= problem.Na; ++i)
        for (int j = 1; j <= problem.Nb; ++j) width = std::max(width, static_cast<int>(cost(i, j).size()));
    for (int i = 1; i <= problem.Na; ++i) row([&](int j) { return cost(i, j); }, problem.Nb, width);
    return text;
}

namespace {

// A new temporary file from the pattern (its last six characters replaced), readable as the
// umask allows; -1 with errno set when it cannot be created.
int CreateTemporary(std::string& pattern) {
    // The name is replaced in place, so callers pass a copy and keep pattern_ intact for the next
    // use.
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    // The mask can be read only by setting it, hence the second call that puts it back. mkostemp
    // creates the file for its owner alone; with mask 022 the fchmod gives 0644, as an ordinary
    // new file would have.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    return fd;
}

}  // namespace

// prepared_ is cleared first, so a failed call also withdraws an earlier success and a later
// Commit refuses.
bool ProblemSaver::Prepare(const std::string& path, std::string& error) {
    prepared_ = false;
    struct stat info {};
    // The empty test must come first, as back() needs a character. A directory is refused here
    // because a temporary file next to it could be created without trouble and the failure would
    // come only at the rename.
    if (path.empty() || path.back() == '/' || (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))) {
        error = "не удаётся создать файл " + path + ": это каталог";
        return false;
    }
    const size_t slash = path.rfind('/');
    // "p.txt" gives folder ".", "/p.txt" gives "" and "d/p.txt" gives "d", so the patterns begin
    // "./.p.txt", "/.p.txt" and "d/.p.txt". The temporary file shares the target's folder because
    // rename cannot cross file systems.
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "" : path.substr(0, slash);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    pattern_ = folder + "/." + base + ".XXXXXX";
    // A file is created in the folder and removed at once: the folder takes new files.
    std::string probe = pattern_;
    const int fd = CreateTemporary(probe);
    if (fd < 0) {
        error = "не удаётся создать файл " + path + ": " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    path_ = path;
    prepared_ = true;
    return true;
}

// fault holds the first error number; each later stage runs or records its own error only while it
// is 0, so the message names the original cause.
bool ProblemSaver::Commit(const TypedProblem& problem, std::string& error) {
    int fault = prepared_ ? 0 : EINVAL;
    std::string temporary = pattern_;
    const int fd = fault == 0 ? CreateTemporary(temporary) : -1;
    if (fd < 0 && fault == 0) fault = errno;
    if (fd >= 0) {
        const std::string text = ProblemFileText(problem);
        size_t done = 0;
        while (done < text.size() && fault == 0) {
            const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
            // An interrupted write is tried again and a partial one moves done forward. A write of
            // 0 bytes counts as EIO, otherwise the loop would not end.
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) fault = put < 0 ? errno : EIO;
            else done += static_cast<size_t>(put);
        }
        // The data is flushed to disk before the rename, so that path does not come to name a file
        // whose contents are still unwritten.
        if (fault == 0 && ::fsync(fd) != 0) fault = errno;
        // Closed even after a fault, so the descriptor is not leaked.
        if (::close(fd) != 0 && fault == 0) fault = errno;
        if (fault == 0 && ::rename(temporary.c_str(), path_.c_str()) != 0) fault = errno;
        if (fault != 0) ::unlink(temporary.c_str());
    }
    if (fault != 0) {
        error = "не удаётся записать файл " + path_ + ": " + std::strerror(fault);
        return false;
    }
    return true;
}

}  // namespace transport
