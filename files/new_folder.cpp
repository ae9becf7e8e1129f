#include "files/new_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "files/new_file.h"
#include "files/quiet_writes.h"
#include "files/shown_name.h"
#include "model/write_all.h"
#include "texts/catalogue.h"

namespace transport {

using texts::Fill;
using texts::Id;

namespace {

// The name the hidden staging folder inside an existing folder is made from.
constexpr char InsideName[] = "transport-set";

// The names in a folder other than . and ..; errno in fault when it cannot be read.
std::vector<std::string> Entries(const std::string& path, int& fault) {
    std::vector<std::string> names;
    DIR* folder = ::opendir(path.c_str());
    if (folder == nullptr) {
        fault = errno;
        return names;
    }
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(folder);
    fault = 0;
    return names;
}

// Holds back the signals that end a program from outside while it lives.
class HeldEndings {
public:
    HeldEndings() {
        sigset_t endings;
        sigemptyset(&endings);
        for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&endings, signal);
        pthread_sigmask(SIG_BLOCK, &endings, &previous_);
    }
    ~HeldEndings() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    HeldEndings(const HeldEndings&) = delete;
    HeldEndings& operator=(const HeldEndings&) = delete;

private:
    sigset_t previous_;
};

// A hidden folder being filled: removed with what it holds unless it was put into place.
class Staging {
public:
    ~Staging() {
        if (fd_ < 0) return;
        // Once every file is linked in, the mark says so, and it goes only after them: a kill
        // in between leaves a hidden folder whose files are the set's, never a reason to take
        // the set out again.
        for (const std::string& name : written_) ::unlinkat(fd_, name.c_str(), 0);
        ::unlinkat(fd_, LinkedMark, 0);
        ::unlinkat(parentFd_, name_.c_str(), AT_REMOVEDIR);
        ::close(fd_);
    }
    int Make(int parentFd, const std::string& base) {
        parentFd_ = parentFd;
        for (int attempt = 0; attempt < 100; ++attempt) {
            name_ = HiddenPrefix(base) + std::to_string(::getpid()) + "-" + std::to_string(attempt);
            if (::mkdirat(parentFd, name_.c_str(), 0777) == 0) break;
            if (errno != EEXIST) return errno;
        }
        fd_ = ::openat(parentFd, name_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
        if (fd_ < 0) {
            const int fault = errno;
            ::unlinkat(parentFd, name_.c_str(), AT_REMOVEDIR);
            return fault;
        }
        ::flock(fd_, LOCK_EX);  // while we live, nobody takes it for abandoned
        return 0;
    }
    int Write(const std::string& name, const std::string& text) {
        const int fd = ::openat(fd_, name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0) return errno;
        written_.push_back(name);
        QuietWrites quiet;
        int fault = WriteAll(fd, text.data(), text.size());
        if (fault == 0 && ::fsync(fd) != 0) fault = errno;
        if (::close(fd) != 0 && fault == 0) fault = errno;
        quiet.Failed(fault);
        return fault;
    }
    // Links every file into the folder the staging folder stands in (an existing folder that
    // holds other files), only where no file has its name; on a failure the ones linked are
    // taken out again.
    int LinkInto() {
        for (size_t k = 0; k < written_.size(); ++k) {
            if (::linkat(fd_, written_[k].c_str(), parentFd_, written_[k].c_str(), 0) == 0) continue;
            const int fault = errno;
            for (size_t back = 0; back < k; ++back) ::unlinkat(parentFd_, written_[back].c_str(), 0);
            return fault;
        }
        ::fsync(parentFd_);
        const int mark = ::openat(fd_, LinkedMark, O_CREAT | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (mark >= 0) ::close(mark);
        return 0;
    }
    int PutAt(const std::string& base) {
        if (::fsync(fd_) != 0) return errno;
        if (::renameat(parentFd_, name_.c_str(), parentFd_, base.c_str()) != 0) return errno;
        ::fsync(parentFd_);
        ::close(fd_);
        fd_ = -1;
        return 0;
    }

private:
    int parentFd_ = -1;
    int fd_ = -1;
    std::string name_;
    std::vector<std::string> written_;
};

}  // namespace

NewFolderResult PutNewFolder(const std::string& path, const std::vector<std::pair<std::string, std::string>>& files) {
    using Kind = NewFolderResult::Kind;
    const std::string shown = ShownName(path);
    std::string target = path;
    while (target.size() > 1 && target.back() == '/') target.pop_back();
    struct stat info {};
    bool inside = false;  // the folder is there with other files: the set is staged inside it
    if (::stat(target.c_str(), &info) == 0) {
        if (!S_ISDIR(info.st_mode)) return {Kind::Refused, Fill(Id::NotAFolder, {shown})};
        // What a killed run left inside goes first, the files it had linked in with it, so that
        // they are not taken for a set already there.
        if (const int folderFd = ::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folderFd >= 0) {
            RemoveAbandoned(folderFd, InsideName);
            ::close(folderFd);
        }
        int fault = 0;
        const std::vector<std::string> there = Entries(target, fault);
        if (fault != 0) return {Kind::Refused, Fill(Id::CannotReadFolder, {shown, SystemReason(fault)})};
        for (const auto& [name, text] : files)
            for (const std::string& other : there)
                if (other == name)
                    return {Kind::Refused, Fill(Id::FileAlreadyThere, {ShownName(target + "/" + name)})};
        inside = !there.empty();
        char* real = ::realpath(target.c_str(), nullptr);  // an empty folder behind a link is replaced itself
        if (real != nullptr) {
            target = real;
            ::free(real);
        }
    } else if (errno != ENOENT) {
        return {Kind::Refused, Fill(Id::CannotMakeFolder, {shown, SystemReason(errno)})};
    }
    const size_t slash = target.rfind('/');
    const std::string parent = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    const int parentFd = ::open((inside ? target : parent).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0) return {Kind::Refused, Fill(Id::CannotMakeFolder, {shown, SystemReason(errno)})};
    const std::string staged = inside ? std::string(InsideName) : base;
    RemoveAbandoned(parentFd, staged);
    NewFolderResult result;
    {
        // Ctrl-C, SIGTERM, SIGHUP and SIGQUIT wait until the set is in place or gone: they
        // then end the program as usual, and only SIGKILL can leave the hidden folder.
        HeldEndings held;
        Staging staging;
        if (const int fault = staging.Make(parentFd, staged)) {
            result = {Kind::Refused, Fill(Id::CannotMakeFolder, {shown, SystemReason(fault)})};
        } else {
            for (const auto& [name, text] : files) {
                if (const int fault = staging.Write(name, text)) {
                    result = {Kind::WriteFailed,
                              Fill(Id::CannotWriteFileOfSet, {ShownName(target + "/" + name), SystemReason(fault)})};
                    break;
                }
            }
            if (result.kind == Kind::Written && inside) {
                if (const int fault = staging.LinkInto())
                    result = {fault == EEXIST ? Kind::Refused : Kind::WriteFailed,
                              Fill(Id::CannotWriteIntoFolder, {shown, SystemReason(fault)})};
            } else if (result.kind == Kind::Written) {
                if (const int fault = staging.PutAt(base))
                    result = {fault == ENOTEMPTY || fault == EEXIST ? Kind::Refused : Kind::WriteFailed,
                              Fill(Id::CannotMakeFolderOfSet, {shown, SystemReason(fault)})};
            }
        }
    }
    ::close(parentFd);
    return result;
}

}  // namespace transport
