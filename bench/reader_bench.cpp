// The problem-file reader against a floor: a generated 1000x1000 problem file (costs 1..9999,
// stocks and needs 1..1000, the numbers between single spaces, a row of costs a line) in three
// forms: plain ASCII with LF, the same with CR LF, and with comments (a comment line before the
// numbers and after every row). Each is read by the program's parser from memory, fed a MiB at
// a time as the page feeds it (`ProblemParser`: CheckHead, Feed, Finish), and by the floor: one
// plain pass over the same bytes that passes over the blanks and the comments and converts
// every number with std::from_chars into an array made beforehand. Both must give the same
// numbers.
//
//   reader_bench            under `valgrind --tool=callgrind --collect-atstart=no`: one dump
//                           a form and side, named "Reader/FORM" and "Floor/FORM" in its desc:
//                           line; prints "bytes FORM N" for each form
//   reader_bench time RUNS  the median wall time of each side and form: "time FORM SIDE SECONDS MB_PER_S"
#include <valgrind/callgrind.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "files/problem_file.h"

namespace {

constexpr int Size = 1000;
constexpr size_t Piece = size_t{1} << 20;  // the page's pieces

struct Form {
    const char* name;
    const char* lineEnd;
    bool comments;
};
constexpr Form Forms[] = {{"lf", "\n", false}, {"crlf", "\r\n", false}, {"comments", "\n", true}};

std::string Generate(const Form& form) {
    std::mt19937 random(1000);
    auto uniform = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::string text;
    text.reserve(static_cast<size_t>(Size) * Size * 6);
    // The numbers of a line between single spaces, the line's comment, its end.
    auto line = [&](int count, auto number, const std::string& comment) {
        for (int k = 0; k < count; ++k) {
            if (k > 0) text += ' ';
            text += std::to_string(number());
        }
        if (form.comments && !comment.empty()) {
            text += "  # ";
            text += comment;
        }
        text += form.lineEnd;
    };
    if (form.comments) {
        text += "# a dense problem of 1000 suppliers and 1000 consumers";
        text += form.lineEnd;
    }
    line(2, [] { return Size; }, "");
    line(Size, [&] { return uniform(1, 1000); }, "stocks");
    line(Size, [&] { return uniform(1, 1000); }, "needs");
    for (int i = 1; i <= Size; ++i) line(Size, [&] { return uniform(1, 9999); }, "the costs from A" + std::to_string(i));
    return text;
}

// The program's reader, fed a piece at a time: the numbers it read, in the file's order.
__attribute__((noinline)) bool Read(std::string_view text, transport::TypedProblem& problem, std::string& error) {
    transport::ProblemParser parser("bench.txt");
    bool good = parser.CheckHead(text);
    for (size_t at = 0; good && at < text.size(); at += Piece) good = parser.Feed(text.substr(at, Piece));
    good = good && parser.Finish();
    if (!good) {
        error = parser.Error();
        return false;
    }
    problem = parser.TakeProblem();
    return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\v' || c == '\f'; }

// The floor: the blanks and comments passed over, every number converted by std::from_chars
// into numbers (made beforehand); the count of numbers, or -1 at a byte that begins none.
__attribute__((noinline)) long Floor(std::string_view text, int32_t* numbers) {
    const char* p = text.data();
    const char* const end = p + text.size();
    long count = 0;
    while (p < end) {
        const char c = *p;
        if (IsBlank(c)) {
            ++p;
        } else if (c == '#') {
            while (p < end && *p != '\n' && *p != '\r') ++p;
        } else {
            const auto [next, fault] = std::from_chars(p, end, numbers[count]);
            if (fault != std::errc()) return -1;
            ++count;
            p = next;
        }
    }
    return count;
}

// The reader's numbers in the file's order, as the floor has them.
std::vector<int32_t> NumbersOf(const transport::TypedProblem& p) {
    std::vector<int32_t> numbers{p.Na, p.Nb};
    for (int i = 1; i <= p.Na; ++i) numbers.push_back(p.A[i]);
    for (int j = 1; j <= p.Nb; ++j) numbers.push_back(p.B[j]);
    for (int i = 1; i <= p.Na; ++i)
        for (int j = 1; j <= p.Nb; ++j) numbers.push_back(p.Cost[i][j]);
    return numbers;
}

bool Agree(const char* form, const transport::TypedProblem& problem, const std::vector<int32_t>& floor, long count) {
    const std::vector<int32_t> read = NumbersOf(problem);
    if (count < 0 || read.size() != static_cast<size_t>(count) || !std::equal(read.begin(), read.end(), floor.begin())) {
        std::fprintf(stderr, "%s: the reader and the floor read different numbers\n", form);
        return false;
    }
    return true;
}

const size_t NumbersInFile = 2 + 2 * static_cast<size_t>(Size) + static_cast<size_t>(Size) * Size;

int Count() {
    for (const Form& form : Forms) {
        const std::string text = Generate(form);
        std::vector<int32_t> floor(NumbersInFile);
        transport::TypedProblem problem;
        std::string error;
        CALLGRIND_TOGGLE_COLLECT;
        const bool good = Read(text, problem, error);
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT((std::string("Reader/") + form.name).c_str());
        CALLGRIND_TOGGLE_COLLECT;
        const long count = Floor(text, floor.data());
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT((std::string("Floor/") + form.name).c_str());
        if (!good) {
            std::fprintf(stderr, "%s: %s\n", form.name, error.c_str());
            return 1;
        }
        if (!Agree(form.name, problem, floor, count)) return 1;
        std::printf("bytes %s %zu\n", form.name, text.size());
    }
    return 0;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int Time(int runs) {
    for (const Form& form : Forms) {
        const std::string text = Generate(form);
        std::vector<double> reader, floorTimes;
        for (int r = 0; r < runs; ++r) {
            std::vector<int32_t> floor(NumbersInFile);
            transport::TypedProblem problem;
            std::string error;
            auto start = std::chrono::steady_clock::now();
            const bool good = Read(text, problem, error);
            reader.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            start = std::chrono::steady_clock::now();
            const long count = Floor(text, floor.data());
            floorTimes.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            if (!good || !Agree(form.name, problem, floor, count)) return 1;
        }
        const double bytes = static_cast<double>(text.size());
        for (const auto& [side, times] : {std::pair{"reader", reader}, std::pair{"floor", floorTimes}})
            std::printf("time %s %s %.6f %.1f\n", form.name, side, Median(times), bytes / Median(times) / 1e6);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 1) return Count();
    if (argc == 3 && std::strcmp(argv[1], "time") == 0) return Time(std::max(1, std::atoi(argv[2])));
    std::fprintf(stderr, "usage: reader_bench [time RUNS]\n");
    return 2;
}
