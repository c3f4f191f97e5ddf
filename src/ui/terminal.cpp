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

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <string_view>

#include "ui/line_editor.h"

namespace {

constexpr int ScreenRows = 24;
constexpr int ScreenColumns = 80;

volatile std::sig_atomic_t caughtSignal = 0;
volatile std::sig_atomic_t windowResized = 0;
volatile std::sig_atomic_t suspendAsked = 0;

// What the screen showed when the window last changed size; copied back
// when the window is large enough again. Made at the first change of size,
// not at start: most runs never need it, and its cells are some 50 kB.
WINDOW* shownScreen = nullptr;
struct {
  int row;
  int column;
} shownCursor = {0, 0};
bool windowTooSmall = false;

ExitHook exitHooks[ExitHookCapacity];
int exitHookCount = 0;

// The colours of startColours, in use when coloursInUse; `rich` when the
// terminal has 256 colours; a basic one's bright colour when it has 16.
TextColour textColours[TextColourCapacity];
int textColourCount = 0;
bool coloursInUse = false;
bool richColours = false;
bool brightColours = false;
int colourBoldOn = 0;  // the bold a basic colour turned on, taken off with it

bool mouseReports = false;

// Press and release reports (1000) in the SGR form (1006), whose numbers
// have no upper bound and never collide with a key's bytes.
void writeMouseMode(bool on) {
  const char* mode = on ? "\x1b[?1000h\x1b[?1006h" : "\x1b[?1006l\x1b[?1000l";
  const std::size_t length = std::strlen(mode);
  // Nothing to be done about a failed write of a mode: the screen is drawn
  // anyway.
  if (write(STDOUT_FILENO, mode, length) < 0) return;
}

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
  if (shownScreen == nullptr) shownScreen = newpad(ScreenRows, ScreenColumns);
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

// Whether the terminal reads for this program's process group: a shell
// takes it back while the program is stopped, and a program continued in the
// background (bg) that drew or set modes would be stopped again (SIGTTOU).
// Without an answer (no terminal any more), the program carries on as if it
// had the terminal.
bool inForeground() {
  const pid_t owner = tcgetpgrp(STDOUT_FILENO);
  return owner < 0 || owner == getpgrp();
}

// Stops the program with `stop`'s default action until it is continued.
void stopWith(int stop) {
  std::signal(stop, SIG_DFL);
  std::raise(stop);
}

// Ctrl-Z: the terminal as it was before the program, stopped until
// continued. A signal that came meanwhile ends the program before anything
// is drawn (kill %1 sends SIGTERM, then SIGCONT). Continued in the
// background, it draws nothing and stops again as a program that wrote to
// the terminal would, until it has the terminal back; then the screen comes
// back at whatever size the window has now.
void suspend() {
  endwin();
  if (mouseReports) writeMouseMode(false);
  stopWith(SIGTSTP);
  for (;;) {
    quitOnSignal();
    if (inForeground()) break;
    stopWith(SIGTTOU);
    // In an orphaned process group the stop is ignored: no spinning then.
    const struct timespec pause = {0, 20 * 1000 * 1000};
    nanosleep(&pause, nullptr);
  }
  catchSignal(SIGTSTP, onSuspend);
  if (mouseReports) writeMouseMode(true);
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
  wtimeout(stdscr, SequenceByteWaitMs);
  const int key = wgetch(stdscr);
  wtimeout(stdscr, -1);
  return key;
}

}  // namespace

bool endsEscapeSequence(std::span<const unsigned char> collected) {
  if (collected.size() >= SequenceCapacity) return true;
  if (collected.size() < 2) return false;
  // The old X10 mouse report, "ESC [ M" and three bytes of any value.
  if (collected[0] == '[' && collected[1] == 'M') return collected.size() >= LegacyMouseReportLength;
  const unsigned char last = collected.back();
  const bool linuxFunctionKey = collected.size() == 2 && collected[0] == '[' && last == '[';
  return last >= 0x40 && last <= 0x7e && !linuxFunctionKey;
}

