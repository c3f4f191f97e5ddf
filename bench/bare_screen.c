/* The yardstick for start-up: a bare ncurses program in C that draws the
   program's welcome screen, the same cells in the same attributes, from the
   program's own text (welcome_screen.h, generated at build time), waits for a
   key and ends as quillane ends (screen cleared, terminal restored), on a key
   or on SIGTERM, which the benchmark sends to both programs once their first
   screen stands. Like the program it takes the terminal's character set from
   the environment (LC_CTYPE only, as the program does) before curses starts. */
#include <curses.h>
#include <locale.h>
#include <signal.h>
#include <string.h>

#include "welcome_screen.h"

static void onSignal(int signal) { (void)signal; }

int main(void) {
  struct sigaction action;
  memset(&action, 0, sizeof action);
  action.sa_handler = onSignal; /* no restart: the key wait returns */
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, NULL);

  setlocale(LC_CTYPE, "");
  initscr();
  cbreak();
  noecho();
  for (int row = 0; row < WELCOME_ROWS; ++row)
    if (welcomeRows[row][0] != '\0') mvaddstr(row, 0, welcomeRows[row]);
  attron(A_REVERSE);
  mvaddstr(WELCOME_ROW, 0, welcomeLine);
  attroff(A_REVERSE);
  refresh();
  getch();
  clear();
  refresh();
  endwin();
  return 0;
}
