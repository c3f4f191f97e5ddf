// Terminal helpers: modes, key bytes with escape sequences kept whole, the
// line reader, the bell, attributes; restoring the terminal on every way out
// (q, end of input, hang-up, SIGINT, SIGTERM, SIGQUIT); following the
// window's size; suspending and resuming.
//
// Screens draw on stdscr and never see a resize: curses is told the new size
// only here, between keys, after a copy of what the screen shows has been
// taken. A window large enough gets that copy back; a smaller one shows a
// notice until it is large enough again.
#include "ui/terminal.h"

#include <curses.h>
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "ui/line_editor.h"

namespace {

constexpr int ScreenRows = 24;
constexpr int ScreenColumns = 80;

volatile std::sig_atomic_t caughtSignal = 0;
volatile std::sig_atomic_t windowResized = 0;
volatile std::sig_atomic_t suspendAsked = 0;

// What the screen showed when the window last changed size; copied back
// when the window is large enough again.
WINDOW* shownScreen = nullptr;
struct {
  int row;
  int column;
} shownCursor = {0, 0};
bool windowTooSmall = false;

ExitHook exitHooks[ExitHookCapacity];
int exitHookCount = 0;

// A lone Escape is followed by nothing; the rest of a real sequence arrives
// in the same write, or, over a slow link, soon after. A quarter of a second
// per byte tells them apart without making Escape feel slow.
constexpr int SequenceByteTimeoutMs = 250;

void onSignal(int signal) { caughtSignal = signal; }
void onWindowResize(int) { windowResized = 1; }
void onSuspend(int) { suspendAsked = 1; }

void quitOnSignal() {
  if (caughtSignal != 0) quitProgram(128 + caughtSignal);
}

void catchSignal(int signal, void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a blocked read must return to notice the signal
  sigaction(signal, &action, nullptr);
}

// "Quillane needs 80x24; this window is 70x20", in the middle of the window.
void drawSizeNotice() {
  char notice[64];
  std::snprintf(notice, sizeof notice, "Quillane needs %dx%d; this window is %dx%d", ScreenColumns, ScreenRows, COLS,
                LINES);
  const int length = static_cast<int>(std::strlen(notice));
  const int column = COLS > length ? (COLS - length) / 2 : 0;
  if (wmove(stdscr, LINES / 2, column) == OK) waddnstr(stdscr, notice, COLS - column);
}

// Tells curses the window's size and shows the screen again: what it showed
// before, or the notice while the window is too small.
void followWindowSize() {
  struct winsize size = {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 && ioctl(STDIN_FILENO, TIOCGWINSZ, &size) != 0) return;
  if (size.ws_row == 0 || size.ws_col == 0) return;
  attr_t attributes = 0;
  short pair = 0;
  wattr_get(stdscr, &attributes, &pair, nullptr);
  if (!windowTooSmall) {
    copywin(stdscr, shownScreen, 0, 0, 0, 0, ScreenRows - 1, ScreenColumns - 1, FALSE);
    getyx(stdscr, shownCursor.row, shownCursor.column);
  }

  resize_term(size.ws_row, size.ws_col);
  wattrset(stdscr, A_NORMAL);
  werase(stdscr);
  windowTooSmall = LINES < ScreenRows || COLS < ScreenColumns;
  if (windowTooSmall) {
    drawSizeNotice();
  } else {
    copywin(shownScreen, stdscr, 0, 0, 0, 0, ScreenRows - 1, ScreenColumns - 1, FALSE);
    wmove(stdscr, shownCursor.row, shownCursor.column);
  }
  wattr_set(stdscr, attributes, pair, nullptr);
  clearok(curscr, TRUE);
  wrefresh(stdscr);
}

// Ctrl-Z: the terminal as it was before the program, stopped until
// continued, then the screen again at whatever size the window has now.
void suspend() {
  endwin();
  std::signal(SIGTSTP, SIG_DFL);
  std::raise(SIGTSTP);
  catchSignal(SIGTSTP, onSuspend);
  followWindowSize();
}

// Handles what the signals asked for; false when none did.
bool answerSignals() {
  quitOnSignal();
  bool answered = false;
  if (suspendAsked) {
    suspendAsked = 0;
    windowResized = 0;  // resuming follows the size anyway
    suspend();
    answered = true;
  }
  if (windowResized) {
    windowResized = 0;
    followWindowSize();
    answered = true;
  }
  return answered;
}

// Blocks for one key. While the window is too small, keys wait, but q, which
// quits. A failed read that no signal explains is the end of input (end of
// file, hang-up): the program ends instead of spinning.
int waitForKey() {
  for (int unexplained = 0;;) {
    answerSignals();
    errno = 0;
    const int key = wgetch(stdscr);
    if (key == ERR) {
      const int error = errno;
      if (answerSignals()) continue;
      if (error != EINTR || ++unexplained > 100) quitProgram(0);
      continue;
    }
    if (key == KEY_RESIZE) continue;  // curses' own word for what followWindowSize does
    if (!windowTooSmall) return key;
    if (key == 'q' || key == 'Q') quitProgram(0);
  }
}

int readSequenceByte() {
  wtimeout(stdscr, SequenceByteTimeoutMs);
  const int key = wgetch(stdscr);
  wtimeout(stdscr, -1);
  return key;
}

}  // namespace

