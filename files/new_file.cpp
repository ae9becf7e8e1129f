#include "files/new_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <vector>

#include "files/quiet_writes.h"
#include "model/write_all.h"

namespace transport {

namespace {

constexpr size_t LongestHiddenBase = 200;  // of the name in a hidden name, in bytes

// path with its symbolic links followed (as far as they lead; a link to nothing gives the
// name it leads to).
std::string FollowLinks(std::string path) {
    for (int depth = 0; depth < 40; ++depth) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
        char buffer[4096];
        const ssize_t length = ::readlink(path.c_str(), buffer, sizeof buffer);
        if (length <= 0 || static_cast<size_t>(length) >= sizeof buffer) break;
        const std::string link(buffer, static_cast<size_t>(length));
        const size_t slash = path.rfind('/');
        path = link[0] == '/' || slash == std::string::npos ? link : path.substr(0, slash + 1) + link;
    }
    return path;
}

// Six characters for a hidden name, different at every call.
std::string Suffix() {
    static uint64_t calls = 0;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    uint64_t x = static_cast<uint64_t>(now.tv_nsec) ^ (static_cast<uint64_t>(::getpid()) << 32) ^ (++calls << 20);
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    x ^= x >> 31;
    static const char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string out;
    for (int k = 0; k < 6; ++k, x /= 62) out += Letters[x % 62];
    return out;
}

// Links the open file fd (which has no name) to name in folderFd; errno on failure.
int LinkAnonymous(int fd, int folderFd, const char* name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), folderFd, name, AT_SYMLINK_FOLLOW) == 0) return 0;
    const int fault = errno;
    if (fault == EEXIST || fault == ENOSPC || fault == EDQUOT || fault == EROFS || fault == EACCES) return fault;
    if (::linkat(fd, "", folderFd, name, AT_EMPTY_PATH) == 0) return 0;
    return fault;
}

// Every signal that can be held back, while the file gets its name.
class AllSignalsHeld {
public:
    AllSignalsHeld() {
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, &previous_);
    }
    ~AllSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    AllSignalsHeld(const AllSignalsHeld&) = delete;
    AllSignalsHeld& operator=(const AllSignalsHeld&) = delete;

private:
    sigset_t previous_;
};

// Removes what an abandoned hidden folder holds (files only) and the folder. A file of it that
// was already linked into the folder around it (a set being put into place file by file) is
// taken out of that folder too: the set goes back to not being there at all. When the folder
// holds LinkedMark, every file was linked in and the set stays: only the folder goes.
void RemoveFolder(int parentFd, const char* name, int folderFd) {
    struct stat mark {};
    const bool linked = ::fstatat(folderFd, LinkedMark, &mark, AT_SYMLINK_NOFOLLOW) == 0;
    DIR* folder = ::fdopendir(::dup(folderFd));
    if (folder != nullptr) {
        while (const dirent* entry = ::readdir(folder)) {
            const std::string_view child = entry->d_name;
            if (child == "." || child == "..") continue;
            struct stat inside {}, outside {};
            if (!linked && ::fstatat(folderFd, entry->d_name, &inside, AT_SYMLINK_NOFOLLOW) == 0 &&
                ::fstatat(parentFd, entry->d_name, &outside, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(inside.st_mode) &&
                inside.st_dev == outside.st_dev && inside.st_ino == outside.st_ino)
                ::unlinkat(parentFd, entry->d_name, 0);
            ::unlinkat(folderFd, entry->d_name, 0);
        }
        ::closedir(folder);
    }
    ::unlinkat(parentFd, name, AT_REMOVEDIR);
}

}  // namespace

std::string HiddenPrefix(std::string_view name) {
    std::string prefix(1, '.');
    prefix.append(name.substr(0, LongestHiddenBase));
    prefix.append(".transport-");
    return prefix;
}

void RemoveAbandoned(int folderFd, std::string_view name) {
    const std::string prefix = HiddenPrefix(name);
    DIR* folder = ::fdopendir(::dup(folderFd));
    if (folder == nullptr) return;
    std::vector<std::string> found;
    while (const dirent* entry = ::readdir(folder))
        if (std::string_view(entry->d_name).substr(0, prefix.size()) == prefix) found.emplace_back(entry->d_name);
    ::closedir(folder);
    for (const std::string& hidden : found) {
        const int fd = ::openat(folderFd, hidden.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) continue;
        struct stat info {};
        // Its writer holds it locked while it lives: only an abandoned one can be locked here.
        if (::fstat(fd, &info) == 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (S_ISREG(info.st_mode)) ::unlinkat(folderFd, hidden.c_str(), 0);
            else if (S_ISDIR(info.st_mode)) RemoveFolder(folderFd, hidden.c_str(), fd);
        }
        ::close(fd);
    }
}

