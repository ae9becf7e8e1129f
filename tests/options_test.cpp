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

struct OptionCase {
    const char* name;
    std::vector<const char*> arguments;
    Options::Action action;
    const char* transcript;  // the file name, nullptr for none
    const char* refusal;     // the message, nullptr for none
};

class ParsesOptions : public testing::TestWithParam<OptionCase> {};

TEST_P(ParsesOptions, AsTheUsualConventionsDo) {
    const OptionCase& c = GetParam();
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
    const Options options = ParseOptions(8, argv);
    ASSERT_EQ(options.action, Options::Action::Run);
    EXPECT_EQ(options.run.variants.start, FirstPlanMethod::LeastCost);
    EXPECT_TRUE(options.files.solve);
    EXPECT_EQ(options.files.solveFiles, (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_EQ(options.files.format, "html");
}

using A = Options::Action;
constexpr const char* Missing = "не указано имя файла для --transcript (см. transport --help)";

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
        OptionCase{"solve_with_transcript", {"--solve", "p.txt", "--transcript=t"}, A::Refuse, nullptr,
                   "--transcript записывает работу в терминале и не сочетается с --solve и --generate (см. transport --help)"}),
    [](const testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.name); });

TEST(HelpText, NamesEveryExitCode) {
    const std::string help(HelpText());
    for (const char* code : {" 0 ", " 1 ", " 2 ", " 3 ", " 70 ", " 74 ", " 106 ", " 255 ", "128 + "})
        EXPECT_NE(help.find(code), std::string::npos) << code;
    EXPECT_NE(help.find("--transcript=ФАЙЛ"), std::string::npos);
}

// Each exit code's phrase stands on one line: the text is broken between phrases only.
TEST(HelpText, BreaksLinesBetweenPhrases) {
    const std::string help(HelpText());
    for (const char* phrase : {"65 файл задачи не читается или неверен", "74 ошибка записи (файл --transcript",
                               "106 число поставщиков или потребителей введено неверно",
                               "(терминал при этом восстанавливается)"})
        EXPECT_NE(help.find(phrase), std::string::npos) << phrase;
}

// The text comes out in the locale's character set: as it is in a UTF-8 locale, in the
// screen's Latin letters where the locale has no Cyrillic.
TEST(PrintMessage, WritesTheTextInTheLocalesCharsetAndTellsWhetherItWent) {
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const char* savedEnvironment = std::getenv("LC_ALL");
    const std::string savedAll = savedEnvironment != nullptr ? savedEnvironment : "";
    for (const auto& [locale, expected] : {std::pair<const char*, const char*>{"C.UTF-8", "transport: ошибка\n"},
                                           std::pair<const char*, const char*>{"C", "transport: osibka\n"}}) {
        setenv("LC_ALL", locale, 1);  // the program takes its locale from the environment
        ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr) << locale;
        std::FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        EXPECT_TRUE(PrintMessage(file, "transport: ошибка\n"));
        std::rewind(file);
        char text[64] = {};
        EXPECT_EQ(std::fread(text, 1, sizeof text - 1, file), std::string(expected).size()) << locale;
        EXPECT_STREQ(text, expected) << locale;
        std::fclose(file);
    }
    if (savedEnvironment != nullptr) setenv("LC_ALL", savedAll.c_str(), 1);
    else unsetenv("LC_ALL");
    std::setlocale(LC_ALL, saved.c_str());

    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    errno = 0;
    EXPECT_FALSE(PrintMessage(full, "x"));
    EXPECT_EQ(errno, ENOSPC);
    std::fclose(full);
}

}  // namespace
}  // namespace transport
