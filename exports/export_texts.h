// Every text the exports show (UTF-8): the questions of the question bank, the package's titles
// and the messages of --format moodle, --format gift and --scorm. Each is a function of its
// parameters, so that no text is put together where it is used.
#pragma once

#include <string>

namespace transport::export_texts {

// --- The questions --------------------------------------------------------------------------

inline std::string DefaultCategory() { return "Транспортная задача"; }

// The texts here are plain, with no escaping for XML or GIFT; that has to be done where they are
// written out.
inline std::string Task() {
    return "Решите транспортную задачу методом потенциалов: найдите оптимальный план перевозок и значение "
           "целевой функции F.";
}
// One of this sentence and TaskOnMinimum fits a given problem: the same table of numbers means
// profit here and expense there, and the optimal plan depends on which.
inline std::string TaskOnMaximum() {
    return "Задача на максимум: стоимости — это прибыль, F → max.";
}
inline std::string TaskOnMinimum() { return "Стоимости — это затраты на перевозку единицы груза, F → min."; }
inline std::string ProhibitedRoutes() { return "M — запрещённый маршрут: по нему ничего не перевозится."; }
inline std::string StockHeading() { return "запас"; }
inline std::string NeedHeading() { return "нужда"; }
inline std::string ProblemCaption() { return "Стоимости перевозок, запасы и потребности"; }

// The column name comes ready-made and the amount is what stays in stock: "B4" and 20 announce a
// consumer B4 with a need of 20 at cost 0.
inline std::string FictitiousConsumer(const std::string& column, long long amount) {
    return "Запасов больше, чем нужно: в плане есть фиктивный потребитель " + column + " с потребностью " +
           std::to_string(amount) + " (остатки запасов, стоимость 0).";
}
// The opposite case to FictitiousConsumer: the amount is what the real suppliers cannot deliver,
// shown as the stock of an added row.
inline std::string FictitiousSupplier(const std::string& row, long long amount) {
    return "Нужно больше, чем есть в запасе: в плане есть фиктивный поставщик " + row + " с запасом " +
           std::to_string(amount) + " (недопоставки, стоимость 0).";
}
// Asks for 0 in unused cells, so an empty route also has a definite answer to type.
inline std::string PlanPrompt() {
    return "Оптимальный план перевозок (в каждую клетку — количество груза, 0 там, где ничего не "
           "перевозится):";
}
// Ends at the equals sign with no space or number, because the student's answer follows it.
inline std::string ObjectivePrompt() { return "Значение целевой функции F ="; }
// Several plans can share the best F, so checking cell by cell would reject a correct plan other
// than the stored one, while F is the same for all of them.
inline std::string NotUnique() {
    return "У этой задачи оптимальный план не единственный, поэтому проверяется только значение F.";
}
inline std::string RightAnswer() { return "верно"; }
inline std::string RightCell(const std::string& cell) { return "верно: " + cell; }

// The general feedback.
inline std::string SolutionHeading() { return "Решение методом потенциалов"; }
inline std::string SummaryHeading() { return "Итог"; }
inline std::string PlanCaption() { return "Оптимальный план перевозок"; }
inline std::string RouteHeading() { return "маршрут"; }
inline std::string AmountHeading() { return "количество"; }
inline std::string CostHeading() { return "стоимость"; }

// GIFT: the question asked.
inline std::string GiftQuestion() { return "Найдите значение целевой функции F оптимального плана. F ="; }

// --- Messages -------------------------------------------------------------------------------

inline std::string NoAdmissiblePlan(const std::string& shownName) {
    // Code 4 is part of the wording here, while Unfinished takes its code as a parameter; if the
    // code changes, this text has to be changed by hand.
    return shownName + ": нет допустимого плана: оптимальный план использует запрещённые маршруты (код 4); "
                       "вопрос не записан";
}
inline std::string Unfinished(const std::string& shownName, int code) {
    return shownName + ": решение не доведено до конца (код " + std::to_string(code) + "); вопрос не записан";
}
inline std::string WriteFailed(const std::string& reason) { return "не удаётся записать результат: " + reason; }

// --- The SCORM package ------------------------------------------------------------------------

inline std::string PackageTitle() { return "Транспортная задача: тренировка"; }
inline std::string NoPackageFiles() { return "для --scorm нужен хотя бы один файл задачи"; }
// The places searched arrive as one ready string and are inserted as they are, so the caller
// chooses the separators.
inline std::string NoPage(const std::string& places) {
    return "не найдена страница программы transport.html (её собирает make web, ставит make install); "
           "искали: " +
           places + "; пакет не записан";
}
inline std::string NotThePage(const std::string& shownName) {
    return shownName + ": это не страница программы transport.html; пакет не записан";
}
// One sentence covers both reasons, a maximum and prohibited routes, so it does not say which of
// them the file has.
inline std::string NotForPractice(const std::string& shownName) {
    return shownName +
           ": тренировка пока не знает задач на максимум (max) и с запрещёнными маршрутами (M); пакет не записан";
}
// Files from different folders can collide, because the package keeps them in one: a/task.txt and
// b/task.txt are both task.txt there.
inline std::string SameName(const std::string& first, const std::string& second) {
    return "у файлов " + first + " и " + second + " одно имя, а в пакете они лежат в одной папке; пакет не записан";
}
inline std::string UnsafeName(const std::string& shownName) {
    return shownName + ": такое имя файла нельзя положить в пакет (нужны буквы, цифры, точки, дефисы); пакет не записан";
}
inline std::string CannotCreate(const std::string& shownName, const std::string& reason) {
    return "не удаётся создать файл " + shownName + ": " + reason;
}
inline std::string CannotWrite(const std::string& shownName, const std::string& reason) {
    return "не удаётся записать файл " + shownName + ": " + reason + "; пакет не записан";
}
inline std::string CannotRead(const std::string& shownName, const std::string& reason) {
    return "не удаётся прочитать файл " + shownName + ": " + reason + "; пакет не записан";
}
// Says that nothing was written, so it suits only a check made before the output is opened;
// opening it for writing could already destroy the problem file.
inline std::string OutputIsInput(const std::string& shownName) {
    return "--scorm и файл задачи называют один и тот же файл " + shownName + ": ничего не записано";
}
inline std::string IsAFolder() { return "это каталог"; }
// Unlike the error messages above, this text ends its own line. With 3 problems and a pass mark of
// 60 its brackets hold "задач: 3, проходной балл 60%".
inline std::string PackageWritten(const std::string& shownName, int problems, int pass) {
    return "Пакет SCORM 1.2 записан: " + shownName + " (задач: " + std::to_string(problems) +
           ", проходной балл " + std::to_string(pass) + "%)\n";
}

// --- Help: the usage lines and the options of the exports, in transport --help ---

inline std::string HelpUsage() {
    // The seven leading spaces belong to the text and put both lines in the same column. Each line
    // ends in a newline, so more help can follow directly.
    return "       transport --solve ФАЙЛ... --format moodle [--category ИМЯ] | --format gift\n"
           "       transport --scorm ПАКЕТ.zip [--pass N] ФАЙЛ...\n";
}
inline std::string HelpOptions() {
    // Descriptions start in column 20, and continuation lines are padded with 19 spaces to match.
    // The default category repeats the string of DefaultCategory and the default pass mark is
    // written out as 60, so a change of either default has to be made here too.
    return "  --format moodle  вопросы Moodle XML для банка вопросов: оптимальный план\n"
           "                   по клеткам и F (--category ИМЯ: категория, по умолчанию\n"
           "                   \"Транспортная задача\"); --format gift: F в формате GIFT.\n"
           "--scorm ПАКЕТ.zip ФАЙЛ...  пакет SCORM 1.2: тренировка на одной из задач,\n"
           "                   выбранной по учащемуся, результат - в журнал оценок;\n"
           "  --pass N         проходной балл в процентах (по умолчанию 60).\n";
}

// --- Options --------------------------------------------------------------------------------

inline std::string UnknownFormat(const std::string& shown) {
    // Names the accepted formats in words; a new format has to be added to this list as well as to
    // HelpOptions.
    return "неизвестный формат " + shown + ": нужно text, html, moodle или gift";
}
// Both ends of the range belong to it, so 0 and 100 are acceptable values according to this
// message.
inline std::string PassValue(const std::string& shown) { return "--pass " + shown + ": нужно целое число от 0 до 100"; }
inline std::string CategoryOnlyWithMoodle() { return "--category действует только с --format moodle"; }
inline std::string EmptyCategory() { return "после --category нужно имя категории"; }
inline std::string PassOnlyWithScorm() { return "--pass действует только с --scorm"; }
// The conflicting options are spelled out in the sentence, so the list does not follow a change in
// the option checks by itself.
inline std::string ScormAlone() {
    return "--scorm собирает пакет из файлов задач и не сочетается с --solve, --generate, --save, --transcript, "
           "--practice, --start, --max и --prohibited";
}
inline std::string SheetsNotExported() { return "--answers и --handout не сочетаются с --format moodle и gift"; }

}  // namespace transport::export_texts
