#include "files/problem_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "console/charset/utf8.h"
#include "files/shown_name.h"
#include "solver/balance.h"
#include "texts/catalogue.h"
#include "texts/cell_names.h"

namespace transport {

namespace {

using texts::Fill;
using texts::Id;

// The reader's M of a cost in Cyrillic: М and м, as UTF-8.
constexpr std::string_view CyrillicCapitalEm = "\u041C";
constexpr std::string_view CyrillicSmallEm = "\u043C";

constexpr size_t ShownDigits = 20;           // digits of a too long number shown in a message
constexpr int64_t ValueCap = 1000000000000;  // a value beyond every limit; larger ones stay here

bool IsBlank(uint8_t b) { return b == ' ' || b == '\t' || b == '\n' || b == '\r' || b == '\v' || b == '\f'; }
bool IsDigit(uint8_t b) { return b >= '0' && b <= '9'; }
bool IsLetter(uint8_t b) { return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z'); }
// A word the file may begin with: max (a problem on the maximum) or transit.
bool BeginsWord(const std::string& letters) {
    return std::string_view("max").starts_with(letters) || std::string_view("transit").starts_with(letters);
}
// A byte no text file holds: NUL and the control characters other than the blanks.
bool IsBinary(uint8_t b) { return (b < 0x20 && !IsBlank(b)) || b == 0x7F; }

std::string Hex(uint32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

// A lead byte of some well-formed character: 0xC2..0xF4 (0xC0, 0xC1 and 0xF5..0xF7 announce a
// length, but what they begin is never UTF-8).
bool BeginsCharacter(uint8_t b) { return b >= 0xC2 && b <= 0xF4; }

// A character a message names by its code point alone, never as itself: one that acts on the
// terminal or the layout of the line (see MovesOrHidesText), one that shows nothing at all (a
// format character, a zero-width sign, a variation selector, a filler) and a combining mark,
// which would join the quotation mark before it. A blank that shows as a space stays as it is.
bool NamedByCodePoint(char32_t code) {
    const auto in = [code](char32_t low, char32_t high) { return code >= low && code <= high; };
    return MovesOrHidesText(code) || ShowsNothing(code) || in(0x300, 0x36F) || in(0x483, 0x489) ||
           in(0x1AB0, 0x1AFF) || in(0x1DC0, 0x1DFF) || in(0x20D0, 0x20FF) || in(0xFE20, 0xFE2F);
}

// A character takes one column: its first byte moves on, the bytes that follow it in its
// UTF-8 sequence do not; a stray byte counts as a character of its own.
void StepColumn(uint8_t b, long& column, size_t& following) {
    if (following > 0 && IsUtf8Continuation(b)) {
        --following;
        return;
    }
    ++column;
    const size_t length = Utf8SequenceLength(b);
    following = length > 0 ? length - 1 : 0;
}

// CR, LF and CR LF each end a line: whether the byte ends one (an LF right after a CR does
// not: it is the second half of the line end the CR made).
bool EndsLine(uint8_t b, bool& afterCr) {
    const bool ends = b == '\r' || (b == '\n' && !afterCr);
    afterCr = b == '\r';
    return ends;
}

// The digits that text begins with (8 bytes are read): how many, up to 8, and when fewer,
// their value. Eight at a time, as a little-endian word: a byte is a digit when its high half
// is 3 before and after 6 is added (a carry out of a byte comes only from one that is no digit,
// and reaches only the bytes after it).
size_t DigitsAt(const char* text, uint64_t& value) {
    if constexpr (std::endian::native != std::endian::little) {
        size_t length = 0;
        for (value = 0; length < 8 && IsDigit(static_cast<uint8_t>(text[length])); ++length)
            value = value * 10 + static_cast<uint8_t>(text[length] - '0');
        return length;
    }
    constexpr uint64_t Ones = 0x0101010101010101;
    uint64_t word = 0;
    std::memcpy(&word, text, sizeof word);
    const uint64_t high = word & (0xF0 * Ones);
    const uint64_t raised = (word + 6 * Ones) & (0xF0 * Ones);
    const uint64_t other = (high ^ (0x30 * Ones)) | (raised ^ (0x30 * Ones));
    if (other == 0) return 8;
    const auto length = static_cast<size_t>(std::countr_zero(other) / 8);
    if (length == 0) return 0;
    // The digits' values moved to the word's top, the first the most significant, and summed in
    // pairs, fours and eights.
    uint64_t x = (word - 0x30 * Ones) << (8 * (8 - length));
    x = (x * 10 + (x >> 8)) & 0x00FF00FF00FF00FF;
    x = (x * 100 + (x >> 16)) & 0x0000FFFF0000FFFF;
    x = (x * 10000 + (x >> 32)) & 0xFFFFFFFF;
    value = x;
    return length;
}

// The widest a number may be written (leading zeros aside) with a CR LF after it.
constexpr size_t CountWidth = DecimalDigits(FileMaxCount) + 2;
constexpr size_t QuantityWidth = 1 + QuantityDigits + 2;  // up to MaxQuantity, with a minus in a transit block
constexpr size_t CostWidth = CostDigits + 2;              // up to MaxCost, or M, or -

// The numbers at their widest, as much again for comments and blanks, and the room of a file
// without counts.
size_t LimitOf(size_t widest) { return MaxProblemFileBytes + 2 * widest; }

}  // namespace

size_t ProblemFileLimit(int na, int nb) {
    const auto a = static_cast<size_t>(na);
    const auto b = static_cast<size_t>(nb);
    return LimitOf(2 * CountWidth + (a + b) * QuantityWidth + a * b * CostWidth);
}

size_t TransitFileLimit(int n) {
    const auto points = static_cast<size_t>(n);
    return LimitOf(std::string_view("transit\r\n").size() + CountWidth + points * QuantityWidth + points * points * CostWidth);
}

size_t LargestProblemFileBytes() {
    return std::max(ProblemFileLimit(FileMaxCount, FileMaxCount), TransitFileLimit(MaxTransitPoints));
}

ProblemParser::ProblemParser(std::string_view name) : name_(ShownName(name)) {}

size_t ProblemParser::Needed() const {
    if (numbers_ < 2) return std::numeric_limits<size_t>::max();
    return static_cast<size_t>(2 + problem_.Na + problem_.Nb + problem_.Na * problem_.Nb);
}

std::string ProblemParser::Role(size_t index) const {
    if (index == 0) return std::string(texts::Text(Id::RoleSuppliers));
    if (index == 1) return std::string(texts::Text(Id::RoleConsumers));
    const int k = static_cast<int>(index) - 2;
    if (k < problem_.Na) return Fill(Id::RoleStock, {texts::SupplierName(k + 1).View()});
    if (k < problem_.Na + problem_.Nb) return Fill(Id::RoleNeed, {texts::ConsumerName(k - problem_.Na + 1).View()});
    const int cell = k - problem_.Na - problem_.Nb;
    const texts::Name route = texts::CellName(texts::CellForm::Prompt, cell / problem_.Nb + 1, cell % problem_.Nb + 1);
    return Fill(Id::RoleCost, {route.View()});
}

// What the file must hold at the place of the number being read (or the next one).
std::string ProblemParser::Expected() const {
    if (numbers_ >= Needed())
        return Fill(Id::OnlyBlanksAfter, {Role(numbers_ - 1)});
    const std::string range = numbers_ < 2 ? Fill(Id::Range, {FileMinCount, FileMaxCount})
                              : numbers_ < 2 + static_cast<size_t>(problem_.Na + problem_.Nb)
                                  ? Fill(Id::Range, {0, MaxQuantity})
                                  : Fill(Id::Range, {0, MaxCost});
    return Fill(Id::Expected, {Role(numbers_), range});
}

bool ProblemParser::FailTooLong() {
    if (limit_ == MaxProblemFileBytes) return FailHere(Fill(Id::FileTooLong, {MaxProblemFileBytes >> 20}));
    if (transit_) return FailHere(Fill(Id::TransitFileTooLong, {limit_, points_.N}));
    return FailHere(Fill(Id::FileTooLongForCounts, {limit_, problem_.Na, problem_.Nb}));
}

bool ProblemParser::Fail(long line, long column, const std::string& what) {
    if (error_.empty()) error_ = name_ + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + what;
    return false;
}

// Bytes beyond ASCII outside a comment, now in wide_ as far as they go: a character, or a
// sequence that is not UTF-8 (named by its bytes, never as a character).
bool ProblemParser::FailCharacter() {
    const Utf8Character character = DecodeUtf8(wide_);
    if (!character.valid || character.length != wide_.size()) {
        // A lone byte that begins no character; a lead byte cut short is a sequence like any other.
        if (wide_.size() == 1 && !BeginsCharacter(static_cast<uint8_t>(wide_[0])))
            return Fail(line_, wideColumn_, Fill(Id::NotText, {Hex(static_cast<uint8_t>(wide_[0]), 2)}));
        std::string bytes;
        for (char c : wide_) bytes += (bytes.empty() ? "0x" : " 0x") + Hex(static_cast<uint8_t>(c), 2);
        return Fail(line_, wideColumn_, Fill(wide_.size() == 1 ? Id::BadUtf8Byte : Id::BadUtf8, {bytes, Expected()}));
    }
    const uint32_t code = character.code;
    if (code == 0x2212)  // the minus sign of typesetting
        return Fail(line_, wideColumn_, Fill(Id::Sign, {wide_, Expected()}));
    if ((code == 0x41C || code == 0x43C) && word_.empty()) {  // М and м: M for a cost
        const std::string shown = wide_;
        wide_.clear();
        return StartWord(shown, wideColumn_);
    }
    if (NamedByCodePoint(code)) return Fail(line_, wideColumn_, Fill(Id::CodePoint, {Hex(code, 4), Expected()}));
    const bool cyrillic = code >= 0x400 && code <= 0x4FF;
    return Fail(line_, wideColumn_,
                Fill(cyrillic ? Id::LetterWithCode : Id::SymbolWithCode, {wide_, Hex(code, 4), Expected()}));
}

bool ProblemParser::EndNumber() {
    afterDigits_ = false;
    return PutNumber(digits_);
}

// The number whose value is value_, at numberLine_:numberColumn_, written as digits (its first
// ShownDigits + 1 digits at least, for a message): into its place, or the file's fault there.
bool ProblemParser::PutNumber(std::string_view digits) {
    const size_t index = numbers_;
    int64_t low = 0;
    int64_t high = MaxCost;
    if (index < 2) {
        low = FileMinCount;
        high = FileMaxCount;
    } else if (index < 2 + static_cast<size_t>(problem_.Na + problem_.Nb)) {
        high = MaxQuantity;
    }
    if (value_ < low || value_ > high) {
        const std::string shown = digits.size() > ShownDigits ? std::string(digits.substr(0, ShownDigits)) + "…" : std::string(digits);
        return Fail(numberLine_, numberColumn_, Fill(Id::NumberOutOfRange, {shown, Expected()}));
    }
    const auto value = static_cast<int32_t>(value_);
    const int k = static_cast<int>(index) - 2;
    if (k >= problem_.Na + problem_.Nb) {  // a cost: the most of them, first
        problem_.Cost[costRow_][costColumn_] = value;
        NextCost();
    } else if (index == 0) {
        problem_.Na = value;
    } else if (index == 1) {
        problem_.Nb = value;
        problem_.Reserve(problem_.Na, problem_.Nb);
        prohibitedInRow_.assign(static_cast<size_t>(problem_.Na) + 1, 0);
        prohibitedInColumn_.assign(static_cast<size_t>(problem_.Nb) + 1, 0);
        limit_ = ProblemFileLimit(problem_.Na, problem_.Nb);
    } else if (k < problem_.Na) {
        problem_.A[k + 1] = value;
    } else {
        problem_.B[k - problem_.Na + 1] = value;
    }
    ++numbers_;
    return true;
}

void ProblemParser::NextCost() {
    if (++costColumn_ > problem_.Nb) {
        costColumn_ = 1;
        ++costRow_;
    }
}

// The problem's variants as a file writes them: the word max before the numbers, M for a cost.

bool ProblemParser::AtCost() const {
    return numbers_ >= 2 + static_cast<size_t>(problem_.Na + problem_.Nb) && numbers_ < Needed();
}

// A letter outside a number: the beginning of max (before every number) or an M for a cost;
// any other letter is wrong, as it always was.
bool ProblemParser::StartWord(const std::string& shown, long column) {
    const bool m = shown == "M" || shown == "m" || shown == CyrillicCapitalEm || shown == CyrillicSmallEm;
    const bool maxWord = (shown == "m" || shown == "M") && numbers_ == 0 && !problem_.maximum;
    const bool transitWord = (shown == "t" || shown == "T") && numbers_ == 0;
    const bool limitsWord = (shown == "l" || shown == "L") && numbers_ >= 2 && numbers_ == Needed();
    if (!(m && AtCost()) && !maxWord && !transitWord && !limitsWord)
        return Fail(line_, column,
                    shown.size() > 1 ? Fill(Id::LetterWithCode, {shown, Hex(DecodeUtf8(shown).code, 4), Expected()})
                                     : Fill(Id::Letter, {shown, Expected()}));
    word_ = shown.size() == 1 ? std::string(1, static_cast<char>(shown[0] | 0x20)) : std::string("m");
    wordShown_ = shown;
    wordLine_ = line_;
    wordColumn_ = column;
    return true;
}

// The word is whole: max makes the problem one on the maximum, M the cost a prohibited route.
bool ProblemParser::EndWord() {
    const std::string word = word_;
    word_.clear();
    if (word == "max" && numbers_ == 0) {
        problem_.maximum = true;
        return true;
    }
    if (word == "transit" && numbers_ == 0) {
        if (problem_.maximum) return Fail(wordLine_, wordColumn_, std::string(texts::Text(Id::TransitNoMaximum)));
        transit_ = true;
        return true;
    }
    if (word == "limits" && numbers_ >= 2 && numbers_ == Needed()) {
        limits_ = true;
        problem_.ReserveLimits(problem_.Na, problem_.Nb);
        // Room for the block: a limit a route at its widest, as much again for comments.
        limit_ += 2 * (std::string_view("limits\r\n").size() + static_cast<size_t>(problem_.Na) * static_cast<size_t>(problem_.Nb) * QuantityWidth);
        return true;
    }
    if (word == "m" && AtCost()) {
        const int i = costRow_;
        const int j = costColumn_;
        problem_.Cost[i][j] = 0;
        problem_.prohibited[i][j] = 1;
        ++prohibitedInRow_[static_cast<size_t>(i)];
        ++prohibitedInColumn_[static_cast<size_t>(j)];
        NextCost();
        ++numbers_;
        return CheckRoutes(i, j);
    }
    return Fail(wordLine_, wordColumn_, Fill(Id::Letter, {wordShown_, Expected()}));
}

// Once the last cost of a row or a column is read: a supplier or a consumer that the M just read
// leaves stranded (see StrandedAt) is refused at that cost, as the typed entry refuses it.
// Only a row or a column that ends all M can be stranded, so only then is it looked at.
bool ProblemParser::CheckRoutes(int i, int j) {
    const bool rowEnds = j == problem_.Nb && prohibitedInRow_[static_cast<size_t>(i)] == problem_.Nb;
    const bool columnEnds = i == problem_.Na && prohibitedInColumn_[static_cast<size_t>(j)] == problem_.Na;
    if (!rowEnds && !columnEnds) return true;
    const Stranded stranded = StrandedAt(problem_.Na, problem_.Nb, problem_.A, problem_.B, problem_.prohibited, i, j);
    if (stranded.letter == 0) return true;
    return Fail(wordLine_, wordColumn_, texts::StrandedText(stranded.letter, stranded.index));
}

// A problem through intermediate points, after its word transit.

namespace {

// The entry as a whole number (a minus before it where signed allows), saturated at ValueCap.
std::optional<int64_t> WholeNumber(std::string_view entry, bool signedOne) {
    const bool minus = signedOne && entry.size() > 1 && entry[0] == '-';
    if (minus) entry.remove_prefix(1);
    if (entry.empty()) return std::nullopt;
    int64_t value = 0;
    for (char c : entry) {
        if (!IsDigit(static_cast<uint8_t>(c))) return std::nullopt;
        value = std::min<int64_t>(value * 10 + (c - '0'), ValueCap);
    }
    return minus ? -value : value;
}

bool IsM(std::string_view entry) {
    return entry == "M" || entry == "m" || entry == CyrillicCapitalEm || entry == CyrillicSmallEm;
}

std::string TransitRefusalText(const TransitRefusal& why) {
    using Kind = TransitRefusal::Kind;
    switch (why.kind) {
    case Kind::StockNoRouteOut: return Fill(Id::TransitStockNoRouteOut, {why.point, why.amount});
    case Kind::NeedNoRouteIn: return Fill(Id::TransitNeedNoRouteIn, {why.point, why.amount});
    case Kind::TooFewRows: return Fill(Id::TransitTooFewRows, {why.amount});
    case Kind::TooManyRows: return Fill(Id::TransitTooManyRows, {why.amount, FileMaxCount});
    case Kind::TooFewColumns: return Fill(Id::TransitTooFewColumns, {why.amount});
    case Kind::TooManyColumns: return Fill(Id::TransitTooManyColumns, {why.amount, FileMaxCount});
    case Kind::TooMuch: return Fill(Id::TransitTooMuch, {why.point, why.amount, MaxQuantity});
    case Kind::None: break;
    }
    return {};
}

}  // namespace

size_t ProblemParser::TransitNeeded() const {
    if (entries_ == 0) return std::numeric_limits<size_t>::max();
    return static_cast<size_t>(1 + points_.N + points_.N * points_.N);
}

std::string ProblemParser::TransitExpected() const {
    const int n = points_.N;
    if (entries_ == 0) return Fill(Id::Expected, {texts::Text(Id::RoleTransitCount), Fill(Id::Range, {2, MaxTransitPoints})});
    if (entries_ <= static_cast<size_t>(n))
        return Fill(Id::TransitRangeNet, {Fill(Id::RoleTransitNet, {entries_}), MaxQuantity});
    const int cell = static_cast<int>(entries_) - 1 - n;
    const int p = cell / n + 1;
    const int q = cell % n + 1;
    if (p == q) return Fill(Id::TransitDiagonal, {p});
    return Fill(Id::TransitRouteCost, {Fill(Id::RoleTransitCost, {p, q}), MaxCost});
}

bool ProblemParser::TakeTransit(uint8_t b, bool lineEnd) {
    if (IsBinary(b)) return FailHere(Fill(Id::NotText, {Hex(b, 2)}));
    if (b == '\n' || b == '\r') {
        if (!entry_.empty() && !EndEntry()) return false;
        comment_ = false;
        if (lineEnd) ++line_;
        column_ = 0;
        return true;
    }
    if (comment_) return true;
    if (IsBlank(b) || b == '#') {
        if (!entry_.empty() && !EndEntry()) return false;
        comment_ = b == '#';
        return true;
    }
    if (entry_.empty()) {
        entryLine_ = line_;
        entryColumn_ = column_;
    }
    entry_.push_back(static_cast<char>(b));
    return true;
}

bool ProblemParser::EndEntry() {
    if (limits_) return EndLimit();
    const std::string entry = std::exchange(entry_, {});
    // The entry as a message names it, and what was expected, made only for a message.
    const auto shownOf = [&entry] { return ShownName(entry.size() > ShownDigits ? entry.substr(0, ShownDigits) + "…" : entry); };
    if (entries_ >= TransitNeeded())
        return Fail(entryLine_, entryColumn_, Fill(Id::TransitExtraEntry, {shownOf(), points_.N}));
    auto bad = [&] { return Fail(entryLine_, entryColumn_, Fill(Id::TransitBadEntry, {shownOf(), TransitExpected()})); };
    const int n = points_.N;
    const auto k = static_cast<int>(entries_);
    if (k <= n) {
        const std::optional<int64_t> number = WholeNumber(entry, k > 0);
        if (k == 0 && (!number || *number < 2 || *number > MaxTransitPoints)) return bad();
        if (k > 0 && (!number || *number < -MaxQuantity || *number > MaxQuantity)) return bad();
        if (k == 0) {
            points_.N = static_cast<int>(*number);
            points_.Reserve(points_.N);
            places_.reserve(static_cast<size_t>(points_.N) + 1);
            limit_ = TransitFileLimit(points_.N);
        } else
            points_.net[k] = static_cast<int32_t>(*number);
        places_.emplace_back(entryLine_, entryColumn_);
    } else {
        const int cell = k - 1 - n;
        const int p = cell / n + 1;
        const int q = cell % n + 1;
        if ((p == q) != (entry == "-")) return bad();
        if (p != q && !IsM(entry)) {
            const std::optional<int64_t> number = WholeNumber(entry, false);
            if (!number || *number > MaxCost) return bad();
            points_.cost[p][q] = static_cast<int32_t>(*number);
            points_.route[p][q] = 1;
        }
    }
    ++entries_;
    return true;
}

bool ProblemParser::FinishTransit() {
    if (!entry_.empty() && !EndEntry()) return false;
    if (entries_ < TransitNeeded())
        return Fail(line_, column_ + 1,
                    entries_ == 0 ? Fill(Id::FileEnded, {TransitExpected(), 0})
                                  : Fill(Id::TransitFileEnded, {TransitExpected(), entries_, TransitNeeded()}));
    TransitRefusal why;
    TypedProblem table;
    if (TableOfTransit(points_, table, why, FileMaxCount)) {
        problem_ = std::move(table);
        return true;
    }
    const auto [line, column] = places_[static_cast<size_t>(why.point)];
    return Fail(line, column, TransitRefusalText(why));
}

// Routes with a capacity, after the word limits: entries_ counts the limits read.

std::string ProblemParser::LimitExpected() const {
    const int k = static_cast<int>(entries_);
    const texts::Name route = texts::CellName(texts::CellForm::Prompt, k / problem_.Nb + 1, k % problem_.Nb + 1);
    return Fill(Id::LimitExpected, {Fill(Id::RoleLimit, {route.View()}), MaxQuantity});
}

bool ProblemParser::EndLimit() {
    const std::string entry = std::exchange(entry_, {});
    // The entry as a message names it, made only for a message: a block of millions of limits
    // is read entry by entry.
    const auto shownOf = [&entry] { return ShownName(entry.size() > ShownDigits ? entry.substr(0, ShownDigits) + "…" : entry); };
    const auto routes = static_cast<size_t>(problem_.Na * problem_.Nb);
    if (entries_ >= routes)
        return Fail(entryLine_, entryColumn_, Fill(Id::LimitExtraEntry, {shownOf(), problem_.Na, problem_.Nb}));
    const int i = static_cast<int>(entries_) / problem_.Nb + 1;
    const int j = static_cast<int>(entries_) % problem_.Nb + 1;
    if (entry != "-") {
        const std::optional<int64_t> number = WholeNumber(entry, true);
        if (number && *number < 0) return Fail(entryLine_, entryColumn_, Fill(Id::LimitNegative, {shownOf(), LimitExpected()}));
        if (!number || *number > MaxQuantity)
            return Fail(entryLine_, entryColumn_, Fill(Id::TransitBadEntry, {shownOf(), LimitExpected()}));
        if (problem_.prohibited[i][j] != 0) {
            const texts::Name route = texts::CellName(texts::CellForm::Prompt, i, j);
            return Fail(entryLine_, entryColumn_, Fill(Id::LimitOnProhibited, {shownOf(), route.View()}));
        }
        problem_.limit[i][j] = static_cast<int32_t>(*number);
    }
    ++entries_;
    return true;
}

bool ProblemParser::FinishLimits() {
    if (!entry_.empty() && !EndLimit()) return false;
    const auto routes = static_cast<size_t>(problem_.Na * problem_.Nb);
    if (entries_ < routes) return Fail(line_, column_ + 1, Fill(Id::TransitFileEnded, {LimitExpected(), entries_, routes}));
    return true;
}

bool ProblemParser::Take(uint8_t b) {
    ++bytes_;
    StepColumn(b, column_, following_);
    if (bytes_ > limit_) return FailTooLong();
    const bool lineEnd = EndsLine(b, afterCr_);
    if (transit_ || limits_) return TakeTransit(b, lineEnd);
    if (!wide_.empty()) {
        if (IsUtf8Continuation(b)) {
            wide_.push_back(static_cast<char>(b));
            if (wide_.size() == wideLength_) return FailCharacter();
            return true;
        }
        return FailCharacter();  // a sequence cut short
    }
    if (IsBinary(b)) return FailHere(Fill(Id::NotText, {Hex(b, 2)}));
    if (b == '\n' || b == '\r') {
        if (afterDigits_ && !EndNumber()) return false;
        if (!comment_ && !word_.empty() && !EndWord()) return false;
        comment_ = false;
        if (lineEnd) ++line_;
        column_ = 0;
        return true;
    }
    if (comment_) return true;
    if (!word_.empty()) {
        if (IsBlank(b) || b == '#') {
            if (!EndWord()) return false;
        } else if (IsLetter(b) && (numbers_ == 0 ? BeginsWord(word_ + char(b | 0x20))
                                                 : std::string_view("limits").starts_with(word_ + char(b | 0x20)))) {
            word_.push_back(static_cast<char>(b | 0x20));
            return true;
        } else {
            return Fail(wordLine_, wordColumn_, Fill(Id::Letter, {wordShown_, Expected()}));
        }
    }
    if (IsDigit(b)) {
        if (!afterDigits_) {
            if (numbers_ >= Needed())
                return FailHere(Fill(Id::ExtraNumber, {problem_.Na, problem_.Nb, Needed()}));
            afterDigits_ = true;
            digits_.clear();
            value_ = 0;
            numberLine_ = line_;
            numberColumn_ = column_;
        }
        if (digits_.size() <= ShownDigits) digits_.push_back(static_cast<char>(b));
        value_ = std::min(value_ * 10 + (b - '0'), ValueCap);
        return true;
    }
    if (IsBlank(b) || b == '#') {
        if (afterDigits_ && !EndNumber()) return false;
        if (b == '#') comment_ = true;
        return true;
    }
    if (b >= 0x80) {
        wideLength_ = Utf8SequenceLength(b);
        if (wideLength_ == 0) return FailHere(Fill(Id::NotText, {Hex(b, 2)}));
        wide_.assign(1, static_cast<char>(b));
        wideColumn_ = column_;
        return true;
    }
    const std::string shown(1, static_cast<char>(b));
    if (IsLetter(b) && !afterDigits_) return StartWord(shown, column_);
    if (b == '-' || b == '+') return FailHere(Fill(Id::Sign, {shown, Expected()}));
    if (afterDigits_ && (b == '.' || b == '/')) return FailHere(Fill(Id::Fraction, {Expected()}));
    if (b == ',') return FailHere(Fill(Id::Comma, {Expected()}));
    return FailHere(Fill(IsLetter(b) ? Id::Letter : Id::Symbol, {shown, Expected()}));
}

// A byte order mark at the start is no character, however the pieces split it: the first bytes
// are held until they are a whole mark (passed over) or cannot be one (taken as they come).
bool ProblemParser::TakeStart(std::string_view& piece) {
    static constexpr std::string_view Mark = "\xEF\xBB\xBF";
    while (!startKnown_ && !piece.empty()) {
        start_.push_back(piece.front());
        piece.remove_prefix(1);
        if (start_ == Mark) {
            startKnown_ = true;
            bytes_ = Mark.size();
        } else if (Mark.substr(0, start_.size()) != start_) {
            startKnown_ = true;
            for (char c : start_)
                if (!Take(static_cast<uint8_t>(c))) return false;
        }
    }
    return true;
}

// The bytes most of a file is made of, outside a word, a wide character and the blocks read as
// entries: blanks and line ends, the ASCII of a comment, and a number whose digits are all in
// the piece with a blank or a # after them, converted straight from the bytes. Taken here as Take
// would take them, the file's size limit included, from piece[at] on; at is left at the first
// byte Take is to take (one that is rare, or a number the piece may cut short), or at the end.
bool ProblemParser::TakePlain(std::string_view piece, size_t& at) {
    const char* const text = piece.data();
    const size_t from = at;
    const size_t bytesFrom = bytes_;
    // The bytes up to stop (not included) are within the file's limit. The limit grows once the
    // counts are read, and with them the count of numbers the file holds and where its costs begin.
    size_t stop = 0;
    size_t needed = 0;
    size_t costsFrom = 0;
    const auto counted = [&] {
        stop = from + std::min(piece.size() - from, limit_ - bytesFrom);
        needed = Needed();
        costsFrom = numbers_ < 2 ? needed : 2 + static_cast<size_t>(problem_.Na + problem_.Nb);
    };
    counted();
    long offset = column_ - static_cast<long>(from);  // byte k is in column offset + k + 1
    long line = line_;
    bool afterCr = afterCr_;
    bool comment = comment_;
    // The next cost's place, kept here: the costs' stores could otherwise be the members' too.
    int row = costRow_;
    int column = costColumn_;
    int columns = problem_.Nb;
    size_t k = from;
    bool good = true;
    while (k < stop) {
        const auto b = static_cast<uint8_t>(text[k]);
        if (IsDigit(b) && !comment) {
            if (numbers_ >= needed) break;  // Take names the number too many
            size_t length = 0;
            uint64_t value = 0;
            if (k + 8 <= piece.size()) length = DigitsAt(text + k, value);
            if (length == 0 || length == 8) {  // near the piece's end, or a number of 8 digits or more
                length = 0;
                value = 0;
                while (k + length < piece.size() && IsDigit(static_cast<uint8_t>(text[k + length])))
                    value = value * 10 + static_cast<uint8_t>(text[k + length++] - '0');
            }
            const size_t end = k + length;
            if (end >= stop) break;  // the next piece or the limit may cut the number: Take reads it
            const auto after = static_cast<uint8_t>(text[end]);
            if (after != ' ' && after != '\n' && after != '#' && !IsBlank(after)) break;  // a fault Take names
            afterCr = false;
            if (numbers_ >= costsFrom && length <= static_cast<size_t>(CostDigits)) {  // a cost, never too large
                problem_.Cost[row][column] = static_cast<int32_t>(value);
                if (++column > columns) {
                    column = 1;
                    ++row;
                }
                ++numbers_;
            } else {
                if (length > 12) {  // perhaps past ValueCap: saturated there digit by digit, as Take does
                    int64_t capped = 0;
                    for (size_t d = k; d < end; ++d) capped = std::min<int64_t>(capped * 10 + (text[d] - '0'), ValueCap);
                    value_ = capped;
                } else {
                    value_ = static_cast<int64_t>(value);
                }
                numberLine_ = line;
                numberColumn_ = offset + static_cast<long>(k) + 1;
                costRow_ = row;
                costColumn_ = column;
                if (!PutNumber(std::string_view(text + k, std::min(length, ShownDigits + 1)))) {
                    k = end;
                    good = false;
                    break;
                }
                row = costRow_;
                column = costColumn_;
                if (numbers_ <= 2) {
                    counted();
                    columns = problem_.Nb;
                }
            }
            k = after == ' ' ? end + 1 : end;  // the blank after it within the limit too
            continue;
        }
        if (b == ' ') {
            ++k;
            afterCr = false;
            continue;
        }
        if (b == '\n' || b == '\r') {
            if (b == '\r' || !afterCr) ++line;
            afterCr = b == '\r';
            comment = false;
            ++k;
            offset = -static_cast<long>(k);
            continue;
        }
        if (comment) {
            if ((b < 0x20 && !IsBlank(b)) || b >= 0x7F) break;
            ++k;
            afterCr = false;
            continue;
        }
        if (b != '#' && !IsBlank(b)) break;
        comment = b == '#';
        ++k;
        afterCr = false;
    }
    costRow_ = row;
    costColumn_ = column;
    if (k > from) {
        bytes_ = bytesFrom + (k - from);
        column_ = offset + static_cast<long>(k);
        line_ = line;
        afterCr_ = afterCr;
        comment_ = comment;
        following_ = 0;
    }
    at = k;
    return good;
}

// The pieces as they come: what TakePlain takes, and every other byte through Take.
bool ProblemParser::Feed(std::string_view piece) {
    if (!error_.empty()) return false;
    if (!TakeStart(piece)) return false;
    size_t at = 0;
    while (at < piece.size()) {
        if (!transit_ && !limits_ && wide_.empty() && word_.empty() && !afterDigits_) {
            if (!TakePlain(piece, at)) return false;
            if (at == piece.size()) break;
        }
        if (!Take(static_cast<uint8_t>(piece[at++]))) return false;
    }
    return true;
}

bool ProblemParser::CheckHead(std::string_view head) {
    if (!error_.empty()) return false;
    head = head.substr(0, HeadBytes);
    // A text in UTF-16 or UTF-32 is told by its byte order mark, at its first byte, rather than
    // at the first NUL of its wide characters.
    struct WideMark {
        std::string_view bytes;
        const char* encoding;
        const char* shown;
    };
    static constexpr WideMark WideMarks[] = {
        {std::string_view("\xFF\xFE\0\0", 4), "UTF-32LE", "FF FE 00 00"},
        {std::string_view("\0\0\xFE\xFF", 4), "UTF-32BE", "00 00 FE FF"},
        {"\xFF\xFE", "UTF-16LE", "FF FE"},
        {"\xFE\xFF", "UTF-16BE", "FE FF"},
    };
    for (const WideMark& mark : WideMarks)
        if (head.substr(0, mark.bytes.size()) == mark.bytes) return Fail(1, 1, Fill(Id::WideEncodingFile, {mark.encoding, mark.shown}));
    if (head.substr(0, 3) == "\xEF\xBB\xBF") head.remove_prefix(3);  // as Feed passes it over
    // The place of a byte no text holds is counted only when there is one.
    const auto text = [](char c) { return !IsBinary(static_cast<uint8_t>(c)); };
    const size_t first = static_cast<size_t>(std::find_if_not(head.begin(), head.end(), text) - head.begin());
    if (first == head.size()) return true;
    head = head.substr(0, first + 1);
    long line = 1;
    long column = 0;
    size_t following = 0;
    bool afterCr = false;
    for (size_t k = 0; k < head.size(); ++k) {
        const auto b = static_cast<uint8_t>(head[k]);
        StepColumn(b, column, following);
        if (IsBinary(b)) return Fail(line, column, Fill(Id::NotText, {Hex(b, 2)}));
        if (EndsLine(b, afterCr)) ++line;
        if (b == '\n' || b == '\r') column = 0;
    }
    return true;
}

bool ProblemParser::Finish() {
    if (!error_.empty()) return false;
    if (!startKnown_) {  // a file shorter than a mark, whose bytes begin one
        startKnown_ = true;
        for (char c : start_)
            if (!Take(static_cast<uint8_t>(c))) return false;
    }
    if (!wide_.empty()) return FailCharacter();  // a sequence cut short by the end
    if (afterDigits_ && !EndNumber()) return false;
    if (!word_.empty() && !EndWord()) return false;
    if (limits_) return FinishLimits();
    if (transit_) return FinishTransit();
    if (numbers_ == 0) return Fail(line_, column_ + 1, Fill(Id::NoNumbers, {Expected()}));
    if (numbers_ < Needed())
        return Fail(line_, column_ + 1,
                    numbers_ >= 2 ? Fill(Id::FileEndedOf, {Expected(), numbers_, Needed()})
                                  : Fill(Id::FileEnded, {Expected(), numbers_}));
    return true;
}

std::optional<TypedProblem> ParseProblemText(const std::string& name, std::string_view text, std::string& error) {
    ProblemParser parser(name);
    if (parser.CheckHead(text) && parser.Feed(text) && parser.Finish()) return parser.TakeProblem();
    error = parser.Error();
    return std::nullopt;
}

std::optional<TypedProblem> ReadProblemFile(const std::string& path, std::string& error, bool maximum) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = Fill(Id::CannotOpen, {ShownName(path), SystemReason(errno)});
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        error = Fill(Id::FolderNotProblem, {ShownName(path)});
        return std::nullopt;
    }
    ProblemParser parser(path);
    std::vector<char> buffer(HeadBytes);
    bool good = true;
    bool head = true;
    for (;;) {
        // The first piece is the whole head of the file (or all of it), as CheckHead wants it.
        size_t got = 0;
        int fault = 0;
        while (got < buffer.size()) {
            const ssize_t part = ::read(fd, buffer.data() + got, buffer.size() - got);
            if (part < 0 && errno == EINTR) continue;
            if (part < 0) fault = errno;
            if (part <= 0) break;
            got += static_cast<size_t>(part);
            if (!head) break;
        }
        if (fault != 0) {
            error = Fill(Id::ReadError, {ShownName(path), SystemReason(fault)});
            ::close(fd);
            return std::nullopt;
        }
        const std::string_view piece(buffer.data(), got);
        if (head && !parser.CheckHead(piece)) {
            good = false;
            break;
        }
        head = false;
        if (got == 0) break;
        if (!parser.Feed(piece)) {
            good = false;
            break;
        }
    }
    ::close(fd);
    if (good && parser.Finish()) {
        if (maximum && parser.Problem().transit.points > 0) {
            error = Fill(Id::TransitNoMaximumAsked, {ShownName(path)});
            return std::nullopt;
        }
        return parser.TakeProblem();
    }
    error = parser.Error();
    return std::nullopt;
}

}  // namespace transport
