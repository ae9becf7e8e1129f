// The bare ncurses program the start-up is measured against: the program's first prompt put
// on the screen with ncursesw in the fewest calls (initscr, one mvaddstr, refresh), then one
// key awaited. Linked like the program (the C++ runtime linked in, unused here), so that
// both load just the libraries they call.
#include <curses.h>

#include <clocale>

int main() {
    std::setlocale(LC_ALL, "");
    initscr();
    mvaddstr(0, 0, "Введите количество поставщиков (2<=Na<=5)   ");
    refresh();
    getch();
    endwin();
    return 0;
}
