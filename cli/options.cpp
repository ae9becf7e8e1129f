#include "cli/options.h"
#include "exports/export_texts.h"
#include "files/shown_name.h"

#include <cstring>
#include <optional>
#include <vector>

namespace transport {

namespace {

constexpr std::string_view Help =
    "Использование: transport [--transcript ФАЙЛ] [--start МЕТОД] [--max] [--prohibited]\n"
    "                         [--save ФАЙЛ] [ФАЙЛ]\n"
    "       transport --practice [--start МЕТОД] [--transcript ФАЙЛ] [ФАЙЛ]\n"
    "       transport --solve ФАЙЛ... [--format text|html] [--answers | --handout]\n"
    "                 [--start МЕТОД] [--max]\n";
// (the exports' usage lines come here)
constexpr std::string_view HelpMiddle =
    "       transport --generate N --size NAxNB [--kind ВИД] [--max] [--seed S] --out КАТАЛОГ\n"
    "       transport --help | --version\n"
    "\n"
    "Решает транспортную задачу методом потенциалов и показывает каждый шаг:\n"
    "план, значение F, потенциалы alfa и betta, оценки свободных клеток,\n"
    "цикл пересчёта, до оптимального решения. Нужен терминал не меньше 80x25.\n"
    "\n"
    "--transcript ФАЙЛ  записывать в ФАЙЛ (UTF-8) экран каждой паузы и итог\n"
    "                   решения, чтобы решение можно было сохранить;\n"
    "                   можно и --transcript=ФАЙЛ.\n"
    "--start МЕТОД      способ первого плана: rows (по строкам от дешёвых клеток,\n"
    "                   по умолчанию), northwest (северо-западный угол), least-cost\n"
    "                   (минимальный элемент), vogel (аппроксимация Фогеля),\n"
    "                   russell (аппроксимация Рассела; при равенстве первая\n"
    "                   клетка по строкам); можно и --start=МЕТОД.\n"
    "--max              задача на максимум: стоимости - это прибыль, F -> max.\n"
    "--prohibited       запрещённые маршруты: буква M (или М) в пустом поле\n"
    "                   стоимости - запрещённый маршрут, стоимость M.\n"
    "--practice         тренировка: каждый шаг метода вводит учащийся, программа\n"
    "                   проверяет его (F1 подсказка, Esc показать остаток шага).\n"
    "\n"
    "Файл задачи: целые числа через пробелы и переводы строк: Na Nb, запасы,\n"
    "потребности, стоимости по строкам; # начинает комментарий до конца строки.\n"
    "Слово max перед числами - задача на максимум; стоимость M - запрещённый маршрут.\n"
    "transport ФАЙЛ     задача из файла, с первой паузы после ввода.\n"
    "--save ФАЙЛ        записать набранную задачу в ФАЙЛ после последней стоимости.\n"
    "--solve ФАЙЛ...    решить без терминала: экраны и итог на стандартный вывод;\n"
    "  --format html    всё одной страницей HTML.\n"
    "  --answers        только ответы: F и оптимальный план каждой задачи.\n"
    "  --handout        только условия задач, для раздачи.\n";
// (the exports' options come here)
constexpr std::string_view HelpEnd =

