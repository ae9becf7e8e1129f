// The command line: what the user asked for, or why it is refused; and the texts of --help
// and --version.
#pragma once

#include <string>
#include <string_view>

#include "cli/file_options.h"
#include "run/run_options.h"

namespace transport {

struct Options {
    enum class Action { Run, Help, Version, Refuse };
    Action action = Action::Run;
    bool transcript = false;     // --transcript FILE or --transcript=FILE
    std::string transcriptPath;
    RunOptions run;              // --start METHOD
    FileOptions files;           // a problem file, --save, --solve, --generate and theirs
    bool practice = false;       // --practice: the student does the steps, the program checks
    std::string refusal;         // for Refuse: the message (UTF-8, without the program's name)
};

// Reads the options in order, the file names standing anywhere among them as getopt permutes
// them, and after -- only file names; --help and --version answer at once, the first wrong
// option (or options that do not go together) refuses the whole line.
Options ParseOptions(int argc, const char* const* argv);

// UTF-8 texts for standard output.
std::string_view HelpText();
std::string VersionText();

}  // namespace transport
