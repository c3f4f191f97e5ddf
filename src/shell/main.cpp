// Quillane: a periodic table and chemistry reference for an 80x24 terminal.
// Start-up: program root, command line, terminal, welcome, table, main loop.
#include <curses.h>

#include <cstdio>

#include "shell/help_screen.h"
#include "shell/main_loop.h"
#include "shell/program_root.h"
#include "shell/start_options.h"
#include "shell/table_screen.h"
#include "shell/terminal.h"

int main(int argc, char** argv) {
  resolveProgramRoot(argc > 0 ? argv[0] : "");
  if (applyStartOptions(argc, argv, displayToggles) == StartAction::ShowUsage) {
    printUsage(stdout, ProgramRoot);
    return 1;
  }

  initscr();
  startTerminal();
  wrefresh(stdscr);
  showHelp();

  wclear(stdscr);
  drawTableScreen();
  mainLoop();
  quitProgram(0);
}
