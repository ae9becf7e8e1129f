// transport: the transportation problem solved step by step by the method of potentials.
#include <clocale>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "control/problem_state.h"
#include "control/run_program.h"
#include "screen/console.h"
#include "screen/terminal.h"

namespace {

constexpr int ExitUsage = 2;

const char HelpText[] =
    "Использование: transport [--help] [--version]\n"
    "\n"
    "Решает транспортную задачу методом потенциалов и показывает каждый шаг:\n"
    "план, значение F, потенциалы alfa и betta, оценки свободных клеток,\n"
    "цикл пересчёта, до оптимального решения. Нужен терминал не меньше 80x25.\n"
    "\n"
    "Клавиши: цифры, Backspace и Enter при вводе; любая клавиша в паузах;\n"
    "Ctrl-C прерывает программу, Ctrl-Z приостанавливает её.\n"
    "\n"
    "Переменные окружения: NO_COLOR (без цветов), ESCDELAY (мс ожидания после Esc).\n"
    "Коды выхода: 0 решение найдено, 1 ввод закончился, 2 терминал не подходит,\n"
    "106 число поставщиков или потребителей введено неверно, 255 Ctrl-C.\n";

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    for (int k = 1; k < argc; ++k) {
        if (std::strcmp(argv[k], "--help") == 0 || std::strcmp(argv[k], "-h") == 0) {
            std::fputs(HelpText, stdout);
            return 0;
        }
        if (std::strcmp(argv[k], "--version") == 0) {
            std::printf("transport %s\n", TRANSPORT_VERSION);
            return 0;
        }
        std::fprintf(stderr, "transport: неизвестный параметр %s (см. transport --help)\n", argv[k]);
        return ExitUsage;
    }

    using namespace transport;
    Terminal terminal(0, 1, OptionsFromEnvironment());
    if (const auto why = terminal.Unusable()) {
        std::fprintf(stderr, "transport: %s\n", why->c_str());
        return ExitUsage;
    }
    terminal.Start();

    static ProblemState state;  // one record for the whole run
    Console console(terminal);
    std::string report;
    int code = ExitNormal;
    try {
        code = RunToExit(state, console, &report);
    } catch (const std::exception& error) {
        terminal.Finish(console);
        std::fprintf(stderr, "transport: %s\n", error.what());
        return 70;
    }
    terminal.Finish(console);
    if (!report.empty()) {
        std::fwrite(report.data(), 1, report.size(), stdout);
        std::fflush(stdout);
    }
    return code;
}
