// The texts of the practice, UTF-8: what it asks, what it says of an answer on the status line,
// and the lines it notes in the transcript. Each is a named text with its values as parameters.
#pragma once

#include <cstdint>
#include <string>

#include "solver/first_plan_method.h"

namespace transport::practice_texts {

inline std::string Keys() { return "F1 подсказка, Esc остаток шага"; }
inline std::string Noted(int tableNo, const std::string& text) {
    return "Таблица " + std::to_string(tableNo) + ". " + text;
}

// A value typed.
inline std::string Question(const std::string& label) { return label + ":"; }
inline std::string Hint(const std::string& hint) { return "Подсказка: " + hint; }
inline std::string HintNoted(const std::string& label, const std::string& hint) { return label + ": подсказка (" + hint + ")"; }
inline std::string NothingTyped() { return "пусто"; }
inline std::string RightNoted(const std::string& label, const std::string& typed) { return label + ": " + typed + " - верно"; }
inline std::string Right(const std::string& label, const std::string& value) { return "Верно: " + label + " = " + value; }
inline std::string WrongNoted(const std::string& label, const std::string& typed, const std::string& reason) {
    return label + ": " + typed + " - неверно: " + reason;
}
inline std::string Wrong(const std::string& reason) { return "Неверно: " + reason; }
inline std::string ShownNoted(const std::string& label, const std::string& value) { return label + ": показано " + value; }
inline std::string Shown(const std::string& label, const std::string& value) { return "Правильно: " + label + " = " + value; }
inline std::string RestShownNoted() { return "Esc: остаток шага показан"; }
inline std::string RestShown() { return "Остаток шага показан"; }
inline std::string NoShipment() { return "-"; }  // a cell of the first plan shown that ships nothing
inline std::string NothingWrong() { return "?"; }  // Enter alone, marked wrong

// The first plan.
inline std::string PlanLabel(const std::string& cell) { return "План " + cell; }
inline std::string FirstPlanAsk(const std::string& rule) { return "Первый план, " + rule + "; " + Keys(); }
inline std::string ZeroCells(const std::string& cells, int basis) {
    return "План вырожден: 0 в " + cells + " дополняет базис до " + std::to_string(basis) + " клеток";
}
inline std::string WithKey(const std::string& line) { return line + " (клавиша)"; }

// The potentials and F.
inline std::string AlfaLabel(int i) { return "alfa" + std::to_string(i); }
inline std::string BettaLabel(int j) { return "betta" + std::to_string(j); }
inline std::string PotentialsAsk() { return "Потенциалы: alfa1 = 0, alfa + betta = c в базисных клетках; " + Keys(); }
// (Appended rather than added: GCC 12 warns falsely of "F" + a number inlined.)
inline std::string ObjectiveLabel(int tableNo) { return std::string("F").append(std::to_string(tableNo)); }
inline std::string ObjectivePrefix(int tableNo) { return ObjectiveLabel(tableNo).append("="); }
inline std::string ObjectiveReason() { return "F = сумма перевозка*стоимость по клеткам плана"; }

// The estimates and the entering cell.
inline std::string EstimateLabel(const std::string& cell) { return "Оценка " + cell; }
inline std::string EstimatesAsk() { return "Оценки свободных клеток: d = c - alfa - betta; " + Keys(); }
inline std::string EnteringAsk() { return "стрелки и Enter; " + Keys(); }
inline std::string EnteringQuestion() { return "Вводимая клетка:"; }
inline std::string EnteringHintNoted() { return "вводимая клетка: подсказка"; }
inline std::string EnteringShownNoted(const std::string& cell) { return "вводимая клетка: показана " + cell; }
inline std::string EnteringRightNoted(const std::string& cell) { return "вводимая клетка: " + cell + " - верно"; }
inline std::string EnteringRight(const std::string& cell) { return "Верно: вводится " + cell; }
inline std::string EnteringWrongNoted(const std::string& cell, const std::string& reason) {
    return "вводимая клетка: " + cell + " - неверно: " + reason;
}
inline std::string EnteringShown(const std::string& cell) { return "Правильно: вводится " + cell; }

// The cycle and theta.
inline std::string CycleAsk() { return "Enter отмечает и снимает, Пробел - конец; " + Keys(); }
inline std::string CycleQuestion() { return "Цикл:"; }
inline std::string CycleHintNoted() { return "цикл: подсказка"; }
inline std::string CycleShownNoted(const std::string& cells) { return "цикл: показан " + cells; }
inline std::string CycleShown(const std::string& cells) { return "Правильно: цикл " + cells; }
inline std::string EnteringAlwaysPlus(const std::string& cell) { return "вводимая клетка " + cell + " отмечена (+) всегда"; }
inline std::string CycleRightNoted(const std::string& cells) { return "цикл: " + cells + " - верно"; }
inline std::string CycleRight(int length) { return "Верно: цикл из " + std::to_string(length) + " клеток"; }
inline std::string CycleWrongNoted(const std::string& cells, const std::string& fault) {
    return "цикл: " + cells + " - неверно: " + fault;
}
inline std::string ThetaLabel() { return "Тета"; }
inline std::string ThetaReason() { return "тета - наименьшая перевозка в клетках (-)"; }
inline std::string ThetaAsk() { return "сдвиг по циклу; " + Keys(); }

// The first plan's rule on the minimum, and what a cell of the first plan gets.
inline std::string FirstPlanRuleOnMinimum(FirstPlanMethod method) {
    switch (method) {
    case FirstPlanMethod::Rows: return "по строкам: каждая строка по очереди, от дешёвых клеток";
    case FirstPlanMethod::Northwest: return "северо-западный угол: от A1-B1 вправо и вниз";
    case FirstPlanMethod::LeastCost: return "минимальный элемент: сначала самые дешёвые клетки";
    case FirstPlanMethod::Vogel: return "аппроксимация Фогеля: наибольший штраф первым";
    case FirstPlanMethod::Russell: return "аппроксимация Рассела: клетка с наименьшим c - u - v первой";
    }
    return {};
}
inline std::string NothingShippedThere(const std::string& cell, const std::string& method) {
    return "в " + cell + " метод ничего не ставит (" + method + ")";
}
inline std::string ShipmentOfTheMethod(const std::string& cell, int step, int i, int j) {
    return cell + " — перевозка " + std::to_string(step) + " метода: меньший из остатков A" + std::to_string(i) + " и B" +
           std::to_string(j);
}
inline std::string NothingShippedHint() { return "метод не ставит сюда ничего: Enter"; }
inline std::string RemaindersBefore(int step, int i, int64_t stock, int j, int64_t need) {
    return "перед перевозкой " + std::to_string(step) + " остаток A" + std::to_string(i) + " = " + std::to_string(stock) +
           ", B" + std::to_string(j) + " = " + std::to_string(need);
}

// A potential that does not fit its basic cell (i, j) of cost c.
inline std::string PotentialsOfBasicCell(int i, int j, const std::string& c, const std::string& cell) {
    return "alfa" + std::to_string(i) + " + betta" + std::to_string(j) + " = " + c + ", стоимость базисной " + cell;
}

// The entering cell on the minimum, and a wrong cell of the cycle.
inline std::string BasicCellChosen(const std::string& cell) { return cell + " базисная: входит свободная клетка"; }
inline std::string EqualEstimates() { return "оценки равны: входит первая по строкам слева направо"; }
inline std::string NotTheLeastEstimate(const std::string& d) {
    return "оценка " + d + " не наименьшая: входит клетка с наименьшей оценкой";
}
inline std::string LeastEstimateHint(const std::string& d) { return "наименьшая оценка " + d + "; при равных — первая по строкам"; }
inline std::string CellNotInCycle(const std::string& cell) { return "лишняя клетка " + cell + ": её нет в цикле"; }
inline std::string CellsMissing(int missing, int length) {
    return "не хватает клеток: " + std::to_string(missing) + " (в цикле " + std::to_string(length) + ", углы по базисным клеткам)";
}
inline std::string SignsDoNotAlternate(const std::string& cell, bool plus) {
    return "знаки не чередуются: у " + cell + " знак " + (plus ? "(+)" : "(-)") + ", отмечайте по обходу";
}
inline std::string NextCycleCell(int length, const std::string& cell) {
    return "в цикле " + std::to_string(length) + " клеток; следующая: " + cell;
}
inline std::string CycleAllMarked() { return "все клетки цикла отмечены: Пробел"; }
inline std::string MinusCells() { return "клетки (-):"; }

// A term of a formula in parentheses.
inline std::string InParentheses(const std::string& term) { return "(" + term + ")"; }

// The first plan's rule on the maximum, where the costs are profits.
inline std::string FirstPlanRuleOnMaximum(FirstPlanMethod method) {
    switch (method) {
    case FirstPlanMethod::Rows: return "по строкам: каждая строка по очереди, от прибыльных клеток";
    case FirstPlanMethod::Northwest: return "северо-западный угол: от A1-B1 вправо и вниз";
    case FirstPlanMethod::LeastCost: return "максимальный элемент: сначала самые прибыльные клетки";
    case FirstPlanMethod::Vogel: return "аппроксимация Фогеля: наибольший штраф первым";
    case FirstPlanMethod::Russell: return "аппроксимация Рассела: клетка с наибольшим c - u - v первой";
    }
    return {};
}

// The entering cell on the maximum: the largest estimate enters.
inline std::string NotTheLargestEstimate(const std::string& d) {
    return "оценка " + d + " не наибольшая: входит клетка с наибольшей оценкой";
}
inline std::string LargestEstimateHint(const std::string& d) {
    return "наибольшая оценка " + d + "; при равных — первая по строкам";
}

// The end: what holds of the estimates at the optimum, on the minimum or on the maximum, and F.
inline std::string OptimumNoted(bool maximum, const std::string& f) {
    return std::string(maximum ? "все оценки не больше 0" : "все оценки не меньше 0") + ": план оптимален, F = " + f;
}
inline std::string NoAdmissiblePlanNoted(bool maximum, const std::string& f) {
    return std::string(maximum ? "все оценки не больше 0" : "все оценки не меньше 0") +
           ", но оптимальный план везёт по запрещённому маршруту (M): нет допустимого плана, F = " + f;
}

}  // namespace transport::practice_texts
