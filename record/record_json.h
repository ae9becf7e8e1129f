// The JSON document of a run of --solve --format json: an array with one entry a problem file,
// in the order of the files, each with its file name, the problem, its solution's values (the
// whole record, the answers or the problem alone), how the method ended and the exit code.
// Keys are English words and every value a number, a boolean or a keyword of the format: no
// text of the program's languages, so that --lang does not change the document. A number of the
// arithmetic of M is a JSON integer when it holds no M and {"M": multiple, "n": number}
// otherwise, exactly. The document's schema: record/transport-solution.schema.json.
#pragma once

#include <memory>
#include <string>

#include "record/solution_record.h"

namespace transport::record {

// What an entry holds: the whole solution (--solve), F and the optimal plan (--answers), or the
// problem alone (--handout).
enum class RecordPart { Whole, Answers, Problem };

// Why a file has no solution in the document.
enum class FileFault {
    Unreadable,        // the file cannot be read or is no problem file (exit code 65)
    NotTaken,          // a problem the mode does not take (its exit code: 2 for a size or limits)
    OutOfMemory,       // more than the memory there is (exit code 71)
};

class RecordDocument {
public:
    RecordDocument();
    ~RecordDocument();
    RecordDocument(const RecordDocument&) = delete;
    RecordDocument& operator=(const RecordDocument&) = delete;

    // A file solved: its entry from the record, the whole or the answers (part Problem gives
    // what AddProblem gives).
    void Add(const std::string& name, const SolutionRecord& record, RecordPart part);
    // A file the problem of which is given alone (--handout): its exit code 0.
    void AddProblem(const std::string& name, const TypedValues& problem);
    // A file without a solution, and the exit code it gives.
    void AddFault(const std::string& name, FileFault fault, int code);

    // The document, UTF-8 (a file name's bytes that are not UTF-8 written as U+FFFD), ending
    // in a newline.
    std::string Text() const;

private:
    struct Entries;
    std::unique_ptr<Entries> entries_;
};

}  // namespace transport::record
