// transport: the transportation problem solved step by step by the method of potentials.
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "model/problem_state.h"
#include "control/run_options.h"
#include "control/file_options.h"
#include "control/interactive_files.h"
#include "control/modes.h"
#include "control/run_program.h"
#include "control/transcript.h"
#include "console/console.h"
#include "terminal/terminal.h"

using transport::ExitUsage;

namespace {

const char HelpText[] =
    "Использование: transport [--transcript ФАЙЛ] [--help] [--version]\n"
    "\n"
    "Решает транспортную задачу методом потенциалов и показывает каждый шаг:\n"
    "план, значение F, потенциалы alfa и betta, оценки свободных клеток,\n"
    "цикл пересчёта, до оптимального решения. Нужен терминал не меньше 80x25.\n"
    "\n"
    "--transcript ФАЙЛ  записывать в ФАЙЛ (UTF-8) каждый экран, на котором\n"
    "                   программа ждёт клавишу, чтобы решение можно было сохранить.\n"
    "--start МЕТОД      способ первого плана: rows (по строкам от дешёвых клеток,\n"
    "                   по умолчанию), northwest (северо-западный угол), least-cost\n"
    "                   (минимальный элемент), vogel (аппроксимация Фогеля).\n"
    "\n"
    "Файл задачи: целые числа через пробелы и переводы строк: Na Nb, запасы,\n"
    "потребности, стоимости по строкам; # начинает комментарий до конца строки.\n"
    "transport ФАЙЛ     задача из файла, с первой паузы после ввода.\n"
    "--save ФАЙЛ        записать набранную задачу в ФАЙЛ после последней стоимости.\n"
    "--solve ФАЙЛ...    решить без терминала: экраны и итог на стандартный вывод;\n"
    "  --format html    всё одной страницей HTML.\n"
    "--generate N --size NAxNB [--kind closed|surplus|shortage|degenerate]\n"
    "  [--seed S] --out КАТАЛОГ  N задач с единственным оптимальным планом\n"
    "                   в КАТАЛОГ/01.txt, 02.txt, ...\n"
    "\n"
    "Клавиши: цифры, Backspace и Enter при вводе; любая клавиша в паузах;\n"
    "Ctrl-C прерывает программу, Ctrl-Z приостанавливает её.\n"
    "\n"
    "Переменные окружения: NO_COLOR (без цветов), ESCDELAY (мс ожидания после Esc).\n"
    "Коды выхода: 0 решение найдено, 1 ввод закончился, 2 терминал не подходит,\n"
    "65 файл задачи не читается или неверен, 106 число поставщиков или потребителей\n"
    "введено неверно, 255 Ctrl-C.\n";

// --start METHOD or --start=METHOD at argv[k] (k moves past the value); false after the
// message when the value is missing or names no method.
bool TakeStartOption(int argc, char** argv, int& k, transport::RunOptions& options) {
    const char* value = argv[k][7] == '=' ? argv[k] + 8 : (k + 1 < argc ? argv[++k] : nullptr);
    const std::string names(transport::FirstPlanMethodNames());
    if (value == nullptr || *value == '\0') {
        std::fprintf(stderr, "transport: после --start нужен способ первого плана (возможны: %s)\n", names.c_str());
        return false;
    }
    const auto method = transport::ParseFirstPlanMethod(value);
    if (!method) {
        std::fprintf(stderr, "transport: неизвестный способ первого плана %s (возможны: %s)\n", value, names.c_str());
        return false;
    }
    options.start = *method;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    const char* transcriptPath = nullptr;
    transport::RunOptions options;
    transport::FileOptions files;
    for (int k = 1; k < argc; ++k) {
        if (std::strncmp(argv[k], "--start", 7) == 0 && (argv[k][7] == '\0' || argv[k][7] == '=')) {
            if (!TakeStartOption(argc, argv, k, options)) return ExitUsage;
            continue;
        }
        if (std::strcmp(argv[k], "--transcript") == 0 && k + 1 < argc) {
            transcriptPath = argv[++k];
            continue;
        }
        if (std::strcmp(argv[k], "--help") == 0 || std::strcmp(argv[k], "-h") == 0) {
            std::fputs(HelpText, stdout);
            return 0;
        }
        if (std::strcmp(argv[k], "--version") == 0) {
            std::printf("transport %s\n", TRANSPORT_VERSION);
            return 0;
        }
        if (const int taken = transport::TakeFileOption(argc, argv, k, files)) {
            if (taken < 0) return ExitUsage;
            k += taken - 1;
            continue;
        }
        std::fprintf(stderr, "transport: неизвестный параметр %s (см. transport --help)\n", argv[k]);
        return ExitUsage;
    }
    if (!transport::CheckFileOptions(files, transcriptPath != nullptr)) return ExitUsage;
    if (files.solve) return transport::SolveFiles(files.solveFiles, files.format == "html", options, stdout, stderr);
    if (files.generate) return transport::GenerateExercises(files.request, stdout, stderr);
    transport::InteractiveFiles interactive;
    if (const int code = interactive.Prepare(files, stderr)) return code;
    options.entered = interactive.Entered();

    using namespace transport;
    Terminal terminal(0, 1, OptionsFromEnvironment());
    if (const auto why = terminal.Unusable()) {
        std::fprintf(stderr, "transport: %s\n", why->c_str());
        return ExitUsage;
    }
    std::FILE* transcriptFile = nullptr;
    if (transcriptPath != nullptr) {
        transcriptFile = std::fopen(transcriptPath, "we");
        if (transcriptFile == nullptr) {
            std::fprintf(stderr, "transport: не удаётся создать файл %s: %s\n", transcriptPath, std::strerror(errno));
            return ExitUsage;
        }
    }
    TranscriptKeys transcript(terminal, transcriptFile);
    KeySource& keys = interactive.Keys(transcriptFile != nullptr ? static_cast<KeySource&>(transcript) : terminal);
    terminal.Start();

    static ProblemState state;  // one record for the whole run
    Console console(keys);
    std::string report;
    int code = ExitNormal;
    try {
        code = RunToExit(state, console, &report, options);
    } catch (const std::exception& error) {
        terminal.Finish(console);
        std::fprintf(stderr, "transport: %s\n", error.what());
        return ExitSoftware;
    }
    terminal.Finish(console);
    if (transcriptFile != nullptr) std::fclose(transcriptFile);
    if (!report.empty()) {
        std::fwrite(report.data(), 1, report.size(), stdout);
        std::fflush(stdout);
    }
    return interactive.Finish(code, stderr);
}
