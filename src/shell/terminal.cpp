// Terminal and keyboard helpers: modes, key reading with escape sequences
// kept whole, the bell, attributes, and restoring the terminal on every way
// out (q, end of input, hang-up, SIGINT, SIGTERM).
#include "shell/terminal.h"

#include <curses.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

volatile std::sig_atomic_t caughtSignal = 0;

// Bytes of an escape sequence read ahead of the screens, handed out by
// readKey one at a time before any new input is read.
unsigned char sequence[16];
int sequenceLength = 0;
int sequenceNext = 0;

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

void keepSequenceByte(int key) {
  if (sequenceLength < static_cast<int>(sizeof sequence)) sequence[sequenceLength++] = static_cast<unsigned char>(key);
}

// After an Escape: keep the byte that follows it, whatever it is, and then
// every byte up to a final byte (@ to ~), as in ESC [ C, ESC [ 2 8 ~, ESC O A.
// That is all the screens read after an Escape.
void collectEscapeSequence() {
  sequenceLength = 0;
  sequenceNext = 0;
  int key = readSequenceByte();
  if (key == ERR) return;
  keepSequenceByte(key);
  while (sequenceLength < static_cast<int>(sizeof sequence)) {
    key = readSequenceByte();
    if (key == ERR) return;
    keepSequenceByte(key);
    if (key >= 0x40 && key <= 0x7e) return;
  }
}

}  // namespace

void startTerminal() {
  if (COLS < 80 || LINES < 24) {
    const int columns = COLS;
    const int lines = LINES;
    endwin();
    std::fprintf(stderr, "quillane: needs a terminal of at least 80 columns by 24 lines; this one has %d columns by %d lines\n",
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

void quitProgram(int status) {
  wclear(stdscr);
  wrefresh(stdscr);
  endwin();
  std::exit(status);
}

int readKey() {
  if (sequenceNext < sequenceLength) return sequence[sequenceNext++];
  sequenceLength = sequenceNext = 0;
  const int key = waitForKey();
  if (key == KeyEscape) collectEscapeSequence();
  flushinp();
  return key & 0xff;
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

void discardPendingInput() {
  sequenceLength = sequenceNext = 0;
  flushinp();
}

EscapeKey readEscapeSequence() {
  EscapeKey result{EscapeKind::Unknown, 0};
  readKey();  // the "[", not examined
  const int second = readKey();
  switch (second) {
    case 'A': result.kind = EscapeKind::Up; break;
    case 'B': result.kind = EscapeKind::Down; break;
    case 'C': result.kind = EscapeKind::Right; break;
    case 'D': result.kind = EscapeKind::Left; break;
    case '2': {
      const int third = readKey();
      readKey();  // the closing "~"
      if (third == '8') {
        result.kind = EscapeKind::Help;
      } else if (third == '9') {
        result.kind = EscapeKind::Do;
      } else {
        result.kind = EscapeKind::Replay;
        result.key = third;
      }
      break;
    }
    default: break;
  }
  // Whatever is left of a longer sequence (ESC [ 1 ; 5 C) is not a key.
  discardPendingInput();
  return result;
}

void ringBell() { beep(); }

void setBold(int on) { on ? wattr_on(stdscr, A_BOLD, nullptr) : wattr_off(stdscr, A_BOLD, nullptr); }
void setBlink(int on) { on ? wattr_on(stdscr, A_BLINK, nullptr) : wattr_off(stdscr, A_BLINK, nullptr); }
void setReverse(int on) { on ? wattr_on(stdscr, A_REVERSE, nullptr) : wattr_off(stdscr, A_REVERSE, nullptr); }

int referencePrompt() {
  setReverse(1);
  drawText(22, 20, "Use \"r\" or \"R\" to read the Reference(s)");
  setReverse(0);
  wrefresh(stdscr);
  return readKey();
}

void drawText(int row, int column, const char* text) {
  if (wmove(stdscr, row, column) == OK) waddstr(stdscr, text);
}

void drawBlanks(int row, int column, int count) {
  if (wmove(stdscr, row, column) != OK) return;
  for (int i = 0; i < count; ++i) waddch(stdscr, ' ');
}
