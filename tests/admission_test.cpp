// Which problems each front end takes: the admission's verdicts for every front end, every kind
// of problem and every size class, as the program has always given them; and each front end's
// own entry driven with the same problems, so that a front end that refused (or took) a problem
// on a rule of its own, past the admission, fails here. The README's table of the sizes each
// mode takes is read and held to the admission too.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/export_modes.h"
#include "cli/interactive_files.h"
#include "cli/modes.h"
#include "cli/options.h"
#include "exports/scorm_package.h"
#include "files/admission.h"
#include "files/problem_file.h"
#include "model/problem_sizes.h"
#include "model/program_exit.h"
#include "texts/catalogue.h"
#include "web/page_problem.h"

namespace transport {
namespace {

namespace fs = std::filesystem;
using texts::Id;

enum class Kind { Plain, Maximum, Prohibited, Limits, TightLimits, Transit };
constexpr Kind Kinds[] = {Kind::Plain, Kind::Maximum, Kind::Prohibited, Kind::Limits, Kind::TightLimits, Kind::Transit};
const char* KindName(Kind kind) {
    switch (kind) {
    case Kind::Plain: return "plain";
    case Kind::Maximum: return "max";
    case Kind::Prohibited: return "M";
    case Kind::Limits: return "limits";
    case Kind::TightLimits: return "tight limits";
    case Kind::Transit: return "transit";
    }
    return "";
}

// The size classes: below the console's, the console's (its smaller and its largest), the plain
// tables', the summary's.
struct Size {
    int na, nb;
};
constexpr Size Sizes[] = {{1, 3}, {3, 3}, {5, 5}, {7, 4}, {13, 2}};

// A problem file of the kind and size. Closed, costs 1..9; max: the word max; M: route (1, 1)
// prohibited (one row: a fictitious supplier serves its consumer); limits: route (1, 1) at most
// 1000, which the plan never reaches; tight limits: open by one (a fictitious consumer) and every
// route at most 1, so that the artificial row and column take the rest (a 5x5's table is then
// 6x7); transit: na points sending to nb points needing, every other route missing (M).
std::string ProblemText(Kind kind, Size size) {
    const int na = size.na, nb = size.nb;
    std::ostringstream text;
    if (kind == Kind::Transit) {
        const int n = na + nb;
        text << "transit\n" << n << "\n";
        for (int p = 1; p <= n; ++p) text << (p <= na ? 10 * nb : -10 * na) << (p < n ? " " : "\n");
        for (int p = 1; p <= n; ++p)
            for (int q = 1; q <= n; ++q) {
                if (p == q) text << "-";
                else if (p <= na && q > na) text << 1 + (p * 3 + q * 7) % 9;
                else text << "M";
                text << (q < n ? " " : "\n");
            }
        return text.str();
    }
    if (kind == Kind::Maximum) text << "max ";
    text << na << " " << nb << "\n";
    for (int i = 1; i <= na; ++i) {
        int stock = 10 * nb;
        if (kind == Kind::TightLimits && i == 1) stock += 1;
        if (kind == Kind::Prohibited && na == 1) stock -= 10;
        text << stock << (i < na ? " " : "\n");
    }
    for (int j = 1; j <= nb; ++j) text << 10 * na << (j < nb ? " " : "\n");
    for (int i = 1; i <= na; ++i)
        for (int j = 1; j <= nb; ++j) {
            if (kind == Kind::Prohibited && i == 1 && j == 1) text << "M";
            else text << 1 + (i * 3 + j * 7) % 9;
            text << (j < nb ? " " : "\n");
        }
    if (kind == Kind::Limits || kind == Kind::TightLimits) {
        text << "limits\n";
        for (int i = 1; i <= na; ++i)
            for (int j = 1; j <= nb; ++j) {
                if (kind == Kind::TightLimits) text << "1";
                else text << (i == 1 && j == 1 ? "1000" : "-");
                text << (j < nb ? " " : "\n");
            }
    }
    return text.str();
}

// What each front end has always done with each kind, at each size of Sizes in turn:
// '.' no such problem (a problem through intermediate points has two rows at least);
// '-' taken; refused with exit code 2 and
//   N NotForConsole, A ArtificialNotForConsole, P PageNotForConsole, S ScormNotForConsole,
//   T ExportTooLarge, B BadSize.
struct Row {
    FrontEnd front;
    const char* kinds[std::size(Kinds)];  // in the order of Kinds
};
const Row Expected[] = {
    //                     plain    max      M        limits   tight    transit
    {FrontEnd::Console, {"N--NN", "N--NN", "N--NN", "N--NN", "N-ANN", ".--NN"}},
    {FrontEnd::Practice, {"N--NN", "N--NN", "N--NN", "N--NN", "N-ANN", ".--NN"}},
    {FrontEnd::Page, {"P--PP", "P--PP", "P--PP", "P--PP", "P--PP", ".--PP"}},
    {FrontEnd::Solve, {"-----", "-----", "-----", "-----", "-----", ".----"}},
    {FrontEnd::Answers, {"-----", "-----", "-----", "-----", "-----", ".----"}},
    {FrontEnd::Handout, {"-----", "-----", "-----", "-----", "-----", ".----"}},
    {FrontEnd::Moodle, {"----T", "----T", "----T", "----T", "----T", ".---T"}},
    {FrontEnd::Gift, {"----T", "----T", "----T", "----T", "----T", ".---T"}},
    {FrontEnd::Scorm, {"S--SS", "S--SS", "S--SS", "S--SS", "S--SS", ".--SS"}},
    {FrontEnd::Generate, {"B---B", "", "", "", "", ""}},  // it makes problems of the counts only
};

Id MessageOf(char letter) {
    switch (letter) {
    case 'N': return Id::NotForConsole;
    case 'A': return Id::ArtificialNotForConsole;
    case 'P': return Id::PageNotForConsole;
    case 'S': return Id::ScormNotForConsole;
    case 'T': return Id::ExportTooLarge;
    case 'B': return Id::BadSize;
    }
    return Id::Count;
}

std::string Contents(std::FILE* f) {
    std::string text;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;) text.push_back(static_cast<char>(c));
    std::fclose(f);
    return text;
}

// What a front end's own entry did with the problem file at path: its exit code, and what it
// said (the refusal's line; for --generate the option's refusal).
struct Driven {
    int code = 0;
    std::string said;
};

class Admissions : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("admission_test." + std::to_string(::getpid()));
        fs::create_directories(dir_);
        path_ = (dir_ / "p.txt").string();
        page_ = (dir_ / "page.html").string();
        std::ofstream(page_) << "<body>\n" << PackagePlace << "\n";
    }
    void TearDown() override { fs::remove_all(dir_); }

    Driven Drive(FrontEnd front, Size size) {
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        Driven driven;
        switch (front) {
        case FrontEnd::Console:
        case FrontEnd::Practice: {
            InteractiveFiles files;
            FileOptions options;
            options.problemFile = path_;
            driven.code = files.Prepare(options, err, {}, front);
            EXPECT_EQ(files.Problem() != nullptr, driven.code == 0);
            break;
        }
        case FrontEnd::Page: {
            std::string error;
            std::ifstream in(path_);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const auto problem = ParseProblemText(path_, text, error);
            EXPECT_TRUE(problem) << error;
            if (!problem) break;
            const PageOpening opening = OpenOnPage(*problem, path_, path_);
            // The page shows the solution of a problem it refuses when --solve takes it.
            EXPECT_EQ(opening.result == PageOpening::Result::Solved,
                      opening.result != PageOpening::Result::Taken && Admit(FrontEnd::Solve, path_, *problem).taken);
            EXPECT_EQ(opening.solution.empty(), opening.result != PageOpening::Result::Solved);
            driven.code = opening.result == PageOpening::Result::Taken ? ExitNormal : ExitUsage;
            if (!opening.refusal.empty()) driven.said = opening.refusal + "\n";
            break;
        }
        case FrontEnd::Solve: driven.code = SolveFiles({path_}, false, {}, out, err); break;
        case FrontEnd::Answers: driven.code = SolveFiles({path_}, false, {}, out, err, SolveSheet::Answers); break;
        case FrontEnd::Handout: driven.code = SolveFiles({path_}, false, {}, out, err, SolveSheet::Handout); break;
        case FrontEnd::Moodle: driven.code = ExportFiles({path_}, "moodle", "c", {}, out, err); break;
        case FrontEnd::Gift: driven.code = ExportFiles({path_}, "gift", "", {}, out, err); break;
        case FrontEnd::Scorm: {
            FileOptions options;
            options.scorm = true;
            options.scormPath = (dir_ / "p.zip").string();
            options.scormFiles = {path_};
            driven.code = MakeScormPackage(options, out, err, page_);
            break;
        }
        case FrontEnd::Generate: {
            const std::string sizeText = std::to_string(size.na) + "x" + std::to_string(size.nb);
            const std::string folder = (dir_ / "set").string();
            const char* argv[] = {"transport", "--generate", "1", "--size", sizeText.c_str(), "--out", folder.c_str()};
            const Options options = ParseOptions(static_cast<int>(std::size(argv)), argv);
            driven.code = options.action == Options::Action::Refuse ? ExitUsage : ExitNormal;
            if (!options.refusal.empty()) driven.said = "transport: " + options.refusal + "\n";
            break;
        }
        case FrontEnd::Count: ADD_FAILURE() << "not a front end"; break;
        }
        driven.said += Contents(err);
        std::fclose(out);
        return driven;
    }

    fs::path dir_;
    std::string path_;
    std::string page_;
};

