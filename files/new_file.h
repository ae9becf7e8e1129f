// A new file made beside the name it is for and put into place only when it is complete, so
// that the name holds the old file (or none) or the whole new one, whatever stops the
// program: --save, the transcript and the files of --generate are written this way.
//
// On Linux the file is made without a name (O_TMPFILE) and linked to its name when complete,
// so a kill while it is written leaves nothing. Where the file system cannot make such a file,
// it gets a hidden name beside its own, .NAME.transport-XXXXXX. To replace a file, the
// complete file is linked to such a hidden name and renamed over the old one; every signal
// but SIGKILL is held back in between. A hidden name left by a kill at that moment, or by
// the fallback, is removed by the next file made beside the same name: each one is locked
// (flock) while its writer lives, so only abandoned ones are taken away.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace transport {

class NewFile {
public:
    NewFile() = default;
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile();  // a file not put into place is discarded

    // Makes the file for path: in path's folder, or, when path is a symbolic link, in the
    // folder of the file it leads to (the link stays). The file gets the permission bits of the
    // file it replaces, or else those of a new file under the umask. 0, or the errno of the
    // failure (EISDIR when path is a folder).
    int Open(const std::string& path);
    // Appends bytes; the first failure is kept and returned by every later call and by the
    // ones that put the file into place. SIGXFSZ is held back while it writes, so that a file
    // over the size limit (ulimit -f) is a failure (EFBIG), not the end of the program.
    int Write(std::string_view bytes);
    // Writes the file to disk and puts it at its name over whatever is there.
    int Replace();
    // The same, only when there is nothing at the name (EEXIST otherwise).
    int PutNew();
    // Puts the complete file into another folder (on the same file system) under name, only
    // when nothing has that name there.
    int PutNewAt(int folderFd, const char* name);
    // Drops the file (nothing of it is left).
    void Discard();

    bool IsOpen() const { return fd_ >= 0; }
    int Fd() const { return fd_; }
    // The file's place: the folder and name it is put at (after links are followed).
    const std::string& Target() const { return target_; }

private:
    int Finish();
    int LinkTo(int folderFd, const char* name);

    int fd_ = -1;
    int folderFd_ = -1;
    std::string target_;
    std::string base_;
    std::string hidden_;  // the file's hidden name in the folder, when it has one
    int error_ = 0;
};

// The mark a hidden folder of a set gets once every file of it is linked into the folder around
// it: from then on the set is whole there, and removing the hidden folder leaves it.
inline constexpr char LinkedMark[] = ".linked";

// Removes the hidden files and folders that writers beside name (in folderFd) left when they
// were killed: those named .NAME.transport-* that no living writer holds locked.
void RemoveAbandoned(int folderFd, std::string_view name);

// The hidden name prefix of things made beside name: ".NAME.transport-".
std::string HiddenPrefix(std::string_view name);

// Whether path (its links followed) is something other than a regular file or a folder: a
// device, a fifo, a socket. Such a target is written to as it is, not replaced.
bool IsSpecialFile(const std::string& path);

}  // namespace transport
