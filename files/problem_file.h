// The problem file: whole numbers separated by white space, in the order Na Nb, the Na stocks,
// the Nb needs and the Na x Nb costs row by row; '#' starts a comment that runs to the end of
// its line. The limits are those of the typed entry.
// A problem through intermediate points starts with the word transit instead: then the number
// of points N, their N net stocks (a minus before a need) and the N x N costs between them row
// by row, M where there is no route and - on the diagonal; it is read as its table (see
// model/transit.h).
// Routes with a capacity: after the costs, the word limits and one entry a route row by row, a
// whole number 0..MaxQuantity (the most the route may carry) or - (no limit); a prohibited
// route's entry is -. The block is read as the transit block is, an entry between blanks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/problem_sizes.h"
#include "model/transit.h"
#include "model/typed_problem.h"
#include "texts/text_id.h"

namespace transport {

// A file is refused where the reading passes the size its counts allow, so that a wrong file
// (a log, a disk image, an endless pipe) is never read whole. Until the counts are read (and in
// a file without them) that size is MaxProblemFileBytes; once they are, it is room for every
// number at its widest with a CR LF after it, as much again for comments and blanks, and
// MaxProblemFileBytes besides.
inline constexpr size_t MaxProblemFileBytes = size_t{1} << 20;
// The points a transit block may have: as many as a table of FileMaxCount x FileMaxCount can
// be built from (every point a row or a column only).
inline constexpr int MaxTransitPoints = 2 * FileMaxCount;
// The size a problem file of na x nb may have, and a transit block of n points.
size_t ProblemFileLimit(int na, int nb);
size_t TransitFileLimit(int n);
// The most a problem file of any counts may hold.
size_t LargestProblemFileBytes();
// The head of a file in which a byte no text holds marks the file as not text.
inline constexpr size_t HeadBytes = size_t{1} << 16;

// Reads the text of a problem file piece by piece, as it arrives, and stops at the first
// fault. Messages name the file, the line and the column (counted in characters from 1).
class ProblemParser {
public:
    // name: the file's name as the messages show it (ShownName makes it safe to print).
    explicit ProblemParser(std::string_view name);

    // Looks at the head of the file (its first HeadBytes bytes, or all of it) before anything
    // is read: a byte no text holds (NUL, a control character other than the blanks) there
    // makes the file not a text, whatever else is wrong before it. False when it is found.
    bool CheckHead(std::string_view head);
    // Takes the next piece of the file; false once the file is found wrong (see Error).
    bool Feed(std::string_view piece);
    // The end of the file; false when it is wrong (too few numbers).
    bool Finish();

    const std::string& Error() const { return error_; }
    const TypedProblem& Problem() const { return problem_; }
    // The problem read, moved out (the parser is done with it).
    TypedProblem TakeProblem() { return std::move(problem_); }

private:
    bool Take(uint8_t byte);
    bool TakeStart(std::string_view& piece);
    bool TakePlain(std::string_view piece, size_t& at);
    bool EndNumber();
    bool PutNumber(std::string_view digits);
    bool Fail(long line, long column, const std::string& what);
    bool FailHere(const std::string& what) { return Fail(line_, column_, what); }
    bool FailCharacter();
    bool FailTooLong();
    void NextCost();
    std::string Expected() const;
    std::string Role(size_t index) const;
    size_t Needed() const;

    std::string name_;
    std::string error_;
    TypedProblem problem_;
    size_t bytes_ = 0;
    size_t limit_ = MaxProblemFileBytes;  // the size the file may have (see ProblemFileLimit)
    // The first bytes while they may still be a byte order mark, which pieces can split.
    std::string start_;
    bool startKnown_ = false;
    size_t numbers_ = 0;
    // Where the next cost goes (row, column), and the costs read that are M in each row and
    // column so far: a row or column all M at its end is what CheckRoutes looks at.
    int costRow_ = 1;
    int costColumn_ = 1;
    std::vector<int32_t> prohibitedInRow_;
    std::vector<int32_t> prohibitedInColumn_;
    long line_ = 1;
    long column_ = 0;       // of the byte being taken
    size_t following_ = 0;  // bytes still to come of the character being taken
    bool comment_ = false;
    bool afterCr_ = false;  // the byte before was a CR (an LF now ends no further line)
    // A number being read: its first digits (for messages), its value (saturated) and place.
    std::string digits_;
    int64_t value_ = 0;
    long numberLine_ = 0;
    long numberColumn_ = 0;
    bool afterDigits_ = false;  // the byte before was a digit of a number
    // A character outside a comment that is not ASCII: its bytes until it is whole.
    std::string wide_;
    size_t wideLength_ = 0;
    long wideColumn_ = 0;
    // The problem's variants: the word max before the numbers, M for a cost.
    bool StartWord(const std::string& shown, long column);
    bool EndWord();
    bool AtCost() const;
    bool CheckRoutes(int i, int j);
    std::string word_;       // the letters of a word being read ("m", "ma", "max", "M")
    std::string wordShown_;  // its first character as written, for a message
    long wordLine_ = 0;
    long wordColumn_ = 0;
    // A problem through intermediate points: after the word transit its entries are read as
    // words between blanks (a number, a number with a minus, M or -), one at a time.
    bool TakeTransit(uint8_t byte, bool lineEnd);
    bool EndEntry();
    bool FinishTransit();
    size_t TransitNeeded() const;
    std::string TransitExpected() const;
    bool transit_ = false;
    TransitProblem points_;
    std::string entry_;  // the bytes of the entry being read
    long entryLine_ = 0;
    long entryColumn_ = 0;
    size_t entries_ = 0;
    std::vector<std::pair<long, long>> places_;  // the line and column of N and of every net stock
    // Routes with a capacity: after the word limits, one entry a route (the entries of the
    // transit block's reading, entries_ counting them).
    bool EndLimit();
    bool FinishLimits();
    std::string LimitExpected() const;
    bool limits_ = false;
};

// Reads the file at path as a problem file. nullopt with error set when it cannot be read or
// is wrong; the message starts with the path. maximum: the maximum is asked besides the file
// (--max), which a problem through intermediate points refuses as it refuses the word max.
std::optional<TypedProblem> ReadProblemFile(const std::string& path, std::string& error, bool maximum = false);

// The same for a text in memory, named name in the messages.
std::optional<TypedProblem> ParseProblemText(const std::string& name, std::string_view text, std::string& error);

}  // namespace transport
