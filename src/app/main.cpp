// Quillane: a periodic table and chemistry reference for an 80x24 terminal.
// Start-up: program root, command line (answers on standard output, or the
// screens), terminal, welcome, table, main loop.
#include <curses.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "answers/answer_output.h"
#include "answers/answers.h"
#include "app/main_loop.h"
#include "app/screen_registry.h"
#include "app/start_options.h"
#include "platform/audio_device.h"
#include "platform/program_root.h"
#include "table/category_colours.h"
#include "table/table_view.h"
#include "ui/terminal.h"

int main(int argc, char** argv) {
  resolveProgramRoot(argc > 0 ? argv[0] : "");
  const CommandLine line = readCommandLine(argc, argv, std::getenv(StandingOptionsVariable));
  // Before anything is drawn or answered: the answers follow the table too.
  chooseTableEdition(line.edition);
  // What is written for a pipe: a reader that has gone makes the write fail
  // (EPIPE), which is reported, rather than end the program unheard.
  if (line.action != StartAction::Run) std::signal(SIGPIPE, SIG_IGN);
  switch (line.action) {
    case StartAction::Run: break;
    case StartAction::ShowUsage:
      // Status 1 as ever, unless the usage could not be written.
      printUsage(stdout, ProgramRoot);
      return finishOutput(stdout, stderr) == WriteFailed ? WriteFailed : 1;
    case StartAction::ShowHelp: printHelp(stdout); return finishOutput(stdout, stderr);
    case StartAction::ShowVersion: printVersion(stdout); return finishOutput(stdout, stderr);
    case StartAction::Answer: return giveAnswers(line.answers, line.json, stdin, stdout, stderr);
    case StartAction::Refuse: printCommandLineError(stderr, argv, line.error); return BadUsage;
  }
  displayToggles = line.toggles;

  // The terminal's character set (only that: numbers keep their "." in any
  // locale), so that a UTF-8 character typed into a line, such as the middle
  // dot of a hydrate, is echoed as one character in one column rather than as
  // escaped bytes. Curses reads it when it starts.
  std::setlocale(LC_CTYPE, "");
  startTerminal();
  startColours(line.colour, line.background, CategoryColours);
  if (line.mouse) startMouse();
  // Chosen only when a screen first needs sound; closed on every way out.
  addExitHook(closeAudioOut);
  // A resize or Ctrl-Z while a clip plays or a name is recorded is answered
  // at once, and the sound goes on.
  answerAudioSignalsWith(answerPendingSignals);
  // The terminal set up and cleared before the welcome screen. Nothing has
  // been drawn on stdscr yet, so curses' next screen is already what stdscr
  // holds: doupdate writes the same bytes as wrefresh would, without first
  // copying 24 blank lines into it.
  doupdate();
  showHelp();

  wclear(stdscr);
  drawTableScreen();
  mainLoop();
  quitProgram(0);
}
