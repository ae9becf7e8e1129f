/*
 * Turns a problem into the text that ProblemParser reads back, and puts that text at a path. The
 * parts follow one order: the caller's comment, the word max if the maximum is asked, counts,
 * stocks, needs, costs and, for a limited problem, the limits block. A save takes two calls:
 * Prepare fixes the path and the way of writing, then Commit builds the text and writes it through
 * the NewFile, or straight to a device or fifo.
 */
#include "files/problem_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "files/quiet_writes.h"
#include "files/shown_name.h"
#include "model/write_all.h"
#include "texts/catalogue.h"
#include "texts/cell_names.h"

namespace transport {

using texts::Fill;
using texts::Id;

std::string ProblemFileText(const TypedProblem& problem, std::string_view comment) {
    std::string text;
    size_t start = 0;
    // A line break at the very end adds no empty comment line, while an empty line in the middle
    // is kept: "a\n\nb" gives "# a", "# " and "# b".
    while (start < comment.size()) {
        size_t end = comment.find('\n', start);
        if (end == std::string_view::npos) end = comment.size();
        text += "# ";
        text += comment.substr(start, end - start);
        text += "\n";
        start = end + 1;
    }
    // Writes value(1) to value(count) on one line, each padded on the left to width. std::min
    // keeps the size_t subtraction from wrapping when a number is wider, so width 0 means no
    // padding.
    auto row = [&text](auto value, int count, int width) {
        for (int k = 1; k <= count; ++k) {
            const std::string number = value(k);
            if (k > 1) text += " ";
            text += std::string(static_cast<size_t>(width) - std::min(number.size(), static_cast<size_t>(width)), ' ');
            text += number;
        }
        text += "\n";
    };
    // --- The variants of the problem ---
    if (problem.maximum) {
        text += texts::Text(Id::FileMaximumComment);
        text += "\nmax\n";
    }
    // --- end of the variants ---
    text += texts::Text(Id::FileCountsComment);
    text += "\n";
    text += std::to_string(problem.Na) + " " + std::to_string(problem.Nb) + "\n";
    const texts::Name firstSupplier = texts::SupplierName(1), lastSupplier = texts::SupplierName(problem.Na);
    const texts::Name firstConsumer = texts::ConsumerName(1), lastConsumer = texts::ConsumerName(problem.Nb);
    text += Fill(Id::FileStocksComment, {firstSupplier.View(), lastSupplier.View()}) + "\n";
    row([&](int i) { return std::to_string(problem.A[i]); }, problem.Na, 0);
    text += Fill(Id::FileNeedsComment, {firstConsumer.View(), lastConsumer.View()}) + "\n";
    row([&](int j) { return std::to_string(problem.B[j]); }, problem.Nb, 0);
    text += Fill(Id::FileCostsComment, {firstSupplier.View(), lastSupplier.View(), firstConsumer.View(), lastConsumer.View()}) +
            "\n";
    // A prohibited route's cost is written M.
    auto cost = [&problem](int i, int j) { return problem.prohibited[i][j] != 0 ? std::string("M") : std::to_string(problem.Cost[i][j]); };
    // The widest entry sets one width for the whole table: with costs 5, 120 and M it is 3, and M
    // gets two blanks before it.
    int width = 1;
    for (int i = 1; i <= problem.Na; ++i)
        for (int j = 1; j <= problem.Nb; ++j) width = std::max(width, static_cast<int>(cost(i, j).size()));
    for (int i = 1; i <= problem.Na; ++i) row([&](int j) { return cost(i, j); }, problem.Nb, width);
    // Routes with a capacity: the block limits, - for a route without one.
    if (problem.limited) {
        text += texts::Text(Id::FileLimitsComment);
        text += "\nlimits\n";
        auto limit = [&problem](int i, int j) {
            return problem.limit[i][j] == NoLimit ? std::string("-") : std::to_string(problem.limit[i][j]);
        };
        int limitWidth = 1;
        for (int i = 1; i <= problem.Na; ++i)
            for (int j = 1; j <= problem.Nb; ++j) limitWidth = std::max(limitWidth, static_cast<int>(limit(i, j).size()));
        for (int i = 1; i <= problem.Na; ++i) row([&](int j) { return limit(i, j); }, problem.Nb, limitWidth);
    }
    return text;
}

bool ProblemSaver::Prepare(const std::string& path, std::string& error) {
    prepared_ = false;
    path_ = path;
    special_ = IsSpecialFile(path);
    // A device or fifo is not opened here, so a fault in opening it shows only in Commit.
    const int fault = special_ ? 0 : file_.Open(path);
    if (fault != 0) {
        error = Fill(Id::CannotCreateFile, {ShownName(path), SystemReason(fault)});
        return false;
    }
    prepared_ = true;
    return true;
}

bool ProblemSaver::Commit(const TypedProblem& problem, std::string& error) {
    // Without a successful Prepare since the last Commit nothing is written and EINVAL is
    // reported.
    int fault = prepared_ ? 0 : EINVAL;
    const std::string text = ProblemFileText(problem);
    if (fault == 0 && special_) {
        // A device or a fifo is written to as it is.
        QuietWrites quiet(true);
        const int fd = ::open(path_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        fault = fd < 0 ? errno : WriteAll(fd, text.data(), text.size());
        // An error from close counts only when the write went well, so the first fault is the one
        // reported.
        if (fd >= 0 && ::close(fd) != 0 && fault == 0) fault = errno;
        // Must come before quiet goes out of scope: its destructor takes away the signal that
        // belongs to this fault.
        quiet.Failed(fault);
    } else if (fault == 0) {
        fault = file_.Write(text);
        if (fault == 0) fault = file_.Replace();
        file_.Discard();
    }
    prepared_ = false;
    if (fault != 0) {
        error = Fill(Id::CannotWriteFile, {ShownName(path_), SystemReason(fault)});
        return false;
    }
    return true;
}

}  // namespace transport
