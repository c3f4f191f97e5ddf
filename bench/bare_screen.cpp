// The yardstick for start-up time: a bare ncurses program that draws one
// screen of text and waits for a key.
#include <curses.h>

int main() {
  initscr();
  cbreak();
  noecho();
  for (int row = 0; row < 24; ++row) mvprintw(row, 0, "%02d bare ncurses screen for comparison", row);
  refresh();
  getch();
  endwin();
  return 0;
}