bool endsEscapeSequence(std::span<const unsigned char> collected) {
  if (collected.size() >= SequenceCapacity) return true;
  if (collected.size() < 2) return false;
  const unsigned char last = collected.back();
  const bool linuxFunctionKey = collected.size() == 2 && collected[0] == '[' && last == '[';
  return last >= 0x40 && last <= 0x7e && !linuxFunctionKey;
}

namespace {

// After an Escape: its bytes up to the end that endsEscapeSequence names.
// Nothing after that is read, so the next key stays a key.
void collectEscapeSequence(RawKey& raw) {
  raw.sequenceLength = 0;
  while (raw.sequenceLength < SequenceCapacity) {
    const int key = readSequenceByte();
    if (key == ERR) return;
    raw.sequence[raw.sequenceLength++] = static_cast<unsigned char>(key);
    if (endsEscapeSequence(std::span(raw.sequence, static_cast<std::size_t>(raw.sequenceLength)))) return;
  }
}

// Takes the last character, all its bytes, off a typed line and off the
// screen: as many cells as the character took.
void eraseLastCharacter(LineEditor& line) {
  const ErasedCharacter erased = eraseCharacter(line);
  if (erased.length == 0) return;
  std::mbstate_t state = {};
  wchar_t character = 0;
  const std::size_t read = std::mbrtowc(&character, erased.bytes, static_cast<std::size_t>(erased.length), &state);
  const bool decoded = read != static_cast<std::size_t>(-1) && read != static_cast<std::size_t>(-2);
  const int width = decoded && wcwidth(character) >= 0 ? wcwidth(character) : 1;
  for (int i = 0; i < width; ++i) {
    int row = 0;
    int column = 0;
    getyx(stdscr, row, column);
    if (column > 0) {
      --column;
    } else if (row > 0) {
      --row;
      column = COLS - 1;
    }
    mvwaddch(stdscr, row, column, ' ');
    wmove(stdscr, row, column);
  }
}

}  // namespace

