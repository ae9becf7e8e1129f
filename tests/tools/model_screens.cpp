// model_screens OUT_DIR [--max] [--prohibited] [--limits] [--start=METHOD] [--lang=en] TOKEN...
//
// Runs the program in-process on the console model with a key script (see key_script.h), told
// the options given before the script as the command line tells it, and writes what the tmux tests compare the real terminal with:
//   OUT_DIR/screen.N  the model's screen at the key wait before step N (screen_file.h); the
//                     last one is the screen after the last step taken
//   OUT_DIR/steps     the steps the program took, one a line: the key's name and the presses
//   OUT_DIR/end       "exit CODE" when the program ended, "waiting" when it waits for a key
//                     after the last step
// Within a burst only the screen before it is written. Steps after the end of the program are
// left out; a program that ends inside a burst is an error.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "console/screen_text.h"
#include "console/scripted_keys.h"
#include "model/problem_state.h"
#include "run/run_options.h"
#include "run/run_program.h"
#include "tests/tools/key_script.h"
#include "tests/tools/screen_file.h"
#include "texts/language.h"

namespace {

using namespace transport;

bool WriteFile(const std::string& path, const std::string& contents) {
    std::ofstream file(path, std::ios::binary);
    file << contents;
    return static_cast<bool>(file);
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "model_screens: %s\n", message.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Fail("usage: model_screens OUT_DIR TOKEN...");
    const std::string dir = argv[1];
    RunOptions options;
    int first = 2;  // the first token of the key script
    for (; first < argc && std::string(argv[first]).starts_with("--"); ++first) {
        const std::string option = argv[first];
        if (option == "--lang=en") {
            texts::SetProgramLanguage(texts::Language::English);
        } else if (option == "--max") {
            options.variants.maximum = true;
        } else if (option == "--prohibited") {
            options.variants.prohibited = true;
        } else if (option == "--limits") {
            options.variants.limits = true;
        } else if (const auto method = option.starts_with("--start=") ? ParseFirstPlanMethod(option.substr(8))
                                                                      : std::nullopt) {
            options.variants.start = *method;
        } else {
            return Fail("an option it does not know: " + option);
        }
    }
    std::string bad;
    const auto steps = tools::ParseKeyScript(std::vector<std::string>(argv + first, argv + argc), &bad);
    if (!steps) return Fail("a token that is no key: " + bad);

    // The key index at which each step begins; the last entry is the end of the script.
    std::vector<size_t> starts;
    ScriptedKeys keys;
    size_t total = 0;
    for (const tools::KeyStep& step : *steps) {
        starts.push_back(total);
        for (int k = 0; k < step.count; ++k) keys.Add(step.key);
        total += static_cast<size_t>(step.count);
    }
    starts.push_back(total);

    size_t next = 0;  // the step whose screen is written next
    bool waiting = false;
    bool written = true;
    keys.OnWait([&](const Console& console, size_t wait) {
        if (next < starts.size() && wait == starts[next]) {
            written = written && WriteFile(dir + "/screen." + std::to_string(next), ScreenRecord(console));
            if (next == steps->size()) waiting = true;  // the script has run out
            ++next;
        }
    });

    static ProblemState state;
    Console console(keys);
    const int code = RunToExit(state, console, nullptr, options);

    size_t taken = steps->size();
    if (!waiting) {
        // Ended by the program: the keys taken must end a step.
        taken = next;
        if (keys.Waits() != starts[taken])
            return Fail("the program ended inside the burst of step " + std::to_string(taken - 1));
        written = written && WriteFile(dir + "/screen." + std::to_string(taken), ScreenRecord(console));
    }
    std::string list;
    for (size_t s = 0; s < taken; ++s) list += (*steps)[s].name + " " + std::to_string((*steps)[s].count) + "\n";
    written = written && WriteFile(dir + "/steps", list);
    written = written && WriteFile(dir + "/end", waiting ? "waiting\n" : "exit " + std::to_string(code) + "\n");
    if (!written) return Fail("cannot write into " + dir);
    return 0;
}
