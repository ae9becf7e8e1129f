// A new folder of files that appears whole or not at all: the files are written into a hidden
// folder beside it (.NAME.transport-PID-N, locked while its writer lives) and the folder is
// renamed into place when every file is on disk. A folder left hidden by a kill is removed by
// the next one made at the same place (see RemoveAbandoned), so a kill never blocks a re-run.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace transport {

struct NewFolderResult {
    enum class Kind { Written, Refused, WriteFailed };
    Kind kind = Kind::Written;
    std::string message;  // what went wrong, names shown safely
};

// Puts the files (name in the folder, contents) at path as a new folder. When path does not
// exist or is an empty folder (which the new one replaces) the folder appears whole by one
// rename. When it is a folder with other files, the set is written into a hidden folder inside
// it and then linked in file by file (a moment of microseconds); a kill in that moment leaves
// the hidden folder, and the next set made there takes the files linked so far out again, so
// the set is there whole or not at all once anything runs again. Nothing is ever overwritten:
// a file of the set already there refuses the whole set.
NewFolderResult PutNewFolder(const std::string& path, const std::vector<std::pair<std::string, std::string>>& files);

}  // namespace transport
