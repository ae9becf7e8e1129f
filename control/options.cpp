/*
 * Turns the command line into an Options value and supplies the texts for --help and --version.
 * ParseOptions reads the arguments from left to right; a --transcript option is noted and the walk
 * goes on, while help, version or a refusal ends it at once. Nothing is printed and the process is
 * not ended here: the outcome is handed back in the returned value.
 */
#include "control/options.h"

#include <cstring>

namespace transport {

namespace {

constexpr std::string_view Help =
    "Использование: transport [--transcript ФАЙЛ] [--help] [--version]\n"
    "\n"
    "Решает транспортную задачу методом потенциалов и показывает каждый шаг:\n"
    "план, значение F, потенциалы alfa и betta, оценки свободных клеток,\n"
    "цикл пересчёта, до оптимального решения. Нужен терминал не меньше 80x25.\n"
    "\n"
    "--transcript ФАЙЛ  записывать в ФАЙЛ (UTF-8) каждый экран, на котором\n"
    "                   программа ждёт клавишу, чтобы решение можно было сохранить;\n"
    "                   можно и --transcript=ФАЙЛ.\n"
    "\n"
    "Клавиши: цифры, Backspace и Enter при вводе; любая клавиша в паузах;\n"
    "Ctrl-C прерывает программу, Ctrl-Z приостанавливает её.\n"
    "\n"
    "Переменные окружения: NO_COLOR (без цветов), ESCDELAY (мс ожидания после Esc).\n"
    "Коды выхода: 0 решение найдено, 1 ввод закончился, 2 терминал не подходит\n"
    "или параметр неверен, 3 цикл не найден, 70 внутренняя ошибка, 74 ошибка\n"
    "записи (файл --transcript или вывод --help и --version), 106 число поставщиков\n"
    "или потребителей введено неверно, 255 Ctrl-C; 128 + номер сигнала, если\n"
    "программу завершил сигнал (терминал при этом восстанавливается).\n";

constexpr std::string_view TranscriptOption = "--transcript";

// Starts from fresh Options, so a transcript path accepted earlier on the same command line is not
// carried into a refusal.
Options Refuse(std::string message) {
    Options options;
    options.action = Options::Action::Refuse;
    options.refusal = std::move(message);
    return options;
}

}  // namespace

Options ParseOptions(int argc, const char* const* argv) {
    Options options;
    for (int k = 1; k < argc; ++k) {
        const std::string_view argument = argv[k];
        // substr cuts its count to what is there, so a shorter argument just compares unequal.
        // "--transcripts" matches neither form and ends as an unknown option.
        if (argument == TranscriptOption || argument.substr(0, TranscriptOption.size() + 1) == "--transcript=") {
            std::string_view path;
            // The option name has 12 characters, so "--transcript=a.txt" yields the text from
            // position 13, "a.txt". In the separate form ++k uses up the next argument whatever it
            // looks like: "--transcript --help" names a file "--help".
            if (argument.size() > TranscriptOption.size()) path = argument.substr(TranscriptOption.size() + 1);
            else if (k + 1 < argc) path = argv[++k];
            // Reached by "--transcript=", by --transcript as the last argument and by an empty
            // next argument.
            if (path.empty())
                return Refuse("не указано имя файла для --transcript (см. transport --help)");
            options.transcript = true;
            // A repeated option replaces the earlier path, so the last one counts.
            options.transcriptPath = std::string(path);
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
        return Refuse("неизвестный параметр " + std::string(argument) + " (см. transport --help)");
    }
    return options;
}

std::string_view HelpText() { return Help; }

std::string VersionText() { return std::string("transport ") + TRANSPORT_VERSION + "\n"; }

}  // namespace transport