// Every front end, every kind, every size: the admission's verdict is what the front end has
// always done, and the front end's own entry does just what the admission says.
TEST_F(Admissions, EachFrontEndTakesWhatTheAdmissionSaysAndNothingElse) {
    ASSERT_EQ(std::size(Expected), std::size(EveryFrontEnd));
    for (size_t k = 0; k < std::size(Expected); ++k) ASSERT_EQ(Expected[k].front, EveryFrontEnd[k]);
    size_t asked = 0;
    for (const Row& row : Expected)
        for (size_t k = 0; k < std::size(Kinds); ++k) {
            const std::string expected = row.kinds[k];
            if (expected.empty()) continue;
            ASSERT_EQ(expected.size(), std::size(Sizes));
            for (size_t s = 0; s < std::size(Sizes); ++s) {
                const Size size = Sizes[s];
                if (expected[s] == '.') continue;
                const std::string text = ProblemText(Kinds[k], size);
                std::ofstream(path_, std::ios::trunc) << text;
                std::string error;
                const auto problem = ParseProblemText(path_, text, error);
                ASSERT_TRUE(problem) << KindName(Kinds[k]) << " " << size.na << "x" << size.nb << ": " << error;
                const std::string sizeText = std::to_string(size.na) + "x" + std::to_string(size.nb);
                const Admission admission = row.front == FrontEnd::Generate
                                                ? AdmitCounts(row.front, sizeText, size.na, size.nb)
                                                : Admit(row.front, path_, *problem);
                const std::string where = "front end " + std::to_string(static_cast<int>(row.front)) + ", " +
                                          KindName(Kinds[k]) + " " + sizeText;
                // The admission's verdict.
                const char letter = expected[s];
                EXPECT_EQ(admission.taken, letter == '-') << where;
                EXPECT_EQ(admission.message, MessageOf(letter)) << where;
                EXPECT_EQ(admission.code, letter == '-' ? ExitNormal : ExitUsage) << where;
                // The front end's own entry, with the same problem.
                const Driven driven = Drive(row.front, size);
                if (admission.taken) {
                    EXPECT_TRUE(driven.code == ExitNormal || driven.code == ExitNoAdmissiblePlan)
                        << where << ": code " << driven.code << ": " << driven.said;
                } else {
                    EXPECT_EQ(driven.code, admission.code) << where;
                    const std::string line = row.front == FrontEnd::Generate
                                                 ? "transport: " + texts::Fill(Id::SeeHelp, {admission.text}) + "\n"
                                                 : "transport: " + admission.text + "\n";
                    EXPECT_EQ(driven.said, line) << where;
                }
                ++asked;
            }
        }
    EXPECT_EQ(asked, (std::size(Expected) - 1) * (std::size(Kinds) * std::size(Sizes) - 1) + std::size(Sizes));
}