namespace {

// What is read and dropped of a sequence longer than its capacity, at most:
// a mouse report of the largest numbers a terminal sends fits with room
// to spare.
constexpr int OverlongSequenceBytes = 64;

// After an Escape: its bytes up to the end that endsEscapeSequence names.
// Nothing after that is read, so the next key stays a key. The rest of a
// sequence longer than its capacity (a mouse report of large numbers) is
// read up to its final byte and dropped, so its tail types nothing.
void collectEscapeSequence(RawKey& raw) {
  raw.sequenceLength = 0;
  while (raw.sequenceLength < SequenceCapacity) {
    const int key = readSequenceByte();
    if (key == ERR) return;
    raw.sequence[raw.sequenceLength++] = static_cast<unsigned char>(key);
    if (raw.sequenceLength < SequenceCapacity &&
        endsEscapeSequence(std::span(raw.sequence, static_cast<std::size_t>(raw.sequenceLength))))
      return;
  }
  const unsigned char last = raw.sequence[SequenceCapacity - 1];
  if (last >= 0x40 && last <= 0x7e) return;
  for (int dropped = 0; dropped < OverlongSequenceBytes; ++dropped) {
    const int key = readSequenceByte();
    if (key == ERR || (key >= 0x40 && key <= 0x7e)) return;
  }
}

// Takes the last character, all its bytes, off a typed line and off the
// screen: as many cells as the character took.
// The columns a whole character takes on the terminal: 1 where the
// terminal's character set cannot tell.
int characterWidth(const char* bytes, int length) {
  std::mbstate_t state = {};
  wchar_t character = 0;
  const std::size_t read = std::mbrtowc(&character, bytes, static_cast<std::size_t>(length), &state);
  const bool decoded = read != static_cast<std::size_t>(-1) && read != static_cast<std::size_t>(-2);
  return decoded && wcwidth(character) >= 0 ? wcwidth(character) : 1;
}

void eraseLastCharacter(LineEditor& line) {
  const ErasedCharacter erased = eraseCharacter(line);
  if (erased.length == 0) return;
  const int width = characterWidth(erased.bytes, erased.length);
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
  // The capability read straight from the entry just loaded: tigetstr would
  // search the names of every capability for it.
  const char* cursorAddress = cursor_address;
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
  nonl();
  cbreak();
  noecho();
  // The cursor marks nothing on a screen: hidden where the terminal can,
  // shown while a line is typed; curses shows it again on every way out and
  // while suspended.
  curs_set(0);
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
  // The sound output may be a pipe whose reader goes away: its write fails
  // with EPIPE and the output is closed there. The signal would end the
  // program with the terminal left raw.
  std::signal(SIGPIPE, SIG_IGN);
}

void addExitHook(ExitHook hook) {
  if (exitHookCount >= ExitHookCapacity) std::abort();  // a fixed handful of resources; more is a mistake
  exitHooks[exitHookCount++] = hook;
}

void quitProgram(int status) {
  // A hook that ends the program itself comes back here: run each once.
  while (exitHookCount > 0) exitHooks[--exitHookCount]();
  // Ended while stopped in the background: the terminal was given back when
  // it stopped, and touching it now would stop the program again instead.
  if (!inForeground()) std::exit(status);
  // After a signal, what is still waiting to be written must not hold up
  // restoring the terminal.
  if (status > 128) tcflush(STDOUT_FILENO, TCOFLUSH);
  wclear(stdscr);
  wrefresh(stdscr);
  endwin();
  if (mouseReports) writeMouseMode(false);
  std::exit(status);
}

void answerPendingSignals() { answerSignals(); }

RawKey readRawKey() {
  RawKey raw{};
  raw.first = waitForKey() & 0xff;
  if (raw.first == KeyEscape) collectEscapeSequence(raw);
  discardPendingInput();
  return raw;
}

namespace {

// Types one byte into the line and echoes the character it completes.
void typeIntoLine(LineEditor& line, unsigned char byte) {
  const TypedByte typed = typeByte(line, byte);
  if (typed.refused) beep();
  if (typed.length == 0) return;
  // A character that takes no column (a combining mark typed on its own)
  // types nothing: the terminal would show it in another cell than the
  // program's screen holds, and a resize would move it.
  if (characterWidth(line.buffer + line.used - typed.length, typed.length) < 1) {
    eraseCharacter(line);
    return;
  }
  // A character is echoed once it is whole, all its bytes together.
  waddnstr(stdscr, line.buffer + line.used - typed.length, typed.length);
}

// Hands a key to the line's owner; a new text replaces the line, shown as
// if it were typed.
void passLineKey(LineEditor& line, LineKeyHandler handler, LineKey key) {
  if (handler == nullptr) return;
  char text[256];
  const int room = std::min(line.capacity, static_cast<int>(sizeof text) - 1);
  if (line.used > room) return;
  std::memcpy(text, line.buffer, static_cast<std::size_t>(line.used));
  text[line.used] = '\0';
  if (!handler(key, text, room)) return;
  do eraseLastCharacter(line);
  while (line.used > 0);
  for (const char* c = text; *c != '\0'; ++c) typeIntoLine(line, static_cast<unsigned char>(*c));
}

// Enter ends the line (true); a lone Escape gives it up (false) when
// `escapeGivesUp`, and otherwise types nothing, like every sequence but
// the Up and Down arrows, which go to `handler` with Tab.
bool readLineKeys(char* buffer, int length, bool escapeGivesUp, LineKeyHandler handler, int characters) {
  LineEditor line = startLine(buffer, length, characters < 0 ? length : characters);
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
      // As the key decoder reads them: the second byte after the Escape.
      if (sequence.sequenceLength == 2 && sequence.sequence[1] == 'A') passLineKey(line, handler, LineKey::Earlier);
      if (sequence.sequenceLength == 2 && sequence.sequence[1] == 'B') passLineKey(line, handler, LineKey::Later);
      continue;
    }
    if (key == '\t') {
      passLineKey(line, handler, LineKey::Complete);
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
    typeIntoLine(line, static_cast<unsigned char>(key));
  }
}

// The line read with the cursor shown where it types.
bool readTypedLine(char* buffer, int length, bool escapeGivesUp, LineKeyHandler handler = nullptr,
                   int characters = -1) {
  curs_set(1);
  const bool ended = readLineKeys(buffer, length, escapeGivesUp, handler, characters);
  curs_set(0);
  return ended;
}

}  // namespace

