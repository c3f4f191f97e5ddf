// Terminal helpers: modes, key bytes with escape sequences kept whole, the
// bell, attributes, and restoring the terminal on every way out (q, end of
// input, hang-up, SIGINT, SIGTERM).
#include "ui/terminal.h"

#include <curses.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

volatile std::sig_atomic_t caughtSignal = 0;

ExitHook exitHooks[ExitHookCapacity];
int exitHookCount = 0;

// A lone Escape is followed by nothing; the rest of a real sequence arrives
// in the same write, so a short wait is enough to tell them apart.
constexpr int SequenceByteTimeoutMs = 100;

void onSignal(int signal) { caughtSignal = signal; }

void quitOnSignal() {
  if (caughtSignal != 0) quitProgram(128 + caughtSignal);
}

// Blocks for one key. A failed read that no signal explains is the end of
// input (end of file, hang-up): the program ends instead of spinning.
int waitForKey() {
  for (int interrupted = 0;; ++interrupted) {
    quitOnSignal();
    errno = 0;
    const int key = wgetch(stdscr);
    if (key != ERR) return key;
    quitOnSignal();
    if (errno != EINTR || interrupted > 100) quitProgram(0);
  }
}

int readSequenceByte() {
  wtimeout(stdscr, SequenceByteTimeoutMs);
  const int key = wgetch(stdscr);
  wtimeout(stdscr, -1);
  return key;
}

// After an Escape: the byte that follows it, whatever it is, and then every
// byte up to a final byte (@ to ~), as in ESC [ C, ESC [ 2 8 ~, ESC O A.
// Nothing after the final byte is read, so the next key stays a key.
void collectEscapeSequence(RawKey& raw) {
  raw.sequenceLength = 0;
  int key = readSequenceByte();
  if (key == ERR) return;
  raw.sequence[raw.sequenceLength++] = static_cast<unsigned char>(key);
  while (raw.sequenceLength < SequenceCapacity) {
    key = readSequenceByte();
    if (key == ERR) return;
    raw.sequence[raw.sequenceLength++] = static_cast<unsigned char>(key);
    if (key >= 0x40 && key <= 0x7e) {
      raw.complete = true;
      return;
    }
  }
}

}  // namespace

void startTerminal() {
  if (COLS < 80 || LINES < 24) {
    const int columns = COLS;
    const int lines = LINES;
    endwin();
    std::fprintf(stderr,
                 "quillane: needs a terminal of at least 80 columns by 24 lines; this one has %d columns by %d lines\n",
                 columns, lines);
    std::exit(1);
  }
  nonl();
  cbreak();
  noecho();

  struct sigaction action = {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a blocked read must return to notice the signal
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
}

void addExitHook(ExitHook hook) {
  if (exitHookCount >= ExitHookCapacity) std::abort();  // a fixed handful of resources; more is a mistake
  exitHooks[exitHookCount++] = hook;
}

void quitProgram(int status) {
  // A hook that ends the program itself comes back here: run each once.
  while (exitHookCount > 0) exitHooks[--exitHookCount]();
  wclear(stdscr);
  wrefresh(stdscr);
  endwin();
  std::exit(status);
}

RawKey readRawKey() {
  RawKey raw{};
  raw.first = waitForKey() & 0xff;
  if (raw.first == KeyEscape) collectEscapeSequence(raw);
  discardPendingInput();
  return raw;
}

void readLine(char* buffer, int length) {
  echo();
  nl();
  errno = 0;
  const int status = wgetnstr(stdscr, buffer, length);
  const int error = errno;
  noecho();
  nonl();
  if (status != ERR) return;
  buffer[0] = '\0';
  quitOnSignal();
  if (error != EINTR) quitProgram(0);
}

void discardPendingInput() { flushinp(); }

void ringBell() { beep(); }

void setBold(int on) { on ? wattr_on(stdscr, A_BOLD, nullptr) : wattr_off(stdscr, A_BOLD, nullptr); }
void setBlink(int on) { on ? wattr_on(stdscr, A_BLINK, nullptr) : wattr_off(stdscr, A_BLINK, nullptr); }
void setReverse(int on) { on ? wattr_on(stdscr, A_REVERSE, nullptr) : wattr_off(stdscr, A_REVERSE, nullptr); }

void drawText(int row, int column, const char* text) {
  if (wmove(stdscr, row, column) == OK) waddstr(stdscr, text);
}

void drawBlanks(int row, int column, int count) {
  if (wmove(stdscr, row, column) != OK) return;
  for (int i = 0; i < count; ++i) waddch(stdscr, ' ');
}

void parkCursor() { wmove(stdscr, 23, 79); }
