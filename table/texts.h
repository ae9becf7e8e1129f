// Every text the program shows on the console's status line and in the table, in code page 866,
// named once. The table's own labels (Ai, Bj, alfa, betta) are drawn with the table.
#pragma once

#include <string>

#include "console/cp866.h"

namespace transport::texts {

// The dialogue of the counts; the bound follows each question.
inline const std::string& AskSuppliers() { static const std::string t = Cp866("Введите количество поставщиков (2<=Na<="); return t; }
inline const std::string& AskConsumers() { static const std::string t = Cp866("Введите количество потребителей (2<=Nb<="); return t; }

// The entry of the problem.
inline const std::string& EnterAmounts() { static const std::string t = Cp866("Введите количество продукции:"); return t; }
inline const std::string& EnterCosts() { static const std::string t = Cp866("Введите стоимость перевозки"); return t; }
inline const std::string& NotMoreThan() { static const std::string t = Cp866("Не более "); return t; }

// The title of a table: "Таблица N" and its number.
inline const std::string& TableTitle() { static const std::string t = Cp866("Таблица N"); return t; }
inline const std::string& FirstTableTitle() { static const std::string t = Cp866("Таблица N1"); return t; }

// The kind of problem.
inline const std::string& ClosedProblem() { static const std::string t = Cp866("Закрытая задача"); return t; }
inline const std::string& OpenProblem() { static const std::string t = Cp866("Открытая задача"); return t; }
inline const std::string& OpenProblemAndKey() { static const std::string t = Cp866("Открытая задача (Нажмите любую клавишу)"); return t; }

// The problem on the maximum, before its kind.
inline const std::string& OnTheMaximum() { static const std::string t = Cp866("(макс)"); return t; }

// The pauses and the ends of a run.
inline const std::string& PressAnyKey() { static const std::string t = Cp866("Нажмите любую клавишу"); return t; }
inline constexpr const char* AnyKey = "(any key)";
inline const std::string& Optimal() { static const std::string t = Cp866("Решение оптимально"); return t; }
inline const std::string& NoCycle() { static const std::string t = Cp866("Цикл не найден"); return t; }
inline const std::string& NoAdmissiblePlan() { static const std::string t = Cp866("Нет допустимого плана"); return t; }

// An M that leaves a supplier ('A') or a consumer ('B') without a route (see StrandedAt), in
// UTF-8: the file reader's message as it is, the cost field's in code page 866 (Cp866).
inline std::string StrandedText(char letter, int index) {
    return letter == 'A' ? "у поставщика A" + std::to_string(index) + " все маршруты запрещены (M): ему некуда везти"
                         : "у потребителя B" + std::to_string(index) + " все маршруты запрещены (M): ему не от кого получить";
}

// A plan with more basic cells than Na + Nb - 1.
inline constexpr const char* TooManyBasicCells = "k > n+m-1";

}  // namespace transport::texts
