/*
 * Turns the command line into one Options value, or into a refusal carrying its message. The
 * language is looked up in a separate, earlier pass, so that the messages made by the main pass
 * are already in the language the user asked for. The main pass collects settings and file names
 * in a single walk; rules about combinations wait until the walk is over, because options may come
 * in any order.
 */
#include "cli/options.h"
#include "files/shown_name.h"
#include "texts/catalogue.h"
#include "texts/language_choice.h"

#include <cstring>
#include <optional>
#include <vector>

namespace transport {

namespace {

using texts::Fill;
using texts::Id;

constexpr std::string_view TranscriptOption = "--transcript";
constexpr std::string_view StartOption = "--start";
constexpr std::string_view LanguageOption = "--lang";

// The value of an option at argv[k], as --option VALUE (k moves past it) or --option=VALUE;
// nullopt when argv[k] is not that option.
std::optional<std::string_view> OptionValue(std::string_view option, int argc, const char* const* argv, int& k) {
    // A matching prefix is not enough: --language begins with --lang, but the next character is
    // not '=', so it is left for others to judge. In the two-word form the next argument is taken
    // whatever it looks like, so --start --max reads --max as the method. A missing value and an
    // empty one after '=' both come back as an empty view, which the callers refuse.
    const std::string_view argument = argv[k];
    if (argument.substr(0, option.size()) != option) return std::nullopt;
    if (argument.size() == option.size()) return k + 1 < argc ? std::string_view(argv[++k]) : std::string_view();
    if (argument[option.size()] != '=') return std::nullopt;
    return argument.substr(option.size() + 1);
}

// Starts from fresh Options, so nothing read before the error survives in a refused line.
Options Refuse(std::string message) {
    Options options;
    options.action = Options::Action::Refuse;
    options.refusal = std::move(message);
    return options;
}

}  // namespace

// The last recognised language wins. An unknown one is passed over silently here, since
// ParseOptions refuses it later and needs some language to say so. The walk stops at --, after
// which arguments are file names.
std::optional<texts::Language> LanguageArgument(int argc, const char* const* argv) {
    std::optional<texts::Language> chosen;
    for (int k = 1; k < argc; ++k) {
        if (std::string_view(argv[k]) == "--") break;
        if (const auto value = OptionValue(LanguageOption, argc, argv, k))
            if (const auto language = texts::LanguageOfOption(*value)) chosen = language;
    }
    return chosen;
}

Options ParseOptions(int argc, const char* const* argv) {
    Options options;
    std::vector<std::string> names;  // the file names, wherever they stand, in their order
    bool optionsEnded = false;       // after --, every argument is a file name
    for (int k = 1; k < argc; ++k) {
        const std::string_view argument = argv[k];
        if (optionsEnded || !IsOption(argv[k])) {
            names.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (const auto path = OptionValue(TranscriptOption, argc, argv, k)) {
            if (path->empty()) return Refuse(std::string(texts::Text(Id::NoTranscriptName)));
            options.transcript = true;
            options.transcriptPath = std::string(*path);
            continue;
        }
        if (const auto name = OptionValue(StartOption, argc, argv, k)) {
            // Inside this block names is the list of methods for the message and hides the list of
            // file names outside.
            const std::string names(FirstPlanMethodNames());
            if (name->empty()) return Refuse(Fill(Id::StartNeedsMethod, {names}));
            const auto method = ParseFirstPlanMethod(*name);
            if (!method)
                return Refuse(Fill(Id::UnknownMethod, {ShownName(*name), names}));
            options.run.variants.start = *method;
            continue;
        }
        if (const auto language = OptionValue(LanguageOption, argc, argv, k)) {  // chosen already: LanguageArgument
            if (language->empty()) return Refuse(Fill(Id::OptionNeeds, {LanguageOption, texts::Text(Id::WhatLanguage)}));
            if (!texts::LanguageOfOption(*language)) return Refuse(Fill(Id::UnknownLanguage, {ShownName(*language)}));
            continue;
        }
        if (argument == "--max") {
            options.run.variants.maximum = true;
            continue;
        }
        if (argument == "--prohibited") {
            options.run.variants.prohibited = true;
            continue;
        }
        if (argument == "--limits") {  // routes with a capacity: their limits typed after the costs
            options.run.variants.limits = true;
            continue;
        }
        if (argument == "--practice") {  // the student does every step (practice/student_hand.h)
            options.practice = true;
            continue;
        }
        if (argument == "--help" || argument == "-h") {
            options.action = Options::Action::Help;
            return options;
        }
        if (argument == "--version") {
            options.action = Options::Action::Version;
            return options;
        }
        std::string refusal;
        // The result is a count of arguments used: negative means refused, zero means not a file
        // option. The loop itself steps by one, so an option with one value (2 taken) moves k by 1
        // here.
        if (const int taken = TakeFileOption(argc, argv, k, options.files, refusal)) {
            if (taken < 0) return Refuse(refusal);
            k += taken - 1;
            continue;
        }
        return Refuse(Fill(Id::UnknownOption, {ShownName(argument)}));
    }
    // The names are shared out only now, since what they stand for depends on options that may
    // follow them on the line.
    if (std::string refusal; !TakeFileNames(names, options.files, refusal)) return Refuse(refusal);
    if (std::string refusal; !CheckFileOptions(options.files, options.transcript, refusal)) return Refuse(refusal);
    if (options.practice && (options.files.solve || options.files.generate))
        return Refuse(std::string(texts::Text(Id::PracticeInTerminal)));
    // The start method is compared by value with the default, so naming the default method
    // explicitly is accepted with --scorm.
    if (options.files.scorm && (options.practice || options.run.variants.maximum || options.run.variants.prohibited ||
                                options.run.variants.limits || options.run.variants.start != Variants{}.start))
        return Refuse(Fill(Id::SeeHelp, {texts::Text(Id::ScormAlone)}));
    // Copied after the loop so that --max counts wherever it stands; the exercise generator reads
    // only its own request.
    options.files.request.maximum = options.run.variants.maximum;
    if (options.run.variants.prohibited && (options.files.solve || options.files.generate))
        return Refuse(std::string(texts::Text(Id::ProhibitedWhenTyping)));
    if (options.run.variants.limits && (options.files.solve || options.files.generate))
        return Refuse(std::string(texts::Text(Id::LimitsWhenTyping)));
    // Comes last, when all paths are known; without a transcript an empty path is passed.
    if (std::string refusal;
        !CheckOutputsAreNotInputs(options.files, options.transcript ? options.transcriptPath : "", refusal))
        return Refuse(refusal);
    return options;
}

std::string_view HelpText() { return texts::Text(Id::Help); }

std::string VersionText() { return std::string("transport ") + TRANSPORT_VERSION + "\n"; }

}  // namespace transport