void readLine(char* buffer, int length) { readTypedLine(buffer, length, false); }

void readLine(char* buffer, int length, int characters) { readTypedLine(buffer, length, false, nullptr, characters); }

bool readLineUnlessEscaped(char* buffer, int length) { return readTypedLine(buffer, length, true); }

bool readLineWithKeys(char* buffer, int length, LineKeyHandler handler) {
  return readTypedLine(buffer, length, true, handler);
}

void discardPendingInput() { flushinp(); }

void ringBell() { beep(); }

void setBold(int on) { on ? wattr_on(stdscr, A_BOLD, nullptr) : wattr_off(stdscr, A_BOLD, nullptr); }
void setBlink(int on) { on ? wattr_on(stdscr, A_BLINK, nullptr) : wattr_off(stdscr, A_BLINK, nullptr); }
void setReverse(int on) { on ? wattr_on(stdscr, A_REVERSE, nullptr) : wattr_off(stdscr, A_REVERSE, nullptr); }

bool coloursWanted(ColourChoice choice, int terminalColours, const char* noColor) {
  if (choice == ColourChoice::Never || terminalColours < BasicColourCount) return false;
  return choice == ColourChoice::Always || noColor == nullptr || noColor[0] == '\0';
}

int paletteTrueColour(int index) {
  // xterm's first sixteen; then a cube of 6 levels a primary; then 24 greys.
  static constexpr int Basic[16] = {0x000000, 0xcd0000, 0x00cd00, 0xcdcd00, 0x0000ee, 0xcd00cd, 0x00cdcd, 0xe5e5e5,
                                    0x7f7f7f, 0xff0000, 0x00ff00, 0xffff00, 0x5c5cff, 0xff00ff, 0x00ffff, 0xffffff};
  static constexpr int Level[6] = {0x00, 0x5f, 0x87, 0xaf, 0xd7, 0xff};
  if (index < 0 || index > 255) return 0;
  if (index < 16) return Basic[index];
  if (index < 232) {
    const int cube = index - 16;
    return Level[cube / 36] << 16 | Level[cube / 6 % 6] << 8 | Level[cube % 6];
  }
  const int grey = 8 + 10 * (index - 232);
  return grey << 16 | grey << 8 | grey;
}

