// The program's texts in English, UTF-8, under their names (texts/text_id.h), in their order;
// the words are the English textbooks' (the glossary is in the README). The texts the console
// shows are ASCII. Included by texts/catalogue.h alone.
#pragma once

namespace transport::texts {

// Text(id, language) uses the Id as an index into this array, so an entry's position matters as
// much as its name: a new text goes at the place its enumerator has in Id. Places are numbered by
// the caller's list of values, not by their order in the sentence, so a translation may move or
// repeat them, as NotForConsole does with {4} and {5}. In {1:table|tables} the word follows value
// 1: PlainTooManyTables ends in "after 1 table." for 1 and "after 21 tables." for 21. Adjacent
// literals, as in Help, join into one text, so each line there carries its own \n.
inline constexpr Entry English[] = {
    // The console's status line and table (shown in code page 866).
    {Id::AskSuppliers, "Enter the number of sources (2<=Na<={1})"},
    {Id::AskConsumers, "Enter the number of destinations (2<=Nb<={1})"},
    {Id::EnterAmounts, "Enter each supply or demand:"},
    {Id::EnterCosts, "Enter the transport cost"},
    {Id::EnterLimits, "Enter the capacity (Enter: none)"},
    {Id::NotMoreThan, "At most {1}"},
    {Id::TableTitle, "Table {1}"},
    {Id::ClosedProblem, "Balanced problem"},
    {Id::OpenProblem, "Unbalanced problem"},
    {Id::OpenProblemAndKey, "Unbalanced problem (Press any key)"},
    {Id::OnTheMaximum, "(max)"},
    {Id::PressAnyKey, "Press any key"},
    {Id::AnyKey, "(any key)"},
    {Id::Optimal, "The solution is optimal"},
    {Id::NoCycle, "No loop found"},
    {Id::NoAdmissiblePlan, "No feasible plan"},
    {Id::TooManyBasicCells, "k > n+m-1"},
    {Id::InBrackets, "({1})"},
    {Id::ArtificialAdded, "Artificial source and destination added (M)"},
    {Id::ArtificialTooLarge, "With the artificial row and column the table is past 6x6; see --solve"},

    // The ways of building the first plan, as a student knows them.
    {Id::MethodRows, "by rows"},
    {Id::MethodNorthwest, "northwest corner"},
    {Id::MethodLeastCost, "least cost"},
    {Id::MethodVogel, "Vogel's approximation"},
    {Id::MethodRussell, "Russell's approximation"},

    // The steps told in words; {1} of EstimatesNonNegative and the like is the list of the free cells' estimates.
    {Id::CycleStep, "Entering cell {1} (reduced cost {2}); loop{3}; θ = {4}, leaving {5}; F: {6} → {7}"},
    {Id::NoFreeCells, "No nonbasic cells"},
    {Id::EstimatesNonNegative, "Reduced costs of the nonbasic cells: {1}; all reduced costs ≥ 0"},
    {Id::EstimatesNonPositive, "Reduced costs of the nonbasic cells: {1}; all reduced costs ≤ 0"},
    {Id::EstimatesButProhibited, "{1}, but the plan ships on a prohibited route (M): there is no feasible plan"},
    {Id::EstimatesButArtificial, "{1}, but the plan ships on an artificial route (M): the capacities cannot carry it all, there is no feasible plan"},
    {Id::EstimatesOptimal, "{1}: the plan is optimal"},
    {Id::BoundedEnterEmpty, "Entering empty cell {1} (reduced cost {2}, with +)"},
    {Id::BoundedEnterSaturated, "Entering saturated cell {1} (reduced cost {2}, with −)"},
    {Id::BoundedLeavesEmpty, "leaving {1}, empty"},
    {Id::BoundedLeavesSaturated, "leaving {1}, saturated (it ships its capacity)"},
    {Id::BoundedFlipToSaturated, "{1} only turns saturated, the basis stays"},
    {Id::BoundedFlipToEmpty, "{1} only turns empty, the basis stays"},
    {Id::BoundedCycleStep, "{1}; loop{2}; θ = {3}, {4}; F: {5} → {6}"},
    {Id::BoundedEstimates, "Reduced costs of the empty cells: {1}, all ≥ 0; of the saturated cells: {2}, all ≤ 0"},
    {Id::BoundedEstimatesOnMaximum, "Reduced costs of the empty cells: {1}, all ≤ 0; of the saturated cells: {2}, all ≥ 0"},
    {Id::BoundedEstimatesNoneSaturated, "Reduced costs of the empty cells: {1}, all ≥ 0; no cell is saturated"},
    {Id::BoundedEstimatesNoneSaturatedOnMaximum, "Reduced costs of the empty cells: {1}, all ≤ 0; no cell is saturated"},

    // The summary of a solution.
    {Id::SummaryHeading, "Summary"},
    {Id::Balance, "Balance: supply {1}, demand {2}"},
    {Id::BalanceClosed, "{1}; the problem is balanced."},
    {Id::BalanceSurplus, "{1}; the problem is unbalanced: supply exceeds demand by {2}, a dummy destination {3} with demand {2} and zero costs is added."},
    {Id::BalanceShortage, "{1}; the problem is unbalanced: demand exceeds supply by {2}, a dummy source {3} with supply {2} and zero costs is added."},
    {Id::FromFictitiousSupplier, "dummy source: destination {1} is short by this much"},
    {Id::ToFictitiousConsumer, "dummy destination: this much stays with source {1}"},
    {Id::ObjectiveOnTheMaximum, "{1} (maximum)"},
    {Id::ProhibitedRoutesUsed, "No feasible plan: the optimal plan ships on prohibited routes as well: {1}."},
    {Id::MaximumNote, "A maximisation problem: the costs are profits, F is the largest."},
    {Id::FirstPlan, "First plan: {1}."},
    {Id::OptimalPlanHeading, "Optimal transport plan:"},
    {Id::NothingShipped, "(nothing is shipped)"},
    {Id::LimitsOfRoutes, "Route capacities: {1} (■ marks a saturated cell: it ships its capacity and is nonbasic)."},
    {Id::SaturatedRoute, "■ saturated (capacity {1})"},
    {Id::ArtificialRoute, "artificial route (M): this much does not fit the capacities"},
    {Id::ArtificialRoutesUsed, "No feasible plan: the capacities cannot carry it all, the optimal plan ships on artificial routes as well: {1}."},

    // The summary alone of a problem past the plain tables' sizes; {3} is the largest count the tables show.
    {Id::SummaryOnlyNote, "A {1}x{2} problem is larger than {3}x{3}: no tables are shown, only the summary."},
    {Id::FirstPlanObjective, "F of the first plan = {1}"},
    {Id::TablesCount, "Tables: {1} (the first plan's, then one after each change of the basis)."},

    // The screens of --solve: each pause's heading; {1} is the table's title.
    {Id::HeadingTable, "{1}: plan, F and potentials"},
    {Id::HeadingCycle, "{1}: reduced costs and the loop"},
    {Id::HeadingOptimal, "{1}: the solution is optimal"},
    {Id::HeadingNoCycle, "{1}: no loop found"},
    {Id::HeadingNoAdmissiblePlan, "{1}: no feasible plan"},
    {Id::HeadingEnd, "End"},

    // The plain tables of --solve for a problem larger than the console.
    {Id::PlainCostsHeading, "Costs, supply and demand:"},
    {Id::PlainFirstPlan, "First plan ({1}): {2}."},
    {Id::PlainPlanHeading, "Plan and potentials:"},
    {Id::PlainPlanWithCycle, "Plan and potentials; (+) and (-) mark the loop:"},
    {Id::PlainEstimatesHeading, "Reduced costs of the nonbasic cells, d = c - alfa - betta:"},
    {Id::PlainEstimatesWithEntering, "Reduced costs of the nonbasic cells, d = c - alfa - betta; [ ] marks the entering cell:"},
    {Id::PlainTooManyTables, "The solution was cut off after {1} {1:table|tables}."},
    {Id::PlainLimitsHeading, "Route capacities (- no capacity; ■ in a plan marks a saturated cell: it ships its capacity and is nonbasic):"},
    {Id::PlainArtificial, "{1} and {2}: the artificial source and destination (M), taking what the capacities cannot carry"},

    // The HTML page of --solve.
    {Id::SolutionsTitle, "Transportation problem: solutions by the method of potentials"},
    {Id::ColumnSum, "sum"},
    {Id::ColumnTerms, "terms"},
    {Id::RowStocks, "supply"},
    {Id::RowNeeds, "demand"},
    {Id::OptimalPlanCaption, "Optimal transport plan"},
    {Id::ColumnRoute, "route"},
    {Id::ColumnAmount, "amount"},
    {Id::ColumnCost, "cost"},

    // The sheets: answers and handouts.
    {Id::SheetStock, "supply"},
    {Id::SheetNeed, "demand"},
    {Id::SheetFictitiousConsumer, "* {1}: a dummy destination, the supply left over"},
    {Id::SheetFictitiousSupplier, "* {1}: a dummy source, the demand not met"},
    {Id::HandoutLimits, "Route capacities: {1}."},
    {Id::HandoutProhibited, "M: a prohibited route, nothing may be shipped on it."},
    {Id::HandoutTransit, "Transport through intermediate points P1..P{1}: a point's row gives the costs of shipping from it to the other points (M: no route) and its supply: what the point sends (above 0) or receives (below 0); a point with a supply of 0 only passes goods on."},
    {Id::HandoutList, "A {1}x{2} problem is larger than {3}x{3}: the numbers are given as lists."},
    {Id::HandoutTransitList, "Transport through intermediate points P1..P{1}, more than {2}, so the numbers are given as lists: a point's supply is what it sends (above 0) or receives (below 0), a point with a supply of 0 only passes goods on; the routes are only those there are."},
    {Id::HandoutStocks, "Supply:"},
    {Id::HandoutNeeds, "Demand:"},
    {Id::HandoutCosts, "Costs of shipping:"},
    {Id::HandoutRoutes, "Routes and their costs of shipping (there are no others):"},
    {Id::Unfinished, "the solution was not carried to its end (code {1})"},
    {Id::VariantLabel, "Variant {1}"},
    {Id::AnswersTitle, "Transportation problem: answers"},
    {Id::VariantsTitle, "Transportation problem: variants"},
    {Id::AnswersTask, "Optimal transport plans and the values of F."},
    {Id::VariantsTask, "Find the optimal transport plan by the method of potentials: the table gives the cost of shipping a unit, the supply of the sources A and the demand of the destinations B."},

    // The problem file's reader: what stands at a place of the file, and what is wrong there.
    {Id::RoleSuppliers, "the number of sources Na"},
    {Id::RoleConsumers, "the number of destinations Nb"},
    {Id::RoleStock, "supply {1}"},
    {Id::RoleNeed, "demand {1}"},
    {Id::RoleCost, "cost {1}"},
    {Id::OnlyBlanksAfter, "after the last number ({1}) only blanks and comments may follow"},
    {Id::Range, "from {1} to {2}"},
    {Id::Expected, "expected {1}, a whole number {2}"},
    {Id::NotText, "the file is not text (byte 0x{1})"},
    {Id::WideEncodingFile, "the file is in {1} (byte order mark {2}), and a problem is read in UTF-8 or ASCII: save the file as UTF-8"},
    {Id::BadUtf8, "invalid UTF-8 sequence (bytes {1}): {2}"},
    {Id::BadUtf8Byte, "invalid UTF-8 sequence (byte {1}): {2}"},
    {Id::Sign, "the sign \"{1}\": {2} without a sign"},
    {Id::Letter, "the letter \"{1}\": {2}"},
    {Id::LetterWithCode, "the letter \"{1}\" (U+{2}): {3}"},
    {Id::Symbol, "the character \"{1}\": {2}"},
    {Id::SymbolWithCode, "the character \"{1}\" (U+{2}): {3}"},
    {Id::CodePoint, "the character U+{1}: {2}"},
    {Id::NumberOutOfRange, "the number {1} is out of range: {2}"},
    {Id::SupplierAllProhibited, "every route of source {1} is prohibited (M): it can ship nowhere"},
    {Id::ConsumerAllProhibited, "every route of destination {1} is prohibited (M): it can receive from no one"},
    {Id::FileTooLong, "the file is longer than {1} MiB, it is not a problem file (one holds a few hundred bytes)"},
    {Id::FileTooLongForCounts, "the file is longer than {1} {1:byte|bytes}, more than a {2}x{3} problem takes with all its comments"},
    {Id::TransitFileTooLong, "the file is longer than {1} {1:byte|bytes}, more than a problem of {2} {2:point|points} takes with all its comments"},
    {Id::ExtraNumber, "an extra number: a {1}x{2} problem has {3} numbers (2 + {1} + {2} + {1}·{2})"},
    {Id::Fraction, "a fraction: {1}"},
    {Id::Comma, "a comma: numbers are separated by blanks or line ends, fractions are not allowed; {1}"},
    {Id::NoNumbers, "the file holds no numbers: {1}"},
    {Id::FileEnded, "the file ended: {1} (numbers read: {2})"},
    {Id::FileEndedOf, "the file ended: {1} (numbers read: {2} of {3})"},
    {Id::CannotOpen, "{1}: cannot open: {2}"},
    {Id::FolderNotProblem, "{1}: a folder, not a problem file"},
    {Id::ReadError, "{1}: read error: {2}"},
    // Transport through intermediate points: the reader's transit block, the table built from it
    // and the flows between the points.
    {Id::RoleTransitCount, "the number of points N"},
    {Id::RoleTransitNet, "the net supply of point P{1} (above 0: it sends, below 0: it receives, 0: it only passes goods on)"},
    {Id::RoleTransitCost, "the cost of shipping P{1} -> P{2}"},
    {Id::TransitRangeNet, "{1} expected, a whole number from -{2} to {2}"},
    {Id::TransitRouteCost, "{1} expected: a whole number from 0 to {2} or M (no route)"},
    {Id::TransitDiagonal, "\"-\" expected in the place of P{1} -> P{1} (a point has no route to itself)"},
    {Id::TransitBadEntry, "\"{1}\": {2}"},
    {Id::TransitExtraEntry, "an extra \"{1}\": after the {2}x{2} matrix of costs only blanks and comments may follow"},
    {Id::TransitFileEnded, "the file ended: {1} ({2} of {3} entries read)"},
    {Id::TransitStockNoRouteOut, "point P{1} has a supply of {2} but no route out: it can ship nowhere"},
    {Id::TransitNeedNoRouteIn, "point P{1} needs {2} but has no route in: it can receive from no one"},
    {Id::TransitTooFewRows, "routes leave only {1} {1:point|points}: the table needs at least 2 sources"},
    {Id::TransitTooManyRows, "routes leave {1} {1:point|points}: a table of more than {2} sources cannot be solved yet"},
    {Id::TransitTooFewColumns, "routes enter only {1} {1:point|points}: the table needs at least 2 destinations"},
    {Id::TransitTooManyColumns, "routes enter {1} {1:point|points}: a table of more than {2} destinations cannot be solved yet"},
    {Id::TransitTooMuch, "the supply or demand of point P{1} with B ({2}) added is above {3}"},
    {Id::TransitNoMaximum, "a problem through intermediate points is solved on the minimum only"},
    {Id::TransitNoMaximumAsked, "{1}: a problem through intermediate points is solved on the minimum only (--max)"},

    // Routes with a capacity: the reader's block limits and the file's comment before it.
    {Id::RoleLimit, "the capacity of route {1}"},
    {Id::LimitExpected, "expected {1}: a whole number from 0 to {2} or \"-\" (no capacity)"},
    {Id::LimitNegative, "\"{1}\": a capacity cannot be negative; {2}"},
    {Id::LimitOnProhibited, "\"{1}\": route {2} is prohibited (M), \"-\" is expected in its place"},
    {Id::LimitExtraEntry, "an extra \"{1}\": after the capacities of the {2}x{3} routes only blanks and comments may follow"},
    {Id::FileLimitsComment, "# route capacities row by row (the most a route may carry; \"-\": no capacity)"},
    {Id::TransitTableHeading, "A problem through intermediate points P1..P{1}; B = {2} (the larger of the points' total supply and total demand)."},
    {Id::TransitRows, "Rows of the table: {1}."},
    {Id::TransitColumns, "Columns of the table: {1}."},
    {Id::TransitPassesOn, "Transit points {1}: B added to the supply and the demand of each, shipping to itself costs 0."},
    {Id::TransitPassesOnOne, "Transit point {1}: B added to its supply and its demand, shipping to itself costs 0."},
    {Id::TransitFlowsHeading, "Flows between the points:"},
    {Id::TransitFlowsCaption, "Flows between the points"},
    {Id::TransitNoFlows, "nothing is shipped"},

    // The problem file as the program writes it: its comments.
    {Id::FileMaximumComment, "# a maximisation problem: the costs are profits"},
    {Id::FileCountsComment, "# Na Nb: sources and destinations"},
    {Id::FileStocksComment, "# supply {1}..{2}"},
    {Id::FileNeedsComment, "# demand {1}..{2}"},
    {Id::FileCostsComment, "# transport costs: source row {1}..{2}, destination column {3}..{4}"},
    {Id::ExerciseComment, "Variant {1} of {2}: {3}"},

    // Files and folders written.
    {Id::CannotCreateFile, "cannot create the file {1}: {2}"},
    {Id::IsAFolder, "is a folder"},
    {Id::CannotWriteFile, "cannot write the file {1}: {2}"},
    {Id::CannotWriteFileAlone, "cannot write the file {1}"},
    {Id::NotAFolder, "{1} is not a folder"},
    {Id::CannotReadFolder, "cannot read the folder {1}: {2}"},
    {Id::FileAlreadyThere, "the file {1} exists already: no problems written, nothing is overwritten"},
    {Id::CannotMakeFolder, "cannot create the folder {1}: {2}"},
    {Id::CannotMakeFolderOfSet, "cannot create the folder {1}: {2}; no problems written"},
    {Id::CannotWriteFileOfSet, "cannot write the file {1}: {2}; no problems written"},
    {Id::CannotWriteIntoFolder, "cannot write the problems into the folder {1}: {2}; no problems written"},
    {Id::SaveFailedProblemFollows, "{1}; the problem typed:"},
    {Id::TranscriptWriteError, "error writing the file {1}: {2}"},
    {Id::RunCutBySignal, "The run was cut short: the program was ended by the signal {1}."},
    {Id::RunCutByBreak, "The run was cut short by Ctrl-C."},
    {Id::RunCutByInputEnd, "The run was cut short: the input ended (the terminal went away)."},
    {Id::OutOfMemory, "not enough memory"},
    {Id::StdoutWriteError, "error writing the standard output: {1}"},

    // The command line: --help and the refusals of its parameters.
    {Id::Help,
    "Usage: transport [--transcript FILE] [--start METHOD] [--max] [--prohibited]\n"
    "                 [--limits] [--save FILE] [--lang ru|en] [FILE]\n"
    "       transport --practice [--start METHOD] [--max] [--prohibited] [--limits]\n"
    "                            [--transcript FILE] [FILE]\n"
    "       transport --solve FILE... [--format text|html|json]\n"
    "                 [--answers | --handout] [--start METHOD] [--max]\n"
    "       transport --solve FILE... --format moodle [--category NAME]\n"
    "       transport --solve FILE... --format gift\n"
    "       transport --scorm PACKAGE.zip [--pass N] FILE...\n"
    "       transport --generate N --size NAxNB [--kind KIND] [--max] [--seed S]\n"
    "                 --out FOLDER\n"
    "       transport --help | --version\n"
    "\n"
    "Solves the transportation problem by the method of potentials and shows every\n"
    "step: the plan, the value of F, the potentials u (alfa) and v (betta), the\n"
    "reduced costs of the nonbasic cells, the loop, up to the optimal solution.\n"
    "Needs a terminal of at least 80x25.\n"
    "\n"
    "--transcript FILE  write to FILE (UTF-8) the screen of every pause and the\n"
    "                   summary of the solution, so that the solution can be kept;\n"
    "                   --transcript=FILE as well.\n"
    "--start METHOD     the first plan: rows (by rows from the cheapest cells, the\n"
    "                   default), northwest (northwest corner), least-cost (least\n"
    "                   cost), vogel (Vogel's approximation), russell (Russell's\n"
    "                   approximation; on a tie the first cell by rows);\n"
    "                   --start=METHOD as well.\n"
    "--max              a maximisation problem: the costs are profits, F -> max.\n"
    "--prohibited       prohibited routes: the letter M in an empty cost field is a\n"
    "                   prohibited route, of cost M.\n"
    "--limits           route capacities: after the costs, the most each route may\n"
    "                   carry is typed (Enter alone: no capacity).\n"
    "--practice         practice: the student enters every step of the method, the\n"
    "                   program checks it (F1 hint, Esc shows the rest of the step,\n"
    "                   PgDn the next part of a long text).\n"
    "--lang ru|en       the language: Russian (ru) or English (en). Without\n"
    "                   --lang the locale chooses, as for other programs: LANGUAGE\n"
    "                   (a list such as en:ru, its first supported entry), then\n"
    "                   the first set of LC_ALL, LC_MESSAGES, LANG; a locale that\n"
    "                   begins with en gives English, any other Russian; under the\n"
    "                   locale C or POSIX LANGUAGE is ignored. To keep Russian:\n"
    "                   --lang ru or LANGUAGE=ru.\n"
    "\n"
    "A problem file: whole numbers separated by blanks and line ends: Na Nb, the\n"
    "supply, the demand, the costs row by row; # begins a comment up to the line's\n"
    "end. The word max before the numbers: a maximisation problem; a cost M: a\n"
    "prohibited route. After the costs the word limits and each route's capacity\n"
    "row by row (- for none): routes with a capacity.\n"
    "The word transit first, then N (2 to 6000), each point's net supply (below 0:\n"
    "a demand) and the NxN costs row by row (M: no route, - on the diagonal): a\n"
    "problem through intermediate points P1..PN.\n"
    "transport FILE     the problem from the file, from the first pause after the\n"
    "                   entry.\n"
    "--save FILE        write the typed problem to FILE once it is entered.\n"
    "--solve FILE...    solve without a terminal: the screens and the summary on\n"
    "                   the standard output;\n"
    "  --format html    all on one HTML page.\n"
    "  --format json    one JSON document of every value (its form in the README).\n"
    "  --answers        the answers alone: F and the optimal plan of each problem.\n"
    "  --handout        the problems alone, to hand out.\n"
    "  --format moodle  Moodle XML questions for the question bank: the optimal\n"
    "                   plan cell by cell and F (--category NAME: the category, by\n"
    "                   default \"Transportation problem\"); --format gift: F in the\n"
    "                   GIFT format; a route's capacity beside its cost.\n"
    "--scorm PACKAGE.zip FILE...  a SCORM 1.2 package: practice on one of the\n"
    "                   problems, chosen for each student, the score to the grade\n"
    "                   book;\n"
    "  --pass N         the pass mark in per cent (by default 60).\n"
    "--generate N --size NAxNB [--kind closed|surplus|shortage|degenerate|\n"
    "  prohibited|limits] [--seed S] --out FOLDER  N problems with a unique\n"
    "                   optimal plan in FOLDER/01.txt, 02.txt, ...\n"
    "Options and files come in any order, values after = as well (--out=FOLDER);\n"
    "after -- only file names follow: transport --solve -- -x.txt.\n"
    "\n"
    "Keys: digits, Backspace and Enter while typing; any key at the pauses;\n"
    "Ctrl-C interrupts the program, Ctrl-Z suspends it.\n"
    "\n"
    "Environment: NO_COLOR (no colours), ESCDELAY (ms to wait after Esc),\n"
    "LANGUAGE, LC_ALL, LC_MESSAGES, LANG (the language, see --lang).\n"
    "Exit codes: 0 solution found, 1 the input ended,\n"
    "  2 the terminal cannot be used, a parameter is wrong or the problem is\n"
    "    larger than the console, 3 no loop found, 4 no feasible plan (the optimal\n"
    "    plan uses a prohibited route or, with capacities, an artificial one),\n"
    "  65 the problem file cannot be read or is wrong, 70 internal error,\n"
    "  71 not enough memory for a problem (--solve solves the other files),\n"
    "  74 write error (the file of --transcript, --save or --generate, the package\n"
    "    of --scorm, the output of --help, --version, --solve, --format moodle|gift\n"
    "    or the list of --generate),\n"
    "  106 the number of sources or destinations typed wrong, 255 Ctrl-C;\n"
    "  128 + the signal's number, when a signal ended the program\n"
    "  (the terminal is restored then), the --transcript file kept.\n"},
    {Id::SeeHelp, "{1} (see transport --help)"},
    {Id::NoTranscriptName, "no file name given for --transcript (see transport --help)"},
    {Id::StartNeedsMethod, "--start needs a way of building the first plan (one of: {1})"},
    {Id::UnknownMethod, "unknown way of building the first plan {1} (one of: {2})"},
    {Id::UnknownOption, "unknown option {1} (see transport --help)"},
    {Id::PracticeInTerminal, "--practice works in the terminal and does not go with --solve and --generate (see transport --help)"},
    {Id::LimitsWhenTyping, "--limits works while a problem is typed; in a file the capacities follow the word limits (see transport --help)"},
    {Id::ProhibitedWhenTyping, "--prohibited works while a problem is typed; in a file a prohibited route is written M (see transport --help)"},
    {Id::OptionNeeds, "{1} needs {2}"},
    {Id::WhatFileName, "a file name"},
    {Id::WhatCategory, "a category name"},
    {Id::WhatPass, "a pass mark"},
    {Id::WhatPackageFile, "a package file name"},
    {Id::WhatFormat, "text, html, moodle or gift"},
    {Id::UnknownFormat, "unknown format {1}: text, html, json, moodle or gift"},
    {Id::WhatCount, "a number of problems"},
    {Id::BadCount, "the number of problems {1}: from 1 to {2}"},
    {Id::WhatSize, "a size NAxNB"},
    {Id::BadSize, "the size {1}: NAxNB, NA and NB from 2 to {2}, for example 3x4 or 7x4"},
    {Id::WhatKind, "closed, surplus, shortage, degenerate, prohibited or limits"},
    {Id::BadKind, "the kind of problems {1}: closed, surplus, shortage, degenerate, prohibited or limits"},
    {Id::WhatNumber, "a number"},
    {Id::BadSeed, "--seed {1}: a whole number from 0 to 18446744073709551615"},
    {Id::WhatFolder, "a folder"},
    {Id::ProblemFileTwice, "the problem file given twice: {1} and {2}"},
    {Id::SolveAndGenerate, "--solve and --generate do not go together"},
    {Id::SaveNotWithSolve, "--save saves a typed problem and does not go with --solve and --generate"},
    {Id::TranscriptNotWithSolve, "--transcript records the work in the terminal and does not go with --solve and --generate"},
    {Id::ExtraParameter, "an extra parameter {1}"},
    {Id::SolveNeedsFiles, "--solve needs problem files"},
    {Id::FormatOnlyWithSolve, "--format works only with --solve"},
    {Id::GenerateNeedsSize, "--generate needs --size NAxNB"},
    {Id::GenerateNeedsOut, "--generate needs --out FOLDER"},
    {Id::GenerateOnly, "--size, --kind, --seed and --out work only with --generate"},
    {Id::AnswersOnlyWithSolve, "--answers and --handout work only with --solve"},
    {Id::AnswersAndHandout, "--answers and --handout do not go together: answers and problems are written apart"},
    {Id::WhatProblemFile, "the problem file"},
    {Id::SameFile, "{1} and {2} name the same file {3}: nothing written (see transport --help)"},
    {Id::UnknownLanguage, "unknown language {1}: ru or en"},
    {Id::WhatLanguage, "a language, ru or en"},

    // The runs without a terminal: --solve and --generate.
    {Id::FileNoAdmissiblePlan, "{1}: no feasible plan: the optimal plan uses prohibited routes (code 4)"},
    {Id::FileNoAdmissiblePlanLimits, "{1}: no feasible plan: the capacities cannot carry it all, the optimal plan ships on artificial routes as well (code 4)"},
    {Id::FileUnfinished, "{1}: the solution was not carried to its end (code {2})"},
    {Id::FileOutOfMemory, "{1}: not enough memory; not solved"},
    {Id::CannotWriteResult, "cannot write the result: {1}"},
    {Id::ExerciseNotMade, "problem {1} not made: no problem with a unique optimal plan found"},
    {Id::ExercisesWritten, "Problems written: {1} ({2})"},
    {Id::ReportNotWritten, "the problems are written, but the report cannot be written: {1}"},

    // The exports: the questions of Moodle XML and GIFT, their messages, and the SCORM package's.
    {Id::ExportCategory, "Transportation problem"},
    {Id::ExportTask, "Solve the transportation problem by the method of potentials: find the optimal transport plan and the value of the objective function F."},
    {Id::ExportTaskOnMaximum, "A maximisation problem: the costs are profits, F → max."},
    {Id::ExportTaskOnMinimum, "The costs are the costs of shipping a unit, F → min."},
    {Id::ExportProhibitedRoutes, "M is a prohibited route: nothing is shipped on it."},
    {Id::ExportLimitsNote, "≤ N beside a cost is the route's capacity: at most N is shipped on it."},
    {Id::ExportProblemCaption, "Transport costs, supply and demand"},
    {Id::ExportFictitiousConsumer, "Supply exceeds demand: the plan has a dummy destination {1} with demand {2} (the supply left over, cost 0)."},
    {Id::ExportFictitiousSupplier, "Demand exceeds supply: the plan has a dummy source {1} with supply {2} (the demand not met, cost 0)."},
    {Id::ExportPlanPrompt, "The optimal transport plan (the amount shipped in each cell, 0 where nothing is shipped):"},
    {Id::ExportObjectivePrompt, "The value of the objective function F ="},
    {Id::ExportNotUnique, "This problem has more than one optimal plan, so only the value of F is checked."},
    {Id::ExportRightAnswer, "right"},
    {Id::ExportRightCell, "right: {1}"},
    {Id::ExportSolutionHeading, "Solution by the method of potentials"},
    {Id::ExportGiftQuestion, "Find the value of the objective function F of the optimal plan. F ="},
    {Id::ExportNoAdmissiblePlan, "{1}: no feasible plan: the optimal plan uses prohibited routes (code 4); no question written"},
    {Id::ExportNoAdmissiblePlanLimits, "{1}: no feasible plan: the capacities cannot carry it all, the optimal plan ships on artificial routes as well (code 4); no question written"},
    {Id::ExportUnfinished, "{1}: the solution was not carried to its end (code {2}); no question written"},
    {Id::ExportTooLarge, "{1}: a {2}x{3} problem: a question shows a table of at most {4}x{4}; no question written"},
    {Id::NotForConsole, "{1}: the console shows problems of {4} to {5} sources and {4} to {5} destinations, this one is {2}x{3}; solve it with transport --solve {1}"},
    {Id::ArtificialNotForConsole, "{1}: with the artificial row and column this problem's table is {2}x{3}, and the console shows at most {4}x{4}; solve it with transport --solve {1}"},
    {Id::PageNotForConsole, "{1}: the console shows problems of {4} to {5} sources and {4} to {5} destinations, this one is {2}x{3}; its solution is shown below"},
    {Id::ScormNotForConsole, "{1}: the page solves problems of {4} to {5} sources and {4} to {5} destinations on its console, this one is {2}x{3}; no package written"},
    {Id::ScormPackageTitle, "Transportation problem: practice"},
    {Id::ScormNoFiles, "--scorm needs at least one problem file"},
    {Id::ScormNoPage, "the program's page transport.html not found (make web builds it, make install installs it); looked in: {1}; no package written"},
    {Id::ScormNotThePage, "{1}: not the program's page transport.html; no package written"},
    {Id::ScormSameName, "the files {1} and {2} have the same name, and in the package they lie in one folder; no package written"},
    {Id::ScormUnsafeName, "{1}: a package cannot hold a file of this name (letters, digits, dots, hyphens); no package written"},
    {Id::ScormCannotCreate, "cannot create the file {1}: {2}"},
    {Id::ScormCannotWrite, "cannot write the file {1}: {2}; no package written"},
    {Id::ScormCannotRead, "cannot read the file {1}: {2}; no package written"},
    {Id::ScormOutputIsInput, "--scorm and a problem file name the same file {1}: nothing written"},
    {Id::ScormWritten, "SCORM 1.2 package written: {1} (problems: {2}, pass mark {3}%)\n"},
    {Id::PassValue, "--pass {1}: a whole number from 0 to 100"},
    {Id::CategoryOnlyWithMoodle, "--category works only with --format moodle"},
    {Id::EmptyCategory, "--category needs a category name"},
    {Id::PassOnlyWithScorm, "--pass works only with --scorm"},
    {Id::ScormAlone, "--scorm makes a package of problem files and does not go with --solve, --generate, --save, --transcript, --practice, --start, --max, --prohibited and --limits"},
    {Id::SheetsNotExported, "--answers and --handout do not go with --format moodle and gift"},

    // The reasons of the system's errors, where its own words are English.
    {Id::ReasonNoEntry, "no such file or folder"},
    {Id::ReasonAccess, "permission denied"},
    {Id::ReasonPermission, "operation not permitted"},
    {Id::ReasonNotFolder, "not a folder"},
    {Id::ReasonNoSpace, "no space left on the device"},
    {Id::ReasonQuota, "disk quota exceeded"},
    {Id::ReasonTooBig, "file too large"},
    {Id::ReasonReadOnly, "read-only file system"},
    {Id::ReasonExists, "the file exists"},
    {Id::ReasonNameTooLong, "file name too long"},
    {Id::ReasonTooManyLinks, "too many links"},
    {Id::ReasonLinkLoop, "too many levels of symbolic links"},

    // The terminal.
    {Id::WindowTooSmall, "The terminal window is smaller than 80x25 (now {1}x{2}). Enlarge the window."},
    {Id::InputNotTerminal, "the standard input is not a terminal; the program works only in a terminal"},
    {Id::OutputNotTerminal, "the standard output is not a terminal; the program works only in a terminal"},
    {Id::NoTerm, "the variable TERM is not set; a terminal that can place the cursor is needed"},
    {Id::DumbTerm, "the terminal TERM=dumb cannot place the cursor; one such as xterm is needed"},

    // The browser's page: its own texts, put into it when it is built (web/page_texts.cpp).
    {Id::PageTitle, "Transportation problem: the method of potentials"},
    {Id::PageScreenLabel, "The screen of the program, 80 columns by 25 rows"},
    {Id::PageLoading, "Loading the program…"},
    {Id::PageRestart, "Start again"},
    {Id::PageOpenProblem, "Open a problem…"},
    {Id::PageSaveTranscript, "Save the transcript"},
    {Id::PagePasteProblem, "Paste a problem"},
    {Id::PagePrintSolution, "Print the solution"},
    {Id::PagePractice, "Practice"},
    {Id::PagePracticeTitle, "You enter every step of the method, the program checks it"},
    {Id::PageKeypad, "Keys of the program"},
    {Id::PageKeyUp, "Up"},
    {Id::PageKeyDown, "Down"},
    {Id::PageKeyLeft, "Left"},
    {Id::PageKeyRight, "Right"},
    {Id::PageKeyAny, "Space"},
    {Id::PageKeyEnter, "Enter"},
    {Id::PageKeyHint, "F1 hint"},
    {Id::PageKeyMTitle, "M: a prohibited route"},
    {Id::PageKeyMoreTitle, "PgDn: the rest of a long text"},
    {Id::PageNoScript, "The page needs JavaScript to work."},
    {Id::PageEndSolved, "solution found"},
    {Id::PageEndNoAdmissiblePlan, "no feasible plan"},
    {Id::PageEndSoftware, "an internal error of the program"},
    {Id::PageEndBadCount, "a count typed wrong"},
    {Id::PageEndBreak, "interrupted (Ctrl-C)"},
    {Id::PageEnded, "The program ended with code {1}."},
    {Id::PageEndedBecause, "The program ended with code {1}: {2}."},
    {Id::PagePressButtons, "Press the buttons"},
    {Id::PageTypeOnKeyboard, "Type on the keyboard"},
    {Id::PageClickScreen, "Click the screen to type"},
    {Id::PagePastedName, "pasted problem"},
    {Id::PageLinkedName, "the address of the page"},
    {Id::PagePastePrompt, "Paste the text of the problem (numbers separated by blanks):"},
    {Id::PageSolution, "Solution"},
    {Id::PageNotStarted, "The program did not start: {1}"},
    {Id::PageTypedProblem, "problem {1}x{2}: supply {3}; demand {4}"},
    {Id::PageScormVariant, "Problem: {1}."},
    {Id::PageScormNoLms, "No learning system found: the score is not saved."},
    {Id::PageScormPassed, "Score: {1} of 100 (pass mark {2}), passed."},
    {Id::PageScormFailed, "Score: {1} of 100 (pass mark {2}), not passed."},
    {Id::PageScormSaved, "The score is saved."},
    {Id::PageScormNotSaved, "The score is not saved: {1}."},
    {Id::PageScormUnanswered, "the learning system did not answer"},
    {Id::PageScormNotScored, "This run is not scored: the first run completed goes to the grade book."},
    {Id::PageScormRecorded, "The grade book already holds your result: {1}. The runs now are practice and are not scored."},
    {Id::PageScormRecordedScore, "{1} of 100, {2}"},
    {Id::PageScormStatusPassed, "passed"},
    {Id::PageScormStatusFailed, "not passed"},
    {Id::PageScormStatusCompleted, "completed"},
    {Id::PageScormPractice, "Practice: the run is not scored."},
    {Id::PageScormReview, "Review: nothing is written to the learning system."},
    {Id::PageScormBrowse, "Browse: nothing is written to the learning system."},
    {Id::PageScormRefused, "The learning system did not open the session ({1}): the score is not saved."},
    {Id::PageScormResumed, "The last run was left unfinished: the problem starts again, and the first run completed is scored."},

    // Practice (--practice): what it asks, what it says of an answer, its notes in the transcript
    // and its score.
    {Id::PracticeKeys, "F1 hint, Esc rest of the step"},
    {Id::PracticeMore, "(PgDn - more)"},
    {Id::PracticeNoted, "Table {1}. {2}"},
    {Id::PracticeQuestion, "{1}:"},
    {Id::PracticeHint, "Hint: {1}"},
    {Id::PracticeHintNoted, "{1}: hint ({2})"},
    {Id::PracticeNothingTyped, "empty"},
    {Id::PracticeRightNoted, "{1}: {2} - right"},
    {Id::PracticeRight, "Right: {1} = {2}"},
    {Id::PracticeWrongNoted, "{1}: {2} - wrong: {3}"},
    {Id::PracticeWrong, "Wrong: {1}"},
    {Id::PracticeShownNoted, "{1}: shown {2}"},
    {Id::PracticeShown, "The right answer: {1} = {2}"},
    {Id::PracticeWrongThenShown, "Wrong: {1}. The right answer: {2} = {3}"},
    {Id::PracticeRestShownNoted, "Esc: the rest of the step shown"},
    {Id::PracticeRestShown, "The rest of the step shown"},
    {Id::PracticePlanLabel, "Plan {1}"},
    {Id::PracticeFirstPlanAsk, "First plan: {1}; {2}"},
    {Id::PracticeZeroCells, "Degenerate plan: zeros in {1} complete the basis to {2} {2:cell|cells}"},
    {Id::PracticeZeroCell, "Degenerate plan: 0 in {1} completes the basis to {2} {2:cell|cells}"},
    {Id::PracticeWithKey, "{1} (any key)"},
    {Id::PracticeAlfaLabel, "alfa{1}"},
    {Id::PracticeBettaLabel, "betta{1}"},
    {Id::PracticePotentialsAsk, "alfa + betta = c in the basic cells; {1}"},
    {Id::PracticeObjectiveLabel, "F of table {1}"},
    {Id::PracticeObjectiveReason, "F = the sum of amount*cost over the plan's cells"},
    {Id::PracticeEstimateLabel, "Reduced cost {1}"},
    {Id::PracticeEstimatesAsk, "d = c - alfa - betta; {1}"},
    {Id::PracticeEnteringAsk, "arrows and Enter; {1}"},
    {Id::PracticeEnteringQuestion, "Entering cell"},
    {Id::PracticeEnteringHintNoted, "entering cell: hint ({1})"},
    {Id::PracticeEnteringShownNoted, "entering cell: shown {1}"},
    {Id::PracticeEnteringRightNoted, "entering cell: {1} - right"},
    {Id::PracticeEnteringRight, "Right: {1} enters"},
    {Id::PracticeEnteringWrongNoted, "entering cell: {1} - wrong: {2}"},
    {Id::PracticeEnteringShown, "The right answer: {1} enters"},
    {Id::PracticeEnteringWrongThenShown, "Wrong: {1}. The right answer: {2} enters"},
    {Id::PracticeCycleAsk, "Enter marks and unmarks, Space ends; {1}"},
    {Id::PracticeCycleQuestion, "Loop"},
    {Id::PracticeCycleHintNoted, "loop: hint ({1})"},
    {Id::PracticeCycleShownNoted, "loop: shown {1}"},
    {Id::PracticeCycleShown, "The right answer: the loop {1}"},
    {Id::PracticeCycleWrongThenShown, "Wrong: {1}. The right answer: the loop {2}"},
    {Id::PracticeEnteringAlwaysPlus, "the entering cell {1} is always marked (+)"},
    {Id::PracticeCycleRightNoted, "loop: {1} - right"},
    {Id::PracticeCycleRight, "Right: a loop of {1} {1:cell|cells}"},
    {Id::PracticeCycleWrongNoted, "loop: {1} - wrong: {2}"},
    {Id::PracticeThetaLabel, "Theta"},
    {Id::PracticeThetaReason, "theta is the least amount in the (-) cells"},
    {Id::PracticeThetaAsk, "the shift along the loop; {1}"},
    {Id::PracticeRowsRule, "by rows: row after row, each from its cheapest cells (on equal costs from the larger demand)"},
    {Id::PracticeNorthwestRule, "northwest corner: from A1-B1 right and down"},
    {Id::PracticeLeastCostRule, "least cost: the cheapest cells first"},
    {Id::PracticeVogelRule, "Vogel's approximation: the largest penalty first"},
    {Id::PracticeRussellRule, "Russell's approximation: the cell of the least c - u - v first"},
    {Id::PracticeRowsRuleOnMaximum, "by rows: row after row, each from its most profitable cells (on equal profits from the larger demand)"},
    {Id::PracticeLeastCostRuleOnMaximum, "largest profit: the most profitable cells first"},
    {Id::PracticeRussellRuleOnMaximum, "Russell's approximation: the cell of the largest c - u - v first"},
    {Id::PracticeNothingShippedThere, "the method ships nothing in {1} ({2})"},
    {Id::PracticeShipmentOfTheMethod, "{1}: amount {2} of {3}, the smaller of the remainders {4} and {5}"},
    {Id::PracticeNothingShippedHint, "the method ships nothing here: Enter"},
    {Id::PracticeRemaindersBefore, "amount {1} of {2}: remainders {3} = {4}, {5} = {6}"},
    {Id::PracticePotentialByCells, "{1} = {2}: by the basic cells {3}"},
    {Id::PracticeBasicCellChosen, "{1} is basic: a nonbasic cell enters"},
    {Id::PracticeEqualEstimates, "equal reduced costs: the first by rows, left to right, enters"},
    {Id::PracticeNotTheLeastEstimate, "reduced cost {1} is not the least: the least enters"},
    {Id::PracticeLeastEstimateHint, "the least reduced cost {1}; on a tie the first by rows"},
    {Id::PracticeNotTheLargestEstimate, "reduced cost {1} is not the largest: the largest enters"},
    {Id::PracticeLargestEstimateHint, "the largest reduced cost {1}; on a tie the first by rows"},
    {Id::PracticeFreeCellsMarked, "{1} are not in the loop: a loop turns only in basic cells"},
    {Id::PracticeFreeCellMarked, "{1} is not in the loop: a loop turns only in basic cells"},
    {Id::PracticeBasicCellsNotInCycle, "{1} are not in the loop: the loop does not close through them"},
    {Id::PracticeBasicCellNotInCycle, "{1} is not in the loop: the loop does not close through it"},
    {Id::PracticeCellsMissing, "cells missing: {1} (the loop has {2}, corners in basic cells)"},
    {Id::PracticeSignsDoNotAlternate, "the signs do not alternate: {1} has {2}, mark along the loop"},
    {Id::PracticeNextCycleCell, "cells in the loop: {1}; the next: {2}"},
    {Id::PracticeCycleAllMarked, "every cell of the loop is marked: Space"},
    {Id::PracticeMinusCells, "the (-) cells:"},
    {Id::PracticeShipmentWithinLimit, "{1}: amount {2} of {3}, the least of the remainders {4}, {5} and the capacity {6}"},
    {Id::PracticeSaturatedShipment, "{1}: amount {2} of {3} reaches the capacity {4}, the remainders {5} and {6} are not used up: the cell is saturated"},
    {Id::PracticeLimitRemaindersBefore, "amount {1} of {2}: remainders {3} = {4}, {5} = {6}, capacity {7}"},
    {Id::PracticeSaturatedLabel, "Saturated cells"},
    {Id::PracticeSaturatedAsk, "mark the saturated cells (■): Enter marks and unmarks, Space ends; {1}"},
    {Id::PracticeSaturatedNone, "none"},
    {Id::PracticeSaturatedMissing, "saturated but not marked: {1}"},
    {Id::PracticeSaturatedExtra, "marked but not saturated: {1}"},
    {Id::PracticeSaturatedHint, "a cell is saturated when its amount reaches its capacity before the supply and the demand are used up; such cells: {1}"},
    {Id::PracticeNoLimitThere, "{1} has no capacity: it is never saturated"},
    {Id::PracticeEmptyCellKeeps, "the empty cell {1} has the reduced cost {2} {3} 0: it keeps the rule and does not enter"},
    {Id::PracticeSaturatedCellKeeps, "the saturated cell {1} has the reduced cost {2} {3} 0: it keeps the rule and does not enter"},
    {Id::PracticeBreaksLess, "{1} breaks the rule by {2}, {3} by {4}: the one that breaks it most enters"},
    {Id::PracticeBoundedEnteringHint, "the cell that breaks the rule most enters (empty: reduced cost {1} 0, saturated: {2} 0), by {3}; on a tie the first by rows"},
    {Id::PracticeSignLabel, "Sign of {1}"},
    {Id::PracticeSignQuestion, "Sign of the entering cell {1} (+ or -)"},
    {Id::PracticeSignReason, "an empty cell enters with (+), a saturated one with (-)"},
    {Id::PracticeEnteringAlwaysSigned, "the entering cell {1} is always marked {2}"},
    {Id::PracticeBoundedThetaReason, "theta is the least of the (-) cells' amounts, the (+) cells' room to their capacities and the entering cell's own room"},
    {Id::PracticeRoomOfPlusCells, "room in (+):"},
    {Id::PracticeOwnRoom, "entering {1}: {2}"},
    {Id::PracticeLeavingLabel, "Leaving cell"},
    {Id::PracticeLeavingAsk, "arrows and Enter; when the entering cell's own room gives theta, choose it; {1}"},
    {Id::PracticeLeavingReason, "theta = {1} is reached in {2}"},
    {Id::PracticeRightSaid, "Right: {1}"},
    {Id::PracticeShownSaid, "The answer: {1}"},
    {Id::PracticeWrongThenSaid, "Wrong: {1}. The answer: {2}"},
    {Id::PracticeOptimumNoted, "all reduced costs at least 0: the plan is optimal, F = {1}"},
    {Id::PracticeOptimumNotedOnMaximum, "all reduced costs at most 0: the plan is optimal, F = {1}"},
    {Id::PracticeNoAdmissiblePlanNoted, "all reduced costs at least 0, but the optimal plan ships on a prohibited route (M): no feasible plan, F = {1}"},
    {Id::PracticeNoAdmissiblePlanNotedOnMaximum, "all reduced costs at most 0, but the optimal plan ships on a prohibited route (M): no feasible plan, F = {1}"},
    {Id::PracticeNoAdmissiblePlanNotedArtificial, "the reduced costs keep the capacities' rule, but the optimal plan ships on an artificial route (M): the capacities cannot carry it all, no feasible plan, F = {1}"},
    {Id::PracticeNoAdmissiblePlanNotedArtificialOnMaximum, "the reduced costs keep the capacities' rule on the maximum, but the optimal plan ships on an artificial route (M): the capacities cannot carry it all, no feasible plan, F = {1}"},
    {Id::PracticeScoreHeading, "Practice: the score"},
    {Id::PracticeScoreColumns, "  first   after wrong     with hint     shown"},
    {Id::PracticeStepFirstPlan, "first plan"},
    {Id::PracticeStepPotentials, "potentials"},
    {Id::PracticeStepObjective, "F"},
    {Id::PracticeStepEstimates, "reduced costs"},
    {Id::PracticeStepEntering, "entering cell"},
    {Id::PracticeStepCycle, "loop"},
    {Id::PracticeStepTheta, "theta"},
};
// Checked while compiling, because Text reads the table by index without comparing the id it finds
// there. A missing entry makes the length differ from Id::Count; a swapped or repeated one puts an
// id at the wrong index: with the first two entries exchanged, table[0].id would be 1 and not 0.
// Only ids and their number are compared, not the wording or the {k} places, so when a text's
// places change, the values passed to Fill for it and the same entry in the other languages'
// tables have to be matched by hand.
static_assert(IsWholeTable(English), "the English table names every text once, in the order of Id");

}  // namespace transport::texts