    "--generate N --size NAxNB [--kind closed|surplus|shortage|degenerate|prohibited]\n"
    "  [--seed S] --out КАТАЛОГ  N задач с единственным оптимальным планом\n"
    "                   в КАТАЛОГ/01.txt, 02.txt, ...\n"
    "Параметры и файлы пишутся в любом порядке, значения и через = (--out=КАТАЛОГ);\n"
    "после -- идут только имена файлов: transport --solve -- -x.txt.\n"
    "\n"
    "Клавиши: цифры, Backspace и Enter при вводе; любая клавиша в паузах;\n"
    "Ctrl-C прерывает программу, Ctrl-Z приостанавливает её.\n"
    "\n"
    "Переменные окружения: NO_COLOR (без цветов), ESCDELAY (мс ожидания после Esc).\n"
    "Коды выхода: 0 решение найдено, 1 ввод закончился,\n"
    "  2 терминал не подходит или параметр неверен, 3 цикл не найден,\n"
    "  4 нет допустимого плана (оптимальный план идёт по запрещённому маршруту),\n"
    "  65 файл задачи не читается или неверен, 70 внутренняя ошибка,\n"
    "  74 ошибка записи (файл --transcript или вывод --help и --version),\n"
    "  106 число поставщиков или потребителей введено неверно, 255 Ctrl-C;\n"
    "  128 + номер сигнала, если программу завершил сигнал\n"
    "  (терминал при этом восстанавливается).\n";

constexpr std::string_view TranscriptOption = "--transcript";
constexpr std::string_view StartOption = "--start";

// The value of an option at argv[k], as --option VALUE (k moves past it) or --option=VALUE;
// nullopt when argv[k] is not that option.
std::optional<std::string_view> OptionValue(std::string_view option, int argc, const char* const* argv, int& k) {
    const std::string_view argument = argv[k];
    if (argument.substr(0, option.size()) != option) return std::nullopt;
    if (argument.size() == option.size()) return k + 1 < argc ? std::string_view(argv[++k]) : std::string_view();
    if (argument[option.size()] != '=') return std::nullopt;
    return argument.substr(option.size() + 1);
}

Options Refuse(std::string message) {
    Options options;
    options.action = Options::Action::Refuse;
    options.refusal = std::move(message);
    return options;
}

}  // namespace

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
            if (path->empty()) return Refuse("не указано имя файла для --transcript (см. transport --help)");
            options.transcript = true;
            options.transcriptPath = std::string(*path);
            continue;
        }
        if (const auto name = OptionValue(StartOption, argc, argv, k)) {
            const std::string names(FirstPlanMethodNames());
            if (name->empty()) return Refuse("после --start нужен способ первого плана (возможны: " + names + ")");
            const auto method = ParseFirstPlanMethod(*name);
            if (!method)
                return Refuse("неизвестный способ первого плана " + ShownName(*name) + " (возможны: " + names + ")");
            options.run.start = *method;
            continue;
        }
        // --- The variants of the problem ---
        if (argument == "--max") {
            options.run.maximum = true;
            continue;
        }
        if (argument == "--prohibited") {
            options.run.prohibited = true;
            continue;
        }
        // --- end of the variants ---
        // ---- practice: the student does every step (see practice/practice_run.h) ----
        if (argument == "--practice") {
            options.practice = true;
            continue;
        }
        // ---- end of practice ----
        if (argument == "--help" || argument == "-h") {
            options.action = Options::Action::Help;
            return options;
        }
        if (argument == "--version") {
            options.action = Options::Action::Version;
            return options;
        }
        std::string refusal;
        if (const int taken = TakeFileOption(argc, argv, k, options.files, refusal)) {
            if (taken < 0) return Refuse(refusal);
            k += taken - 1;
            continue;
        }
        return Refuse("неизвестный параметр " + ShownName(argument) + " (см. transport --help)");
    }
    if (std::string refusal; !TakeFileNames(names, options.files, refusal)) return Refuse(refusal);
    if (std::string refusal; !CheckFileOptions(options.files, options.transcript, refusal)) return Refuse(refusal);
    // ---- practice ----
    if (options.practice && (options.files.solve || options.files.generate))
        return Refuse("--practice работает в терминале и не сочетается с --solve и --generate (см. transport --help)");
    if (options.practice && (options.run.maximum || options.run.prohibited))
        return Refuse("--practice пока не сочетается с --max и --prohibited (см. transport --help)");
    // ---- end of practice ----
    if (options.files.scorm && (options.practice || options.run.maximum || options.run.prohibited ||
                                options.run.start != RunOptions{}.start))
        return Refuse(export_texts::ScormAlone() + " (см. transport --help)");
    // --- The variants of the problem ---
    options.files.request.maximum = options.run.maximum;
    if (options.run.prohibited && (options.files.solve || options.files.generate))
        return Refuse("--prohibited действует при наборе задачи; в файле запрещённый маршрут пишется M (см. transport --help)");
    // --- end of the variants ---
    if (std::string refusal;
        !CheckOutputsAreNotInputs(options.files, options.transcript ? options.transcriptPath : "", refusal))
        return Refuse(refusal);
    return options;
}

std::string_view HelpText() {
    static const std::string help = std::string(Help) + export_texts::HelpUsage() + std::string(HelpMiddle) +
                                    export_texts::HelpOptions() + std::string(HelpEnd);
    return help;
}

std::string VersionText() { return std::string("transport ") + TRANSPORT_VERSION + "\n"; }

}  // namespace transport
