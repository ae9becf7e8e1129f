/*
 * Turns problem files into course material in two ways. ExportFiles solves the files one by one
 * and sends each question to out at once; a file that fails is passed over and the first failure's
 * code is kept, while a write error ends the loop and takes the code over. MakeScormPackage
 * instead stops at the first bad file: it checks all the problems, finds the page and builds the
 * archive in memory before it opens the output, so a refusal at any of those steps leaves the
 * destination as it was.
 */
#include "cli/export_modes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <new>
#include <optional>
#include <sstream>
#include <utility>

#include "cli/admitted_file.h"
#include "cli/messages.h"
#include "exports/questions.h"
#include "exports/scorm_package.h"
#include "files/admission.h"
#include "files/new_file.h"
#include "files/problem_file.h"
#include "files/quiet_writes.h"
#include "files/shown_name.h"
#include "generator/exercise_generator.h"
#include "model/problem_sizes.h"
#include "model/program_exit.h"
#include "model/write_all.h"
#include "reports/solve_report.h"
#include "solver/preparation.h"
#include "texts/catalogue.h"

namespace transport {

using texts::Fill;
using texts::Id;

int ExportFiles(const std::vector<std::string>& paths, const std::string& format, const std::string& category,
                const RunOptions& options, std::FILE* out, std::FILE* err) {
    // Any format other than "moodle" takes the GIFT path.
    const bool moodle = format == "moodle";
    const FrontEnd front = moodle ? FrontEnd::Moodle : FrontEnd::Gift;
    int code = ExitNormal;
    QuietWrites quiet;
    int writeError = 0;
    // Keeps the first write error and makes later calls do nothing, so the reason reported is the
    // original one. The flush after each piece lets a full disk or a closed pipe show before the
    // next file is solved. errno is cleared first so that an old value is not taken for the cause;
    // EIO stands in when none is set.
    auto Put = [&](const std::string& text) {
        if (writeError != 0) return;
        errno = 0;
        if (std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fflush(out) != 0)
            writeError = errno != 0 ? errno : EIO;
    };
    if (moodle) Put(MoodleStart(category));
    for (const std::string& path : paths) {
        if (writeError != 0) break;
        // A file too large for the memory there is is reported as a wrong file is, the others
        // still exported.
        try {
            auto problem = AdmittedFile(path, front, options.variants, err, code);
            // AdmittedFile has already written the message and set code.
            if (!problem) continue;
            *problem = AsAsked(std::move(*problem), options.variants);
            const SolvedFile file = SolveFile(path, *problem, options, moodle);
            if (file.run.code != ExitNormal) {
                // With limits the artificial routes ship what the limits cannot hold.
                const bool artificial = std::any_of(file.summary.routes.begin(), file.summary.routes.end(),
                                                    [](const Route& route) { return route.artificial; });
                Complain(err, file.run.code != ExitNoAdmissiblePlan
                                  ? Fill(Id::ExportUnfinished, {ShownName(path), file.run.code})
                                  : Fill(artificial ? Id::ExportNoAdmissiblePlanLimits : Id::ExportNoAdmissiblePlan,
                                         {ShownName(path)}));
                if (code == ExitNormal) code = file.run.code;
                continue;
            }
            Put(moodle ? MoodleQuestion(file, HasUniqueOptimum(*problem)) : GiftQuestion(file));
        } catch (const std::bad_alloc&) {
            // Unwinding has already destroyed this file's problem and solution, so their memory
            // can serve the message and the next file.
            Complain(err, Fill(Id::FileOutOfMemory, {ShownName(path)}));
            if (code == ExitNormal) code = ExitNoMemory;
        }
    }
    // Start and end are written even when no file gave a question.
    if (moodle) Put(MoodleEnd());
    if (writeError == 0 && (std::fflush(out) != 0 || std::ferror(out))) writeError = errno != 0 ? errno : EIO;
    quiet.Failed(writeError);
    if (writeError != 0) {
        Complain(err, Fill(Id::CannotWriteResult, {SystemReason(writeError)}));
        // Unlike the failures of single files, this one replaces a code set earlier, since the
        // output itself is incomplete.
        code = ExitWriteError;
    }
    return code;
}

namespace {

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    // "x" gives ".", "/x" gives "/" and "a/b/x" gives "a/b".
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The whole file, at most limit bytes (one more tells that it is longer); nullopt when it
// cannot be read.
std::optional<std::string> ReadBytes(const std::string& path, size_t limit) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    // The last, partly filled read sets the fail state yet still has a count, so the count is
    // tested and not the stream: 70000 bytes come as 65536, then 4464, then 0.
    while (bytes.size() <= limit && in.read(buffer, sizeof buffer).gcount() > 0)
        bytes.append(buffer, static_cast<size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
    return bytes;
}

// Compares device and inode, so links and different spellings of one path match. A path that does
// not exist yet gives false.
bool SameFile(const std::string& a, const std::string& b) {
    struct stat x {}, y {};
    return ::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

// The package written to path: replaced whole, or written as it is to a device or a fifo.
int WritePackage(const std::string& path, const std::string& bytes, bool& created) {
    // Tells the caller which stage failed: false when the destination could not be opened, true
    // for a fault after that.
    created = true;
    if (IsSpecialFile(path)) {
        QuietWrites quiet(true);
        const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) return created = false, errno;
        int fault = WriteAll(fd, bytes.data(), bytes.size());
        // close can report a delayed write error; it counts only when WriteAll had none, so the
        // earlier cause is kept.
        if (::close(fd) != 0 && fault == 0) fault = errno;
        quiet.Failed(fault);
        return fault;
    }
    NewFile file;
    if (const int fault = file.Open(path)) return created = false, fault;
    int fault = file.Write(bytes);
    // Replace runs only after a Write without fault, so a partly written package is not put in
    // place.
    if (fault == 0) fault = file.Replace();
    file.Discard();
    return fault;
}

}  // namespace

std::vector<std::string> PagePlaces() {
    char self[4096];
    // readlink adds no terminating zero, so the string is built from the returned length. When it
    // fails, the places are taken from the current directory.
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    const std::string folder = length > 0 ? FolderOf(std::string(self, static_cast<size_t>(length))) : ".";
    return {folder + "/" + PackagePageName, folder + "/../build-web/" + PackagePageName,
            folder + "/../share/transport/" + PackagePageName};
}

int MakeScormPackage(const FileOptions& options, std::FILE* out, std::FILE* err, const std::string& page) {
    // The problems first: every one read, with a name the package can hold.
    std::vector<PackageProblem> problems;
    std::vector<std::string> from;
    for (const std::string& path : options.scormFiles) {
        std::string error;
        std::optional<TypedProblem> read;
        try {
            read = ReadProblemFile(path, error);
        } catch (const std::bad_alloc&) {
            Complain(err, Fill(Id::FileOutOfMemory, {ShownName(path)}));
            return ExitNoMemory;
        }
        if (!read) {
            Complain(err, error);
            return ExitDataError;
        }
        if (const Admission admission = Admit(FrontEnd::Scorm, path, *read); !admission.taken) {
            Complain(err, admission.text);
            return admission.code;
        }
        const auto bytes = ReadBytes(path, LargestProblemFileBytes());  // within its own limit: it was read
        // The bytes that go into the package are parsed themselves, so a file changed since the
        // first read is checked again in the form it is packed in.
        const auto problem = bytes ? ParseProblemText(path, *bytes, error) : std::nullopt;
        if (!problem) {
            Complain(err, bytes ? error : Fill(Id::ScormCannotRead, {ShownName(path), SystemReason(errno)}));
            return ExitDataError;
        }
        const std::string name = BaseName(path);
        if (!PackageNameIsPlain(name) || ShownName(name) != name) {
            Complain(err, Fill(Id::ScormUnsafeName, {ShownName(path)}));
            return ExitUsage;
        }
        // Folders are dropped from the names, so a/x.txt and b/x.txt collide. problems and from
        // grow together, which lets k index both.
        for (size_t k = 0; k < problems.size(); ++k)
            if (problems[k].name == name) {
                Complain(err, Fill(Id::ScormSameName, {ShownName(from[k]), ShownName(path)}));
                return ExitUsage;
            }
        // Checked before anything is written, because the package would otherwise take the place
        // of one of its own problems.
        if (SameFile(path, options.scormPath)) {
            Complain(err, Fill(Id::ScormOutputIsInput, {ShownName(path)}));
            return ExitUsage;
        }
        problems.push_back({name, *bytes});
        from.push_back(path);
    }
    // The page the package launches.
    std::string pagePath = page;
    std::string places;
    if (pagePath.empty())
        for (const std::string& place : PagePlaces()) {
            places += (places.empty() ? "" : ", ") + ShownName(place);
            // The first readable place wins; the loop still runs on, but the collected list is
            // shown only when none was found.
            if (pagePath.empty() && ::access(place.c_str(), R_OK) == 0) pagePath = place;
        }
    const auto html = pagePath.empty() ? std::nullopt : ReadBytes(pagePath, size_t{1} << 30);
    if (!html) {
        Complain(err, Fill(Id::ScormNoPage, {pagePath.empty() ? places : ShownName(pagePath)}));
        return ExitUsage;
    }
    const auto zip = ScormPackage(*html, problems, options.pass);
    if (!zip) {
        Complain(err, Fill(Id::ScormNotThePage, {ShownName(pagePath)}));
        return ExitUsage;
    }
    bool created = false;
    if (const int fault = WritePackage(options.scormPath, *zip, created)) {
        const std::string reason = SystemReason(fault);
        Complain(err, created ? Fill(Id::ScormCannotWrite, {ShownName(options.scormPath), reason})
                              : Fill(Id::ScormCannotCreate, {ShownName(options.scormPath), reason}));
        // A destination that could not be opened counts as a usage error, a later fault as a write
        // error.
        return created ? ExitWriteError : ExitUsage;
    }
    PrintMessage(out, Fill(Id::ScormWritten, {ShownName(options.scormPath), problems.size(), options.pass}));
    return ExitNormal;
}

}  // namespace transport
