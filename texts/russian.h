// The program's texts in Russian, UTF-8, under their names (texts/text_id.h), in their order.
// Included by texts/catalogue.h alone.
#pragma once

namespace transport::texts {

// Each row pairs an Id with its text, and a row's position matters as much as its Id:
// pseudo::MakeTable reads Russian[k] by index. A place such as {2} may stand more than once in a
// text or out of order, and the words between bars in {1:a|b|c} belong to the place, so translate
// around the braces and keep their numbers. Help and ScormWritten carry their own final line end.
// The trial language lengthens these texts: "Не более {1}" has 9 letters outside its place, (9 +
// 2) / 3 = 3 added, so two marks and one tilde.
inline constexpr Entry Russian[] = {
    // The console's status line and table (shown in code page 866).
    {Id::AskSuppliers, "Введите количество поставщиков (2<=Na<={1})"},
    {Id::AskConsumers, "Введите количество потребителей (2<=Nb<={1})"},
    {Id::EnterAmounts, "Введите количество продукции:"},
    {Id::EnterCosts, "Введите стоимость перевозки"},
    {Id::EnterLimits, "Введите предел (Enter: без предела)"},
    {Id::NotMoreThan, "Не более {1}"},
    {Id::TableTitle, "Таблица N{1}"},
    {Id::ClosedProblem, "Закрытая задача"},
    {Id::OpenProblem, "Открытая задача"},
    {Id::OpenProblemAndKey, "Открытая задача (Нажмите любую клавишу)"},
    {Id::OnTheMaximum, "(макс)"},
    {Id::PressAnyKey, "Нажмите любую клавишу"},
    {Id::AnyKey, "(any key)"},
    {Id::Optimal, "Решение оптимально"},
    {Id::NoCycle, "Цикл не найден"},
    {Id::NoAdmissiblePlan, "Нет допустимого плана"},
    {Id::TooManyBasicCells, "k > n+m-1"},
    {Id::InBrackets, "({1})"},
    {Id::ArtificialAdded, "Добавлены искусственные строка и столбец (M)"},
    {Id::ArtificialTooLarge, "Таблица с искусственными строкой и столбцом больше 6x6; см. --solve"},

    // The ways of building the first plan, as a student knows them.
    {Id::MethodRows, "по строкам"},
    {Id::MethodNorthwest, "северо-западный угол"},
    {Id::MethodLeastCost, "минимальный элемент"},
    {Id::MethodVogel, "аппроксимация Фогеля"},
    {Id::MethodRussell, "аппроксимация Рассела"},

    // The steps told in words; {1} of EstimatesNonNegative and the like is the list of the free cells' estimates.
    {Id::CycleStep, "Входит клетка {1} (оценка {2}); цикл{3}; θ = {4}, выходит {5}; F: {6} → {7}"},
    {Id::NoFreeCells, "Свободных клеток нет"},
    {Id::EstimatesNonNegative, "Оценки свободных клеток: {1}; все оценки ≥ 0"},
    {Id::EstimatesNonPositive, "Оценки свободных клеток: {1}; все оценки ≤ 0"},
    {Id::EstimatesButProhibited, "{1}, но план везёт по запрещённому маршруту (M) — допустимого плана нет"},
    {Id::EstimatesButArtificial, "{1}, но план везёт по искусственному маршруту (M): пределы маршрутов не вмещают всего — допустимого плана нет"},
    {Id::EstimatesOptimal, "{1} — план оптимален"},
    {Id::BoundedEnterEmpty, "Входит пустая клетка {1} (оценка {2}, со знаком +)"},
    {Id::BoundedEnterSaturated, "Входит насыщенная клетка {1} (оценка {2}, со знаком −)"},
    {Id::BoundedLeavesEmpty, "выходит {1}, она пуста"},
    {Id::BoundedLeavesSaturated, "выходит {1}, она насыщена (везёт свой предел)"},
    {Id::BoundedFlipToSaturated, "{1} только становится насыщенной, базис прежний"},
    {Id::BoundedFlipToEmpty, "{1} только становится пустой, базис прежний"},
    {Id::BoundedCycleStep, "{1}; цикл{2}; θ = {3}, {4}; F: {5} → {6}"},
    {Id::BoundedEstimates, "Оценки пустых клеток: {1}, все ≥ 0; оценки насыщенных клеток: {2}, все ≤ 0"},
    {Id::BoundedEstimatesOnMaximum, "Оценки пустых клеток: {1}, все ≤ 0; оценки насыщенных клеток: {2}, все ≥ 0"},
    {Id::BoundedEstimatesNoneSaturated, "Оценки пустых клеток: {1}, все ≥ 0; насыщенных клеток нет"},
    {Id::BoundedEstimatesNoneSaturatedOnMaximum, "Оценки пустых клеток: {1}, все ≤ 0; насыщенных клеток нет"},

    // The summary of a solution.
    {Id::SummaryHeading, "Итог"},
    {Id::Balance, "Баланс: запасы {1}, потребности {2}"},
    {Id::BalanceClosed, "{1}; задача закрытая."},
    {Id::BalanceSurplus, "{1}; задача открытая: запасы больше потребностей на {2}, добавлен фиктивный потребитель {3} с потребностью {2} и нулевыми стоимостями."},
    {Id::BalanceShortage, "{1}; задача открытая: потребности больше запасов на {2}, добавлен фиктивный поставщик {3} с запасом {2} и нулевыми стоимостями."},
    {Id::FromFictitiousSupplier, "фиктивный поставщик: потребитель {1} недополучает столько"},
    {Id::ToFictitiousConsumer, "фиктивный потребитель: столько остаётся у поставщика {1}"},
    {Id::ObjectiveOnTheMaximum, "{1} (максимум)"},
    {Id::ProhibitedRoutesUsed, "Нет допустимого плана: оптимальный план везёт и по запрещённым маршрутам: {1}."},
    {Id::MaximumNote, "Задача на максимум: стоимости - это прибыль, F - наибольшая."},
    {Id::FirstPlan, "Первый план: {1}."},
    {Id::OptimalPlanHeading, "Оптимальный план перевозок:"},
    {Id::NothingShipped, "(ничего не перевозится)"},
    {Id::LimitsOfRoutes, "Пределы маршрутов: {1} (■ - насыщенная клетка: везёт свой предел, не базисная)."},
    {Id::SaturatedRoute, "■ насыщена (предел {1})"},
    {Id::ArtificialRoute, "искусственный маршрут (M): столько не помещается в пределы"},
    {Id::ArtificialRoutesUsed, "Нет допустимого плана: пределы маршрутов не вмещают всего, оптимальный план везёт и по искусственным маршрутам: {1}."},

    // The summary alone of a problem past the plain tables' sizes; {3} is the largest count the tables show.
    {Id::SummaryOnlyNote, "Задача {1}x{2} больше {3}x{3}: таблицы не показываются, только итог."},
    {Id::FirstPlanObjective, "F первого плана = {1}"},
    {Id::TablesCount, "Таблиц: {1} (первый план и по одной после каждой замены базиса)."},

    // The screens of --solve: each pause's heading; {1} is the table's title.
    {Id::HeadingTable, "{1}: план, F и потенциалы"},
    {Id::HeadingCycle, "{1}: оценки и цикл пересчёта"},
    {Id::HeadingOptimal, "{1}: решение оптимально"},
    {Id::HeadingNoCycle, "{1}: цикл не найден"},
    {Id::HeadingNoAdmissiblePlan, "{1}: нет допустимого плана"},
    {Id::HeadingEnd, "Конец"},

    // The plain tables of --solve for a problem larger than the console.
    {Id::PlainCostsHeading, "Стоимости перевозки, запасы и потребности:"},
    {Id::PlainFirstPlan, "Первый план ({1}): {2}."},
    {Id::PlainPlanHeading, "План и потенциалы:"},
    {Id::PlainPlanWithCycle, "План и потенциалы; (+) и (-) - знаки цикла:"},
    {Id::PlainEstimatesHeading, "Оценки свободных клеток d = c - alfa - betta:"},
    {Id::PlainEstimatesWithEntering, "Оценки свободных клеток d = c - alfa - betta; [ ] - входящая клетка:"},
    {Id::PlainTooManyTables, "Решение прервано после {1} {1:таблицы|таблиц|таблиц}."},
    {Id::PlainLimitsHeading, "Пределы маршрутов (- без предела; ■ в плане — насыщенная клетка: везёт свой предел, не базисная):"},
    {Id::PlainArtificial, "{1} и {2} — искусственные поставщик и потребитель (M): берут то, что не вмещают пределы маршрутов"},

    // The HTML page of --solve.
    {Id::SolutionsTitle, "Транспортная задача: решения методом потенциалов"},
    {Id::ColumnSum, "сумма"},
    {Id::ColumnTerms, "слагаемые"},
    {Id::RowStocks, "запасы"},
    {Id::RowNeeds, "потребности"},
    {Id::OptimalPlanCaption, "Оптимальный план перевозок"},
    {Id::ColumnRoute, "маршрут"},
    {Id::ColumnAmount, "количество"},
    {Id::ColumnCost, "стоимость"},

    // The sheets: answers and handouts.
    {Id::SheetStock, "запас"},
    {Id::SheetNeed, "потребность"},
    {Id::SheetFictitiousConsumer, "* {1} — фиктивный потребитель: остатки запасов"},
    {Id::SheetFictitiousSupplier, "* {1} — фиктивный поставщик: недопоставки"},
    {Id::HandoutLimits, "Пределы маршрутов: {1}."},
    {Id::HandoutProhibited, "M — запрещённый маршрут: по нему ничего не везут."},
    {Id::HandoutTransit, "Перевозка через промежуточные пункты P1..P{1}: в строке пункта — стоимости перевозки из него в другие пункты (M — маршрута нет) и его запас: сколько пункт вывозит (больше 0) или ввозит (меньше 0); пункт с запасом 0 только передаёт груз дальше."},
    {Id::HandoutList, "Задача {1}x{2} больше {3}x{3}: числа даны списками."},
    {Id::HandoutTransitList, "Перевозка через промежуточные пункты P1..P{1}, их больше {2}, и числа даны списками: запас пункта — сколько он вывозит (больше 0) или ввозит (меньше 0), с запасом 0 пункт только передаёт груз дальше; маршруты — только те, что есть."},
    {Id::HandoutStocks, "Запасы:"},
    {Id::HandoutNeeds, "Потребности:"},
    {Id::HandoutCosts, "Стоимости перевозки:"},
    {Id::HandoutRoutes, "Маршруты и стоимости перевозки (других маршрутов нет):"},
    {Id::Unfinished, "решение не доведено до конца (код {1})"},
    {Id::VariantLabel, "Вариант {1}"},
    {Id::AnswersTitle, "Транспортная задача: ответы"},
    {Id::VariantsTitle, "Транспортная задача: варианты"},
    {Id::AnswersTask, "Оптимальные планы перевозок и значения F."},
    {Id::VariantsTask, "Найдите оптимальный план перевозок методом потенциалов: в таблице стоимости перевозки единицы груза, запасы поставщиков A и потребности потребителей B."},

    // The problem file's reader: what stands at a place of the file, and what is wrong there.
    {Id::RoleSuppliers, "число поставщиков Na"},
    {Id::RoleConsumers, "число потребителей Nb"},
    {Id::RoleStock, "запас {1}"},
    {Id::RoleNeed, "потребность {1}"},
    {Id::RoleCost, "стоимость {1}"},
    {Id::OnlyBlanksAfter, "после последнего числа ({1}) допустимы только пробелы и комментарии"},
    {Id::Range, "от {1} до {2}"},
    {Id::Expected, "ожидается {1}, целое число {2}"},
    {Id::NotText, "файл не текстовый (байт 0x{1})"},
    {Id::WideEncodingFile, "файл в кодировке {1} (метка порядка байтов {2}), а задача читается в UTF-8 или ASCII: сохраните файл в UTF-8"},
    {Id::BadUtf8, "неверная последовательность UTF-8 (байты {1}): {2}"},
    {Id::BadUtf8Byte, "неверная последовательность UTF-8 (байт {1}): {2}"},
    {Id::Sign, "знак «{1}»: {2} без знака"},
    {Id::Letter, "буква «{1}»: {2}"},
    {Id::LetterWithCode, "буква «{1}» (U+{2}): {3}"},
    {Id::Symbol, "символ «{1}»: {2}"},
    {Id::SymbolWithCode, "символ «{1}» (U+{2}): {3}"},
    {Id::CodePoint, "символ U+{1}: {2}"},
    {Id::NumberOutOfRange, "число {1} вне пределов: {2}"},
    {Id::SupplierAllProhibited, "у поставщика {1} все маршруты запрещены (M): ему некуда везти"},
    {Id::ConsumerAllProhibited, "у потребителя {1} все маршруты запрещены (M): ему не от кого получить"},
    {Id::FileTooLong, "файл длиннее {1} МиБ, это не файл задачи (в нём несколько сотен байт)"},
    {Id::FileTooLongForCounts, "файл длиннее {1} {1:байта|байт|байт}: столько не занимает и задача {2}x{3} со всеми комментариями"},
    {Id::TransitFileTooLong, "файл длиннее {1} {1:байта|байт|байт}: столько не занимает и задача из {2} {2:пункта|пунктов|пунктов} со всеми комментариями"},
    {Id::ExtraNumber, "лишнее число: в задаче {1}x{2} чисел должно быть {3} (2 + {1} + {2} + {1}·{2})"},
    {Id::Fraction, "дробное число: {1}"},
    {Id::Comma, "запятая: числа разделяются пробелами или переводами строк, дробные числа недопустимы; {1}"},
    {Id::NoNumbers, "в файле нет чисел: {1}"},
    {Id::FileEnded, "файл кончился: {1} (чисел прочитано {2})"},
    {Id::FileEndedOf, "файл кончился: {1} (чисел прочитано {2} из {3})"},
    {Id::CannotOpen, "{1}: не удаётся открыть: {2}"},
    {Id::FolderNotProblem, "{1}: это каталог, а не файл задачи"},
    {Id::ReadError, "{1}: ошибка чтения: {2}"},

    // Transport through intermediate points: the reader's transit block, the table built from it
    // and the flows between the points.
    {Id::RoleTransitCount, "число пунктов N"},
    {Id::RoleTransitNet, "запас пункта P{1} (больше 0: вывозит, меньше 0: ввозит, 0: только передаёт)"},
    {Id::RoleTransitCost, "стоимость перевозки P{1} -> P{2}"},
    {Id::TransitRangeNet, "ожидается {1}, целое число от -{2} до {2}"},
    {Id::TransitRouteCost, "ожидается {1}: целое число от 0 до {2} или M (маршрута нет)"},
    {Id::TransitDiagonal, "ожидается «-» на месте P{1} -> P{1} (из пункта в него самого маршрута нет)"},
    {Id::TransitBadEntry, "«{1}»: {2}"},
    {Id::TransitExtraEntry, "лишнее «{1}»: после матрицы стоимостей {2}x{2} допустимы только пробелы и комментарии"},
    {Id::TransitFileEnded, "файл кончился: {1} (записей прочитано {2} из {3})"},
    {Id::TransitStockNoRouteOut, "у пункта P{1} запас {2}, но из него нет ни одного маршрута: ему некуда везти"},
    {Id::TransitNeedNoRouteIn, "пункту P{1} нужно {2}, но в него нет ни одного маршрута: ему не от кого получить"},
    {Id::TransitTooFewRows, "маршруты выходят только из {1} {1:пункта|пунктов|пунктов}: в таблице нужно не меньше 2 поставщиков"},
    {Id::TransitTooManyRows, "маршруты выходят из {1} {1:пункта|пунктов|пунктов}: таблица с числом поставщиков больше {2} пока не решается"},
    {Id::TransitTooFewColumns, "маршруты входят только в {1} {1:пункт|пункта|пунктов}: в таблице нужно не меньше 2 потребителей"},
    {Id::TransitTooManyColumns, "маршруты входят в {1} {1:пункт|пункта|пунктов}: таблица с числом потребителей больше {2} пока не решается"},
    {Id::TransitTooMuch, "запас или потребность пункта P{1} с добавкой B ({2}) больше {3}"},
    {Id::TransitNoMaximum, "задача с промежуточными пунктами решается только на минимум"},
    {Id::TransitNoMaximumAsked, "{1}: задача с промежуточными пунктами решается только на минимум (--max)"},

    // Routes with a capacity: the reader's block limits and the file's comment before it.
    {Id::RoleLimit, "предел маршрута {1}"},
    {Id::LimitExpected, "ожидается {1}: целое число от 0 до {2} или «-» (без предела)"},
    {Id::LimitNegative, "«{1}»: предел не может быть отрицательным; {2}"},
    {Id::LimitOnProhibited, "«{1}»: маршрут {2} запрещён (M), на его месте ожидается «-»"},
    {Id::LimitExtraEntry, "лишнее «{1}»: после пределов {2}x{3} маршрутов допустимы только пробелы и комментарии"},
    {Id::FileLimitsComment, "# пределы маршрутов по строкам (сколько маршрут может перевезти; «-»: без предела)"},
    {Id::TransitTableHeading, "Задача с промежуточными пунктами P1..P{1}; B = {2} (больший из итогов запасов и потребностей пунктов)."},
    {Id::TransitRows, "Строки таблицы: {1}."},
    {Id::TransitColumns, "Столбцы таблицы: {1}."},
    {Id::TransitPassesOn, "Транзитные пункты {1}: к запасу и потребности каждого добавлено B, перевозка в себя стоит 0."},
    {Id::TransitPassesOnOne, "Транзитный пункт {1}: к его запасу и потребности добавлено B, перевозка в себя стоит 0."},
    {Id::TransitFlowsHeading, "Перевозки между пунктами:"},
    {Id::TransitFlowsCaption, "Перевозки между пунктами"},
    {Id::TransitNoFlows, "ничего не перевозится"},

    // The problem file as the program writes it: its comments.
    {Id::FileMaximumComment, "# задача на максимум: стоимости - это прибыль"},
    {Id::FileCountsComment, "# Na Nb: поставщиков и потребителей"},
    {Id::FileStocksComment, "# запасы {1}..{2}"},
    {Id::FileNeedsComment, "# потребности {1}..{2}"},
    {Id::FileCostsComment, "# стоимости перевозки: строка поставщика {1}..{2}, столбец потребителя {3}..{4}"},
    {Id::ExerciseComment, "Вариант {1} из {2}: {3}"},

    // Files and folders written.
    {Id::CannotCreateFile, "не удаётся создать файл {1}: {2}"},
    {Id::IsAFolder, "это каталог"},
    {Id::CannotWriteFile, "не удаётся записать файл {1}: {2}"},
    {Id::CannotWriteFileAlone, "не удаётся записать файл {1}"},
    {Id::NotAFolder, "{1} не каталог"},
    {Id::CannotReadFolder, "не удаётся прочесть каталог {1}: {2}"},
    {Id::FileAlreadyThere, "файл {1} уже есть: задачи не записаны, ничего не перезаписывается"},
    {Id::CannotMakeFolder, "не удаётся создать каталог {1}: {2}"},
    {Id::CannotMakeFolderOfSet, "не удаётся создать каталог {1}: {2}; задачи не записаны"},
    {Id::CannotWriteFileOfSet, "не удаётся записать файл {1}: {2}; задачи не записаны"},
    {Id::CannotWriteIntoFolder, "не удаётся записать задачи в каталог {1}: {2}; задачи не записаны"},
    {Id::SaveFailedProblemFollows, "{1}; набранная задача:"},
    {Id::TranscriptWriteError, "ошибка записи в файл {1}: {2}"},
    {Id::RunCutBySignal, "Решение прервано: программу завершил сигнал {1}."},
    {Id::RunCutByBreak, "Решение прервано клавишей Ctrl-C."},
    {Id::RunCutByInputEnd, "Решение прервано: ввод закончился (терминал закрыт)."},
    {Id::OutOfMemory, "не хватает памяти"},
    {Id::StdoutWriteError, "ошибка записи в стандартный вывод: {1}"},

    // The command line: --help and the refusals of its parameters.
    {Id::Help,
    "Использование: transport [--transcript ФАЙЛ] [--start МЕТОД] [--max]\n"
    "                         [--prohibited] [--limits] [--save ФАЙЛ]\n"
    "                         [--lang ru|en] [ФАЙЛ]\n"
    "       transport --practice [--start МЕТОД] [--max] [--prohibited] [--limits]\n"
    "                            [--transcript ФАЙЛ] [ФАЙЛ]\n"
    "       transport --solve ФАЙЛ... [--format text|html|json]\n"
    "                 [--answers | --handout] [--start МЕТОД] [--max]\n"
    "       transport --solve ФАЙЛ... --format moodle [--category ИМЯ]\n"
    "       transport --solve ФАЙЛ... --format gift\n"
    "       transport --scorm ПАКЕТ.zip [--pass N] ФАЙЛ...\n"
    "       transport --generate N --size NAxNB [--kind ВИД] [--max] [--seed S]\n"
    "                 --out КАТАЛОГ\n"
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
    "--limits           пределы маршрутов: после стоимостей вводится, сколько\n"
    "                   может перевезти каждый маршрут (Enter - без предела).\n"
    "--practice         тренировка: каждый шаг метода вводит учащийся, программа\n"
    "                   проверяет его (F1 подсказка, Esc показать остаток шага,\n"
    "                   PgDn - следующая часть длинного текста).\n"
    "--lang ru|en       язык: русский (ru) или английский (en). Без --lang язык\n"
    "                   выбирает локаль, как у всех программ: LANGUAGE (список вроде\n"
    "                   en:ru, первый известный язык), затем первая заданная\n"
    "                   из LC_ALL, LC_MESSAGES, LANG; локаль на en даёт английский,\n"
    "                   любая другая - русский; при локали C или POSIX LANGUAGE\n"
    "                   не учитывается. Оставить русский: --lang ru или LANGUAGE=ru.\n"
    "\n"
    "Файл задачи: целые числа через пробелы и переводы строк: Na Nb, запасы,\n"
    "потребности, стоимости по строкам; # начинает комментарий до конца строки.\n"
    "Слово max перед числами - задача на максимум; стоимость M - запрещённый\n"
    "маршрут. После стоимостей слово limits и предел каждого маршрута по строкам\n"
    "(- без предела): маршруты с пропускной способностью.\n"
    "Слово transit в начале, затем N (от 2 до 6000), запас каждого пункта (меньше\n"
    "0 - потребность) и стоимости NxN по строкам (M - маршрута нет, - на диагонали):\n"
    "задача с промежуточными пунктами P1..PN.\n"
    "transport ФАЙЛ     задача из файла, с первой паузы после ввода.\n"
    "--save ФАЙЛ        записать набранную задачу в ФАЙЛ после её ввода.\n"
    "--solve ФАЙЛ...    решить без терминала: экраны и итог на стандартный вывод;\n"
    "  --format html    всё одной страницей HTML.\n"
    "  --format json    один документ JSON со всеми значениями (его вид в README).\n"
    "  --answers        только ответы: F и оптимальный план каждой задачи.\n"
    "  --handout        только условия задач, для раздачи.\n"
    "  --format moodle  вопросы Moodle XML для банка вопросов: оптимальный план\n"
    "                   по клеткам и F (--category ИМЯ: категория, по умолчанию\n"
    "                   \"Транспортная задача\"); --format gift: F в формате GIFT;\n"
    "                   предел маршрута - рядом с его стоимостью.\n"
    "--scorm ПАКЕТ.zip ФАЙЛ...  пакет SCORM 1.2: тренировка на одной из задач,\n"
    "                   выбранной по учащемуся, результат - в журнал оценок;\n"
    "  --pass N         проходной балл в процентах (по умолчанию 60).\n"
    "--generate N --size NAxNB [--kind closed|surplus|shortage|degenerate|\n"
    "  prohibited|limits] [--seed S] --out КАТАЛОГ  N задач с единственным\n"
    "                   оптимальным планом в КАТАЛОГ/01.txt, 02.txt, ...\n"
    "Параметры и файлы пишутся в любом порядке, значения и через = (--out=КАТАЛОГ);\n"
    "после -- идут только имена файлов: transport --solve -- -x.txt.\n"
    "\n"
    "Клавиши: цифры, Backspace и Enter при вводе; любая клавиша в паузах;\n"
    "Ctrl-C прерывает программу, Ctrl-Z приостанавливает её.\n"
    "\n"
    "Переменные окружения: NO_COLOR (без цветов), ESCDELAY (мс ожидания после Esc),\n"
    "LANGUAGE, LC_ALL, LC_MESSAGES, LANG (язык, см. --lang).\n"
    "Коды выхода: 0 решение найдено, 1 ввод закончился,\n"
    "  2 терминал не подходит, параметр неверен или задача больше консоли,\n"
    "  3 цикл не найден, 4 нет допустимого плана (оптимальный план идёт\n"
    "    по запрещённому маршруту или, с пределами маршрутов, по искусственному),\n"
    "  65 файл задачи не читается или неверен, 70 внутренняя ошибка,\n"
    "  71 не хватает памяти для задачи (--solve решает остальные файлы),\n"
    "  74 ошибка записи (файл --transcript, --save или --generate, пакет --scorm,\n"
    "    вывод --help, --version, --solve, --format moodle|gift или списка\n"
    "    --generate),\n"
    "  106 число поставщиков или потребителей введено неверно, 255 Ctrl-C;\n"
    "  128 + номер сигнала, если программу завершил сигнал\n"
    "  (терминал при этом восстанавливается), файл --transcript сохраняется.\n"},
    {Id::SeeHelp, "{1} (см. transport --help)"},
    {Id::NoTranscriptName, "не указано имя файла для --transcript (см. transport --help)"},
    {Id::StartNeedsMethod, "после --start нужен способ первого плана (возможны: {1})"},
    {Id::UnknownMethod, "неизвестный способ первого плана {1} (возможны: {2})"},
    {Id::UnknownOption, "неизвестный параметр {1} (см. transport --help)"},
    {Id::PracticeInTerminal, "--practice работает в терминале и не сочетается с --solve и --generate (см. transport --help)"},
    {Id::LimitsWhenTyping, "--limits действует при наборе задачи; в файле пределы пишутся после слова limits (см. transport --help)"},
    {Id::ProhibitedWhenTyping, "--prohibited действует при наборе задачи; в файле запрещённый маршрут пишется M (см. transport --help)"},
    {Id::OptionNeeds, "после {1} нужно указать {2}"},
    {Id::WhatFileName, "имя файла"},
    {Id::WhatCategory, "имя категории"},
    {Id::WhatPass, "проходной балл"},
    {Id::WhatPackageFile, "имя файла пакета"},
    {Id::WhatFormat, "text, html, moodle или gift"},
    {Id::UnknownFormat, "неизвестный формат {1}: нужно text, html, json, moodle или gift"},
    {Id::WhatCount, "число задач"},
    {Id::BadCount, "число задач {1}: нужно от 1 до {2}"},
    {Id::WhatSize, "размер NAxNB"},
    {Id::BadSize, "размер {1}: нужно NAxNB, NA и NB от 2 до {2}, например 3x4 или 7x4"},
    {Id::WhatKind, "closed, surplus, shortage, degenerate, prohibited или limits"},
    {Id::BadKind, "вид задач {1}: нужно closed, surplus, shortage, degenerate, prohibited или limits"},
    {Id::WhatNumber, "число"},
    {Id::BadSeed, "--seed {1}: нужно целое число от 0 до 18446744073709551615"},
    {Id::WhatFolder, "каталог"},
    {Id::ProblemFileTwice, "файл задачи задан дважды: {1} и {2}"},
    {Id::SolveAndGenerate, "--solve и --generate не сочетаются"},
    {Id::SaveNotWithSolve, "--save сохраняет набранную задачу и не сочетается с --solve и --generate"},
    {Id::TranscriptNotWithSolve, "--transcript записывает работу в терминале и не сочетается с --solve и --generate"},
    {Id::ExtraParameter, "лишний параметр {1}"},
    {Id::SolveNeedsFiles, "после --solve нужны файлы задач"},
    {Id::FormatOnlyWithSolve, "--format действует только с --solve"},
    {Id::GenerateNeedsSize, "для --generate нужен --size NAxNB"},
    {Id::GenerateNeedsOut, "для --generate нужен --out КАТАЛОГ"},
    {Id::GenerateOnly, "--size, --kind, --seed и --out действуют только с --generate"},
    {Id::AnswersOnlyWithSolve, "--answers и --handout действуют только с --solve"},
    {Id::AnswersAndHandout, "--answers и --handout не сочетаются: ответы и условия пишутся отдельно"},
    {Id::WhatProblemFile, "файл задачи"},
    {Id::SameFile, "{1} и {2} называют один и тот же файл {3}: ничего не записано (см. transport --help)"},
    {Id::UnknownLanguage, "неизвестный язык {1}: нужно ru или en"},
    {Id::WhatLanguage, "язык, ru или en"},

    // The runs without a terminal: --solve and --generate.
    {Id::FileNoAdmissiblePlan, "{1}: нет допустимого плана: оптимальный план использует запрещённые маршруты (код 4)"},
    {Id::FileNoAdmissiblePlanLimits, "{1}: нет допустимого плана: пределы маршрутов не вмещают всего, оптимальный план везёт и по искусственным маршрутам (код 4)"},
    {Id::FileUnfinished, "{1}: решение не доведено до конца (код {2})"},
    {Id::FileOutOfMemory, "{1}: не хватает памяти; задача не решена"},
    {Id::CannotWriteResult, "не удаётся записать результат: {1}"},
    {Id::ExerciseNotMade, "задача {1} не составлена: не найдено задачи с единственным оптимальным планом"},
    {Id::ExercisesWritten, "Задач записано: {1} ({2})"},
    {Id::ReportNotWritten, "задачи записаны, но не удаётся записать отчёт: {1}"},

    // The exports: the questions of Moodle XML and GIFT, their messages, and the SCORM package's.
    {Id::ExportCategory, "Транспортная задача"},
    {Id::ExportTask, "Решите транспортную задачу методом потенциалов: найдите оптимальный план перевозок и значение целевой функции F."},
    {Id::ExportTaskOnMaximum, "Задача на максимум: стоимости — это прибыль, F → max."},
    {Id::ExportTaskOnMinimum, "Стоимости — это затраты на перевозку единицы груза, F → min."},
    {Id::ExportProhibitedRoutes, "M — запрещённый маршрут: по нему ничего не перевозится."},
    {Id::ExportLimitsNote, "≤ N рядом со стоимостью — предел маршрута: по нему перевозится не больше N."},
    {Id::ExportProblemCaption, "Стоимости перевозок, запасы и потребности"},
    {Id::ExportFictitiousConsumer, "Запасов больше, чем нужно: в плане есть фиктивный потребитель {1} с потребностью {2} (остатки запасов, стоимость 0)."},
    {Id::ExportFictitiousSupplier, "Нужно больше, чем есть в запасе: в плане есть фиктивный поставщик {1} с запасом {2} (недопоставки, стоимость 0)."},
    {Id::ExportPlanPrompt, "Оптимальный план перевозок (в каждую клетку — количество груза, 0 там, где ничего не перевозится):"},
    {Id::ExportObjectivePrompt, "Значение целевой функции F ="},
    {Id::ExportNotUnique, "У этой задачи оптимальный план не единственный, поэтому проверяется только значение F."},
    {Id::ExportRightAnswer, "верно"},
    {Id::ExportRightCell, "верно: {1}"},
    {Id::ExportSolutionHeading, "Решение методом потенциалов"},
    {Id::ExportGiftQuestion, "Найдите значение целевой функции F оптимального плана. F ="},
    {Id::ExportNoAdmissiblePlan, "{1}: нет допустимого плана: оптимальный план использует запрещённые маршруты (код 4); вопрос не записан"},
    {Id::ExportNoAdmissiblePlanLimits, "{1}: нет допустимого плана: пределы маршрутов не вмещают всего, оптимальный план везёт и по искусственным маршрутам (код 4); вопрос не записан"},
    {Id::ExportUnfinished, "{1}: решение не доведено до конца (код {2}); вопрос не записан"},
    {Id::ExportTooLarge, "{1}: задача {2}x{3}: вопрос показывает таблицу не больше {4}x{4}; вопрос не записан"},
    {Id::NotForConsole, "{1}: консоль показывает задачи от {4} до {5} поставщиков и от {4} до {5} потребителей, а эта {2}x{3}; решите её командой transport --solve {1}"},
    {Id::ArtificialNotForConsole, "{1}: с искусственными строкой и столбцом таблица этой задачи {2}x{3}, а консоль показывает не больше {4}x{4}; решите её командой transport --solve {1}"},
    {Id::PageNotForConsole, "{1}: консоль показывает задачи от {4} до {5} поставщиков и от {4} до {5} потребителей, а эта {2}x{3}; её решение показано ниже"},
    {Id::ScormNotForConsole, "{1}: страница решает на своей консоли задачи от {4} до {5} поставщиков и от {4} до {5} потребителей, а эта {2}x{3}; пакет не записан"},
    {Id::ScormPackageTitle, "Транспортная задача: тренировка"},
    {Id::ScormNoFiles, "для --scorm нужен хотя бы один файл задачи"},
    {Id::ScormNoPage, "не найдена страница программы transport.html (её собирает make web, ставит make install); искали: {1}; пакет не записан"},
    {Id::ScormNotThePage, "{1}: это не страница программы transport.html; пакет не записан"},
    {Id::ScormSameName, "у файлов {1} и {2} одно имя, а в пакете они лежат в одной папке; пакет не записан"},
    {Id::ScormUnsafeName, "{1}: такое имя файла нельзя положить в пакет (нужны буквы, цифры, точки, дефисы); пакет не записан"},
    {Id::ScormCannotCreate, "не удаётся создать файл {1}: {2}"},
    {Id::ScormCannotWrite, "не удаётся записать файл {1}: {2}; пакет не записан"},
    {Id::ScormCannotRead, "не удаётся прочитать файл {1}: {2}; пакет не записан"},
    {Id::ScormOutputIsInput, "--scorm и файл задачи называют один и тот же файл {1}: ничего не записано"},
    {Id::ScormWritten, "Пакет SCORM 1.2 записан: {1} (задач: {2}, проходной балл {3}%)\n"},
    {Id::PassValue, "--pass {1}: нужно целое число от 0 до 100"},
    {Id::CategoryOnlyWithMoodle, "--category действует только с --format moodle"},
    {Id::EmptyCategory, "после --category нужно имя категории"},
    {Id::PassOnlyWithScorm, "--pass действует только с --scorm"},
    {Id::ScormAlone, "--scorm собирает пакет из файлов задач и не сочетается с --solve, --generate, --save, --transcript, --practice, --start, --max, --prohibited и --limits"},
    {Id::SheetsNotExported, "--answers и --handout не сочетаются с --format moodle и gift"},

    // The reasons of the system's errors, where its own words are English.
    {Id::ReasonNoEntry, "нет такого файла или каталога"},
    {Id::ReasonAccess, "доступ запрещён"},
    {Id::ReasonPermission, "операция не разрешена"},
    {Id::ReasonNotFolder, "не является каталогом"},
    {Id::ReasonNoSpace, "на устройстве не осталось места"},
    {Id::ReasonQuota, "превышена дисковая квота"},
    {Id::ReasonTooBig, "файл слишком велик"},
    {Id::ReasonReadOnly, "файловая система только для чтения"},
    {Id::ReasonExists, "файл уже существует"},
    {Id::ReasonNameTooLong, "слишком длинное имя файла"},
    {Id::ReasonTooManyLinks, "слишком много ссылок"},
    {Id::ReasonLinkLoop, "слишком много уровней символьных ссылок"},

    // The terminal.
    {Id::WindowTooSmall, "Окно терминала меньше 80x25 (сейчас {1}x{2}). Увеличьте окно."},
    {Id::InputNotTerminal, "стандартный ввод не терминал; программа работает только в терминале"},
    {Id::OutputNotTerminal, "стандартный вывод не терминал; программа работает только в терминале"},
    {Id::NoTerm, "не задана переменная TERM; нужен терминал, умеющий ставить курсор"},
    {Id::DumbTerm, "терминал TERM=dumb не умеет ставить курсор; нужен, например, xterm"},

    // The browser's page: its own texts, put into it when it is built (web/page_texts.cpp).
    {Id::PageTitle, "Транспортная задача: метод потенциалов"},
    {Id::PageScreenLabel, "Экран программы, 80 столбцов на 25 строк"},
    {Id::PageLoading, "Загрузка программы…"},
    {Id::PageRestart, "Начать заново"},
    {Id::PageOpenProblem, "Открыть задачу…"},
    {Id::PageSaveTranscript, "Сохранить протокол"},
    {Id::PagePasteProblem, "Вставить задачу"},
    {Id::PagePrintSolution, "Напечатать решение"},
    {Id::PagePractice, "Тренировка"},
    {Id::PagePracticeTitle, "Каждый шаг метода вводите сами, программа проверяет"},
    {Id::PageKeypad, "Клавиши программы"},
    {Id::PageKeyUp, "Вверх"},
    {Id::PageKeyDown, "Вниз"},
    {Id::PageKeyLeft, "Влево"},
    {Id::PageKeyRight, "Вправо"},
    {Id::PageKeyAny, "Пробел"},
    {Id::PageKeyEnter, "Enter"},
    {Id::PageKeyHint, "F1 подсказка"},
    {Id::PageKeyMTitle, "M: запрещённый маршрут"},
    {Id::PageKeyMoreTitle, "PgDn: продолжение длинного текста"},
    {Id::PageNoScript, "Для работы страницы нужно разрешить JavaScript."},
    {Id::PageEndSolved, "решение найдено"},
    {Id::PageEndNoAdmissiblePlan, "нет допустимого плана"},
    {Id::PageEndSoftware, "внутренняя ошибка программы"},
    {Id::PageEndBadCount, "число введено неверно"},
    {Id::PageEndBreak, "прервано (Ctrl-C)"},
    {Id::PageEnded, "Программа завершена с кодом {1}."},
    {Id::PageEndedBecause, "Программа завершена с кодом {1}: {2}."},
    {Id::PagePressButtons, "Нажимайте кнопки"},
    {Id::PageTypeOnKeyboard, "Вводите с клавиатуры"},
    {Id::PageClickScreen, "Щёлкните по экрану, чтобы вводить"},
    {Id::PagePastedName, "вставленная задача"},
    {Id::PageLinkedName, "адрес страницы"},
    {Id::PagePastePrompt, "Вставьте текст задачи (числа через пробелы):"},
    {Id::PageSolution, "Решение"},
    {Id::PageNotStarted, "Программа не запустилась: {1}"},
    {Id::PageTypedProblem, "задача {1}x{2}: запасы {3}; потребности {4}"},
    {Id::PageScormVariant, "Задача: {1}."},
    {Id::PageScormNoLms, "Система обучения не найдена: результат не сохраняется."},
    {Id::PageScormPassed, "Результат: {1} из 100 (проходной балл {2}), зачтено."},
    {Id::PageScormFailed, "Результат: {1} из 100 (проходной балл {2}), не зачтено."},
    {Id::PageScormSaved, "Результат сохранён."},
    {Id::PageScormNotSaved, "Результат не сохранён: {1}."},
    {Id::PageScormUnanswered, "система обучения не ответила"},
    {Id::PageScormNotScored, "Этот проход не оценивается: в журнал идёт первый законченный проход."},
    {Id::PageScormRecorded, "В журнале уже есть результат: {1}. Проходы теперь — тренировка, они не оцениваются."},
    {Id::PageScormRecordedScore, "{1} из 100, {2}"},
    {Id::PageScormStatusPassed, "зачтено"},
    {Id::PageScormStatusFailed, "не зачтено"},
    {Id::PageScormStatusCompleted, "пройдено"},
    {Id::PageScormPractice, "Тренировка: проход не оценивается."},
    {Id::PageScormReview, "Просмотр: в систему обучения ничего не записывается."},
    {Id::PageScormBrowse, "Ознакомление: в систему обучения ничего не записывается."},
    {Id::PageScormRefused, "Система обучения не открыла сеанс ({1}): результат не сохраняется."},
    {Id::PageScormResumed, "Прошлый проход не закончен: задача начинается заново, оценивается первый законченный проход."},

    // Practice (--practice): what it asks, what it says of an answer, its notes in the transcript
    // and its score.
    {Id::PracticeKeys, "F1 подсказка, Esc остаток шага"},
    {Id::PracticeMore, "(PgDn - дальше)"},
    {Id::PracticeNoted, "Таблица {1}. {2}"},
    {Id::PracticeQuestion, "{1}:"},
    {Id::PracticeHint, "Подсказка: {1}"},
    {Id::PracticeHintNoted, "{1}: подсказка ({2})"},
    {Id::PracticeNothingTyped, "пусто"},
    {Id::PracticeRightNoted, "{1}: {2} - верно"},
    {Id::PracticeRight, "Верно: {1} = {2}"},
    {Id::PracticeWrongNoted, "{1}: {2} - неверно: {3}"},
    {Id::PracticeWrong, "Неверно: {1}"},
    {Id::PracticeShownNoted, "{1}: показано {2}"},
    {Id::PracticeShown, "Правильный ответ: {1} = {2}"},
    {Id::PracticeWrongThenShown, "Неверно: {1}. Правильный ответ: {2} = {3}"},
    {Id::PracticeRestShownNoted, "Esc: остаток шага показан"},
    {Id::PracticeRestShown, "Остаток шага показан"},
    {Id::PracticePlanLabel, "План {1}"},
    {Id::PracticeFirstPlanAsk, "Первый план: {1}; {2}"},
    {Id::PracticeZeroCells, "План вырожден: нули в {1} дополняют базис до {2} {2:клетки|клеток|клеток}"},
    {Id::PracticeZeroCell, "План вырожден: 0 в {1} дополняет базис до {2} {2:клетки|клеток|клеток}"},
    {Id::PracticeWithKey, "{1} (любая клавиша)"},
    {Id::PracticeAlfaLabel, "alfa{1}"},
    {Id::PracticeBettaLabel, "betta{1}"},
    {Id::PracticePotentialsAsk, "alfa + betta = c в базисных клетках; {1}"},
    {Id::PracticeObjectiveLabel, "F таблицы {1}"},
    {Id::PracticeObjectiveReason, "F = сумма перевозка*стоимость по клеткам плана"},
    {Id::PracticeEstimateLabel, "Оценка {1}"},
    {Id::PracticeEstimatesAsk, "d = c - alfa - betta; {1}"},
    {Id::PracticeEnteringAsk, "стрелки и Enter; {1}"},
    {Id::PracticeEnteringQuestion, "Вводимая клетка"},
    {Id::PracticeEnteringHintNoted, "вводимая клетка: подсказка ({1})"},
    {Id::PracticeEnteringShownNoted, "вводимая клетка: показана {1}"},
    {Id::PracticeEnteringRightNoted, "вводимая клетка: {1} - верно"},
    {Id::PracticeEnteringRight, "Верно: вводится {1}"},
    {Id::PracticeEnteringWrongNoted, "вводимая клетка: {1} - неверно: {2}"},
    {Id::PracticeEnteringShown, "Правильный ответ: вводится {1}"},
    {Id::PracticeEnteringWrongThenShown, "Неверно: {1}. Правильный ответ: вводится {2}"},
    {Id::PracticeCycleAsk, "Enter отмечает и снимает, Пробел - конец; {1}"},
    {Id::PracticeCycleQuestion, "Цикл"},
    {Id::PracticeCycleHintNoted, "цикл: подсказка ({1})"},
    {Id::PracticeCycleShownNoted, "цикл: показан {1}"},
    {Id::PracticeCycleShown, "Правильный ответ: цикл {1}"},
    {Id::PracticeCycleWrongThenShown, "Неверно: {1}. Правильный ответ: цикл {2}"},
    {Id::PracticeEnteringAlwaysPlus, "вводимая клетка {1} отмечена (+) всегда"},
    {Id::PracticeCycleRightNoted, "цикл: {1} - верно"},
    {Id::PracticeCycleRight, "Верно: цикл из {1} {1:клетки|клеток|клеток}"},
    {Id::PracticeCycleWrongNoted, "цикл: {1} - неверно: {2}"},
    {Id::PracticeThetaLabel, "Тета"},
    {Id::PracticeThetaReason, "тета - наименьшая перевозка в клетках (-)"},
    {Id::PracticeThetaAsk, "сдвиг по циклу; {1}"},
    {Id::PracticeRowsRule, "по строкам: строка за строкой, каждая от дешёвых клеток (при равной стоимости - от большей потребности)"},
    {Id::PracticeNorthwestRule, "северо-западный угол: от A1-B1 вправо и вниз"},
    {Id::PracticeLeastCostRule, "минимальный элемент: сначала самые дешёвые клетки"},
    {Id::PracticeVogelRule, "аппроксимация Фогеля: наибольший штраф первым"},
    {Id::PracticeRussellRule, "аппроксимация Рассела: клетка с наименьшим c - u - v первой"},
    {Id::PracticeRowsRuleOnMaximum, "по строкам: строка за строкой, каждая от прибыльных клеток (при равной прибыли - от большей потребности)"},
    {Id::PracticeLeastCostRuleOnMaximum, "максимальный элемент: сначала самые прибыльные клетки"},
    {Id::PracticeRussellRuleOnMaximum, "аппроксимация Рассела: клетка с наибольшим c - u - v первой"},
    {Id::PracticeNothingShippedThere, "в {1} метод ничего не ставит ({2})"},
    {Id::PracticeShipmentOfTheMethod, "{1}: перевозка {2} из {3}, меньший из остатков {4} и {5}"},
    {Id::PracticeNothingShippedHint, "метод не ставит сюда ничего: Enter"},
    {Id::PracticeRemaindersBefore, "перевозка {1} из {2}: остатки {3} = {4}, {5} = {6}"},
    {Id::PracticePotentialByCells, "{1} = {2}: по базисным клеткам {3}"},
    {Id::PracticeBasicCellChosen, "{1} базисная: входит свободная клетка"},
    {Id::PracticeEqualEstimates, "оценки равны: входит первая по строкам слева направо"},
    {Id::PracticeNotTheLeastEstimate, "оценка {1} не наименьшая: входит наименьшая"},
    {Id::PracticeLeastEstimateHint, "наименьшая оценка {1}; при равных - первая по строкам"},
    {Id::PracticeNotTheLargestEstimate, "оценка {1} не наибольшая: входит наибольшая"},
    {Id::PracticeLargestEstimateHint, "наибольшая оценка {1}; при равных - первая по строкам"},
    {Id::PracticeFreeCellsMarked, "{1} не в цикле: цикл поворачивает только в базисных клетках"},
    {Id::PracticeFreeCellMarked, "{1} не в цикле: цикл поворачивает только в базисных клетках"},
    {Id::PracticeBasicCellsNotInCycle, "{1} не в цикле: через них цикл не замыкается"},
    {Id::PracticeBasicCellNotInCycle, "{1} не в цикле: через неё цикл не замыкается"},
    {Id::PracticeCellsMissing, "не хватает клеток: {1} (в цикле {2}, углы по базисным клеткам)"},
    {Id::PracticeSignsDoNotAlternate, "знаки не чередуются: у {1} знак {2}, отмечайте по обходу"},
    {Id::PracticeNextCycleCell, "клеток в цикле: {1}; следующая: {2}"},
    {Id::PracticeCycleAllMarked, "все клетки цикла отмечены: Пробел"},
    {Id::PracticeMinusCells, "клетки (-):"},
    {Id::PracticeShipmentWithinLimit, "{1}: перевозка {2} из {3}, наименьшее из остатков {4}, {5} и предела {6}"},
    {Id::PracticeSaturatedShipment, "{1}: перевозка {2} из {3} доходит до предела {4}, остатки {5} и {6} не исчерпаны: клетка насыщена"},
    {Id::PracticeLimitRemaindersBefore, "перевозка {1} из {2}: остатки {3} = {4}, {5} = {6}, предел {7}"},
    {Id::PracticeSaturatedLabel, "Насыщенные клетки"},
    {Id::PracticeSaturatedAsk, "отметьте насыщенные клетки (■): Enter отмечает и снимает, Пробел - конец; {1}"},
    {Id::PracticeSaturatedNone, "нет"},
    {Id::PracticeSaturatedMissing, "не отмечены насыщенные клетки: {1}"},
    {Id::PracticeSaturatedExtra, "отмечены ненасыщенные клетки: {1}"},
    {Id::PracticeSaturatedHint, "насыщена клетка, чья перевозка дошла до предела раньше, чем кончились запас и потребность; таких клеток: {1}"},
    {Id::PracticeNoLimitThere, "у {1} нет предела: она не бывает насыщенной"},
    {Id::PracticeEmptyCellKeeps, "у пустой клетки {1} оценка {2} {3} 0: условие выполнено, она не входит"},
    {Id::PracticeSaturatedCellKeeps, "у насыщенной клетки {1} оценка {2} {3} 0: условие выполнено, она не входит"},
    {Id::PracticeBreaksLess, "{1} нарушает условие на {2}, а {3} на {4}: входит нарушающая больше всех"},
    {Id::PracticeBoundedEnteringHint, "входит клетка, больше всех нарушающая условие (пустая: оценка {1} 0, насыщенная: {2} 0), на {3}; при равных - первая по строкам"},
    {Id::PracticeSignLabel, "Знак {1}"},
    {Id::PracticeSignQuestion, "Знак вводимой клетки {1} (+ или -)"},
    {Id::PracticeSignReason, "пустая клетка входит со знаком (+), насыщенная - со знаком (-)"},
    {Id::PracticeEnteringAlwaysSigned, "вводимая клетка {1} отмечена {2} всегда"},
    {Id::PracticeBoundedThetaReason, "тета - наименьшее из перевозок клеток (-), остатков до предела клеток (+) и остатка самой вводимой клетки"},
    {Id::PracticeRoomOfPlusCells, "до предела в (+):"},
    {Id::PracticeOwnRoom, "вводимая {1}: {2}"},
    {Id::PracticeLeavingLabel, "Выходящая клетка"},
    {Id::PracticeLeavingAsk, "стрелки и Enter; если тету даёт сама вводимая клетка, выберите её; {1}"},
    {Id::PracticeLeavingReason, "тета = {1} достигается в {2}"},
    {Id::PracticeRightSaid, "Верно: {1}"},
    {Id::PracticeShownSaid, "Правильный ответ: {1}"},
    {Id::PracticeWrongThenSaid, "Неверно: {1}. Правильный ответ: {2}"},
    {Id::PracticeOptimumNoted, "все оценки не меньше 0: план оптимален, F = {1}"},
    {Id::PracticeOptimumNotedOnMaximum, "все оценки не больше 0: план оптимален, F = {1}"},
    {Id::PracticeNoAdmissiblePlanNoted, "все оценки не меньше 0, но оптимальный план везёт по запрещённому маршруту (M): нет допустимого плана, F = {1}"},
    {Id::PracticeNoAdmissiblePlanNotedOnMaximum, "все оценки не больше 0, но оптимальный план везёт по запрещённому маршруту (M): нет допустимого плана, F = {1}"},
    {Id::PracticeNoAdmissiblePlanNotedArtificial, "оценки по правилу пределов, но оптимальный план везёт по искусственному маршруту (M): пределы маршрутов не вмещают всего, нет допустимого плана, F = {1}"},
    {Id::PracticeNoAdmissiblePlanNotedArtificialOnMaximum, "оценки по правилу пределов на максимум, но оптимальный план везёт по искусственному маршруту (M): пределы маршрутов не вмещают всего, нет допустимого плана, F = {1}"},
    {Id::PracticeScoreHeading, "Тренировка: итог"},
    {Id::PracticeScoreColumns, "  сразу  после ошибки  с подсказкой  показано"},
    {Id::PracticeStepFirstPlan, "первый план"},
    {Id::PracticeStepPotentials, "потенциалы"},
    {Id::PracticeStepObjective, "F"},
    {Id::PracticeStepEstimates, "оценки"},
    {Id::PracticeStepEntering, "вводимая клетка"},
    {Id::PracticeStepCycle, "цикл"},
    {Id::PracticeStepTheta, "тета"},
};
// The array takes its length from its rows, so a row left out, doubled or moved would not by
// itself stop the build; this check does, at compile time. A new text therefore needs its Id and
// its row at the same position in both lists. The trial table leans on this: it walks k from 0 to
// Id::Count - 1 over Russian[k], while its letters are laid out by walking the whole array, and
// the two walks give the same offsets only if they meet the same rows.
static_assert(IsWholeTable(Russian), "the Russian table names every text once, in the order of Id");

}  // namespace transport::texts