void startColours(ColourChoice choice, BackgroundChoice background, ColourPalettes palettes) {
  if (!coloursWanted(choice, tigetnum("colors"), std::getenv("NO_COLOR"))) return;
  const std::span<const TextColour> colours =
      findBackground(background) == Background::Light ? palettes.onLight : palettes.onDark;
  if (colours.size() > TextColourCapacity) std::abort();  // a fixed handful; more is a mistake
  // The terminal's own background under every colour, dark or light; a
  // terminal that cannot keep it gets no colour rather than a black one.
  if (start_color() != OK || use_default_colors() != OK) return;
  richColours = COLORS >= 256;
  // A direct-colour terminal (xterm-direct: more colours than any palette)
  // reads a colour number past the first eight as red, green and blue, so
  // a palette's number is given as the colour it names there.
  const bool directColour = COLORS > 256;
  brightColours = !richColours && COLORS >= 16;
  textColourCount = static_cast<int>(colours.size());
  for (int i = 0; i < textColourCount; ++i) {
    textColours[i] = colours[static_cast<std::size_t>(i)];
    const TextColour& colour = textColours[i];
    const int foreground = richColours ? colour.rich : colour.basic + (brightColours && colour.basicBold ? 8 : 0);
    init_extended_pair(i + 1, directColour && foreground >= 8 ? paletteTrueColour(foreground) : foreground, -1);
  }
  coloursInUse = true;
}

bool coloursOn() { return coloursInUse; }

void setColour(int number) {
  if (!coloursInUse) return;
  if (colourBoldOn) wattr_off(stdscr, A_BOLD, nullptr);
  colourBoldOn = 0;
  if (number < 1 || number > textColourCount) {
    wcolor_set(stdscr, 0, nullptr);
    return;
  }
  wcolor_set(stdscr, static_cast<short>(number), nullptr);
  if (!richColours && !brightColours && textColours[number - 1].basicBold) {
    wattr_on(stdscr, A_BOLD, nullptr);
    colourBoldOn = 1;
  }
}

bool terminalHasMouse(const char* type, const char* mouseKey) {
  if (mouseKey != nullptr && mouseKey != reinterpret_cast<const char*>(-1) && mouseKey[0] != '\0') return true;
  if (type == nullptr) return false;
  // Terminals that take xterm's mouse modes though their entries may lack
  // the key (kmous) that says so.
  static constexpr std::string_view XtermLike[] = {"xterm", "rxvt", "screen", "tmux", "alacritty", "kitty", "foot"};
  const std::string_view name(type);
  for (const std::string_view family : XtermLike)
    if (name.starts_with(family)) return true;
  return false;
}

// The cell colours' pairs follow the text colours' room.
bool startCellColours(std::span<const CellColour> colours) {
  if (!coloursInUse || !richColours || colours.size() > CellColourCapacity) return false;
  if (COLOR_PAIRS <= TextColourCapacity + CellColourCapacity) return false;
  short pair = TextColourCapacity + 1;
  for (const CellColour& colour : colours) init_pair(pair++, colour.foreground, colour.background);
  return true;
}

void setCellColour(int number) {
  if (!coloursInUse) return;
  if (colourBoldOn) wattr_off(stdscr, A_BOLD, nullptr);
  colourBoldOn = 0;
  wcolor_set(stdscr, static_cast<short>(number < 1 || number > CellColourCapacity ? 0 : TextColourCapacity + number),
             nullptr);
}

void startMouse() {
  // A terminal without a mouse would show the request as text, or take it
  // for something else.
  if (!terminalHasMouse(std::getenv("TERM"), tigetstr("kmous"))) return;
  mouseReports = true;
  writeMouseMode(true);
}

bool mouseOn() { return mouseReports; }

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