void startTerminal() {
  // Our own resize and suspend handling: installed first, curses leaves them
  // to us.
  catchSignal(SIGWINCH, onWindowResize);
  catchSignal(SIGTSTP, onSuspend);
  // Stopped some other way (kill -STOP), the window may have changed too.
  catchSignal(SIGCONT, onWindowResize);

  // Drawing into a pipe helps nobody and ends with SIGPIPE in the middle of
  // a screen: the program needs a terminal to draw on.
  if (!isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "quillane: standard output is not a terminal\n");
    std::exit(1);
  }

  // A terminal that cannot place the cursor would take keys on a blank
  // screen: refuse it, as a small one.
  int status = 0;
  const char* type = std::getenv("TERM");
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) {
    std::fprintf(stderr, "quillane: cannot use the terminal type \"%s\"\n", type ? type : "");
    std::exit(1);
  }
  const char* cursorAddress = tigetstr("cup");
  const bool addressable = cursorAddress != nullptr && cursorAddress != reinterpret_cast<char*>(-1);
  del_curterm(cur_term);
  if (!addressable) {
    std::fprintf(stderr, "quillane: the terminal \"%s\" cannot place the cursor\n", type ? type : "");
    std::exit(1);
  }

  initscr();
  if (COLS < ScreenColumns || LINES < ScreenRows) {
    const int windowColumns = COLS;
    const int windowLines = LINES;
    endwin();
    std::fprintf(stderr, "quillane: needs a terminal of at least %dx%d; this one is %dx%d\n", ScreenColumns, ScreenRows,
                 windowColumns, windowLines);
    std::exit(1);
  }
  shownScreen = newpad(ScreenRows, ScreenColumns);
  nonl();
  cbreak();
  noecho();
  // Ctrl-S and Ctrl-Q mean nothing here; as flow control they would hold
  // the output, and with it the way out after a signal.
  struct termios modes = {};
  if (tcgetattr(STDIN_FILENO, &modes) == 0) {
    modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
    tcsetattr(STDIN_FILENO, TCSANOW, &modes);
  }
  def_prog_mode();

  catchSignal(SIGINT, onSignal);
  catchSignal(SIGTERM, onSignal);
  catchSignal(SIGHUP, onSignal);
  catchSignal(SIGQUIT, onSignal);
}

void addExitHook(ExitHook hook) {
  if (exitHookCount >= ExitHookCapacity) std::abort();  // a fixed handful of resources; more is a mistake
  exitHooks[exitHookCount++] = hook;
}

void quitProgram(int status) {
  // A hook that ends the program itself comes back here: run each once.
  while (exitHookCount > 0) exitHooks[--exitHookCount]();
  // After a signal, what is still waiting to be written must not hold up
  // restoring the terminal.
  if (status > 128) tcflush(STDOUT_FILENO, TCOFLUSH);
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

namespace {

// Enter ends the line (true); a lone Escape gives it up (false) when
// `escapeGivesUp`, and otherwise types nothing, like every sequence.
bool readTypedLine(char* buffer, int length, bool escapeGivesUp) {
  LineEditor line = startLine(buffer, length);
  for (;;) {
    wrefresh(stdscr);
    const int key = waitForKey() & 0xff;
    if (key == KeyEnter || key == '\n') return true;
    if (key == KeyEscape) {
      RawKey sequence{};
      collectEscapeSequence(sequence);  // an arrow or function key types nothing
      if (escapeGivesUp && sequence.sequenceLength == 0) {
        buffer[0] = '\0';
        return false;
      }
      continue;
    }
    if (key == 127 || key == '\b' || key == erasechar()) {
      eraseLastCharacter(line);
      continue;
    }
    if (key == 21 || key == killchar()) {  // Ctrl-U: the whole line, and a character begun
      do eraseLastCharacter(line);
      while (line.used > 0);
      continue;
    }
    if (key < ' ') continue;
    const TypedByte typed = typeByte(line, static_cast<unsigned char>(key));
    if (typed.refused) beep();
    // A character is echoed once it is whole, all its bytes together.
    if (typed.length > 0) waddnstr(stdscr, line.buffer + line.used - typed.length, typed.length);
  }
}

}  // namespace

void readLine(char* buffer, int length) { readTypedLine(buffer, length, false); }

bool readLineUnlessEscaped(char* buffer, int length) { return readTypedLine(buffer, length, true); }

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

void repaintScreen() {
  clearok(curscr, TRUE);
  wrefresh(stdscr);
}

void parkCursor() { wmove(stdscr, 23, 79); }
