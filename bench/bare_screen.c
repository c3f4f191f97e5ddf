/* The yardstick for start-up: a bare ncurses program in C that draws one
   screen of text, waits for a key and ends as quillane ends (screen cleared,
   terminal restored), on a key or on SIGTERM, which the benchmark sends to
   both programs once their first screen stands. */
#include <curses.h>
#include <signal.h>
#include <string.h>

static void onSignal(int signal) { (void)signal; }

int main(void) {
  struct sigaction action;
  memset(&action, 0, sizeof action);
  action.sa_handler = onSignal; /* no restart: the key wait returns */
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, NULL);

  initscr();
  cbreak();
  noecho();
  for (int row = 0; row < 24; ++row) mvprintw(row, 0, "%02d bare ncurses screen for comparison", row);
  refresh();
  getch();
  clear();
  refresh();
  endwin();
  return 0;
}