// A refusal names the file as a message shows a name (safe to print) and the counts it refuses.
TEST(Admission, TheRefusalNamesTheFileSafelyAndItsCounts) {
    const Admission admission = AdmitCounts(FrontEnd::Console, "a\x1b[2Jb.txt", 7, 4);
    ASSERT_FALSE(admission.taken);
    EXPECT_EQ(admission.text, texts::Fill(Id::NotForConsole, {"$'a\\033[2Jb.txt'", 7, 4, ConsoleMinCount, ConsoleMaxCount}));
    // The table a problem with limits is solved on follows from the run's first plan method.
    std::string error;
    const auto tight = ParseProblemText("t.txt", ProblemText(Kind::TightLimits, {5, 5}), error);
    ASSERT_TRUE(tight) << error;
    EXPECT_EQ(Admit(FrontEnd::Console, "t.txt", *tight).text,
              texts::Fill(Id::ArtificialNotForConsole, {"t.txt", 6, 7, 6}));
}

// ---- The README's table of the sizes each mode takes ----

std::string Readme() {
    std::ifstream in(std::string(TRANSPORT_TEST_DATA) + "/../../README.md");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The front end a README's mode names.
std::optional<FrontEnd> FrontEndOf(const std::string& mode) {
    const std::pair<const char*, FrontEnd> modes[] = {
        {"`transport FILE`", FrontEnd::Console},
        {"`--save` with a file", FrontEnd::Console},
        {"`--practice FILE`", FrontEnd::Practice},
        {"the page's \"Открыть задачу…\" run", FrontEnd::Page},
        {"`--scorm`", FrontEnd::Scorm},
        {"`--solve` (text, `--format html` or `--format json`)", FrontEnd::Solve},
        {"`--answers`", FrontEnd::Answers},
        {"`--handout`", FrontEnd::Handout},
        {"`--format moodle`", FrontEnd::Moodle},
        {"`--format gift`", FrontEnd::Gift},
        {"`--generate --size NAxNB`", FrontEnd::Generate},
    };
    for (const auto& [name, front] : modes)
        if (mode == name) return front;
    return std::nullopt;
}

// The counts a README's sizes take: each from low to high.
struct Range {
    int low, high;
};
std::optional<std::pair<Range, Range>> RangesOf(const std::string& sizes) {
    std::smatch m;
    auto n = [&m](int k) { return std::stoi(m[k].str()); };
    if (std::regex_search(sizes, m, std::regex(R"((\d+)\.\.(\d+) x (\d+)\.\.(\d+))")))
        return std::pair{Range{n(1), n(2)}, Range{n(3), n(4)}};
    if (std::regex_search(sizes, m, std::regex(R"((\d+)x(\d+) to (\d+)x(\d+))")))
        return std::pair{Range{n(1), n(3)}, Range{n(2), n(4)}};
    if (std::regex_search(sizes, m, std::regex(R"(up to (\d+)x(\d+))")))
        return std::pair{Range{FileMinCount, n(1)}, Range{FileMinCount, n(2)}};
    return std::nullopt;
}

TEST(Admission, TheReadmesTableOfSizesIsTheAdmissions) {
    const std::string readme = Readme();
    const size_t start = readme.find("The sizes each mode takes:");
    ASSERT_NE(start, std::string::npos);
    std::istringstream lines(readme.substr(start));
    std::string line;
    std::vector<FrontEnd> named;
    size_t rows = 0;
    std::getline(lines, line);
    while (std::getline(lines, line) && (line.empty() || line[0] == '|')) {
        if (line.empty()) {
            if (rows > 0) break;
            continue;
        }
        if (line.rfind("| mode", 0) == 0 || line.rfind("| ---", 0) == 0) continue;
        // | modes, comma-separated | sizes |
        const size_t bar = line.find(" | ");
        ASSERT_NE(bar, std::string::npos) << line;
        const std::string modes = line.substr(2, bar - 2);
        const std::string sizes = line.substr(bar + 3, line.size() - bar - 5);
        const auto ranges = RangesOf(sizes);
        ASSERT_TRUE(ranges) << "sizes the test cannot read: " << sizes;
        ++rows;
        size_t from = 0;
        for (;;) {
            // The modes are parted by the commas outside parentheses.
            size_t comma = modes.find(", ", from);
            while (comma != std::string::npos && std::count(modes.begin() + static_cast<std::ptrdiff_t>(from),
                                                            modes.begin() + static_cast<std::ptrdiff_t>(comma), '(') >
                                                     std::count(modes.begin() + static_cast<std::ptrdiff_t>(from),
                                                                modes.begin() + static_cast<std::ptrdiff_t>(comma), ')'))
                comma = modes.find(", ", comma + 2);
            const std::string mode = modes.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
            const auto front = FrontEndOf(mode);
            ASSERT_TRUE(front) << "a mode the test does not know: " << mode;
            named.push_back(*front);
            // Each count at the range's ends and just past them (within what a file may hold),
            // the other count within its range.
            const auto [rowsRange, columnsRange] = *ranges;
            for (int na : {rowsRange.low - 1, rowsRange.low, rowsRange.high, rowsRange.high + 1})
                for (int nb : {columnsRange.low - 1, columnsRange.low, columnsRange.high, columnsRange.high + 1}) {
                    if (na < FileMinCount || nb < FileMinCount || na > FileMaxCount || nb > FileMaxCount) continue;
                    const bool inside = na >= rowsRange.low && na <= rowsRange.high && nb >= columnsRange.low &&
                                        nb <= columnsRange.high;
                    EXPECT_EQ(AdmitCounts(*front, "p.txt", na, nb).taken, inside) << mode << ": " << na << "x" << nb;
                }
            if (comma == std::string::npos) break;
            from = comma + 2;
        }
    }
    EXPECT_GT(rows, 0u);
    for (const FrontEnd front : EveryFrontEnd)
        EXPECT_NE(std::find(named.begin(), named.end(), front), named.end())
            << "the README's table leaves out front end " << static_cast<int>(front);
}

}  // namespace
}  // namespace transport