bool IsSpecialFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

NewFile::~NewFile() { Discard(); }

int NewFile::Open(const std::string& path) {
    Discard();
    error_ = 0;
    if (path.empty() || path.back() == '/') return EISDIR;
    target_ = FollowLinks(path);
    const size_t slash = target_.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target_.substr(0, slash);
    base_ = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    if (base_ == "." || base_ == "..") return EISDIR;
    folderFd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ < 0) return errno;
    struct stat old {};
    const bool replaces = ::fstatat(folderFd_, base_.c_str(), &old, 0) == 0;
    if (replaces && S_ISDIR(old.st_mode)) {
        Discard();
        return EISDIR;
    }
    mode_t mode = 0;
    if (replaces && S_ISREG(old.st_mode)) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    RemoveAbandoned(folderFd_, base_);
#ifdef O_TMPFILE
    fd_ = ::openat(folderFd_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
#else
    errno = EOPNOTSUPP;
#endif
    if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL || errno == ENOENT)) {
        // No file without a name on this file system: a hidden one beside it.
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            const std::string hidden = HiddenPrefix(base_) + Suffix();
            fd_ = ::openat(folderFd_, hidden.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0600);
            if (fd_ >= 0) hidden_ = hidden;
            else if (errno != EEXIST) break;
        }
    }
    if (fd_ < 0) {
        const int fault = errno;
        Discard();
        return fault;
    }
    ::flock(fd_, LOCK_EX);
    if (replaces && S_ISREG(old.st_mode)) {
        // The owner and group stay where the system allows it (the same user: the group).
        [[maybe_unused]] const int ignored = ::fchown(fd_, old.st_uid, old.st_gid);
    }
    ::fchmod(fd_, mode);
    return 0;
}

int NewFile::Write(std::string_view bytes) {
    if (error_ != 0) return error_;
    if (fd_ < 0) return error_ = EBADF;
    QuietWrites quiet;
    error_ = WriteAll(fd_, bytes.data(), bytes.size());
    quiet.Failed(error_);
    return error_;
}

int NewFile::Finish() {
    if (error_ == 0 && fd_ < 0) error_ = EBADF;
    if (error_ == 0 && ::fsync(fd_) != 0) error_ = errno;
    return error_;
}

int NewFile::LinkTo(int folderFd, const char* name) {
    if (hidden_.empty()) return LinkAnonymous(fd_, folderFd, name);
#ifdef RENAME_NOREPLACE
    if (::renameat2(folderFd_, hidden_.c_str(), folderFd, name, RENAME_NOREPLACE) == 0) {
        hidden_.clear();
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
    if (::linkat(folderFd_, hidden_.c_str(), folderFd, name, 0) != 0) return errno;
    ::unlinkat(folderFd_, hidden_.c_str(), 0);
    hidden_.clear();
    return 0;
}

int NewFile::PutNew() { return PutNewAt(folderFd_, base_.c_str()); }

int NewFile::PutNewAt(int folderFd, const char* name) {
    if (Finish() != 0) return error_;
    error_ = LinkTo(folderFd, name);
    if (error_ == 0) Discard();
    return error_;
}

int NewFile::Replace() {
    if (Finish() != 0) return error_;
    AllSignalsHeld held;
    if (hidden_.empty()) {
        // Where no file has the name yet, the file without a name takes it at once: a kill
        // then leaves the file whole or absent, and no hidden name.
        error_ = LinkAnonymous(fd_, folderFd_, base_.c_str());
        if (error_ == 0) {
            Discard();
            return 0;
        }
        if (error_ != EEXIST) return error_;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string hidden = HiddenPrefix(base_) + Suffix();
            error_ = LinkAnonymous(fd_, folderFd_, hidden.c_str());
            if (error_ == 0) hidden_ = hidden;
            if (error_ != EEXIST) break;
        }
        if (error_ != 0) return error_;
    }
    if (::renameat(folderFd_, hidden_.c_str(), folderFd_, base_.c_str()) != 0) return error_ = errno;
    hidden_.clear();
    Discard();
    return 0;
}

void NewFile::Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!hidden_.empty() && folderFd_ >= 0) ::unlinkat(folderFd_, hidden_.c_str(), 0);
    hidden_.clear();
    if (folderFd_ >= 0) ::close(folderFd_);
    folderFd_ = -1;
}

}  // namespace transport
