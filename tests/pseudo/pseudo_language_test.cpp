// The trial language of a test build: every Russian text a third longer, each between the marks
// ° and ¤ (texts/pseudo.h). The golden problems run through it on the console, in --solve's
// text and HTML, without a crash, and on every screen and page each text stands whole: never
// a text cut or covered by another, and on the status line at most shortened at column 80
// with the program's mark (a place the trial language's texts do not fit).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "console/charset/cp866.h"
#include "console/console.h"
#include "console/scripted_keys.h"
#include "files/problem_file.h"
#include "reports/html_report.h"
#include "reports/solve_report.h"
#include "run/run_program.h"
#include "table/status_places.h"
#include "texts/catalogue.h"
#include "texts/language_choice.h"

namespace transport {
namespace {

using texts::Id;
using texts::Language;

const std::string Open = Cp866(texts::pseudo::Open), Close = Cp866(texts::pseudo::Close);

class Pseudo : public ::testing::Test {
protected:
    void SetUp() override { texts::SetProgramLanguage(Language::Pseudo); }
    void TearDown() override { texts::SetProgramLanguage(Language::Russian); }
};

// The places {1}, {2:a|b|c} of a text, in their order.
std::vector<std::string> Places(std::string_view text) {
    std::vector<std::string> places;
    for (size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1))
        if (at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9')
            places.emplace_back(text.substr(at, text.find('}', at) - at + 1));
    return places;
}

TEST_F(Pseudo, EachTextIsTheRussianAThirdLongerItsPlacesKept) {
    EXPECT_FALSE(texts::InfoOf(Language::Pseudo).mustFit);
    EXPECT_EQ(texts::LanguageOfOption(texts::InfoOf(Language::Pseudo).code), Language::Pseudo);
    for (size_t k = 0; k < static_cast<size_t>(Id::Count); ++k) {
        const Id id = static_cast<Id>(k);
        const std::string_view russian = texts::Text(id, Language::Russian), pseudo = texts::Text(id);
        if (russian.empty()) {
            EXPECT_TRUE(pseudo.empty()) << k;
            continue;
        }
        const int letters = ShownWidth(russian), longer = ShownWidth(pseudo);
        EXPECT_GE(3 * longer, 4 * letters) << k << ": " << pseudo;
        EXPECT_LE(longer, letters + std::max(2, (letters + 2) / 3)) << k << ": " << pseudo;
        EXPECT_EQ(Places(pseudo), Places(russian)) << k << ": " << pseudo;
        EXPECT_EQ(pseudo.substr(0, texts::pseudo::Open.size()), texts::pseudo::Open) << k;
        EXPECT_EQ(Cp866(pseudo).find('?'), Cp866(russian).find('?') == std::string::npos ? std::string::npos
                                                                                        : Cp866(pseudo).find('?'))
            << k << ": the console cannot show it";
    }
    EXPECT_EQ(texts::Fill(Id::TableTitle, {12}), "°Таблица N12~¤");
}

// Whether each text of a line stands whole: every ° closed by its ¤ on the line (a text within
// another's values nests), never a ¤ with no ° before it. A line of the status line may end on
// column 80 with the program's mark of a shortened text, its open texts cut there.
std::string Broken(const std::string& line, bool statusLine) {
    int depth = 0;
    for (size_t k = 0; k < line.size(); ++k) {
        if (line.compare(k, Open.size(), Open) == 0) ++depth;
        if (line.compare(k, Close.size(), Close) == 0 && --depth < 0) return "a text without its start at " + std::to_string(k + 1);
    }
    if (depth == 0) return "";
    if (statusLine && line.size() == static_cast<size_t>(ScreenColumns) && static_cast<uint8_t>(line.back()) == ShortenedMark)
        return "";
    return "a text without its end";
}

// Every row of a screen whole, as Broken reads it.
std::string BrokenScreen(const Console& console) {
    for (int row = 1; row <= ScreenRows; ++row) {
        std::string line;
        for (int column = 1; column <= ScreenColumns; ++column) line.push_back(static_cast<char>(console.At(column, row).ch));
        const std::string fault = Broken(line, row == StatusRow);
        if (!fault.empty()) return "row " + std::to_string(row) + ": " + fault + "\n" + Utf8FromCp866(line);
    }
    return "";
}

struct GoldenRun {
    const char* name;
    std::string typed;
    Variants variants;
    int code;
};

const GoldenRun GoldenRuns[] = {
    {"closed_3x3", "3\r3\r13\r40\r38\r12\r32\r47\r7\r8\r3\r8\r8\r6\r9\r8\r4\r", {}, ExitNormal},
    {"fictitious_consumer", "2\r3\r30\r25\r20\r15\r10\r4\r2\r4\r3\r5\r1\r", {}, ExitNormal},
    {"fictitious_supplier", "5\r3\r8\r11\r5\r28\r32\r38\r13\r44\r3\r7\r6\r2\r9\r7\r6\r4\r5\r6\r1\r7\r5\r3\r6\r", {}, ExitNormal},
    {"degenerate", "2\r2\r10\r20\r10\r20\r1\r5\r3\r2\r", {}, ExitNormal},
    {"limits_3x3", "3\r3\r30\r50\r10\r20\r40\r30\r3\r3\r8\r8\r2\r8\r3\r7\r9\r\r5\r\r\r\r20\r\r\r\r", [] {
         Variants v;
         v.limits = true;
         return v;
     }(), ExitNormal},
    {"no_admissible_plan", "3\r3\r10\r10\r10\r15\r10\r5\rM\r2\r3\r4\rM\r1\rM\r5\rM\r", [] {
         Variants v;
         v.prohibited = true;
         return v;
     }(), ExitNoAdmissiblePlan},
    {"maximum", "2\r2\r10\r20\r10\r20\r1\r5\r3\r2\r", [] {
         Variants v;
         v.maximum = true;
         return v;
     }(), ExitNormal},
};

void PrintTo(const GoldenRun& run, std::ostream* os) { *os << run.name; }

class PseudoRun : public ::testing::TestWithParam<GoldenRun> {
protected:
    void SetUp() override { texts::SetProgramLanguage(Language::Pseudo); }
    void TearDown() override { texts::SetProgramLanguage(Language::Russian); }
};

// On the console with scripted keys: the run ends as in Russian, and at every key it waits
// for, each text on the screen stands whole.
TEST_P(PseudoRun, OnTheConsoleEveryTextStandsWhole) {
    const GoldenRun& run = GetParam();
    ScriptedKeys keys;
    keys.Type(run.typed).Type(std::string(40, ' '));
    std::vector<std::string> faults;
    keys.OnWait([&](const Console& console, size_t wait) {
        const std::string fault = BrokenScreen(console);
        if (!fault.empty()) faults.push_back("at key " + std::to_string(wait) + ", " + fault);
    });
    Console console(keys);
    ProblemState state;
    RunOptions options;
    options.variants = run.variants;
    EXPECT_EQ(RunToExit(state, console, nullptr, options), run.code);
    const std::string last = BrokenScreen(console);
    if (!last.empty()) faults.push_back("at the end, " + last);
    EXPECT_TRUE(faults.empty()) << faults.front();
    EXPECT_GT(keys.Waits(), run.typed.size());
}

INSTANTIATE_TEST_SUITE_P(Golden, PseudoRun, ::testing::ValuesIn(GoldenRuns),
                         [](const ::testing::TestParamInfo<GoldenRun>& info) { return std::string(info.param.name); });

// The problem of a golden run as a problem file gives it.
TypedProblem ProblemOf(const GoldenRun& run) {
    std::string text = run.typed.substr(0, run.typed.find("\r\r") == std::string::npos ? run.typed.size() : run.typed.find("\r\r"));
    for (char& c : text)
        if (c == '\r') c = ' ';
    std::string error;
    const auto problem = ParseProblemText("p", text, error);
    EXPECT_TRUE(problem) << error;
    return problem.value_or(TypedProblem{});
}

// A line of an HTML page as it shows: its tags left out, its characters unescaped.
std::string Shown(const std::string& html) {
    std::string shown;
    for (size_t k = 0; k < html.size(); ++k) {
        if (html[k] == '<') {
            k = html.find('>', k);
            if (k == std::string::npos) break;
            continue;
        }
        bool escaped = false;
        for (const auto& [name, c] : {std::pair{"&gt;", '>'}, {"&lt;", '<'}, {"&amp;", '&'}, {"&quot;", '"'}})
            if (html.compare(k, std::string_view(name).size(), name) == 0) {
                shown.push_back(c);
                k += std::string_view(name).size() - 1;
                escaped = true;
                break;
            }
        if (!escaped) shown.push_back(html[k]);
    }
    return shown;
}

// --solve's text and HTML of the golden problems: every text whole, on every line of the text
// and in the page.
TEST_F(Pseudo, SolveReportsHoldEveryTextWhole) {
    for (const GoldenRun& run : GoldenRuns) {
        if (run.variants.limits) continue;  // its limits are typed, not in the file's numbers
        RunOptions options;
        options.variants = run.variants;
        const SolvedFile file = SolveFile("p.txt", ProblemOf(run), options);
        EXPECT_EQ(file.run.code, run.code) << run.name;
        const std::string text = Cp866(SolvedText(file));
        EXPECT_NE(text.find(Open), std::string::npos) << run.name;
        size_t start = 0;
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string line = text.substr(start, end - start);
            EXPECT_EQ(Broken(line, line.size() == static_cast<size_t>(ScreenColumns)), "") << run.name << ": " << Utf8FromCp866(line);
        }
        const std::string page = Cp866(HtmlPageStart() + HtmlSolvedFile(file) + HtmlPageEnd());
        EXPECT_NE(page.find("lang=\"" + std::string(texts::InfoOf(Language::Pseudo).code) + "\""), std::string::npos);
        start = 0;
        for (size_t end; (end = page.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string line = Shown(page.substr(start, end - start));
            EXPECT_EQ(Broken(line, line.size() == static_cast<size_t>(ScreenColumns)), "") << run.name << ": " << Utf8FromCp866(line);
        }
    }
}

}  // namespace
}  // namespace transport
