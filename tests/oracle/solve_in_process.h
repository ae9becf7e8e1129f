// transport --solve run in the test's own process, as main runs it: the options parsed, then
// the files solved, its standard output and error kept as strings.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/modes.h"
#include "cli/options.h"
#include "reports/sheets.h"

namespace transport::oracle {

struct Written {
    int code = -1;
    std::string out, err;
};

// arguments: what follows "transport" on the command line.
inline Written Solve(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "transport");
    const Options options = ParseOptions(static_cast<int>(arguments.size()), arguments.data());
    EXPECT_EQ(options.action, Options::Action::Run) << options.refusal;
    char* out = nullptr;
    char* err = nullptr;
    size_t outSize = 0, errSize = 0;
    std::FILE* outFile = open_memstream(&out, &outSize);
    std::FILE* errFile = open_memstream(&err, &errSize);
    const FileOptions& files = options.files;
    Written written;
    written.code = SolveFiles(files.solveFiles, files.format == "html", options.run, outFile, errFile,
                              files.answers ? SolveSheet::Answers : SolveSheet::Solutions);
    std::fclose(outFile);
    std::fclose(errFile);
    written.out.assign(out, outSize);
    written.err.assign(err, errSize);
    std::free(out);
    std::free(err);
    return written;
}

}  // namespace transport::oracle
