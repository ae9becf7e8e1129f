// The command line, and the one function that prints the program's messages.
#include "cli/options.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <utility>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/messages.h"

namespace transport {
namespace {

// One command line without the program name, with everything the parser should report for it. A
// row that expects a refusal pairs Refuse with the full message; in the other rows a null refusal
// means that the message must be empty.
struct OptionCase {
    const char* name;
    std::vector<const char*> arguments;
    Options::Action action;
    // Null asks for two things, the transcript flag off and an empty path. The refused rows have
    // null here even when the line named a file, as in --solve p.txt --transcript=t, so a refusal
    // leaves no transcript behind, while --help after --transcript f still keeps f.
    const char* transcript;  // the file name, nullptr for none
    const char* refusal;     // the message, nullptr for none
};

// Instantiated under the prefix Lines, so its tests are named like
// Lines/ParsesOptions.AsTheUsualConventionsDo/help. The plain TESTs that share the first name form
// a suite of their own and do not use this class.
class ParsesOptions : public testing::TestWithParam<OptionCase> {};

TEST_P(ParsesOptions, AsTheUsualConventionsDo) {
    const OptionCase& c = GetParam();
    // The program name takes place 0, as in main, and counts towards the size: --transcript f.txt
    // makes 3. No null pointer follows the last argument, so the parser has to stop by the count
    // alone.
    std::vector<const char*> argv{"transport"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const Options options = ParseOptions(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(options.action, c.action);
    EXPECT_EQ(options.transcript, c.transcript != nullptr);
    EXPECT_EQ(options.transcriptPath, c.transcript != nullptr ? c.transcript : "");
    EXPECT_EQ(options.refusal, c.refusal != nullptr ? c.refusal : "");
}

TEST(ParsesOptions, TheMethodAndTheFilesReachTheirRecords) {
    const char* argv[] = {"transport", "--start", "least-cost", "--solve", "a.txt", "b.txt", "--format", "html"};
    // The count is the length of the array, the program name and seven arguments; it has to change
    // together with the list above.
    const Options options = ParseOptions(8, argv);
    ASSERT_EQ(options.action, Options::Action::Run);
    EXPECT_EQ(options.run.variants.start, FirstPlanMethod::LeastCost);
    EXPECT_TRUE(options.files.solve);
    // Only two names are expected: least-cost and html are taken as the values of --start and
    // --format and must not be collected as files.
    EXPECT_EQ(options.files.solveFiles, (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_EQ(options.files.format, "html");
}

// Options and file names in any order, as getopt permutes them, and -- that ends the options:
// where each file name lands, or why the line is refused.
struct NamesCase {
    const char* name;
    std::vector<const char*> arguments;
    // Empty when the line should give no single problem file. In refused rows this field and the
    // list below are not compared.
    const char* problemFile;
    // Also tells whether --solve is expected: a list with names means that it is.
    std::vector<std::string> solveFiles;
    const char* refusal;  // the message, nullptr for none
};

class TakesFileNames : public testing::TestWithParam<NamesCase> {};

TEST_P(TakesFileNames, WhereverTheyStand) {
    const NamesCase& c = GetParam();
    std::vector<const char*> argv{"transport"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const Options options = ParseOptions(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(options.refusal, c.refusal != nullptr ? c.refusal : "");
    // The table has no action column, so a row can expect only Run or Refuse; lines that ask for
    // help belong to the OptionCase table.
    EXPECT_EQ(options.action, c.refusal != nullptr ? Options::Action::Refuse : Options::Action::Run);
    // What the file records hold after a refusal is left unchecked.
    if (c.refusal != nullptr) return;
    EXPECT_EQ(options.files.problemFile, c.problemFile);
    EXPECT_EQ(options.files.solveFiles, c.solveFiles);
    // The list can stand for the flag because --solve without a single file is refused, so an
    // accepted line never has the flag with an empty list.
    EXPECT_EQ(options.files.solve, !c.solveFiles.empty());
}

// In files_around_the_options html goes to --format, and a.txt, b.txt and c.txt keep their order
// although one stands before --solve. After the first -- even --help and a second -- are names.
// Without --solve only one name fits, hence the refusal of a.txt --max b.txt. The row names become
// parts of test names, so they need to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Lines, TakesFileNames,
    testing::Values(
        NamesCase{"solve_then_an_option", {"--solve", "--max", "p.txt"}, "", {"p.txt"}, nullptr},
        NamesCase{"solve_then_a_value", {"--solve", "--start", "vogel", "p.txt"}, "", {"p.txt"}, nullptr},
        NamesCase{"files_around_the_options", {"a.txt", "--solve", "b.txt", "--format", "html", "c.txt", "--answers"},
                  "", {"a.txt", "b.txt", "c.txt"}, nullptr},
        NamesCase{"file_before_solve", {"p.txt", "--solve"}, "", {"p.txt"}, nullptr},
        NamesCase{"problem_file_among_options", {"--max", "p.txt", "--start=rows"}, "p.txt", {}, nullptr},
        NamesCase{"dash_dash_ends_the_options", {"--solve", "--", "-x.txt", "--help", "--"}, "",
                  {"-x.txt", "--help", "--"}, nullptr},
        NamesCase{"dash_dash_before_a_problem_file", {"--", "--max"}, "--max", {}, nullptr},
        NamesCase{"a_lone_dash_is_a_name", {"-"}, "-", {}, nullptr},
        NamesCase{"a_value_may_start_with_a_dash", {"--save", "-s.txt", "p.txt"}, "p.txt", {}, nullptr},
        NamesCase{"dash_name_without_dash_dash", {"--solve", "-x.txt"}, "", {},
                  "неизвестный параметр -x.txt (см. transport --help)"},
        NamesCase{"two_problem_files_apart", {"a.txt", "--max", "b.txt"}, "", {},
                  "файл задачи задан дважды: a.txt и b.txt (см. transport --help)"},
        NamesCase{"a_name_with_generate", {"a.txt", "--generate", "2", "--size", "2x2", "--out", "d"}, "", {},
                  "лишний параметр a.txt (см. transport --help)"},
        NamesCase{"joined_values", {"--generate=2", "--size=2x3", "--kind=surplus", "--seed=5", "--out=d"}, "", {},
                  nullptr},
        NamesCase{"joined_empty_value", {"--save=", "p.txt"}, "", {},
                  "после --save нужно указать имя файла (см. transport --help)"},
        NamesCase{"joined_wrong_value", {"p.txt", "--solve", "--format=pdf"}, "", {},
                  "неизвестный формат pdf: нужно text, html, json, moodle или gift (см. transport --help)"},
        NamesCase{"a_flag_takes_no_value", {"--solve=p.txt"}, "", {},
                  "неизвестный параметр --solve=p.txt (см. transport --help)"}),
    [](const testing::TestParamInfo<NamesCase>& info) { return std::string(info.param.name); });

TEST(ParsesOptions, JoinedValuesReachTheirRecords) {
    const char* argv[] = {"transport", "--generate=12", "--size=3x4", "--kind=degenerate", "--seed=7", "--out=set", "--max"};
    const Options options = ParseOptions(7, argv);
    ASSERT_EQ(options.action, Options::Action::Run) << options.refusal;
    EXPECT_EQ(options.files.request.count, 12);
    // The number before the x goes to na and the one after it to nb; unequal sizes would reveal a
    // swap.
    EXPECT_EQ(options.files.request.na, 3);
    EXPECT_EQ(options.files.request.nb, 4);
    EXPECT_EQ(options.files.request.kind, ExerciseKind::Degenerate);
    EXPECT_EQ(options.files.request.seed, 7u);
    EXPECT_EQ(options.files.request.out, "set");
    EXPECT_TRUE(options.files.request.maximum);
    // Only the first equals sign separates the option from its value, so the rest, a=b.txt, is the
    // whole name.
    const char* save[] = {"transport", "--save=a=b.txt", "p.txt"};
    EXPECT_EQ(ParseOptions(3, save).files.savePath, "a=b.txt");
    // Here p.txt is the value of --save, not a problem file, which leaves --limits on a line
    // without one.
    const char* limits[] = {"transport", "--limits", "--save", "p.txt"};
    EXPECT_TRUE(ParseOptions(4, limits).run.variants.limits);
    // The line without --limits shows that the flag is off unless asked for.
    EXPECT_FALSE(ParseOptions(3, save).run.variants.limits);
}

using A = Options::Action;
// Shared by three ways to leave the name out: nothing after the option, nothing after its equals
// sign, and an empty separate argument.
constexpr const char* Missing = "не указано имя файла для --transcript (см. transport --help)";

// Two file names without --solve are refused, yet with --help after them the answer is help, so
// that refusal must not come before the rest of the line is read. Of several transcripts the last
// one counts. Method names are matched with their case: vogel is accepted, Vogel is not.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParsesOptions,
    testing::Values(
        OptionCase{"none", {}, A::Run, nullptr, nullptr},
        OptionCase{"transcript_apart", {"--transcript", "f.txt"}, A::Run, "f.txt", nullptr},
        OptionCase{"transcript_joined", {"--transcript=f.txt"}, A::Run, "f.txt", nullptr},
        OptionCase{"joined_with_equals_inside", {"--transcript=a=b"}, A::Run, "a=b", nullptr},
        OptionCase{"last_transcript_counts", {"--transcript=a", "--transcript", "b"}, A::Run, "b", nullptr},
        OptionCase{"transcript_without_name", {"--transcript"}, A::Refuse, nullptr, Missing},
        OptionCase{"transcript_empty_joined", {"--transcript="}, A::Refuse, nullptr, Missing},
        OptionCase{"transcript_empty_apart", {"--transcript", ""}, A::Refuse, nullptr, Missing},
        OptionCase{"help", {"--help"}, A::Help, nullptr, nullptr},
        OptionCase{"short_help", {"-h"}, A::Help, nullptr, nullptr},
        OptionCase{"version", {"--version"}, A::Version, nullptr, nullptr},
        OptionCase{"unknown", {"--colour"}, A::Refuse, nullptr,
                   "неизвестный параметр --colour (см. transport --help)"},
        OptionCase{"prefix_is_not_the_option", {"--transcripts=x"}, A::Refuse, nullptr,
                   "неизвестный параметр --transcripts=x (см. transport --help)"},
        OptionCase{"help_after_a_transcript", {"--transcript", "f", "--help"}, A::Help, "f", nullptr},
        OptionCase{"help_after_two_files", {"a.txt", "b.txt", "--help"}, A::Help, nullptr, nullptr},
        OptionCase{"help_after_dash_dash_is_a_name", {"--", "--help"}, A::Run, nullptr, nullptr},
        OptionCase{"start_joined", {"--start=vogel"}, A::Run, nullptr, nullptr},
        OptionCase{"start_apart_with_transcript", {"--start", "northwest", "--transcript", "t"}, A::Run, "t", nullptr},
        OptionCase{"start_without_method", {"--start"}, A::Refuse, nullptr,
                   "после --start нужен способ первого плана (возможны: rows, northwest, least-cost, vogel, russell)"},
        OptionCase{"start_unknown", {"--start=Vogel"}, A::Refuse, nullptr,
                   "неизвестный способ первого плана Vogel (возможны: rows, northwest, least-cost, vogel, russell)"},
        OptionCase{"problem_file", {"p.txt", "--transcript=t"}, A::Run, "t", nullptr},
        OptionCase{"solve_without_files", {"--solve"}, A::Refuse, nullptr,
                   "после --solve нужны файлы задач (см. transport --help)"},
        OptionCase{"answers_without_solve", {"--answers"}, A::Refuse, nullptr,
                   "--answers и --handout действуют только с --solve (см. transport --help)"},
        OptionCase{"answers_and_handout", {"--solve", "p.txt", "--answers", "--handout"}, A::Refuse, nullptr,
                   "--answers и --handout не сочетаются: ответы и условия пишутся отдельно (см. transport --help)"},
        OptionCase{"limits_with_solve", {"--solve", "p.txt", "--limits"}, A::Refuse, nullptr,
                   "--limits действует при наборе задачи; в файле пределы пишутся после слова limits (см. transport --help)"},
        OptionCase{"limits_with_scorm", {"--scorm", "p.zip", "p.txt", "--limits"}, A::Refuse, nullptr,
                   "--scorm собирает пакет из файлов задач и не сочетается с --solve, --generate, --save, --transcript, --practice, --start, --max, --prohibited и --limits (см. transport --help)"},
        OptionCase{"solve_with_transcript", {"--solve", "p.txt", "--transcript=t"}, A::Refuse, nullptr,
                   "--transcript записывает работу в терминале и не сочетается с --solve и --generate (см. transport --help)"}),
    [](const testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.name); });

TEST(HelpText, NamesEveryExitCode) {
    const std::string help(HelpText());
    // The spaces keep a short code from being found inside a longer one: without them 1 would
    // match in 71 or 106.
    for (const char* code : {" 0 ", " 1 ", " 2 ", " 3 ", " 70 ", " 71 ", " 74 ", " 106 ", " 255 ", "128 + "})
        EXPECT_NE(help.find(code), std::string::npos) << code;
    EXPECT_NE(help.find("--transcript=ФАЙЛ"), std::string::npos);
}

// Each exit code's phrase stands on one line: the text is broken between phrases only.
TEST(HelpText, BreaksLinesBetweenPhrases) {
    const std::string help(HelpText());
    // Each phrase is searched for as one unbroken piece, so a line break anywhere inside it makes
    // the search fail.
    for (const char* phrase : {"65 файл задачи не читается или неверен", "71 не хватает памяти для задачи", "74 ошибка записи (файл --transcript",
                               "106 число поставщиков или потребителей введено неверно",
                               "(терминал при этом восстанавливается)"})
        EXPECT_NE(help.find(phrase), std::string::npos) << phrase;
}

// The text comes out in the locale's character set: as it is in a UTF-8 locale, in the
// screen's Latin letters where the locale has no Cyrillic.
TEST(PrintMessage, WritesTheTextInTheLocalesCharsetAndTellsWhetherItWent) {
    // Copied because a later setlocale may overwrite the string that the pointer refers to.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const char* savedEnvironment = std::getenv("LC_ALL");
    // The value is copied before setenv replaces it; afterwards the pointer serves only to tell
    // whether the variable was set.
    const std::string savedAll = savedEnvironment != nullptr ? savedEnvironment : "";
    for (const auto& [locale, expected] : {std::pair<const char*, const char*>{"C.UTF-8", "transport: ошибка\n"},
                                           std::pair<const char*, const char*>{"C", "transport: osibka\n"}}) {
        setenv("LC_ALL", locale, 1);  // the program takes its locale from the environment
        ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr) << locale;
        std::FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        EXPECT_TRUE(PrintMessage(file, "transport: ошибка\n"));
        // A stream open for both writing and reading needs repositioning between the two; this
        // also flushes what was written.
        std::rewind(file);
        char text[64] = {};
        // The sizes are in bytes: the six Cyrillic letters take two each in UTF-8, so the message
        // has 24 bytes there and 18 in Latin letters. Reading one byte less than the zeroed buffer
        // holds keeps the text terminated for the comparison below.
        EXPECT_EQ(std::fread(text, 1, sizeof text - 1, file), std::string(expected).size()) << locale;
        EXPECT_STREQ(text, expected) << locale;
        std::fclose(file);
    }
    // A variable that was not set is removed again, since an empty value is not the same as none.
    if (savedEnvironment != nullptr) setenv("LC_ALL", savedAll.c_str(), 1);
    else unsetenv("LC_ALL");
    std::setlocale(LC_ALL, saved.c_str());

    // This device opens normally but fails every write for lack of space. One character would fit
    // in the stream's buffer, so PrintMessage can report the failure only if the text is really
    // pushed out before it returns.
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    // Cleared so that the code checked below can come only from this call.
    errno = 0;
    EXPECT_FALSE(PrintMessage(full, "x"));
    EXPECT_EQ(errno, ENOSPC);
    // Closed after errno is checked, because closing may change it.
    std::fclose(full);
}

}  // namespace
}  // namespace transport
