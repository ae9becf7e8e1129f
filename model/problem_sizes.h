// The sizes of a problem and where each is shown. The console shows 2 to 5 suppliers and 2 to 5
// consumers (console/shown_counts.h); a problem file may hold from 1 to 3,000 of each, solved
// by --solve and its kin: up to 12 of each with every table as a plain table, past that as a
// summary of the optimum.
#pragma once

namespace transport {

inline constexpr int ConsoleMinCount = 2;
inline constexpr int ConsoleMaxCount = 5;
inline constexpr int ConsoleMaxDim = ConsoleMaxCount + 1;  // with room for one fictitious row or column
inline constexpr int FileMinCount = 1;
inline constexpr int FileMaxCount = 3000;
inline constexpr int TableMaxCount = 12;  // reports show every table up to 12 x 12

enum class SizeClass {
    Console,  // 2..5 x 2..5: the console's screens
    Tables,   // up to 12 x 12, not the console's: plain tables
    Summary,  // past 12 x 12: the first plan's F, the number of tables, the optimal routes and F
};

constexpr SizeClass SizeClassOf(int na, int nb) {
    if (na >= ConsoleMinCount && nb >= ConsoleMinCount && na <= ConsoleMaxCount && nb <= ConsoleMaxCount)
        return SizeClass::Console;
    if (na <= TableMaxCount && nb <= TableMaxCount) return SizeClass::Tables;
    return SizeClass::Summary;
}

}  // namespace transport
